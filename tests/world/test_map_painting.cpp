// Painting the map and the hero into the world screen's canvas.
#include <QTest>
#include <memory>

#include "shell/game_state.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"
#include "world_test_support.h"

// Paints the map and the hero into the canvas of the shared world form and compares single
// 32-pixel cells with pictures built from the tile and sprite holders. Each test writes the global
// GameState directly (grid, hero position, facing, bosses beaten), calls DrawMap or DrawHero, then
// reads the canvas and sometimes the grid back. Both the state and the canvas outlive a test, so
// init() resets them before every data row. Because painting can also change the grid, the order
// of setting state, loading and painting matters in several tests.
class TestMapPainting : public QObject {
    Q_OBJECT
private slots:
    // LoadMap comes last because it also paints: every test starts with a canvas already showing
    // grass, not an empty one.
    void init() {
        wt::cleanWorld();
        wt::world();
        LoadMap("base.wmp");  // grass everywhere
    }

    // Each code by DrawMap's table and by DrawHero's, against the holders' own pictures.
    void everyCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("repaint");
        // Each row holds the code as text, the picture DrawMap shows, and the picture DrawHero
        // lays under the sprite. Code 8, for example, is a Trap on the full map but Stone beneath
        // the hero.
        const char* rows[][3] = {
            {"1", "Bgpic", "Bgpic"},        {"2", "Water", "Water"},       {"3", "Snow", "Snow"},
            {"4", "Wall", "Wall"},          {"5", "RedWall", "RedWall"},   {"6", "WarpEnter", "WarpEnter"},
            {"7", "Stone", "Stone"},        {"8", "Trap", "Stone"},        {"9", "WarpExit", "WarpExit"},
            {"10", "Spikes", "Bgpic"},      {"11", "GrassItem", "Bgpic"},  {"12", "SnowItem", "Bgpic"},
            {"13", "StoneItem", "Bgpic"},   {"14", "Wood1", "Wood1"},      {"15", "Wood2", "Wood2"},
            {"16", "Skele", "Skele"},       {"17", "Blood", "Blood"},      {"18", "Dirt", "Dirt"},
            {"19", "WarpEnter", "Bgpic"},   {"20", "Tiles", "Tiles"},      {"21", "Door", "Bgpic"},
            {"22", "Door", "Bgpic"},        {"23", "Altar", "Bgpic"},      {"24", "AltarB", "Bgpic"},
            {"25", "AltarKey", "Bgpic"},    {"26", "Block", "Bgpic"},      {"27", "Floor", "Floor"},
            {"28", "Block", "Bgpic"},       {"33", "BlGrass", "Bgpic"},    {"34", "BlaStone", "Bgpic"},
            {"35", "Pristess", "Bgpic"},    {"36", "Tombs", "Bgpic"},      {"37", "WitchG", "Bgpic"},
            {"38", "FatMan", "Bgpic"},      {"39", "OldMan", "Bgpic"},     {"40", "Man1", "Bgpic"},
            {"41", "Man2", "Bgpic"},        {"42", "BlackHawk", "Bgpic"},  {"43", "UndeadL", "Bgpic"},
            {"44", "HelsFist", "Bgpic"},    {"45", "ShadowH", "Bgpic"},
            // No table lists these: grass.
            {"0", "Bgpic", "Bgpic"},        {"29", "Bgpic", "Bgpic"},      {"32", "Bgpic", "Bgpic"},
            {"46", "Bgpic", "Bgpic"},       {"1000", "Bgpic", "Bgpic"},    {"32767", "Bgpic", "Bgpic"},
            {"-1", "Bgpic", "Bgpic"},       {"-32768", "Bgpic", "Bgpic"},
        };
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString("code %1").arg(r[0]))) << QString(r[0]).toInt() << r[1] << r[2];
    }
    void everyCode() {
        QFETCH(int, code);
        QFETCH(QString, full);
        QFETCH(QString, repaint);
        // The grid is indexed column first, then row. The hero waits at (2, 2) so that cell (7, 9)
        // shows its bare tile.
        GameState.MapGrid[7][9] = code;
        GameState.Facing = 4;
        GameState.HeroX = 2;
        GameState.HeroY = 2;
        DrawMap();
        COMPARE_PIXELS(wt::cellImage(7, 9), wt::tile(full.toLatin1()));
        // The hero on that cell: the repaint picture under the sprite; the grid keeps the code.
        GameState.HeroX = 7;
        GameState.HeroY = 9;
        // Facing 3 picks Slayer0 where DrawMap used Slayer1 for facing 4, so the last check can
        // tell the old sprite from the new one.
        GameState.Facing = 3;
        DrawHero();
        COMPARE_PIXELS(wt::cellImage(7, 9), wt::withSprite(wt::tile(repaint.toLatin1()), wt::sprite("Slayer0")));
        QCOMPARE(int(GameState.MapGrid[7][9]), code);
        // The sprite painted at (2, 2) stays until something paints over it.
        COMPARE_PIXELS(wt::cellImage(2, 2), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Slayer1")));
    }

    // Boss tiles up to BossesBeaten become floor, in the grid itself; row 16 is never touched.
    void bossTiles_data() {
        // Codes 42, 43 and 44 turn to 20 from levels 1, 2 and 3 on; 45 stays at every level. Level
        // 2 therefore gives 20, 20, 44, 45.
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("codes");  // cells (2,2), (3,2), (4,2), (5,2) after painting
        QTest::newRow("-1") << -1 << QList<int>{42, 43, 44, 45};
        QTest::newRow("0") << 0 << QList<int>{42, 43, 44, 45};
        QTest::newRow("1") << 1 << QList<int>{20, 43, 44, 45};
        QTest::newRow("2") << 2 << QList<int>{20, 20, 44, 45};
        QTest::newRow("3") << 3 << QList<int>{20, 20, 20, 45};
        QTest::newRow("4") << 4 << QList<int>{20, 20, 20, 45};
        QTest::newRow("32767") << 32767 << QList<int>{20, 20, 20, 45};
        QTest::newRow("-32768") << -32768 << QList<int>{42, 43, 44, 45};
    }
    void bossTiles() {
        QFETCH(int, level);
        QFETCH(QList<int>, codes);
        // Must be set before LoadMap, whose painting already uses it. The hero stands at (10, 10)
        // to keep the sprite off the compared cells.
        GameState.BossesBeaten = level;
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        LoadMap("bosses.wmp");  // its painting clears the tiles before the player can act
        const char* pictures[] = {"BlackHawk", "UndeadL", "HelsFist", "ShadowH"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(GameState.MapGrid[2 + i][2]), codes[i]);
            COMPARE_PIXELS(wt::cellImage(2 + i, 2), wt::tile(codes[i] == 20 ? "Tiles" : pictures[i]));
        }
        // Row 16 lies below the last painted row, so these bosses keep their codes even at level
        // 32767.
        QCOMPARE(int(GameState.MapGrid[2][16]), 42);
        QCOMPARE(int(GameState.MapGrid[3][16]), 43);
        QCOMPARE(int(GameState.MapGrid[4][16]), 44);
        // Painting again finds nothing more to clear and paints the same picture.
        const QImage first = wt::world().canvas;
        DrawMap();
        QCOMPARE(int(GameState.MapGrid[2][2]), codes[0]);
        QVERIFY(wt::pixelDifference(wt::world().canvas, first).isEmpty());
    }

    // DrawHero turns no boss into floor and shows grass under the hero on a boss's cell.
    void drawHeroLeavesBosses() {
        // Loading comes before BossesBeaten is raised; the other way round, the load would already
        // have turned 42, 43 and 44 into floor.
        LoadMap("bosses.wmp");
        GameState.BossesBeaten = 3;
        GameState.HeroX = 3;
        GameState.HeroY = 2;
        GameState.Facing = 1;
        DrawHero();
        QCOMPARE(int(GameState.MapGrid[3][2]), 43);
        QCOMPARE(int(GameState.MapGrid[2][2]), 42);
        COMPARE_PIXELS(wt::cellImage(3, 2), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Slayer3")));
        // This picture is left from the load, since DrawHero repaints just the hero's own cell.
        COMPARE_PIXELS(wt::cellImage(2, 2), wt::tile("BlackHawk"));
        // The full painting now applies level 3, and clears the boss under the hero as well.
        DrawMap();
        QCOMPARE(int(GameState.MapGrid[3][2]), 20);
        COMPARE_PIXELS(wt::cellImage(2, 2), wt::tile("Tiles"));
    }

    // The sprite by Facing, the same in both operations.
    void heroSprite_data() {
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("picture");  // index in the class's sprite set
        QTest::newRow("up") << 1 << 3;
        QTest::newRow("right") << 2 << 2;
        QTest::newRow("down") << 3 << 0;
        QTest::newRow("left") << 4 << 1;
        // Any facing outside 1..4 falls back to picture 1, the same as left.
        QTest::newRow("not set yet") << 0 << 1;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("-1") << -1 << 1;
    }
    void heroSprite() {
        QFETCH(int, facing);
        QFETCH(int, picture);
        GameState.HeroX = 9;
        GameState.HeroY = 4;
        GameState.Facing = facing;
        const QImage expected = wt::withSprite(wt::tile("Bgpic"), wt::sprite(QString("Slayer%1").arg(picture)));
        DrawMap();
        COMPARE_PIXELS(wt::cellImage(9, 4), expected);
        // Wiping the canvas proves that DrawHero paints the background too, and does not rely on
        // what DrawMap left there.
        wt::world().canvas.fill(Qt::red);
        DrawHero();
        COMPARE_PIXELS(wt::cellImage(9, 4), expected);
        // Cell (9, 4) spans x 288..319 and y 128..159. The two probes, (287, 128) and (320, 159),
        // touch its left and right sides.
        QCOMPARE(wt::world().canvas.pixel(9 * 32 - 1, 4 * 32), QColor(Qt::red).rgb());  // one cell only
        QCOMPARE(wt::world().canvas.pixel(10 * 32, 5 * 32 - 1), QColor(Qt::red).rgb());
    }

    // Nothing is ever painted outside columns 1..23 and rows 1..15.
    void onlyTheMapIsPainted_data() {
        // With the hero in each corner, a sprite reaching past its cell would land outside the
        // map.
        QTest::addColumn<QPoint>("hero");
        QTest::newRow("top left") << QPoint(1, 1);
        QTest::newRow("bottom right") << QPoint(23, 15);
        QTest::newRow("top right") << QPoint(23, 1);
        QTest::newRow("bottom left") << QPoint(1, 15);
    }
    void onlyTheMapIsPainted() {
        QFETCH(QPoint, hero);
        Form1& w = wt::world();
        // The map ends at x 767 and y 511, so a canvas of this size leaves a margin on every side
        // for the scan to check.
        QVERIFY(w.canvas.width() >= 800 && w.canvas.height() >= 600);
        w.canvas.fill(Qt::black);
        for (int x = 0; x <= 24; ++x)
            for (int y = 0; y <= 16; ++y) GameState.MapGrid[x][y] = 4;  // walls on every cell, also the border
        GameState.HeroX = hero.x();
        GameState.HeroY = hero.y();
        DrawMap();
        DrawHero();
        const QRect map(32, 32, 23 * 32, 15 * 32);
        for (int y = 0; y < w.canvas.height(); ++y)
            for (int x = 0; x < w.canvas.width(); ++x)
                if (!map.contains(x, y) && (w.canvas.pixel(x, y) & 0xffffff) != 0)
                    QFAIL(qPrintable(QString("painted at (%1, %2)").arg(x).arg(y)));
        // Shows that DrawMap did paint; an untouched black canvas would pass the scan above. No
        // row puts the hero on this cell.
        COMPARE_PIXELS(wt::cellImage(12, 8), wt::tile("Wall"));
    }

    // Painting reaches the screen: paintEvent copies the canvas out.
    void screenShowsTheCanvas() {
        Form1& w = wt::world();
        // The widget must be at least as large as the grabbed rectangle for the cells below to be
        // in the picture.
        w.resize(800, 600);
        GameState.HeroX = 5;
        GameState.HeroY = 5;
        DrawMap();
        // grab() renders the widget through its paintEvent, so this is what the screen would show,
        // not the canvas itself.
        const QImage shown = w.grab(QRect(0, 0, 800, 600)).toImage();
        COMPARE_PIXELS(shown.copy(32 * 7, 32 * 7, 32, 32), wt::tile("Bgpic"));
        COMPARE_PIXELS(shown.copy(32 * 5, 32 * 5, 32, 32), wt::cellImage(5, 5));
        // Pixel (5, 5) lies in the border before the first cell, which begins at 32, and is
        // expected to be black.
        QCOMPARE(shown.pixel(5, 5) & 0xffffff, 0u);
    }
};

// The caller owns the returned object. Handing it out as a QObject lets the class stay local to
// this source, which is also why the moc output is included below.
std::unique_ptr<QObject> makeMapPaintingTests() { return std::make_unique<TestMapPainting>(); }

#include "test_map_painting.moc"
