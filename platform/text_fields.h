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

class FieldReader {
public:
    explicit FieldReader(QByteArray data) : data_(std::move(data)) {}
    // The whole file, or nothing when it cannot be opened or read.
    static std::optional<FieldReader> open(const QString& path);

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
