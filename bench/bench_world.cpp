#include "bench_world.h"

#include <QDir>

#include "platform/midi_player.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/form1.h"

BenchWorld::BenchWorld(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    // The benches time the world, not the music: a player that takes every name and plays nothing.
    struct Silent : MidiPlayer {
        bool setFileName(const QString&) override { return true; }
        void stop() override {}
    };
    setMidiPlayerFactory([] { return std::make_unique<Silent>(); });
    QDir::setCurrent(QStringLiteral(QUILLONMERE_SOURCE_DIR "/tests/fixtures/world"));
    GameState.HeroClass = 1;
    GameState.StoryStep = 1;
    world = &screens::get<Form1>();
}
