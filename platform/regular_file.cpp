#include "platform/regular_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::optional<QByteArray> refused(FileRefusal* why, FileRefusal reason) {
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

std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap, FileRefusal* why) {
    if (why) *why = FileRefusal::None;
    if (path.isEmpty()) return refused(why, FileRefusal::CannotOpen);
    // Non-blocking, so that a pipe with no writer cannot hold the game in open(); the kind is
    // then asked of the file that was opened, not of whatever the name meant a moment before.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return refused(why, FileRefusal::CannotOpen);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return refused(why, FileRefusal::CannotOpen);
    if (!S_ISREG(st.st_mode)) return refused(why, FileRefusal::NotRegularFile);
    if (st.st_size > cap) return refused(why, FileRefusal::TooLarge);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    // Room for the size found and one byte more, to see the end at once; a file that grows while
    // it is read is followed up to one byte past the cap, and then refused too.
    QByteArray data;
    data.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > cap) return refused(why, FileRefusal::TooLarge);
            data.resize(qsizetype(std::min<qint64>(2 * qint64(got), cap + 1)));
        }
        const ssize_t n = ::read(fd.get(), data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(why, FileRefusal::CannotOpen);
        if (n == 0) break;
        got += n;
    }
    if (got > cap) return refused(why, FileRefusal::TooLarge);
    data.truncate(got);
    return data;
}
