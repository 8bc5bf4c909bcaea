// The game's thread in a music switch: how long FluidMidiPlayer::setFileName takes while the music
// plays on the device, the tune before still sounding; then the player's CPU once the music is
// stopped (the empty name). Run it through scripts/with-pulse.
//   switch_bench [SWITCHES]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_usage.h"
#include "platform/fluid_player.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int switches = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const QString data = QUILLONMERE_SOURCE_DIR "/data/";
    const QStringList tunes{"house.mid", "battle.mid", "title.mid", "boss.mid", "city.mid", "dungeon.mid"};
    FluidMidiPlayer player;
    player.setFileName(data + tunes[0]);
    while (player.device() == FluidMidiPlayer::Device::NotTried) QThread::msleep(10);
    QThread::msleep(500);
    std::vector<double> us;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer t;
        t.start();
        player.setFileName(data + tunes[i % tunes.size()]);
        us.push_back(t.nsecsElapsed() / 1000.0);
        QThread::msleep(7 + (i * 13) % 40);  // anywhere in an audio period
    }
    std::sort(us.begin(), us.end());
    std::printf("device %s; %d switches: median %.1f us, 99th %.1f us, max %.1f us (goal 1 ms or less)\n",
                player.device() == FluidMidiPlayer::Device::Open ? "open" : "missing", switches, us[us.size() / 2],
                us[us.size() * 99 / 100], us.back());
    player.stop();
    benchusage::runEventsFor(4.0);  // the device closes a few seconds after the music stops
    const double cpu0 = benchusage::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    benchusage::runEventsFor(10.0);
    std::printf("music stopped: %.3f %% of a core over 10 s (goal 0.1 %% or less)\n",
                100.0 * (benchusage::cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9));
    return 0;
}
