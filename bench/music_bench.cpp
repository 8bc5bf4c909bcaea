// The music's cost: the game on its world screen with music playing against a bare Qt window, CPU
// share and peak memory, run in turn; against the same player and tune in a program with no GUI;
// and rendering the same tune offline, CPU per second of audio. By default the world screen stays
// until a few seconds past its tune's first loop point, and its peak memory is given before that
// point, after it and over the whole run.
// Run it through scripts/with-pulse so that the music reaches an audio device.
//   music_bench [SECONDS [ROUNDS]]    (SECONDS 0: until past the loop point)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_usage.h"
#include "child_run.h"
#include "platform/midi_player.h"
#include "platform/fluid_player.h"
#include "platform/midi_file.h"
#include "platform/offline_render.h"
#include "shell/game_state.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {
constexpr const char* kTune = "house.mid";  // the first map's music
constexpr double kTitleSeconds = 2.0;
constexpr double kPastTheLoop = 5.0;  // how long the world screen stays after its tune first loops

// How long one pass of the tune lasts.
double tuneSeconds(const QString& path) {
    const std::optional<QByteArray> tune = readMidiTune(path);
    return tune ? tuneSeconds(*tune) : 0;
}

long residentKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The child: the title with its music for a while, then the world screen of a new Slayer on the first map, its music playing.
int worldChild(int argc, char** argv, double seconds) {
    QApplication app(argc, argv);
    QDir::setCurrent(QUILLONMERE_SOURCE_DIR "/data");
    StartProgram();
    benchusage::runEventsFor(kTitleSeconds);  // as a player would: the title and its music first
    GameState.HeroClass = 3;
    GameState.StoryStep = 1;
    GameState.CurMusic = "None";
    ReturnToWorld();
    // From here the tune plays from its start: its loop point comes one pass later.
    QElapsedTimer sinceWorld;
    sinceWorld.start();
    const double loopAt = tuneSeconds(QUILLONMERE_SOURCE_DIR "/data/" + QString(kTune));
    benchusage::runEventsFor(1.0);
    const double cpu0 = benchusage::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    long beforeLoop = -1, afterLoop = -1;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        const double t = sinceWorld.nsecsElapsed() / 1e9;
        if (t < loopAt - 0.5) beforeLoop = peakKb();
        else if (t > loopAt + 0.5) afterLoop = std::max(afterLoop, residentKb());
    });
    sample.start(100);
    benchusage::runEventsFor(seconds);
    sample.stop();
    const double cpu = benchusage::cpuSeconds() - cpu0;
    std::printf("%.3f %ld %ld %ld\n", 100.0 * cpu / (wall.nsecsElapsed() / 1e9), peakKb(), beforeLoop, afterLoop);
    std::fflush(stdout);
    return 0;
}

// The yardstick of the music's CPU: the game's player with the same tune, in a program that has no
// GUI (only the event loop the measuring needs).
int playerChild(int argc, char** argv, double seconds) {
    QCoreApplication app(argc, argv);
    FluidMidiPlayer player;
    player.setFileName(QUILLONMERE_SOURCE_DIR "/data/" + QString(kTune));
    benchusage::runEventsFor(kTitleSeconds);
    return benchusage::idleAndReport(seconds);
}

// Prints the CPU share of a core that rendering `seconds` of the tune offline takes.
int offlineChild(double seconds) {
    const double cpu0 = benchusage::cpuSeconds();
    const std::vector<float> audio = renderTuneOffline(QUILLONMERE_SOURCE_DIR "/data/" + QString(kTune), seconds);
    const double cpu = benchusage::cpuSeconds() - cpu0;
    std::printf("%.3f 0\n", audio.empty() ? -1.0 : 100.0 * cpu / seconds);
    return 0;
}

struct Usage {
    double cpu = -1, rssMb = -1;
    double beforeLoopMb = -1, afterLoopMb = -1;  // the world screen's: peak before its tune loops, resident after
};

Usage child(const std::vector<std::string>& argv) {
    const childrun::Result r = childrun::run(argv);
    Usage u;
    long rss = 0, before = -1, after = -1;
    if (std::sscanf(r.out.c_str(), "%lf %ld %ld %ld", &u.cpu, &rss, &before, &after) >= 2) u.rssMb = rss / 1024.0;
    if (before > 0) u.beforeLoopMb = before / 1024.0;
    if (after > 0) u.afterLoopMb = after / 1024.0;
    return u;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--world") == 0) return worldChild(argc, argv, std::atof(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--player") == 0) return playerChild(argc, argv, std::atof(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "--offline") == 0) return offlineChild(std::atof(argv[2]));
    // By default, from the world screen's settling second to kPastTheLoop after its tune first loops.
    const double loopAt = tuneSeconds(QUILLONMERE_SOURCE_DIR "/data/" + QString(kTune));
    const std::string seconds = argc > 1 && std::atof(argv[1]) > 0 ? argv[1] : std::to_string(loopAt + kPastTheLoop - 1.0);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QUILLONMERE_NO_AUDIO");
    std::vector<double> worldCpu, bareCpu, offCpu, worldRss, bareRss, playerCpu, worldPerPlayer, beforeLoop, afterLoop;
    for (int i = 0; i < rounds; ++i) {
        const Usage w = child({argv[0], "--world", seconds});
        const Usage b = child({QUILLONMERE_BARE_WINDOW, "idle", seconds});
        const Usage o = child({argv[0], "--offline", seconds});
        const Usage p = child({argv[0], "--player", seconds});
        if (w.cpu < 0 || b.cpu < 0 || o.cpu < 0 || p.cpu <= 0) {
            std::fprintf(stderr, "a child did not report\n");
            return 1;
        }
        worldCpu.push_back(w.cpu);
        bareCpu.push_back(b.cpu);
        offCpu.push_back(o.cpu);
        playerCpu.push_back(p.cpu);
        worldPerPlayer.push_back(w.cpu / p.cpu);
        worldRss.push_back(w.rssMb);
        bareRss.push_back(b.rssMb);
        beforeLoop.push_back(w.beforeLoopMb);
        afterLoop.push_back(w.afterLoopMb);
    }
    std::printf("music, median of %d rounds of %s s (%s):\n", rounds, seconds.c_str(), getenv("QT_QPA_PLATFORM"));
    std::printf("  CPU: world screen with music %.2f %% of a core, bare window %.2f %%, offline render %.2f %% "
                "(target 4 %% or less)\n",
                median(worldCpu), median(bareCpu), median(offCpu));
    std::printf("  CPU: the same player and tune with no GUI %.2f %% of a core; world screen / that, round by round, "
                "%.2fx (target 1.2x or less)\n",
                median(playerCpu), median(worldPerPlayer));
    std::printf("  peak memory: world screen with music %.1f MB, bare window %.1f MB, difference %.1f MB "
                "(target 40 MB or less)\n",
                median(worldRss), median(bareRss), median(worldRss) - median(bareRss));
    if (median(afterLoop) > 0)
        std::printf("  the tune loops %.1f s into the world screen: peak before %.1f MB (bare + %.1f MB), resident after "
                    "up to %.1f MB (bare + %.1f MB)\n",
                    loopAt, median(beforeLoop), median(beforeLoop) - median(bareRss), median(afterLoop),
                    median(afterLoop) - median(bareRss));
    else
        std::printf("  the run ends before the tune loops (%.1f s into the world screen)\n", loopAt);
    return 0;
}
