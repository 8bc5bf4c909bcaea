#pragma once
// Sequential text files as the game reads and writes them.
//
// Reading: a number skips blanks and line ends, and ends at a blank, a comma or a line end;
// a text skips leading blanks and ends at a comma or a line end, or is enclosed in double
// quotes and may then hold commas. The separator that ends a field is consumed with it.
//
// Writing: print zones of 14 columns; a number is a sign place (blank or "-"), its digits and
// one blank; a text is written as it is; lines end with CR LF.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/int16.h"
#include "platform/regular_file.h"

// A map is a few KB and a save a few hundred bytes; the cap only keeps a wrong file from
// filling memory.
inline constexpr qint64 kMaxTextFileSize = 1 << 20;

class FieldReader {
public:
    explicit FieldReader(QByteArray data) : data_(std::move(data)) {}
    // The whole file, or nothing (and why) when it cannot be opened or read. Only a regular
    // file of at most kMaxTextFileSize bytes is taken; opening never waits on a pipe.
    static std::optional<FieldReader> open(const QString& path, FileRefusal* why = nullptr);

    // False at the end of the data, or when the field is not a whole number in -32768..32767.
    bool readNumber(Int16& out);
    // False at the end of the data.
    bool readText(QString& out);

private:
    void skipBlanks();
    void endField();
    bool atLineEnd() const;

    QByteArray data_;
    qsizetype pos_ = 0;
};

// A text found in a file, fit to be quoted in a message: at most `limit` characters, control
// characters shown as \xNN (invalid bytes have already become U+FFFD), and "..." when cut.
QString visibleExcerpt(const QString& found, int limit = 40);

class PrintZoneWriter {
public:
    // Each value after the first on a line starts at the next 14-column zone.
    PrintZoneWriter& number(int v);
    PrintZoneWriter& text(const QString& s);
    PrintZoneWriter& endLine();
    const QByteArray& bytes() const { return out_; }

private:
    void separate();
    QByteArray out_;
    qsizetype lineStart_ = 0;
    bool lineHasValue_ = false;
};
