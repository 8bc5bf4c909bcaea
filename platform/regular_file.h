#pragma once
// Files the game reads whole: maps, saves and tunes.
#include <QByteArray>
#include <QString>
#include <optional>

// Why a file was not taken for reading.
enum class FileRefusal {
    None,
    CannotOpen,      // missing, unreadable, or no name at all
    NotRegularFile,  // a folder, a device or a pipe: reading it could block or never end
    TooLarge,        // above the cap the caller gave, far beyond any file of its kind
};

// The whole file, or nothing (and why). Only a regular file of at most `cap` bytes is taken;
// opening never waits on a pipe, and a file that grows while it is read is refused once it
// passes the cap.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap, FileRefusal* why = nullptr);
