// Start-up: from exec to the first paint of the title, next to a bare Qt window, the two started in
// turn so that both see the same machine. Run it through scripts/with-pulse to include the audio
// device. Prints each median and their ratio.
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_run.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds from the spawn to the child's first paint, or a negative number on failure.
double toFirstPaint(const std::vector<std::string>& argv) {
    const childrun::Result r = childrun::run(argv);
    if (r.out.empty()) return -1;
    return (std::atoll(r.out.c_str()) - r.startedNs) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUILLONMERE_EXIT_AFTER_PAINT", "1", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = QDir::tempPath().toStdString() + "/quillonmere-bench-runtime";
        QDir().mkpath(QString::fromStdString(dir));
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    QDir::setCurrent(QUILLONMERE_SOURCE_DIR "/data");  // the game reads its files from there
    std::vector<double> game, bare, ratio;
    for (int i = -1; i < runs; ++i) {  // the first pair warms the caches and is not counted
        const double g = toFirstPaint({QUILLONMERE_GAME});
        const double b = toFirstPaint({QUILLONMERE_BARE_WINDOW, "paint"});
        if (g < 0 || b < 0) {
            std::fprintf(stderr, "a child did not report its first paint\n");
            return 1;
        }
        if (i < 0) continue;
        game.push_back(g);
        bare.push_back(b);
        ratio.push_back(g / b);
    }
    std::printf("exec to first paint, median of %d alternating runs (%s):\n", runs, getenv("QT_QPA_PLATFORM"));
    std::printf("  game title  %.1f ms\n  bare window %.1f ms\n  ratio %.2fx (median of pairs; target 1.3x or less)\n",
                median(game), median(bare), median(ratio));
    return 0;
}
