/*
 * Starts a program with its standard output on a pipe, gathers the text until the pipe ends, then
 * reaps the process, so the caller blocks throughout.
 */
#pragma once
// Runs a benchmark child and gives back what it printed, with the monotonic clock just before it
// was started.
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace childrun {

inline long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Result {
    long long startedNs = 0;
    std::string out;
    // Stays -1 if the pipe or the spawn failed; otherwise the raw waitpid status, to be decoded
    // with WIFEXITED and its kin.
    int status = -1;
};

inline Result run(const std::vector<std::string>& argv) {
    Result r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    r.startedNs = nowNs();
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before reading, or the loop below would never see end of
    // file.
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        return r;
    }
    char buf[4096];
    // Drained before waitpid: a child blocked on a full pipe could not exit.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, &r.status, 0);
    return r;
}

}  // namespace childrun
