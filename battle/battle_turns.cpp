// The turns of a battle: the hero acts with one button, the bar then offers one "OK", and the
// enemy strikes once when it is pressed.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "battle/enemy_table.h"
#include "battle/form2.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "world/form1.h"
#include "world/world.h"

namespace {
constexpr int kExperiencePerAction = 10;

void focusWorldScreen() {
    if (Form1* world = screens::find<Form1>()) world->takeFocus();
}
}  // namespace

void Form2::HeroAttack() {
    const int damage = weaponDamage(GameState.Weapon);
    GameState.EnemyHP -= damage;
    GameState.STExp += kExperiencePerAction;
    InfoBar->setText(QStringLiteral("You attack and do %1 damage.").arg(damage));
}

void Form2::AttackCommand() {
    showHeroAttack();
    HeroAttack();
    if (GameState.EnemyHP < 1)
        VictoryTail();
    else
        EnemyPending();
}

void Form2::VictoryTail() {
    const int gold = victoryGold();
    InfoBar->setText(QStringLiteral("YOU WON! You gained %1GP!").arg(gold));
    GameState.GP += gold;
    Won();
}

void Form2::EnemyAttack() {
    const int damage = enemyBlow(GameState.EnemyID);
    GameState.HP -= damage;
    GameState.HPExp += kExperiencePerAction;
    InfoBar->setText(QStringLiteral("%1 attacks and does %2 damage.").arg(GameState.EnemyName).arg(damage));
    EnAtP->setPixmap(Enbox2->pixmap());
    if (!TimerE->isActive()) TimerE->start();
    showHitPoints();
}

void Form2::EnemyTurnCommand() {
    EnemyAttack();
    if (GameState.HP < 1) {
        InfoBar->setText(QStringLiteral("You have perished, but your name will live on."));
        Defeated();
    } else {
        HeroTurn();
    }
}

void Form2::RunCommand() {
    if (runSucceeds()) {
        // No gold and no growth; the experience gained so far waits for a later victory.
        PlayMusic(GameState.MapMusic);
        closeBattleScreen();
        focusWorldScreen();
        return;
    }
    InfoBar->setText(QStringLiteral("You can't escape.."));
    EnemyPending();
}

void Form2::ClaimVictory() {
    convertExperience();

    // The level is assigned, not raised; DrawMap turns the beaten bosses' tiles into floor
    // beneath the battle screen.
    switch (GameState.EnemyID) {
    case 13: GameState.BossesBeaten = 1; DrawMap(); break;
    case 14: GameState.BossesBeaten = 2; DrawMap(); break;
    case 15: GameState.BossesBeaten = 3; DrawMap(); break;
    default: break;
    }
    if (GameState.EnemyID == kLastBossId) {
        ShowEnding();  // closes the world and battle screens itself
        return;
    }
    GameState.MagicLevel = magicLevelFor(GameState.MaxMP, GameState.MagicLevel);
    PlayMusic(GameState.MapMusic);
    closeBattleScreen();
    focusWorldScreen();
}

void Form2::ReturnToTitleAfterDefeat() { ReturnToTitle(); }
