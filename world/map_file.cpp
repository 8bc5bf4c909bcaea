// Map files: 368 tile codes column by column, the area type, and seven texts (the four
// neighbours, the warp map, a spare text and the music). Nothing after the music is read.
#include "platform/text_fields.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/screens.h"
#include "world/encounters.h"
#include "world/form1.h"
#include "world/world.h"

std::optional<MapFileData> readMapFile(const QString& path) {
    std::optional<FieldReader> in = FieldReader::open(path);
    if (!in) return std::nullopt;
    MapFileData map{};
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 16; ++y)
            if (!in->readNumber(map.grid[x][y])) return std::nullopt;
    if (!in->readNumber(map.areaType)) return std::nullopt;
    for (QString* text : {&map.north, &map.south, &map.east, &map.west, &map.warp, &map.spare, &map.music})
        if (!in->readText(*text)) return std::nullopt;
    return map;
}

bool LoadMap(const QString& path) {
    // Read whole first: a file that ends early or holds a bad number leaves the old map as it
    // was, rather than half of each. The reader holds the file only while it reads it.
    std::optional<MapFileData> map = readMapFile(path);
    if (!map) return false;
    auto& g = GameState;
    g.MapPath = path;  // before the links: path may be one of them
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 16; ++y) g.MapGrid[x][y] = map->grid[x][y];
    g.AreaType = map->areaType;
    g.NorthMap = std::move(map->north);
    g.SouthMap = std::move(map->south);
    g.EastMap = std::move(map->east);
    g.WestMap = std::move(map->west);
    g.WarpMap = std::move(map->warp);
    g.MapSpare = std::move(map->spare);
    g.MapMusic = std::move(map->music);
    PlayMusic(g.MapMusic);
    if (Form1* world = screens::find<Form1>()) world->takeFocus();
    placeEncounterSpots();
    DrawMap();
    return true;
}
