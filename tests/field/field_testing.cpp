#include "field_testing.h"

#include "shell/game_state.h"
#include "shell/name_entry.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "support/test_support.h"

namespace fieldtest {

void cleanWorld() {
    testing::cleanWorld();
    testing::setMusicRefusal([](const QString&) { return false; });
    // The world screen first: its creation puts the hero on the start map, so each test sets
    // its own state after it.
    world();
}

Form1& world() { return screens::get<Form1>(); }
StatusMenu& menu() { return *world().Menu; }
ShopFrame& shop() { return *world().BuyMen; }
TalkFrame& talk() { return *world().Frame1; }

void makeHero(int heroClass, const QString& name) {
    ChooseClass(heroClass);
    screens::get<CharNFrm>().Text1->setText(name);
    ConfirmName();
    testing::settle();
}

void faceTile(int code) {
    GameState.HeroX = 5;
    GameState.HeroY = 5;
    GameState.Facing = 1;
    GameState.MapGrid[5][4] = code;
}

}  // namespace fieldtest
