#pragma once
// What a benchmark child reports about itself: its CPU share over a stretch of idle running and its
// peak resident memory.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace benchusage {

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline void runEventsFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Settles for a second, then measures `seconds` of running; prints "cpu-percent peak-rss-kB".
inline int idleAndReport(double seconds) {
    runEventsFor(1.0);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventsFor(seconds);
    const double cpu = cpuSeconds() - cpu0;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("%.3f %ld\n", 100.0 * cpu / (wall.nsecsElapsed() / 1e9), u.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

}  // namespace benchusage
