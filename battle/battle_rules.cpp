/*
 * Turns table rows and random rolls into the numbers a battle runs on: damage, gold, escape,
 * growth and spell level. Only convertExperience changes GameState; the others return a value for
 * the caller to apply. Growth has to run before the spell level is looked up, because it can raise
 * the MaxMP that the lookup is given.
 */
#include "battle/battle_rules.h"

#include <array>
#include <cmath>

#include "battle/enemy_table.h"
#include "platform/rnd.h"
#include "shell/game_state.h"

namespace {
struct Growth {
    Int16 GameStateRecord::*experience;
    Int16 GameStateRecord::*grows;
    int16_t by;
};

// Tested in this order, once each per victory.
constexpr std::array<Growth, 3> GrowthTable{{
    {&GameStateRecord::HPExp, &GameStateRecord::MaxHP, 30},
    {&GameStateRecord::MPExp, &GameStateRecord::MaxMP, 30},
    {&GameStateRecord::STExp, &GameStateRecord::ST, 20},
}};
constexpr int kExperiencePerGrowth = 100;

struct MagicStep {
    int16_t fromMaxMP;
    int16_t magicLevel;
};
constexpr std::array<MagicStep, 6> MagicLevelTable{{
    {80, 2}, {120, 3}, {160, 4}, {200, 5}, {340, 6}, {480, 7},
}};
}  // namespace

int16_t weaponDamage(int weapon) {
    const WeaponRow* row = findWeapon(weapon);
    return row ? int16_t(roll(row->n, row->k)) : int16_t(0);
}

int16_t enemyBlow(int enemyId) {
    const EnemyRow* row = findEnemy(enemyId);
    return row ? int16_t(roll(row->maxBlow, 1)) : int16_t(0);
}

int16_t victoryGold() { return int16_t(roll(50, 1)); }

bool runSucceeds() { return roll(6, 1) > 2; }

int16_t spellDamage(const SpellRow& spell) {
    if (spell.effect != Effect::Damage) return 0;
    const float r = Rnd();
    const float scaled = r * static_cast<float>(spell.amount) + 1.0f;
    return int16_t(std::floor(scaled));
}

void convertExperience() {
    for (const Growth& g : GrowthTable) {
        // The surplus stays for a later victory: HPExp 130 with MaxHP 110 becomes 30 and 140,
        // while 210 still grows once and keeps 110.
        if (GameState.*g.experience >= kExperiencePerGrowth) {
            GameState.*g.experience -= kExperiencePerGrowth;
            GameState.*g.grows += g.by;
        }
    }
}

int16_t magicLevelFor(int maxMP, int current) {
    int16_t level = int16_t(current);
    // The last row reached wins, so the table must ascend: 170 passes 80, 120 and 160 and gives 4.
    for (const MagicStep& step : MagicLevelTable)
        if (maxMP >= step.fromMaxMP) level = step.magicLevel;
    return level;
}
