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

// Leaving by an edge: into the neighbour, entering on its opposite edge, or back onto this map's
// own edge when there is none. True when another map was loaded.
bool leaveByEdges() {
    auto& g = GameState;
    if (g.HeroX == 0) {
        if (g.WestMap.isEmpty()) g.HeroX = 1;
        else { g.HeroX = 23; LoadMap(g.WestMap); return true; }
    }
    if (g.HeroY == 0) {
        if (g.NorthMap.isEmpty()) g.HeroY = 1;
        else { g.HeroY = 15; LoadMap(g.NorthMap); return true; }
    }
    if (g.HeroX == 24) {
        if (g.EastMap.isEmpty()) g.HeroX = 23;
        else { g.HeroX = 1; LoadMap(g.EastMap); return true; }
    }
    if (g.HeroY == 16) {
        if (g.SouthMap.isEmpty()) g.HeroY = 15;
        else { g.HeroY = 1; LoadMap(g.SouthMap); return true; }
    }
    return false;
}

}  // namespace

void MoveHero() {
    if (leaveByEdges()) return;  // LoadMap painted the new map with the hero; nothing more here

    if (isBlockingTile(tileHere())) back();

    if (tileHere() == 9) {
        if (!GameState.WarpMap.isEmpty()) {
            LoadMap(GameState.WarpMap);  // the hero stands on the same cell of the warp map
            return;
        }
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
