#pragma once
// The sixteen enemies. Every screen, rule and test that needs an enemy's name, hit points,
// pictures or blow reads it from this one table.
#include <array>
#include <cstdint>

struct EnemyRow {
    int16_t id;
    const char* name;     // what GameState.EnemyName takes
    const char* opening;  // the battle's first message
    int16_t hp;
    const char* idle;     // picture holders: assets/battle/<name>.png
    const char* attack;
    int16_t maxBlow;      // the enemy's blow is 1..maxBlow
};

inline constexpr std::array<EnemyRow, 16> EnemyTable{{
    {1, "Wasp", "You are fighting a Wasp.", 30, "Wasp1", "Wasp2", 10},
    {2, "Worm", "You are fighting a Worm.", 70, "Worm1", "Worm2", 30},
    {3, "Theif", "You are fighting a Thief.", 100, "TheifE1", "TheifE2", 50},
    {4, "Crow", "You are fighting a Crow.", 140, "Crow1", "Crow2", 70},
    {5, "Siren", "You are fighting a Siren.", 180, "Sire1", "Sire2", 30},
    {6, "Water Demon", "You are fighting a Water Demon.", 170, "Wdem1", "WDem2", 90},
    {7, "Imp", "You are fighting a Imp.", 180, "Imp1", "Imp2", 120},
    {8, "Mist", "You are fighting a strange mist...", 120, "Mist1", "Mist2", 60},
    {9, "Undead Farmer", "You are fighting a Undead Farmer.", 160, "Farm1", "Farm2", 100},
    {10, "Undead Prist", "You are fighting a Undead Prist.", 170, "UPrist1", "Uprist2", 130},
    {11, "Undead Butcher", "You are fighting a Undead Butcher.", 230, "Butc1", "Butc2", 170},
    {12, "Undead Blacksmith", "You are fighting a Undead Blacksmith.", 280, "Black1", "Black2", 190},
    {13, "Black Hawk", "You are fighting Black Hawk.", 290, "BBH1", "BBH2", 200},
    {14, "Undead Lord", "You are fighting the Undead Lord.", 370, "BUL1", "BUL2", 290},
    {15, "Hel's Fist", "You are fighting Hel's Fist.", 400, "BHF1", "BHF2", 300},
    {16, "Shadow Of Hel", "You are fighting Shadow Of Hel.", 500, "BSH1", "BSH2", 400},
}};

// The first boss; every enemy from here on is met through the story, not on an encounter spot.
inline constexpr int16_t kFirstBossId = 13;
// The last boss, whose defeat ends the game.
inline constexpr int16_t kLastBossId = 16;

// nullptr when no row matches.
constexpr const EnemyRow* findEnemy(int id) {
    for (const EnemyRow& row : EnemyTable)
        if (row.id == id) return &row;
    return nullptr;
}
