// Map files: 368 tile codes column by column, the area type, and seven texts (the four
// neighbours, the warp map, a spare text and the music). Nothing after the music is read.
#include <optional>

#include "platform/text_fields.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/screens.h"
#include "world/encounters.h"
#include "world/form1.h"
#include "world/world.h"

namespace {

// Reads straight into GameState, so that whatever was read before a failure stays.
bool readMapFields(FieldReader& in) {
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 16; ++y)
            if (!in.readNumber(GameState.MapGrid[x][y])) return false;
    if (!in.readNumber(GameState.AreaType)) return false;
    for (QString* text : {&GameState.NorthMap, &GameState.SouthMap, &GameState.EastMap, &GameState.WestMap,
                          &GameState.WarpMap, &GameState.MapSpare, &GameState.MapMusic})
        if (!in.readText(*text)) return false;
    return true;
}

}  // namespace

void LoadMap(const QString& path) {
    // A copy: callers pass GameState's own link fields, which the read overwrites.
    const QString file = path;
    GameState.MapPath = file;  // kept even when the load fails
    // The reader takes the whole file at once, so the file is closed again whatever happens next.
    std::optional<FieldReader> in = FieldReader::open(file);
    if (!in || !readMapFields(*in)) return;  // silently: the screen keeps the map painted before
    PlayMusic(GameState.MapMusic);
    if (Form1* world = screens::find<Form1>()) world->takeFocus();
    placeEncounterSpots();
    DrawMap();
}
