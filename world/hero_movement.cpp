// One step or one turn of the hero. The caller has saved the old cell in OldX/OldY and moved
// HeroX/HeroY by at most one (not at all for a turn in place).
#include "shell/game_state.h"
#include "world/blocking_tiles.h"
#include "world/encounters.h"
#include "world/map_grid.h"
#include "world/world.h"

namespace {

void back() {
    GameState.HeroX = GameState.OldX;
    GameState.HeroY = GameState.OldY;
}

int tileHere() { return tileAt(GameState.HeroX, GameState.HeroY); }

void setTileHere(int code) { GameState.MapGrid[GameState.HeroX][GameState.HeroY] = code; }

// Into another map, arriving on the given cell. A map that cannot be read sends the hero back,
// as a wall would. True when the new map was loaded.
bool enter(const QString& map, int x, int y) {
    GameState.HeroX = x;
    GameState.HeroY = y;
    if (LoadMap(map)) return true;
    back();
    return false;
}

// Leaving by an edge: into the neighbour, entering on its opposite edge, or back onto this map's
// own edge when there is none (or it cannot be read). True when another map was loaded.
bool leaveByEdges() {
    auto& g = GameState;
    if (g.HeroX == 0) {
        if (g.WestMap.isEmpty()) g.HeroX = 1;
        else return enter(g.WestMap, 23, g.HeroY);
    }
    if (g.HeroY == 0) {
        if (g.NorthMap.isEmpty()) g.HeroY = 1;
        else return enter(g.NorthMap, g.HeroX, 15);
    }
    if (g.HeroX == 24) {
        if (g.EastMap.isEmpty()) g.HeroX = 23;
        else return enter(g.EastMap, 1, g.HeroY);
    }
    if (g.HeroY == 16) {
        if (g.SouthMap.isEmpty()) g.HeroY = 15;
        else return enter(g.SouthMap, g.HeroX, 1);
    }
    return false;
}

}  // namespace

void MoveHero() {
    if (leaveByEdges()) return;  // LoadMap painted the new map with the hero; nothing more here

    if (isBlockingTile(tileHere())) back();

    if (tileHere() == 9) {
        // The hero stands on the same cell of the warp map; without one, or when it cannot be
        // read, the warp blocks.
        if (!GameState.WarpMap.isEmpty() && LoadMap(GameState.WarpMap)) return;
        back();
    }

    if (tileHere() == 21) {  // a door opens as the hero walks into it
        setTileHere(20);
        paintTileHolder("Tiles", GameState.HeroX, GameState.HeroY);
    }

    if (tileHere() == 22) {  // a locked door takes a key
        if (GameState.Keys > 0) {
            setTileHere(20);
            paintTileHolder("Tiles", GameState.HeroX, GameState.HeroY);
            --GameState.Keys;
        } else {
            back();
        }
    }

    if (tileHere() == 25) {  // the altar gives up its key and then blocks like any empty altar
        setTileHere(23);
        paintTileHolder("Altar", GameState.HeroX, GameState.HeroY);
        back();
        ++GameState.Keys;
    }

    DrawHero();  // also after a turn or a step sent back: the hero faces the new way

    if (GameState.HeroX == GameState.OldX && GameState.HeroY == GameState.OldY) return;

    repaintCell(GameState.OldX, GameState.OldY);
    checkEncounters();
}
