#include "world_search.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <deque>

#include "shell/game_state.h"
#include "world/world.h"

namespace worldsearch {

namespace {
constexpr int kLevels = 4;  // BossesBeaten 0..3
}

int WorldSearch::mapIndex(const QString& name) {
    int i = maps.indexOf(name);
    if (i >= 0) return i;
    maps << name;
    loaded_.emplace_back(kLevels);
    return int(maps.size()) - 1;
}

const WorldSearch::Loaded& WorldSearch::loadedMap(int map, int level) {
    Loaded& l = loaded_[map][level];
    if (!l.read) {
        GameState.BossesBeaten = level;
        LoadMap(maps[map]);
        for (int x = 0; x < 25; ++x)
            for (int y = 0; y < 17; ++y) l.grid[x][y] = GameState.MapGrid[x][y];
        l.north = GameState.NorthMap;
        l.south = GameState.SouthMap;
        l.east = GameState.EastMap;
        l.west = GameState.WestMap;
        l.warp = GameState.WarpMap;
        l.spare = GameState.MapSpare;
        l.music = GameState.MapMusic;
        l.read = true;
    }
    return l;
}

void WorldSearch::restore(const Place& p) {
    const Loaded& l = loadedMap(p.map, p.level);
    auto& g = GameState;
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 17; ++y) g.MapGrid[x][y] = l.grid[x][y];
    for (const ChangedCell& c : p.changes) g.MapGrid[c.x][c.y] = c.code;
    g.MapPath = maps[p.map];
    g.NorthMap = l.north;
    g.SouthMap = l.south;
    g.EastMap = l.east;
    g.WestMap = l.west;
    g.WarpMap = l.warp;
    g.MapSpare = l.spare;
    g.MapMusic = l.music;
    g.AreaType = 0;  // the walk fights no battles: encounters only happen, they never move anyone
    g.HeroX = p.x;
    g.HeroY = p.y;
    g.OldX = p.x;
    g.OldY = p.y;
    g.Keys = p.keys;
    g.BossesBeaten = p.level;
}

Place WorldSearch::placeFromGame(int level) {
    auto& g = GameState;
    Place p;
    p.map = mapIndex(g.MapPath);
    p.x = g.HeroX;
    p.y = g.HeroY;
    p.keys = std::clamp(int(g.Keys), 0, keyCap_);  // more keys than locked doors open nothing more
    p.level = level;
    // Reading the map as loaded may go through LoadMap again: keep what the step left first.
    Int16 grid[25][17];
    std::copy(&g.MapGrid[0][0], &g.MapGrid[0][0] + 25 * 17, &grid[0][0]);
    const Loaded& l = loadedMap(p.map, level);
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 16; ++y) {
            const int now = grid[x][y], was = l.grid[x][y];
            // An opened door is floor like any other: the two places are one.
            if (now != was && !(was == 21 && now == 20)) p.changes.push_back({int16_t(x), int16_t(y), int16_t(now)});
        }
    return p;
}

int WorldSearch::add(Place p, Step how) {
    QByteArray key;
    key.reserve(32 + 6 * int(p.changes.size()));
    for (int v : {p.map, p.x, p.y, p.keys, p.level}) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    for (const ChangedCell& c : p.changes) key.append(reinterpret_cast<const char*>(&c), sizeof c);
    auto it = seen_.find(key);
    if (it != seen_.end()) return -1;
    const int index = int(places.size());
    seen_.insert(key, index);
    places.push_back(std::move(p));
    steps.push_back(how);
    return index;
}

void WorldSearch::run() {
    // Enough keys for every locked door of the world.
    int locked = 0;
    for (const QString& name : QDir().entryList({"*.wmp"}, QDir::Files)) {
        LoadMap(name);
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 15; ++y) locked += GameState.MapGrid[x][y] == 22;
    }
    keyCap_ = std::max(1, locked);

    // A new game: the world screen's load puts the hero on Map01.wmp, column 3, row 3.
    GameState.StoryStep = 1;
    GameState.BossesBeaten = 0;
    InitWorldScreen();
    mapIndex(GameState.MapPath);
    add(placeFromGame(0), {});

    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        const Place here = places[at];
        restore(here);
        const QString where = describe(at);

        const int own = GameState.MapGrid[here.x][here.y];
        // Turning in place acts on these: the hero must never be left standing on one.
        if ((own == 9 && !GameState.WarpMap.isEmpty()) || own == 22 || own == 25)
            problems << QString("the hero can stand on tile %1 at %2").arg(own).arg(where);

        const int above = here.y > 1 ? int(GameState.MapGrid[here.x][here.y - 1]) : 0;
        spokenTo.insert(QString("%1 %2,%3").arg(maps[here.map]).arg(here.x).arg(here.y - 1));
        if (above >= 42 && above <= 45) {
            // Facing up below the boss: the up arrow turns the hero and the boss stops the step.
            GameState.Facing = 3;
            HandleWorldKey(UpKey, 0);
            if (GameState.MapPath != maps[here.map] || GameState.HeroX != here.x || GameState.HeroY != here.y ||
                GameState.Facing != 1)
                problems << QString("cannot stand facing up below boss %1 at %2").arg(above).arg(where);
            meetings.push_back({above, here.level, at});
            if (here.level == above - 42 && above < 45) {
                restore(here);
                GameState.BossesBeaten = here.level + 1;  // the victory, and its repaint
                DrawMap();
                            const int won = add(placeFromGame(here.level + 1), {at, true, 0});
                if (won >= 0) queue.push_back(won);
            }
        }

        for (const Arrow& a : Arrows) {
            restore(here);
            GameState.Facing = a.facing;  // the turn of a real key press changes nothing here (see above)
            HandleWorldKey(a.code, 0);
            if (!QFileInfo::exists(GameState.MapPath)) {
                problems << QString("a step from %1 leads to the missing map %2").arg(where, GameState.MapPath);
                continue;
            }
                    const int next = add(placeFromGame(here.level), {at, false, a.code});
            if (next >= 0) queue.push_back(next);
        }
    }
}

std::vector<int> WorldSearch::pathTo(int place) const {
    std::vector<int> path;
    for (int p = place; p > 0; p = steps[p].from) path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
}

int WorldSearch::meetingInTurn(int boss) const {
    for (const Meeting& m : meetings)
        if (m.boss == boss && m.level == boss - 42) return m.place;
    return -1;
}

QString WorldSearch::describe(int place) const {
    const Place& p = places[place];
    return QString("%1 %2,%3 (keys %4, bosses beaten %5)").arg(maps[p.map]).arg(p.x).arg(p.y).arg(p.keys).arg(p.level);
}

}  // namespace worldsearch
