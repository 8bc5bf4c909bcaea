// Turning and stepping: edges, blocking tiles, warps, doors, keys, altars and encounters.
#include <QTest>
#include <memory>

#include "platform/rnd.h"
#include "shell/game_state.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"
#include "world_test_support.h"

namespace {

using Cells = QList<QPoint>;
using Presses = QList<int>;

// Spot slots 1.. from a list; slot k is cells[k - 1].
Cells atSlot(int slot, QPoint cell) {
    Cells c(slot - 1, QPoint(0, 0));
    c << cell;
    return c;
}

void placeSpots(const Cells& spots) {
    for (int k = 1; k <= 21; ++k) {
        GameState.EncX[k] = 0;
        GameState.EncY[k] = 0;
    }
    for (int i = 0; i < spots.size(); ++i) {
        GameState.EncX[i + 1] = spots[i].x();
        GameState.EncY[i + 1] = spots[i].y();
    }
}

void press(const Presses& keys) {
    for (int key : keys) QTest::keyClick(&wt::world(), Qt::Key(key));
}

void putHero(QPoint at, int facing) {
    GameState.HeroX = at.x();
    GameState.HeroY = at.y();
    GameState.Facing = facing;
}

constexpr int L = Qt::Key_Left, U = Qt::Key_Up, R = Qt::Key_Right, D = Qt::Key_Down;
const QPoint none(0, 0);

}  // namespace

class TestMovement : public QObject {
    Q_OBJECT
private slots:
    void init() {
        wt::cleanWorld();
        wt::world();
    }

    // (map, position, facing, keys, spots, presses) -> (position, facing, grid change, keys,
    // battles, map). walk.wmp links every edge and warps; closed.wmp is the same grid without
    // links. Row 5 holds tiles to step onto from row 6; row 8 tiles to stand on, walls above.
    void movement_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("keys");
        QTest::addColumn<Cells>("spots");
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("facingAfter");
        QTest::addColumn<QPoint>("changed");  // the one cell play changed, or (0, 0)
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("keysAfter");
        QTest::addColumn<int>("fights");
        QTest::addColumn<QString>("mapAfter");
        auto row = [](const char* name, QString map, QPoint at, int facing, int keys, Cells spots, Presses presses,
                      QPoint to, int facingAfter, QPoint changed, int code, int keysAfter, int fights,
                      QString mapAfter = {}) {
            QTest::newRow(name) << map << at << facing << keys << spots << presses << to << facingAfter << changed
                                << code << keysAfter << fights << (mapAfter.isEmpty() ? map : mapAfter);
        };
        const QString walk = "walk.wmp", closed = "closed.wmp";

        // Edges without a neighbour: back on the edge, turned, no encounter check.
        row("west edge, no map", closed, {1, 10}, 3, 0, {{1, 10}}, {L}, {1, 10}, 4, none, 0, 0, 0);
        row("north edge, no map", closed, {10, 1}, 1, 0, {{10, 1}}, {U}, {10, 1}, 1, none, 0, 0, 0);
        row("east edge, no map", closed, {23, 10}, 2, 0, {{23, 10}}, {R}, {23, 10}, 2, none, 0, 0, 0);
        row("south edge, no map", closed, {10, 15}, 3, 0, {{10, 15}, {10, 16}}, {D}, {10, 15}, 3, none, 0, 0, 0);
        row("corner", closed, {1, 1}, 1, 0, {}, {L}, {1, 1}, 4, none, 0, 0, 0);
        // Edges into the neighbours: the opposite edge, the other coordinate kept.
        row("west into a map", walk, {1, 10}, 4, 0, {}, {L}, {23, 10}, 4, none, 0, 0, 0, "west.wmp");
        row("north into a map", walk, {10, 1}, 1, 0, {}, {U}, {10, 15}, 1, none, 0, 0, 0, "north.wmp");
        row("east into a map", walk, {23, 10}, 2, 0, {}, {R}, {1, 10}, 2, none, 0, 0, 0, "east.wmp");
        row("south into a map", walk, {10, 15}, 3, 0, {}, {D}, {10, 1}, 3, none, 0, 0, 0, "south.wmp");
        row("turn and leave", walk, {1, 10}, 1, 0, {}, {L}, {23, 10}, 4, none, 0, 0, 0, "west.wmp");
        row("arrive on a wall, walk off it", walk, {10, 1}, 1, 0, {}, {U, U}, {10, 14}, 1, none, 0, 0, 0, "north.wmp");
        row("arrive on a wall, wall beside", walk, {10, 1}, 1, 0, {}, {U, L}, {10, 15}, 4, none, 0, 0, 0, "north.wmp");

