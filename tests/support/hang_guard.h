#pragma once
// Ends the test program when a call that must return at once blocks instead (opening a pipe,
// reading a device), so that a hang fails the run instead of stalling it.
#include <csignal>
#include <unistd.h>

namespace testing {

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) {
        std::signal(SIGALRM, [](int) {
            static const char said[] = "A file operation blocked; the test program ends.\n";
            [[maybe_unused]] const ssize_t n = ::write(2, said, sizeof said - 1);
            ::_exit(3);
        });
        ::alarm(seconds);
    }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace testing
