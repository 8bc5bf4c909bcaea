#pragma once
// The world map's operations.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/int16.h"

// Everything a map file holds, read whole before any of it is used.
struct MapFileData {
    Int16 grid[24][17];  // [column 1..23][row 1..16]; index 0 is not in the file
    Int16 areaType;
    QString north, south, east, west, warp, spare, music;
};

// The map file's fields; nothing when it cannot be opened or does not hold a whole map.
std::optional<MapFileData> readMapFile(const QString& path);

// Reads a map file into GameState, starts its music, places its encounter spots and paints it.
// No message either way: a file that cannot be read changes nothing at all, MapPath and the
// screen included, and gives false, so that a step into it can be sent back.
bool LoadMap(const QString& path);
// Paints the whole map and the hero; turns beaten bosses' tiles into floor in MapGrid.
void DrawMap();
// Repaints the hero's cell and the hero.
void DrawHero();
// One step or one turn of the hero (OldX/OldY and HeroX/HeroY set by the caller).
void MoveHero();
// The world screen's load handler.
void InitWorldScreen();
// The world screen's key handler: platform key codes 13, 27, 32, 37..40, 66.
void HandleWorldKey(int16_t keyCode, int16_t shift);
