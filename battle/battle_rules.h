#pragma once
// The battle's rules that touch no control: rolls, growth and the number of spells known.
#include <cstdint>

#include "battle/items.h"

// One attack with the weapon: its WeaponTable roll, or 0 with no number drawn for a code
// outside 1..8.
int16_t weaponDamage(int weapon);
// The enemy's blow, 1..maxBlow of its EnemyTable row; 0 with no number drawn for an unknown
// enemy (no battle is opened for one, but the screen must not fail if it were).
int16_t enemyBlow(int enemyId);
// The gold of a victory, 1..50 whatever the enemy.
int16_t victoryGold();
// A run succeeds on 3..6 of a roll 1..6.
bool runSucceeds();
// A damage spell's roll 1..amount, worked out in single precision; 0 (no draw) for the others.
int16_t spellDamage(const SpellRow& spell);

// A victory's growth: each experience of 100 or more gives its growth once.
void convertExperience();
// The number of spells known for a maximum of magic points; below 80 the current one stays.
int16_t magicLevelFor(int maxMP, int current);
