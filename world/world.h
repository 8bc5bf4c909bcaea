#pragma once
// The world map's operations.
#include <QString>
#include <cstdint>

// Reads a map file into GameState, starts its music, places its encounter spots and paints it.
// A failure is not reported: the caller goes on as after a good load.
void LoadMap(const QString& path);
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
