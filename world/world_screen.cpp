// The world screen's load and key handlers.
#include "field/field.h"
#include "platform/dialogs.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/title_menu.h"
#include "world/form1.h"
#include "world/world.h"
#include "world/world_keys.h"

namespace {

// One press turns the hero when it faces elsewhere (a move in place, to repaint it turned) and
// then steps.
void turnAndStep(const WorldKey& key) {
    GameState.OldX = GameState.HeroX;
    GameState.OldY = GameState.HeroY;
    if (GameState.Facing != key.facing) {
        GameState.Facing = key.facing;
        MoveHero();
    }
    GameState.HeroX += key.dx;
    GameState.HeroY += key.dy;
    MoveHero();
}

void loadChosenMap() {
    const QString name = dialogs().openFile(screens::find<Form1>(), QStringLiteral("Map Files(*.WMP)| *.WMP"));
    if (!name.isEmpty()) {
        LoadMap(name);  // the hero keeps its column, row and facing on the new map
        GameState.Keys = 0;
    }
    if (Form1* world = screens::find<Form1>()) world->takeFocus();
}

}  // namespace

void InitWorldScreen() {
    Form1* world = screens::find<Form1>();
    if (world) world->pickHeroSprites();
    if (MMenu* title = screens::find<MMenu>()) title->Frame2->hide();
    offerBackToGame(true);
    GameState.HeroX = 3;
    GameState.HeroY = 3;
    LoadMap(QStringLiteral("Map01.wmp"));
    if (GameState.StoryStep == 1) {  // a new game; Terra Roots carry over from an earlier one
        GameState.Facing = 1;
        for (Int16* count : {&GameState.Keys, &GameState.DershanBooks, &GameState.Potions, &GameState.MegaPotions,
                             &GameState.LargeRelics, &GameState.HolyRelics, &GameState.JusticeHands,
                             &GameState.Resurects})
            *count = 0;
    }
    DrawMap();
}

void HandleWorldKey(int16_t keyCode, int16_t /*shift: never looked at*/) {
    const WorldKey* key = findWorldKey(keyCode);
    if (!key) return;
    switch (key->action) {
    case WorldAction::Status: ShowStatus(); break;
    case WorldAction::TurnAndStep: turnAndStep(*key); break;
    case WorldAction::LoadMapFile: loadChosenMap(); break;
    case WorldAction::Interact: Interact(); break;
    }
}
