#include "world/encounters.h"

#include <algorithm>

#include "battle/battle.h"
#include "platform/rnd.h"
#include "shell/game_state.h"

namespace {
std::function<void()> encounterObserver;
}

const EncounterRule* encounterRule(int areaType) {
    for (const EncounterRule& rule : EncounterTable)
        if (rule.areaType == areaType) return &rule;
    return nullptr;
}

bool spotMayLieOn(const EncounterRule& rule, int code) {
    if (rule.grassOnly) return code == 1;
    return std::find(SpotlessTiles.begin(), SpotlessTiles.end(), code) == SpotlessTiles.end();
}

void placeEncounterSpots() {
    const EncounterRule* rule = encounterRule(GameState.AreaType);
    if (!rule) return;
    // Drawing again until a spot lands on a fitting cell would never end on a map without one.
    bool anyCell = false;
    for (int x = 1; x <= 23 && !anyCell; ++x)
        for (int y = 1; y <= 16 && !anyCell; ++y) anyCell = spotMayLieOn(*rule, GameState.MapGrid[x][y]);
    if (!anyCell) {
        // Such a map has no spots. Its slots go to the corner cell, which no step reaches, so
        // the previous map's spots cannot start a battle here.
        for (int k = 1; k <= rule->spots; ++k) GameState.EncX[k] = GameState.EncY[k] = 0;
        return;
    }
    for (int k = 1; k <= rule->spots; ++k) {
        do {
            GameState.EncX[k] = roll(23, 1);  // the column is always drawn first
            GameState.EncY[k] = roll(16, 1);
        } while (!spotMayLieOn(*rule, GameState.MapGrid[GameState.EncX[k]][GameState.EncY[k]]));
    }
}

void checkEncounters() {
    const EncounterRule* rule = encounterRule(GameState.AreaType);
    if (!rule) return;
    // One battle a step: the first spot on the cell fights, and spots sharing the cell draw
    // nothing, so the enemy on the screen is the one whose blows are rolled.
    for (int k = 1; k <= rule->spots; ++k) {
        if (GameState.EncX[k] != GameState.HeroX || GameState.EncY[k] != GameState.HeroY) continue;
        GameState.EnemyID = roll(rule->enemyKinds, 1);
        if (encounterObserver) encounterObserver();
        StartBattle();
        return;
    }
}

void setEncounterObserver(std::function<void()> observer) { encounterObserver = std::move(observer); }