        // Blocking tiles: the hero stays, turned, and no spot under it fights.
        row("wall", walk, {2, 6}, 1, 0, {{2, 6}, {2, 5}}, {U}, {2, 6}, 1, none, 0, 0, 0);
        row("turned against a wall", walk, {2, 6}, 3, 0, {{2, 6}}, {U}, {2, 6}, 1, none, 0, 0, 0);
        row("water", walk, {3, 6}, 1, 0, {}, {U}, {3, 6}, 1, none, 0, 0, 0);
        row("old man", walk, {4, 6}, 1, 0, {}, {U}, {4, 6}, 1, none, 0, 0, 0);
        row("code 46", walk, {5, 6}, 1, 0, {}, {U}, {5, 6}, 1, none, 0, 0, 0);
        row("man with the staff", walk, {10, 6}, 1, 0, {}, {U}, {10, 6}, 1, none, 0, 0, 0);
        row("tree", walk, {13, 6}, 1, 0, {}, {U}, {13, 6}, 1, none, 0, 0, 0);
        row("counter", walk, {14, 6}, 1, 0, {}, {U}, {14, 6}, 1, none, 0, 0, 0);
        row("priestess", walk, {15, 6}, 1, 0, {}, {U}, {15, 6}, 1, none, 0, 0, 0);
        row("last boss", walk, {17, 6}, 1, 0, {}, {U}, {17, 6}, 1, none, 0, 0, 0);
        row("empty altar", walk, {20, 6}, 1, 0, {}, {U}, {20, 6}, 1, none, 0, 0, 0);
        // Walkable codes.
        row("code 0", walk, {11, 6}, 1, 0, {{11, 5}}, {U}, {11, 5}, 1, none, 0, 0, 1);
        row("code 30", walk, {12, 6}, 1, 0, {}, {U}, {12, 5}, 1, none, 0, 0, 0);
        row("code 19", walk, {16, 6}, 1, 0, {}, {U}, {16, 5}, 1, none, 0, 0, 0);
        row("snow", walk, {18, 6}, 1, 0, {}, {U}, {18, 5}, 1, none, 0, 0, 0);
        row("floor", walk, {19, 6}, 1, 0, {}, {U}, {19, 5}, 1, none, 0, 0, 0);

        // Warps: the same cell of the warp map; without a warp map tile 9 blocks.
        row("warp", walk, {6, 6}, 1, 0, {}, {U}, {6, 5}, 1, none, 0, 0, 0, "warp.wmp");
        row("warp without a map", closed, {6, 6}, 1, 0, {{6, 6}}, {U}, {6, 6}, 1, none, 0, 0, 0);
        // Doors.
        row("door opens", walk, {7, 6}, 1, 0, {{7, 5}}, {U}, {7, 5}, 1, {7, 5}, 20, 0, 1);
        row("locked door, no key", walk, {8, 6}, 1, 0, {}, {U}, {8, 6}, 1, none, 0, 0, 0);
        row("locked door, keys below 0", walk, {8, 6}, 1, -1, {}, {U}, {8, 6}, 1, none, 0, -1, 0);
        row("locked door, two keys", walk, {8, 6}, 1, 2, {{8, 5}}, {U}, {8, 5}, 1, {8, 5}, 20, 1, 1);
        row("altar key", walk, {9, 6}, 1, 0, {{9, 6}}, {U}, {9, 6}, 1, {9, 5}, 23, 1, 0);
        row("altar, then the empty altar", walk, {9, 6}, 1, 0, {}, {U, U}, {9, 6}, 1, {9, 5}, 23, 1, 0);

        // Standing on a warp, an altar or a locked door: a turn or a step sent back acts on it.
        row("turn on a warp", walk, {3, 8}, 1, 0, {}, {D}, {3, 9}, 3, none, 0, 0, 0, "warp.wmp");
        row("sent back onto a warp", walk, {3, 8}, 1, 0, {}, {U}, {3, 8}, 1, none, 0, 0, 0, "warp.wmp");
        row("turn on a warp without a map", closed, {3, 8}, 1, 0, {}, {D}, {3, 9}, 3, none, 0, 0, 0);
        row("turn on an altar", walk, {6, 8}, 1, 0, {}, {D}, {6, 9}, 3, {6, 8}, 23, 1, 0);
        row("sent back onto an altar", walk, {6, 8}, 1, 0, {}, {U}, {6, 8}, 1, {6, 8}, 23, 1, 0);
        row("turn on a locked door with a key", walk, {9, 8}, 1, 1, {}, {D}, {9, 9}, 3, {9, 8}, 20, 0, 0);
        row("turn on a locked door, no key", walk, {9, 8}, 1, 0, {}, {D}, {9, 9}, 3, none, 0, 0, 0);
        row("sent back onto a locked door", walk, {9, 8}, 1, 1, {{9, 8}}, {U}, {9, 8}, 1, {9, 8}, 20, 0, 0);

