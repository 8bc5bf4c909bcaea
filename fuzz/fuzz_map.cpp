// The map reader on a live, hidden world screen: any bytes as a map file, then a short walk of
// the hero over whatever was read (edges and warps lead into the shipped maps).
#include <QTest>
#include <array>

#include "battle/form2.h"
#include "fuzz_support.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"

namespace {
// Each key turns first when the hero faces another way, so this walks a ring of about nine steps.
constexpr std::array<Qt::Key, 12> kWalk{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
                                        Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Left,
                                        Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Up,    Qt::Key_Up};

// The world screen is made once: building it (pictures, the start map) costs five times the
// rest of an input. Between inputs only what a walk can leave behind is undone: the battle an
// encounter opened, GameState, the random source and the fakes' records.
void freshWorld() {
    static bool made = false;
    if (!made) {
        fuzzing::cleanWorld();
        made = true;
    }
    screens::close<Form2>();
    testing::settle();
    resetGameState();
    resetRandomSource();
    testing::musicNames().clear();
    testing::fakeDialogs().asked.clear();
    screens::get<Form1>();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::startGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzing::inputFile(data, size, "input.wmp");
    freshWorld();
    // The start cell follows from the bytes, so that walks begin everywhere, edges included.
    const size_t h = qHashBits(data, size);
    GameState.HeroX = Int16(1 + h % 23);
    GameState.HeroY = Int16(1 + h / 23 % 15);
    GameState.Facing = 3;
    LoadMap(path);
    for (Qt::Key key : kWalk) {
        Form1* world = screens::find<Form1>();
        if (!world) break;
        QTest::keyClick(world, key);
    }
    return 0;
}
