#pragma once
// Hidden encounter spots: LoadMap places them by the map's area type, MoveHero compares exactly
// those spots and starts one battle when the hero steps onto a cell holding any of them.
#include <array>
#include <cstdint>
#include <functional>

struct EncounterRule {
    int16_t areaType;
    int16_t spots;       // slots 1..spots of EncX/EncY
    int16_t enemyKinds;  // EnemyID is drawn from 1..enemyKinds
    bool grassOnly;      // spots lie on grass only; otherwise anywhere but SpotlessTiles
};

inline constexpr std::array<EncounterRule, 4> EncounterTable{{
    {2, 5, 4, true},
    {3, 10, 6, false},
    {4, 15, 8, false},
    {5, 15, 12, false},
}};

// Where no spot of area types 3 to 5 may lie: walls, earth, the empty altar, roofs and blocks.
inline constexpr std::array<int16_t, 7> SpotlessTiles{{4, 5, 18, 23, 24, 26, 28}};

// The rule of an area type; nullptr for the types without encounters (0, 1 and any other value).
const EncounterRule* encounterRule(int areaType);

// Whether a spot of this rule may lie on a cell holding code.
bool spotMayLieOn(const EncounterRule& rule, int code);

// Draws the spots of GameState.AreaType over columns 1..23, rows 1..16 of MapGrid. A map without
// any cell that may hold a spot gets none: its slots are put on cell (0, 0), out of every step's
// reach, and no random number is drawn for it.
void placeEncounterSpots();

// After a real move: when a spot lies under the hero, one enemy draw and one StartBattle, for
// the lowest such slot.
void checkEncounters();

// Called at every encounter, after EnemyID is drawn and before StartBattle (tests count them).
void setEncounterObserver(std::function<void()> observer);
