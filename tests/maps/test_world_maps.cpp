// The shipped world as the game reads it: every map in data/ through LoadMap, and a walk by the
// game's own movement from a new game's first step to each boss.
#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <memory>

#include "shell/game_state.h"
#include "support/test_support.h"
#include "world/blocking_tiles.h"
#include "world/world.h"
#include "world_search.h"

namespace {

// Checks the shipped world from two sides. Some tests copy the maps out of GameState after LoadMap
// and compare the copies cell by cell: links, shared edges, warp targets, scenery and music.
// Others ask one WorldSearch, run once behind walk() and shared between them, what a new hero can
// reach, meet and speak to. Grids are indexed [x][y], with the painted cells at x 1 to 23 and y 1
// to 15. Problems are mostly gathered in a list before the verdict, so one run shows them
// together. Map and tune names are bare and resolve against the working directory.
struct MapData {
    QString name;
    Int16 grid[25][17];
    int area;
    QString north, south, east, west, warp, music;
};

// LoadMap works on GameState, so the call replaces the game's current map. A boss already beaten
// is left as floor, so the grids also depend on GameState.BossesBeaten at the time of the call.
QList<MapData> shippedMaps() {
    QList<MapData> maps;
    for (const QString& name : QDir(testing::dataDir()).entryList({"*.wmp"}, QDir::Files, QDir::Name)) {
        // Emptied first, so that a map whose reading stops early does not show the music of the
        // map before it; theWorldHasItsMaps relies on this.
        GameState.MapMusic.clear();
        LoadMap(name);
        MapData m;
        m.name = name;
        std::copy(&GameState.MapGrid[0][0], &GameState.MapGrid[0][0] + 25 * 17, &m.grid[0][0]);
        m.area = GameState.AreaType;
        m.north = GameState.NorthMap;
        m.south = GameState.SouthMap;
        m.east = GameState.EastMap;
        m.west = GameState.WestMap;
        m.warp = GameState.WarpMap;
        m.music = GameState.MapMusic;
        maps << m;
    }
    return maps;
}

// Can the hero stand on this cell at all (with keys, once its boss is beaten)?
bool walkable(const MapData& m, int code) {
    // Code 45 is not in this range: the walk records no victory over it, so it falls through to
    // isBlockingTile.
    if (code >= 42 && code <= 44) return true;  // floor once beaten
    if (code == 9) return !m.warp.isEmpty();
    // WorldSearch::run reports a hero left standing on 25 as a problem, so it is ruled out here
    // whatever isBlockingTile says of it.
    if (code == 25) return false;
    return !isBlockingTile(code);
}

// The people, the shop counter and the bosses: what Space acts on.
bool speaks(int code) {
    return code == 8 || code == 10 || code == 13 || (code >= 33 && code <= 45 && code != 36);
}

// The ground a tile's picture shows around what stands on it: grass under trees, tombstones,
// the Girl and the grass-coloured codes 6 and 19; grey floor tiles under people, counters and
// bosses; gravel, close to the stone floor, under a skeleton. Other tiles are their own ground.
int ground(int code) {
    // Plain ground codes come back unchanged through the default, as 1, 7 and 20 do. A code that
    // differs from its ground is therefore a thing standing on something.
    switch (code) {
    case 6: case 17: case 19: case 33: case 36: return 1;
    case 16: return 7;
    case 8: case 10: case 11: case 12: case 13: case 34: case 35: return 20;
    default: return code >= 37 && code <= 45 ? 20 : code;
    }
}

// Does a painted cell next to (x, y) show that ground? Otherwise the tile stands out as a square.
bool byItsGround(const MapData& m, int x, int y, int want) {
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const int nx = x + d.x(), ny = y + d.y();
        // The neighbour goes through ground() as well, so things on the same ground vouch for each
        // other: a 17 beside a 6 passes, since both give 1. Diagonals do not count, and the corner
        // (1, 1) has just (2, 1) and (1, 2) to look at.
        if (nx >= 1 && nx <= 23 && ny >= 1 && ny <= 15 && ground(m.grid[nx][ny]) == want) return true;
    }
    return false;
}

// Holds members of MapData rather than values, so that one loop in edgesAgree serves four
// directions. For a map m, m.*link names the neighbour, and the neighbour's *back must name m
// again.
struct Side {
    const char* name;
    QString MapData::*link;
    const char* opposite;
    QString MapData::*back;
};
// The order is fixed by edgeCells, which takes the index: 0 and 1 are the rows at the top and
// bottom, 2 and 3 the columns at the right and left.
const Side Sides[4] = {
    {"north", &MapData::north, "south", &MapData::south},
    {"south", &MapData::south, "north", &MapData::north},
    {"east", &MapData::east, "west", &MapData::west},
    {"west", &MapData::west, "east", &MapData::east},
};

