#pragma once
// Helpers on GameState.MapGrid shared by painting and movement.
#include <QRect>

#include "shell/game_state.h"

// The cells that are painted and walked: columns 1..23, rows 1..15.
constexpr bool onPaintedMap(int x, int y) { return x >= 1 && x <= 23 && y >= 1 && y <= 15; }
inline constexpr QRect kPaintedArea{32, 32, 23 * 32, 15 * 32};

// The code at a cell of the grid; 0 outside columns 0..24 and rows 0..16, where no cell exists
// (a position read from a damaged save must not reach past the grid).
inline int tileAt(int x, int y) {
    return x >= 0 && x <= 24 && y >= 0 && y <= 16 ? int(GameState.MapGrid[x][y]) : 0;
}

// Repaints one cell by RepaintTileTable (the cell the hero has left).
void repaintCell(int x, int y);
// Paints one named tile holder at a cell (an opened door, an emptied altar).
void paintTileHolder(const char* holder, int x, int y);