        // Turning and stepping.
        row("turn and step", walk, {10, 10}, 1, 0, {}, {R}, {11, 10}, 2, none, 0, 0, 0);
        row("then only steps", walk, {10, 10}, 1, 0, {}, {R, R}, {12, 10}, 2, none, 0, 0, 0);
        row("every way", walk, {10, 10}, 3, 0, {}, {D, L, U, R}, {10, 10}, 2, none, 0, 0, 0);
        row("turn on a spot", walk, {12, 10}, 1, 0, {{12, 10}}, {L}, {11, 10}, 4, none, 0, 0, 0);

        // Encounters: a spot of the area type on the cell fights, each time the hero arrives; two
        // spots on one cell still make one battle.
        row("spot 1", walk, {10, 10}, 2, 0, {{11, 10}}, {R}, {11, 10}, 2, none, 0, 0, 1);
        row("two spots", walk, {10, 10}, 2, 0, {{11, 10}, {1, 1}, {11, 10}}, {R}, {11, 10}, 2, none, 0, 0, 1);
        row("spot 5 of area 2", walk, {10, 10}, 2, 0, atSlot(5, {11, 10}), {R}, {11, 10}, 2, none, 0, 0, 1);
        row("spot 6 of area 2", walk, {10, 10}, 2, 0, atSlot(6, {11, 10}), {R}, {11, 10}, 2, none, 0, 0, 0);
        row("off and back on", walk, {10, 10}, 2, 0, {{11, 10}}, {R, R, L}, {11, 10}, 4, none, 0, 0, 2);
        row("area 0", "west.wmp", {5, 5}, 2, 0, {{6, 5}}, {R}, {6, 5}, 2, none, 0, 0, 0);
        row("spot 10 of area 3", "south.wmp", {5, 5}, 2, 0, atSlot(10, {6, 5}), {R}, {6, 5}, 2, none, 0, 0, 1);
        row("spot 11 of area 3", "south.wmp", {5, 5}, 2, 0, atSlot(11, {6, 5}), {R}, {6, 5}, 2, none, 0, 0, 0);
        row("spot 15 of area 4", "spots_a4.wmp", {9, 5}, 2, 0, atSlot(15, {10, 5}), {R}, {10, 5}, 2, none, 0, 0, 1);
        row("spot 16 of area 4", "spots_a4.wmp", {9, 5}, 2, 0, atSlot(16, {10, 5}), {R}, {10, 5}, 2, none, 0, 0, 0);
        row("spot 15 of area 5", "north.wmp", {5, 5}, 2, 0, atSlot(15, {6, 5}), {R}, {6, 5}, 2, none, 0, 0, 1);
        row("spot 16 of area 5", "north.wmp", {5, 5}, 2, 0, atSlot(16, {6, 5}), {R}, {6, 5}, 2, none, 0, 0, 0);
    }
    void movement() {
        QFETCH(QString, map);
        QFETCH(QPoint, at);
        QFETCH(int, facing);
        QFETCH(int, keys);
        QFETCH(Cells, spots);
        QFETCH(Presses, presses);
        QFETCH(QPoint, to);
        QFETCH(int, facingAfter);
        QFETCH(QPoint, changed);
        QFETCH(int, code);
        QFETCH(int, keysAfter);
        QFETCH(int, fights);
        QFETCH(QString, mapAfter);

        LoadMap(map);
        placeSpots(spots);
        putHero(at, facing);
        GameState.Keys = keys;
        QList<int> expectedGrid = wt::gridSnapshot();
        if (changed != none) expectedGrid[changed.x() * 17 + changed.y()] = code;

        press(presses);

        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), to);
        QCOMPARE(int(GameState.Facing), facingAfter);
        QCOMPARE(int(GameState.Keys), keysAfter);
        QCOMPARE(wt::battles(), fights);
        QCOMPARE(GameState.MapPath, mapAfter);
        if (mapAfter == map) QCOMPARE(wt::gridSnapshot(), expectedGrid);
    }

    // A step into a neighbour or a warp map that cannot be read is sent back as from a wall: the
    // hero stays, repainted facing the new way, the old map stays whole, and nothing fights.
    void stepIntoAMapThatCannotBeRead_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sprite");
        QTest::newRow("west, a map cut short") << QPoint(1, 10) << 3 << L << "Slayer1";
        QTest::newRow("north, no file") << QPoint(10, 1) << 1 << U << "Slayer3";
        QTest::newRow("east, a bad number") << QPoint(23, 10) << 2 << R << "Slayer2";
        QTest::newRow("south, a folder") << QPoint(10, 15) << 2 << D << "Slayer0";
        QTest::newRow("warp, a map cut short") << QPoint(6, 6) << 3 << U << "Slayer3";
    }
    void stepIntoAMapThatCannotBeRead() {
        QFETCH(QPoint, at);
        QFETCH(int, facing);
        QFETCH(int, key);
        QFETCH(QString, sprite);
        LoadMap("dead_ends.wmp");
        placeSpots({at});
        putHero(at, facing);
        DrawMap();
        const QList<int> grid = wt::gridSnapshot();
        const QStringList music = testing::musicNames();
        wt::world().canvas.fill(Qt::red);

        press({key});

        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), at);
        QCOMPARE(GameState.MapPath, QString("dead_ends.wmp"));
        QCOMPARE(wt::gridSnapshot(), grid);
        QCOMPARE(testing::musicNames(), music);
        QCOMPARE(wt::battles(), 0);
        COMPARE_PIXELS(wt::cellImage(at.x(), at.y()), wt::withSprite(wt::tile("Bgpic"), wt::sprite(sprite)));
        QCOMPARE(wt::world().canvas.pixel(400, 300), QColor(Qt::red).rgb());  // only the hero's cell
        // And it walks on from there.
        press({key == L || key == R ? U : L});
        QVERIFY(QPoint(GameState.HeroX, GameState.HeroY) != at);
    }

    // Every code either blocks or lets the hero in (9, 22 and 25 act on their own terms).
    void blockingCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("blocks");
        const QList<int> blocking{2, 4, 5, 8, 10, 11, 12, 13, 17, 18, 23, 24, 26, 28, 33, 34, 35, 36, 37, 38,
                                  39, 40, 41, 42, 43, 44, 45, 46, 100, 32767};
        const QList<int> walkable{-32768, -1, 0, 1, 3, 6, 7, 14, 15, 16, 19, 20, 21, 27, 29, 30, 31, 32};
        for (int c : blocking) QTest::newRow(qPrintable(QString("%1 blocks").arg(c))) << c << true;
        for (int c : walkable) QTest::newRow(qPrintable(QString("%1 walkable").arg(c))) << c << false;
    }
    void blockingCodes() {
        QFETCH(int, code);
        QFETCH(bool, blocks);
        LoadMap("base.wmp");
        GameState.MapGrid[10][5] = code;
        putHero({10, 6}, 1);
        press({U});
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), blocks ? QPoint(10, 6) : QPoint(10, 5));
    }

    // The enemy drawn for a spot, by area type, at both ends of the roll.
    void enemyDraw_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("enemy");
        QTest::newRow("area 2, lowest") << "east.wmp" << 0.0f << 1;
        QTest::newRow("area 2, highest") << "east.wmp" << kRndTop << 4;
        QTest::newRow("area 3, highest") << "south.wmp" << kRndTop << 6;
        QTest::newRow("area 4, highest") << "spots_a4.wmp" << kRndTop << 8;
        QTest::newRow("area 5, lowest") << "north.wmp" << 0.0f << 1;
        QTest::newRow("area 5, highest") << "north.wmp" << kRndTop << 12;
        QTest::newRow("area 5, middle") << "north.wmp" << 0.5f << 7;
    }
    void enemyDraw() {
        QFETCH(QString, map);
        QFETCH(float, r);
        QFETCH(int, enemy);
        LoadMap(map);
        placeSpots({{11, 10}});
        putHero({10, 10}, 2);
        const long long before = randomDrawCount();
        queueRandom({r});
        press({R});
        QCOMPARE(randomDrawCount() - before, 1LL);
        QCOMPARE(wt::enemies(), QList<int>{enemy});
        QCOMPARE(int(GameState.EnemyID), enemy);
    }

    // Spots sharing the hero's cell: one draw, for the lowest slot, and the battle on the screen
    // is against the enemy drawn.
    void sharedCellOneBattle_data() {
        QTest::addColumn<Cells>("spots");
        QTest::newRow("slots 1 and 2") << Cells{{11, 10}, {11, 10}};
        QTest::newRow("slots 2 and 15") << (atSlot(2, {11, 10}) << Cells(12, QPoint(1, 1)) << QPoint(11, 10));
    }
    void sharedCellOneBattle() {
        QFETCH(Cells, spots);
        LoadMap("north.wmp");
        placeSpots(spots);
        putHero({10, 10}, 2);
        const long long before = randomDrawCount();
        queueRandom({kRndTop, 0.0f});
        press({R});
        QCOMPARE(randomDrawCount() - before, 1LL);
        QCOMPARE(wt::enemies(), QList<int>{12});
        QCOMPARE(int(GameState.EnemyID), 12);
        QCOMPARE(GameState.EnemyName, QString("Undead Blacksmith"));
    }

    // A map with no cell for its spots leaves none of the last map's spots to fight on.
    void noCellForSpotsKeepsNoneOfTheLastMap_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 5") << 5;
    }
    void noCellForSpotsKeepsNoneOfTheLastMap() {
        QFETCH(int, slot);
        LoadMap("walk.wmp");
        placeSpots(atSlot(slot, {11, 10}));
        LoadMap("spots_nograss.wmp");  // open land without grass: its spots have nowhere to lie
        GameState.MapGrid[10][10] = GameState.MapGrid[11][10] = 20;  // floor to walk on
        putHero({10, 10}, 2);
        press({R});
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(11, 10));
        QCOMPARE(wt::battles(), 0);
    }

    // Arriving on a spot by an edge or a warp fights nothing; stepping off and back on does.
    void arrivingOnASpot_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("arrival");
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("mapAfter");
        QTest::newRow("by the east edge") << QPoint(23, 10) << R << QPoint(1, 10) << R << L << "east.wmp";
        QTest::newRow("by a warp") << QPoint(6, 6) << U << QPoint(6, 5) << D << U << "warp.wmp";
    }
    void arrivingOnASpot() {
        QFETCH(QPoint, at);
        QFETCH(int, key);
        QFETCH(QPoint, arrival);
        QFETCH(int, away);
        QFETCH(int, back);
        QFETCH(QString, mapAfter);
        LoadMap("walk.wmp");
        placeSpots({});
        putHero(at, key == R ? 2 : 1);
        // The arrival map has area type 2: spot 1 on the arrival cell, the other four far off.
        queueRandom({wt::rFor(arrival.x(), 23), wt::rFor(arrival.y(), 16)});
        for (int k = 2; k <= 5; ++k) queueRandom({wt::rFor(20, 23), wt::rFor(k, 16)});
        press({key});
        QCOMPARE(GameState.MapPath, mapAfter);
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), arrival);
        QCOMPARE(QPoint(GameState.EncX[1], GameState.EncY[1]), arrival);
        QCOMPARE(wt::battles(), 0);
        press({away});
        QCOMPARE(wt::battles(), 0);
        press({back});
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), arrival);
        QCOMPARE(wt::battles(), 1);
    }

    // A step paints only the cells it touches: the hero's new cell, the cell left, a door.
    void stepRepaints() {
        LoadMap("walk.wmp");
        putHero({7, 6}, 1);
        GameState.HeroClass = 1;
        wt::world().pickHeroSprites();
        DrawMap();
        wt::world().canvas.setPixel(400, 400, qRgb(255, 0, 0));  // a cell the step does not touch
        press({U});
        COMPARE_PIXELS(wt::cellImage(7, 5), wt::withSprite(wt::tile("Tiles"), wt::sprite("Magessa3")));  // the door opened
        COMPARE_PIXELS(wt::cellImage(7, 6), wt::tile("Bgpic"));
        QCOMPARE(wt::world().canvas.pixel(400, 400) & 0xffffff, 0xff0000u);
        // The altar shows empty at once, the hero turned on its own cell.
        putHero({9, 6}, 3);
        press({U});
        COMPARE_PIXELS(wt::cellImage(9, 5), wt::tile("Altar"));
        COMPARE_PIXELS(wt::cellImage(9, 6), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Magessa3")));
        // Leaving a person's cell (reached by an edge) repaints grass there.
        GameState.MapGrid[12][12] = 39;
        putHero({12, 12}, 2);
        press({R});
        COMPARE_PIXELS(wt::cellImage(12, 12), wt::tile("Bgpic"));
        // A locked door opened from beside it shows the floor under the hero.
        putHero({8, 6}, 1);
        GameState.Keys = 1;
        press({U});
        COMPARE_PIXELS(wt::cellImage(8, 5), wt::withSprite(wt::tile("Tiles"), wt::sprite("Magessa3")));
    }
};

std::unique_ptr<QObject> makeMovementTests() { return std::make_unique<TestMovement>(); }

#include "test_movement.moc"