// The cells along a side, each with the cell the hero arrives on across it.
QList<std::pair<QPoint, QPoint>> edgeCells(int side) {
    // Crossing keeps the other coordinate. Side 0 pairs (5, 1) with (5, 15) on the map to the
    // north; side 2 pairs (23, 4) with (1, 4) on the map to the east.
    QList<std::pair<QPoint, QPoint>> cells;
    if (side < 2)
        for (int x = 1; x <= 23; ++x)
            cells.append(side == 0 ? std::pair{QPoint(x, 1), QPoint(x, 15)} : std::pair{QPoint(x, 15), QPoint(x, 1)});
    else
        for (int y = 1; y <= 15; ++y)
            cells.append(side == 2 ? std::pair{QPoint(23, y), QPoint(1, y)} : std::pair{QPoint(1, y), QPoint(23, y)});
    return cells;
}

// The search is long, so it runs on the first call and its results serve later tests. That first
// call moves the hero through GameState, so a test must not count on GameState keeping its
// contents across it.
worldsearch::WorldSearch& walk() {
    static worldsearch::WorldSearch* search = nullptr;
    if (!search) {
        search = new worldsearch::WorldSearch;
        search->run();
    }
    return *search;
}

}  // namespace

class TestWorldMaps : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(testing::dataDir()); }

    void theWorldHasItsMaps();
    void linksNameShippedMaps();
    void edgesAgree();
    void warpsLandOnTheGroundAround();
    void picturesStandByTheirGround();
    void musicIsShipped();
    void everyTileCodeIsUsed();
    void newHeroFacesTheOldMan();
    void bossIsMetInItsTurn_data();
    void bossIsMetInItsTurn();
    void noBossIsMetOutOfTurn();
    void everyMapIsReached();
    void everyoneCanBeSpokenTo();
    void walkFindsNothingWrong();
};

void TestWorldMaps::theWorldHasItsMaps() {
    const auto maps = shippedMaps();
    // Also keeps the other tests from passing on an empty folder, where their loops would find
    // nothing to complain about, and makes first() below valid.
    QVERIFY(maps.size() >= 20);
    QCOMPARE(maps.first().name, QString("Map01.wmp"));
    for (const MapData& m : maps) QVERIFY2(!m.music.isEmpty(), qPrintable(m.name + " was not read to its end"));
}

