/*
 * Cuts text held in memory into fields, and lays out values as lines of text. The reader only
 * moves forward: each read takes one field with its separator, so the next read begins at the
 * following field. The writer remembers where the current line began, and from that works out the
 * padding before each further value.
 */
#include "platform/text_fields.h"

std::optional<FieldReader> FieldReader::open(const QString& path, FileRefusal* why) {
    std::optional<QByteArray> data = readRegularFile(path, kMaxTextFileSize, why);
    if (!data) return std::nullopt;
    return FieldReader(std::move(*data));
}

QString visibleExcerpt(const QString& found, int limit) {
    QString out;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const char16_t c = found[i].unicode();
        QString shown;
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
            shown = QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar('0'));
        } else if (QChar::isHighSurrogate(c) && i + 1 < found.size()) {
            shown = found.mid(i, 2);  // one character in two halves: never cut between them
        } else {
            shown = found[i];
        }
        // An escape or a surrogate pair goes in whole or not at all. The dots come on top of the
        // limit, so a limit of 40 can return 43 UTF-16 units.
        if (out.size() + shown.size() > limit) return out + QStringLiteral("...");
        out += shown;
        if (QChar::isHighSurrogate(c)) ++i;
    }
    return out;
}

void FieldReader::skipBlanks() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
}

bool FieldReader::atLineEnd() const {
    return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

// After a field: blanks, then one comma or one line end (CR LF, CR or LF) belong to it.
void FieldReader::endField() {
    // Takes one separator at most: after the 5 in "5,,7" the second comma stays, and readText then
    // gives an empty text.
    skipBlanks();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        // CR LF is one line end; a leftover LF would read as an extra empty text.
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

bool FieldReader::readNumber(Int16& out) {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\r' ||
                                   data_[pos_] == '\n'))
        ++pos_;
    if (pos_ >= data_.size()) return false;
    const qsizetype start = pos_;
    while (pos_ < data_.size()) {
        const char c = data_[pos_];
        if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') break;
        ++pos_;
    }
    const QByteArray token = data_.mid(start, pos_ - start);
    // The field is consumed before it is checked, so a bad number returns false with the position
    // already past it and out unchanged.
    endField();
    bool ok = false;
    const int v = token.toInt(&ok, 10);
    if (!ok || v < -32768 || v > 32767) return false;
    out = v;
    return true;
}

bool FieldReader::readText(QString& out) {
    skipBlanks();
    if (pos_ >= data_.size()) return false;
    if (data_[pos_] == '"') {
        const qsizetype close = data_.indexOf('"', pos_ + 1);
        // Without a closing quote the text runs to the end of the data, line ends included.
        const qsizetype end = close < 0 ? data_.size() : close;
        out = QString::fromUtf8(data_.mid(pos_ + 1, end - pos_ - 1));
        pos_ = close < 0 ? data_.size() : close + 1;
        // Whatever follows the closing quote up to the separator is not part of the text.
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
        endField();
        return true;
    }
    // Blanks before the separator stay part of an unquoted text.
    const qsizetype start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
    out = QString::fromUtf8(data_.mid(start, pos_ - start));
    endField();
    return true;
}

void PrintZoneWriter::separate() {
    if (!lineHasValue_) {
        lineHasValue_ = true;
        return;
    }
    const qsizetype col = out_.size() - lineStart_;  // characters already on the line
    // Always moves to a later zone: column 3 pads to 14, but column 14 pads to 28, so two values
    // never touch.
    const qsizetype next = (col / 14 + 1) * 14;
    out_.append(QByteArray(next - col, ' '));
}

PrintZoneWriter& PrintZoneWriter::number(int v) {
    separate();
    out_.append(v < 0 ? '-' : ' ');
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    out_.append(QByteArray::number(v < 0 ? -static_cast<long long>(v) : v));
    out_.append(' ');
    return *this;
}

PrintZoneWriter& PrintZoneWriter::text(const QString& s) {
    separate();
    out_.append(s.toUtf8());
    return *this;
}

PrintZoneWriter& PrintZoneWriter::endLine() {
    out_.append("\r\n");
    lineStart_ = out_.size();
    lineHasValue_ = false;
    return *this;
}
