// The yardstick of the start-up and music benchmarks: a bare Qt window, shown maximised.
//   bare_window paint        prints the monotonic clock (ns) at its first paint, and ends
//   bare_window idle SECONDS stays that long, then prints its CPU share and peak memory
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bench_usage.h"

namespace {
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("bare");
    if (argc > 1 && std::strcmp(argv[1], "paint") == 0) w.installEventFilter(new FirstPaintExit);
    w.showMaximized();
    if (argc > 2 && std::strcmp(argv[1], "idle") == 0) return benchusage::idleAndReport(std::atof(argv[2]));
    return app.exec();
}
