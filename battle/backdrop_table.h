#pragma once
// Where a battle is fought decides its backdrop and music.
#include <array>
#include <cstdint>

struct BackdropRow {
    int16_t areaType;
    const char* backdrop;  // picture holder on the battle screen
    const char* music;
};

// Tested in this order; the first match acts. Areas 0 and 1 have no encounters and no row.
inline constexpr std::array<BackdropRow, 4> BackdropTable{{
    {2, "OvrWrd", "battle.mid"},
    {3, "OvrWrd", "battle.mid"},
    {4, "DunWrd", "dunbattle.mid"},
    {5, "UnDwrd", "city battle.mid"},
}};

// Every boss fight, wherever it is met, after the area's row.
inline constexpr BackdropRow BossBackdrop{0, "BossWrd", "boss.mid"};

// The backdrop a new battle screen shows before anything is set.
inline constexpr const char* kDesignBackdrop = "OvrWrd";

constexpr const BackdropRow* findBackdrop(int areaType) {
    for (const BackdropRow& row : BackdropTable)
        if (row.areaType == areaType) return &row;
    return nullptr;
}
