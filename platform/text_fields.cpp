#include "platform/text_fields.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::optional<FieldReader> refused(FileRefusal* why, FileRefusal reason) {
    if (why) *why = reason;
    return std::nullopt;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

std::optional<FieldReader> FieldReader::open(const QString& path, FileRefusal* why) {
    if (why) *why = FileRefusal::None;
    if (path.isEmpty()) return refused(why, FileRefusal::CannotOpen);
    // Non-blocking, so that a pipe with no writer cannot hold the game in open(); the kind is
    // then asked of the file that was opened, not of whatever the name meant a moment before.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return refused(why, FileRefusal::CannotOpen);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return refused(why, FileRefusal::CannotOpen);
    if (!S_ISREG(st.st_mode)) return refused(why, FileRefusal::NotRegularFile);
    if (st.st_size > kMaxTextFileSize) return refused(why, FileRefusal::TooLarge);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    // Room for the size found and one byte more, to see the end at once; a file that grows while
    // it is read is followed up to one byte past the cap, and then refused too.
    QByteArray data;
    data.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > kMaxTextFileSize) return refused(why, FileRefusal::TooLarge);
            data.resize(std::min<qsizetype>(2 * got, kMaxTextFileSize + 1));
        }
        const ssize_t n = ::read(fd.get(), data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(why, FileRefusal::CannotOpen);
        if (n == 0) break;
        got += n;
    }
    if (got > kMaxTextFileSize) return refused(why, FileRefusal::TooLarge);
    data.truncate(got);
    return FieldReader(std::move(data));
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
    skipBlanks();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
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
        const qsizetype end = close < 0 ? data_.size() : close;
        out = QString::fromUtf8(data_.mid(pos_ + 1, end - pos_ - 1));
        pos_ = close < 0 ? data_.size() : close + 1;
        // Whatever follows the closing quote up to the separator is not part of the text.
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
        endField();
        return true;
    }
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
    const qsizetype next = (col / 14 + 1) * 14;
    out_.append(QByteArray(next - col, ' '));
}

PrintZoneWriter& PrintZoneWriter::number(int v) {
    separate();
    out_.append(v < 0 ? '-' : ' ');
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
