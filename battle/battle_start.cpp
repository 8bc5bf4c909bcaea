// Opening and closing the battle screen.
#include "battle/backdrop_table.h"
#include "battle/battle.h"
#include "battle/enemy_table.h"
#include "battle/form2.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/screens.h"
#include "shell/ui.h"

void StartBattle() {
    // Created (and InitBattle run) only when no battle is open: a second encounter in the same
    // step keeps the first enemy on the screen.
    Form2& battle = screens::get<Form2>();
    if (battle.isVisible()) battle.raise();  // a new window comes up in front by itself
    showFullScreenOnDisplay(&battle);

    if (const BackdropRow* area = findBackdrop(GameState.AreaType)) {
        battle.BGPic->setPixmap(battle.holder(area->backdrop)->pixmap());
        PlayMusic(area->music);
    }
    // After the area's row, so a boss's music replaces the area's at once.
    if (GameState.EnemyID >= kFirstBossId) {
        battle.BGPic->setPixmap(battle.holder(BossBackdrop.backdrop)->pixmap());
        PlayMusic(BossBackdrop.music);
    }
    // Last, so that the keyboard comes back also after a message box about missing music.
    battle.takeKeyboard();
}

void closeBattleScreen() { screens::close<Form2>(); }
