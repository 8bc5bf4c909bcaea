// Painting the map and the hero into the world screen's canvas. Only columns 1..23 and rows
// 1..15 are ever painted; the rest of the screen keeps its black background.
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/form1.h"
#include "world/map_grid.h"
#include "world/tile_table.h"
#include "world/world.h"

namespace {

void paintHero(Form1& world) {
    if (!onPaintedMap(GameState.HeroX, GameState.HeroY)) return;
    world.blit(world.heroSprite(GameState.Facing), GameState.HeroX * 32, GameState.HeroY * 32);
}

}  // namespace

void DrawMap() {
    Form1* world = screens::find<Form1>();
    for (int x = 1; x <= 23; ++x) {
        for (int y = 1; y <= 15; ++y) {
            Int16& cell = GameState.MapGrid[x][y];
            // Beaten bosses leave floor behind, in the grid itself, up to the level reached.
            if (GameState.BossesBeaten > 0 && cell == 42) cell = 20;
            if (GameState.BossesBeaten > 1 && cell == 43) cell = 20;
            if (GameState.BossesBeaten > 2 && cell == 44) cell = 20;
            if (world) world->blit(world->tileHolders[fullTileHolder(cell)], x * 32, y * 32);
        }
    }
    if (!world) return;
    paintHero(*world);
    world->update(kPaintedArea);
}

void DrawHero() {
    Form1* world = screens::find<Form1>();
    if (!world || !onPaintedMap(GameState.HeroX, GameState.HeroY)) return;
    const int x = GameState.HeroX, y = GameState.HeroY;
    world->blit(world->tileHolders[repaintTileHolder(GameState.MapGrid[x][y])], x * 32, y * 32);
    paintHero(*world);
    world->update(x * 32, y * 32, 32, 32);
}

void repaintCell(int x, int y) {
    Form1* world = screens::find<Form1>();
    if (!world || !onPaintedMap(x, y)) return;
    world->paintPicture(world->tileHolders[repaintTileHolder(GameState.MapGrid[x][y])], x * 32, y * 32);
}

void paintTileHolder(const char* holder, int x, int y) {
    Form1* world = screens::find<Form1>();
    if (!world || !onPaintedMap(x, y)) return;
    world->paintPicture(world->tileHolder(holder), x * 32, y * 32);
}
