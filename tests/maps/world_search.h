#pragma once
// A walk over the shipped world by the game's own rules: every map is read through LoadMap and
// every step is taken by HandleWorldKey on GameState, from the start of a new game on. A place is
// where the hero stands together with what the world remembers there: the keys held, the bosses
// beaten, and the doors opened and altars emptied on the current map.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace worldsearch {

// The arrow keys as the world screen's key handler takes them, and the facing each one turns to.
struct Arrow {
    int16_t code;
    int16_t facing;
};
inline constexpr Arrow Arrows[4] = {{38, 1}, {39, 2}, {40, 3}, {37, 4}};  // up, right, down, left
inline constexpr int16_t UpKey = 38;

struct ChangedCell {
    int16_t x, y, code;
    bool operator==(const ChangedCell&) const = default;
};

struct Place {
    int map;  // index into WorldSearch::maps
    int x, y;
    int keys;
    int level;  // BossesBeaten
    std::vector<ChangedCell> changes;  // cells that differ from the map as loaded
};

// How a place was first reached: an arrow key pressed at the place before, or a boss beaten there.
struct Step {
    int from = -1;
    bool victory = false;
    int16_t key = 0;
};

struct Meeting {
    int boss;   // tile code 42..45
    int level;  // BossesBeaten when the hero stands below it
    int place;
};

// A map as LoadMap leaves it at one level of BossesBeaten (DrawMap has turned the beaten bosses
// into floor).
struct LoadedMap {
    bool read = false;
    int16_t grid[25][17];
    QString north, south, east, west, warp, spare, music;
};

class WorldSearch {
public:
    // Walks from "Map01.wmp" column 3, row 3 (as a new game's world screen places the hero) over
    // the map files of the working directory.
    void run();

    QStringList maps;             // every map file reached, "Map01.wmp" first
    std::vector<Place> places;
    std::vector<Step> steps;      // per place
    std::vector<Meeting> meetings;
    QSet<QString> spokenTo;       // "<map> <x>,<y>" of every tile the hero can face from below
    QStringList problems;         // what the walk found wrong on its way

    // The places passed from the start to a place (the start left out), in order; steps[p] says
    // how each one was reached from the one before.
    std::vector<int> pathTo(int place) const;
    // The first place where the boss is met with the bosses before it beaten; -1 if none.
    int meetingInTurn(int boss) const;
    QString describe(int place) const;

private:
    using Loaded = LoadedMap;
    std::vector<std::vector<Loaded>> loaded_;  // [map][level]
    int keyCap_ = 1;

    int mapIndex(const QString& name);
    const Loaded& loadedMap(int map, int level);
    void restore(const Place& p);
    Place placeFromGame(int level);
    int add(Place p, Step how);
    QHash<QByteArray, int> seen_;
};

}  // namespace worldsearch