void TestWorldMaps::linksNameShippedMaps() {
    QStringList wrong;
    // An empty link means that nothing lies on that side, and is fine.
    for (const MapData& m : shippedMaps())
        for (const QString& link : {m.north, m.south, m.east, m.west, m.warp})
            if (!link.isEmpty() && !QFileInfo(link).isFile()) wrong << m.name + " -> " + link;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void TestWorldMaps::edgesAgree() {
    const auto maps = shippedMaps();
    auto find = [&](const QString& name) -> const MapData* {
        for (const MapData& m : maps)
            if (m.name == name) return &m;
        return nullptr;
    };
    QStringList wrong;
    for (const MapData& m : maps) {
        for (int s = 0; s < 4; ++s) {
            const Side& side = Sides[s];
            const QString& link = m.*side.link;
            // Null in two cases: no link, or a link to a map that is not in the list. The second
            // is left to linksNameShippedMaps, so such an edge is skipped below without a message.
            const MapData* other = link.isEmpty() ? nullptr : find(link);
            if (other && other->*side.back != m.name)
                wrong << QString("%1 %2 is %3, whose %4 is \"%5\"").arg(m.name, side.name, link, side.opposite, other->*side.back);
            for (const auto& [cell, arrival] : edgeCells(s)) {
                const int code = m.grid[cell.x()][cell.y()];
                const QString at = QString("%1 %2,%3").arg(m.name).arg(cell.x()).arg(cell.y());
                if (!other) {
                    // With nothing beyond, a cell the hero can stand on would be an open way out
                    // that leads nowhere: the edge is closed by something that blocks.
                    if (link.isEmpty() && walkable(m, code)) wrong << at + ": open " + side.name + " edge with no map beyond";
                    continue;
                }
                // Both sides must agree on whether the hero can stand there. If (5, 1) is open but
                // (5, 15) beyond it is blocked, the hero would walk into a wall across the border.
                const int there = other->grid[arrival.x()][arrival.y()];
                if (walkable(m, code) != walkable(*other, there))
                    wrong << QString("%1 (%2) meets %3 %4,%5 (%6)").arg(at).arg(code).arg(other->name).arg(arrival.x()).arg(arrival.y()).arg(there);
                // walkable accepts bosses 42 to 44 as later floor, and a warp tile where the map
                // has a warp, so these need a refusal of their own on an edge.
                if (walkable(m, code) && (code == 9 || code == 21 || code == 22 || (code >= 42 && code <= 45)))
                    wrong << at + ": a warp, door or boss on an open edge";
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestWorldMaps::warpsLandOnTheGroundAround() {
    const auto maps = shippedMaps();
    QStringList wrong;
    for (const MapData& m : maps) {
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 15; ++y) {
                if (m.grid[x][y] != 9) continue;
                if (m.warp.isEmpty()) {
                    wrong << QString("%1 %2,%3: a warp tile on a map without a warp map").arg(m.name).arg(x).arg(y);
                    continue;
                }
                for (const MapData& t : maps) {
                    if (t.name != m.warp) continue;
                    // The hero arrives on the same cell unasked: it must be one to stand on and
                    // walk off, and look like the floor around it.
                    const int code = t.grid[x][y];
                    const QString at = QString("%1 %2,%3 warps onto tile %4 of %5").arg(m.name).arg(x).arg(y).arg(code).arg(t.name);
                    // A warp tile or a door does something besides bearing the hero, so it is no
                    // landing place even where walkable accepts it.
                    if (!walkable(t, code) || code == 9 || code == 21 || code == 22)
                        wrong << at + ", which is no floor";
                    else if (!byItsGround(t, x, y, ground(code)))
                        wrong << at + ", unlike the ground around it";
                }
            }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestWorldMaps::picturesStandByTheirGround() {
    QStringList wrong;
    for (const MapData& m : shippedMaps())
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 15; ++y) {
                const int code = m.grid[x][y];
                // Limited to things that stand on another ground. A 16, for instance, needs a 7 or
                // another 16 directly beside it.
                if (ground(code) != code && !byItsGround(m, x, y, ground(code)))
                    wrong << QString("%1 %2,%3: tile %4 stands away from its ground").arg(m.name).arg(x).arg(y).arg(code);
            }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestWorldMaps::musicIsShipped() {
    QStringList wrong;
    for (const MapData& m : shippedMaps())
        if (!QFileInfo(m.music).isFile()) wrong << m.name + ": " + m.music;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void TestWorldMaps::everyTileCodeIsUsed() {
    QSet<int> used;
    for (const MapData& m : shippedMaps())
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 15; ++y) used.insert(m.grid[x][y]);
    QStringList missing;
    // Codes 29 to 32 are exempt: 28 and 33 must occur somewhere, while 30 may be missing.
    for (int code = 1; code <= 45; ++code)
        if ((code <= 28 || code >= 33) && !used.contains(code)) missing << QString::number(code);
    QVERIFY2(missing.isEmpty(), qPrintable("never used: " + missing.join(", ")));
}

void TestWorldMaps::newHeroFacesTheOldMan() {
    GameState.StoryStep = 1;
    InitWorldScreen();
    QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
    // The new hero stands at column 3, row 3, so [3][2] is the cell directly above, and the facing
    // of 1 checked below is up, as in worldsearch::Arrows.
    QCOMPARE(int(GameState.MapGrid[3][2]), 39);
    QVERIFY(!isBlockingTile(GameState.MapGrid[3][3]));
    QVERIFY(GameState.AreaType == 0 || GameState.AreaType == 1);
    QCOMPARE(int(GameState.Facing), 1);
}

void TestWorldMaps::bossIsMetInItsTurn_data() {
    QTest::addColumn<int>("boss");
    // A boss's code less 42 is the number of bosses to beat before it: 0 for 42, 3 for 45.
    QTest::newRow("Black Hawk") << 42;
    QTest::newRow("Undead Lord") << 43;
    QTest::newRow("Hel's Fist") << 44;
    QTest::newRow("Shadow Of Hel") << 45;
}

void TestWorldMaps::bossIsMetInItsTurn() {
    QFETCH(int, boss);
    // The result is an index into the places and 0 is the valid starting place, so only -1 means
    // that no such meeting was found.
    QVERIFY2(walk().meetingInTurn(boss) >= 0, "no way leads to this boss with the bosses before it beaten");
}

void TestWorldMaps::noBossIsMetOutOfTurn() {
    QStringList early;
    // Boss 44 needs two victories: meeting it at level 1 gives 1 < 2 and is early, at level 2 it
    // is in turn.
    for (const auto& m : walk().meetings)
        if (m.level < m.boss - 42) early << QString("boss %1 at %2").arg(m.boss).arg(walk().describe(m.place));
    QVERIFY2(early.isEmpty(), qPrintable(early.join("\n")));
}

void TestWorldMaps::everyMapIsReached() {
    QStringList unreached;
    for (const QString& name : QDir(testing::dataDir()).entryList({"*.wmp"}, QDir::Files))
        if (!walk().maps.contains(name)) unreached << name;
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(", ")));
}

void TestWorldMaps::everyoneCanBeSpokenTo() {
    QStringList silent;
    for (const MapData& m : shippedMaps())
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 15; ++y) {
                const QString at = QString("%1 %2,%3").arg(m.name).arg(x).arg(y);
                // The text must match the key that WorldSearch::run builds, or nothing would be
                // found. The walk enters the cell above each place it visits, so a speaker counts
                // only if the hero can stand right below.
                if (speaks(m.grid[x][y]) && !walk().spokenTo.contains(at))
                    silent << QString("%1 (%2)").arg(at).arg(int(m.grid[x][y]));
            }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join("\n")));
}

void TestWorldMaps::walkFindsNothingWrong() {
    QVERIFY2(walk().problems.isEmpty(), qPrintable(walk().problems.mid(0, 20).join("\n")));
}

// The class is local to this source file, so the runner gets it through this function and owns the
// object.
std::unique_ptr<QObject> makeWorldMapTests() { return std::make_unique<TestWorldMaps>(); }

#include "test_world_maps.moc"
