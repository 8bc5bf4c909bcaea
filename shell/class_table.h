#pragma once
// The hero classes and the presets of a new hero.
#include <array>
#include <cstdint>

struct ClassRow {
    int16_t code;
    const char* statusName;   // what the status menu shows
    const char* spriteSet;    // world sprites ":/sprites/<set><0..3>.png": front, left, right, back
    const char* battleIdle;   // ":/battle/<name>.png"
    const char* battleAttack;
};

inline constexpr std::array<ClassRow, 4> ClassTable{{
    {1, "Magessa", "Magessa", "MageA1", "MageA2"},
    {2, "Prist", "Prist", "Prist1", "Prist2"},
    {3, "Slayer", "Slayer", "Slay1", "Slay2"},
    {4, "Thief", "Theif", "Theif1", "Theif2"},
}};

// The row for a HeroClass value; anything but 1, 2 and 4 (0 before any hero exists) is the Slayer.
constexpr const ClassRow& classRow(int heroClass) {
    return heroClass == 1 ? ClassTable[0] : heroClass == 2 ? ClassTable[1] : heroClass == 4 ? ClassTable[3] : ClassTable[2];
}

// A column of the new-hero presets. -1 marks a field the preset leaves as it was.
struct HeroPreset {
    int16_t heroClass, storyStep, gp, st, weapon, hp, maxHp, magicLevel, mp, maxMp;
    int16_t potions, terraRoots;
    const char* heroName;  // nullptr: the name as typed
};

inline constexpr HeroPreset MagessaPreset{1, 1, 0, 5, 1, 60, 60, 2, 80, 80, -1, -1, nullptr};
inline constexpr HeroPreset PristPreset{2, 1, 0, 20, 2, 90, 90, 1, 50, 50, -1, -1, nullptr};
inline constexpr HeroPreset SlayerPreset{3, 1, 0, 30, 3, 100, 100, -1, 0, 0, -1, -1, nullptr};
inline constexpr HeroPreset ThiefPreset{4, 1, 200, 80, 5, 90, 50, 5, 20, 20, 10, 20, "Shani"};
inline constexpr HeroPreset RichPreset{3, 1, 10000, 800, 8, 9000, 9000, 7, 200, 200, 10, 20, "Rich Man"};

// Hidden names typed at the name entry, matched exactly.
struct HiddenName {
    const char* typed;
    const char* message;
    const HeroPreset* preset;
};
inline constexpr std::array<HiddenName, 2> HiddenNames{{
    {"Cold and forsaken", "You're a theif!!", &ThiefPreset},
    {"Tra-Lalah!!", "You're a rich man!", &RichPreset},
}};
