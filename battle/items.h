#pragma once
// The game's vocabulary of weapons, items and spells: every name, caption, cost and effect is
// written here once and read by the battle screen, the world menu and the shop.
#include <array>
#include <cstdint>

#include "shell/game_state.h"

struct WeaponRow {
    int16_t code;
    const char* name;  // what the status menu shows
    int16_t n, k;      // damage floor(r * n + k)
};

inline constexpr std::array<WeaponRow, 8> WeaponTable{{
    {1, "Dagger", 10, 1},
    {2, "Holy Prayer", 70, 1},
    {3, "Sword", 90, 1},
    {4, "Drake Tooth Knife", 120, 1},
    {5, "Saw Sword", 150, 1},
    {6, "Mystic Chant", 250, 1},
    {7, "Dark Gauntlets", 250, 50},
    {8, "Demon Claw", 350, 50},
}};

// nullptr for a code outside 1..8.
constexpr const WeaponRow* findWeapon(int code) {
    return code >= 1 && code <= 8 ? &WeaponTable[static_cast<size_t>(code - 1)] : nullptr;
}

enum class Effect { None, HealHP, HealMP, AddST, Damage, Might };

struct ItemRow {
    int row;                         // 1..9, the option Item<row>
    const char* caption;
    Int16 GameStateRecord::*count;  // the count field
    Effect effect;
    int16_t amount;
    const char* labelPrefix;         // written before HP/MaxHP or MP/MaxMP after a use; nullptr: no label
};

inline constexpr std::array<ItemRow, 9> ItemTable{{
    {1, "Potion", &GameStateRecord::Potions, Effect::HealHP, 30, "HP: "},
    {2, "Holy Relic", &GameStateRecord::HolyRelics, Effect::HealMP, 30, "MP: "},
    {3, "Terra root", &GameStateRecord::TerraRoots, Effect::AddST, 10, nullptr},
    {4, "Mega Potion", &GameStateRecord::MegaPotions, Effect::HealHP, 100, "hP: "},
    {5, "Large Relic", &GameStateRecord::LargeRelics, Effect::HealMP, 100, "MP: "},
    {6, "Hand Of Justice", &GameStateRecord::JusticeHands, Effect::None, 0, nullptr},
    {7, "Book Of Dershan", &GameStateRecord::DershanBooks, Effect::None, 0, nullptr},
    {8, "Key To The Temple", &GameStateRecord::Keys, Effect::None, 0, nullptr},
    {9, "Resurect", &GameStateRecord::Resurects, Effect::None, 0, nullptr},
}};

// Rows 1..5 can be used; 6..9 never.
constexpr bool usable(const ItemRow& item) { return item.effect != Effect::None; }

struct SpellRow {
    int index;            // 0..6, the option SpellTC(index)
    const char* caption;  // name, blanks, cost text
    const char* messageName;
    int16_t cost;
    Effect effect;        // Damage: a roll 1..amount; HealHP: HP + amount; Might: ST + amount
    int16_t amount;
    bool worksOnWorldMenu;
};

inline constexpr std::array<SpellRow, 7> SpellTable{{
    {0, "Dragon                             MP: 10", "DRAGON", 10, Effect::Damage, 30, false},
    {1, "Cure                                  MP: 10", "CURE", 10, Effect::HealHP, 30, true},
    {2, "Ice                                     MP: 30", "ICE", 30, Effect::Damage, 60, false},
    {3, "Heal                                  MP: 50", "HEAL", 50, Effect::HealHP, 100, true},
    {4, "Thunder                            MP: 60", "THUNDER", 60, Effect::Damage, 90, false},
    {5, "Hell Storm                        MP:100", "HELL STORM", 100, Effect::Damage, 230, false},
    {6, "Might                                 MP:500", "MIGHT", 500, Effect::Might, 50, true},
}};

// One use of an item's effect on GameState (the count is lowered by the caller first).
void applyItemEffect(const ItemRow& item);
// HP and MP capped at their maxima: an HP already above MaxHP falls to MaxHP.
void capHP();
void capMP();
