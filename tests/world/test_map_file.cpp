// Reading map files and placing their encounter spots.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "platform/rnd.h"
#include "shell/game_state.h"
#include "support/hang_guard.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"
#include "world_test_support.h"

namespace {

struct MapTexts {
    QString north, south, east, west, warp, spare, music;
};

MapTexts mapTexts() {
    return {GameState.NorthMap, GameState.SouthMap, GameState.EastMap, GameState.WestMap,
            GameState.WarpMap,  GameState.MapSpare, GameState.MapMusic};
}

QStringList asList(const MapTexts& t) { return {t.north, t.south, t.east, t.west, t.warp, t.spare, t.music}; }

// Slots 1..21 get marks that no draw can give, so that untouched slots show.
void markSpots() {
    for (int k = 1; k <= 21; ++k) {
        GameState.EncX[k] = 100 + k;
        GameState.EncY[k] = 200 + k;
    }
}

using Cells = QList<QPoint>;

}  // namespace

class TestMapFile : public QObject {
    Q_OBJECT
    QTemporaryDir odd;  // files that are no maps: a pipe, and a map with megabytes behind it

private slots:
    void initTestCase() {
        QVERIFY(odd.isValid());
        QVERIFY(::mkfifo(QFile::encodeName(odd.filePath("pipe.wmp")).constData(), 0600) == 0);
        QFile huge(odd.filePath("huge.wmp"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QFile good(testing::fixture("world/good.wmp"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        huge.write(good.readAll());
        huge.write(QByteArray(3 << 20, ' '));
    }

    void init() {
        wt::cleanWorld();
        wt::world();  // the world screen loads Map01.wmp first
        testing::musicNames().clear();
    }

    // One number a line, one column a line and everything on one line give the same map.
    void layouts_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("one grid column a line") << "layout_columns.wmp";
        QTest::newRow("one field a line") << "layout_lines.wmp";
        QTest::newRow("all on one line") << "layout_one_line.wmp";
    }
    void layouts() {
        QFETCH(QString, file);
        GameState.MapGrid[0][5] = 77;
        GameState.MapGrid[24][5] = 78;
        GameState.MapGrid[5][0] = 79;
        LoadMap(file);
        QCOMPARE(GameState.MapPath, file);
        for (int x = 1; x <= 23; ++x)
            for (int y = 1; y <= 16; ++y)
                QCOMPARE(int(GameState.MapGrid[x][y]), (x * 17 + y * 3) % 60 - 5);
        // The 16th number is column 1, row 16; the 17th is column 2, row 1.
        QCOMPARE(int(GameState.MapGrid[1][16]), (17 + 48) % 60 - 5);
        QCOMPARE(int(GameState.MapGrid[2][1]), (34 + 3) % 60 - 5);
        // The border of the grid is never written.
        QCOMPARE(int(GameState.MapGrid[0][5]), 77);
        QCOMPARE(int(GameState.MapGrid[24][5]), 78);
        QCOMPARE(int(GameState.MapGrid[5][0]), 79);
        QCOMPARE(int(GameState.AreaType), 3);
        QCOMPARE(asList(mapTexts()),
                 (QStringList{"north map.wmp", "", "", "west, quoted.wmp", "warp.wmp", "spare", "layout.mid"}));
        QCOMPARE(testing::musicNames().last(), QString("layout.mid"));
    }

    // A file that holds no whole map, or that is no map file at all, changes nothing: not the grid,
    // the entries, MapPath, the music, the spots or the screen; and no message.
    void failures_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing file") << "missing.wmp";
        QTest::newRow("empty name") << "";
        QTest::newRow("a folder") << ".";
        QTest::newRow("ends among the tile codes") << "cut_tiles.wmp";
        QTest::newRow("a fraction") << "bad_fraction.wmp";
        QTest::newRow("a word") << "bad_word.wmp";
        QTest::newRow("beyond 16 bits") << "bad_range.wmp";
        QTest::newRow("a word for the area type") << "bad_area.wmp";
        QTest::newRow("ends before the music") << "cut_texts.wmp";
        QTest::newRow("a device without end") << "/dev/zero";
        QTest::newRow("a pipe") << odd.filePath("pipe.wmp");
        QTest::newRow("a whole map and 3 MB more") << odd.filePath("huge.wmp");
    }
    void failures() {
        QFETCH(QString, file);
        LoadMap("base.wmp");
        markSpots();
        GameState.AreaType = 2;  // would place spots if the load went on
        wt::world().canvas.fill(Qt::red);
        const QList<int> grid = wt::gridSnapshot();
        const QStringList musicBefore = testing::musicNames();
        const long long drawsBefore = randomDrawCount();

        bool loaded = true;
        {
            testing::HangGuard guard;
            loaded = LoadMap(file);
        }

        QVERIFY(!loaded);
        QCOMPARE(GameState.MapPath, QString("base.wmp"));
        QCOMPARE(wt::gridSnapshot(), grid);
        QCOMPARE(int(GameState.AreaType), 2);
        QCOMPARE(asList(mapTexts()), (QStringList{"base_north", "base_south", "base_east", "base_west", "base_warp",
                                                  "base_spare", "base.mid"}));
        QCOMPARE(testing::musicNames(), musicBefore);
        QCOMPARE(randomDrawCount(), drawsBefore);
        for (int k = 1; k <= 21; ++k) QCOMPARE(int(GameState.EncX[k]), 100 + k);
        QCOMPARE(wt::world().canvas.pixel(400, 300), QColor(Qt::red).rgb());
        QVERIFY(testing::fakeDialogs().asked.isEmpty());

        // The file was let go of: the next load of any map works.
        QVERIFY(LoadMap("good.wmp"));
        QCOMPARE(GameState.MapPath, QString("good.wmp"));
        QCOMPARE(int(GameState.MapGrid[23][16]), 7);
        QCOMPARE(int(GameState.AreaType), 0);
        QCOMPARE(asList(mapTexts()),
                 (QStringList{"new_north", "new_south", "new_east", "new_west", "new_warp", "new_spare", "new.mid"}));
        QCOMPARE(testing::musicNames().last(), QString("new.mid"));
        QVERIFY(wt::pixelDifference(wt::cellImage(12, 8), wt::tile("Stone")).isEmpty());
    }

    // The music already playing goes on without a restart; a new one is started.
    void music() {
        LoadMap("base.wmp");
        LoadMap("base.wmp");
        QCOMPARE(testing::musicNames(), QStringList{"base.mid"});
        GameState.CurMusic = "BASE.MID";
        LoadMap("base.wmp");
        QCOMPARE(testing::musicNames(), QStringList{"base.mid"});
        LoadMap("good.wmp");
        QCOMPARE(testing::musicNames(), (QStringList{"base.mid", "new.mid"}));
    }

    // A load never moves or turns the hero, and it paints the map with the hero where it stands.
    void loadKeepsTheHero() {
        wt::world();
        GameState.HeroX = 12;
        GameState.HeroY = 8;
        GameState.Facing = 2;
        LoadMap("good.wmp");
        QCOMPARE(int(GameState.HeroX), 12);
        QCOMPARE(int(GameState.HeroY), 8);
        QCOMPARE(int(GameState.Facing), 2);
        COMPARE_PIXELS(wt::cellImage(12, 8), wt::withSprite(wt::tile("Stone"), wt::sprite("Slayer2")));
        COMPARE_PIXELS(wt::cellImage(1, 1), wt::tile("Stone"));
    }

    // Spots by area type, drawn column first; a cell that may not hold one is drawn again.
    void spots_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Cells>("drawn");  // every cell drawn, in order
        QTest::addColumn<Cells>("spots");  // the slots 1.. that the load fills

        QTest::newRow("area 0") << "spots_a0.wmp" << Cells{} << Cells{};
        QTest::newRow("area 1") << "spots_a1.wmp" << Cells{} << Cells{};
        QTest::newRow("area 6") << "spots_a6.wmp" << Cells{} << Cells{};
        QTest::newRow("area -1") << "spots_aminus1.wmp" << Cells{} << Cells{};
        // Area 2 wants grass: wall, water and earth are drawn again; row 16 counts.
        QTest::newRow("area 2")
            << "spots_a2.wmp"
            << Cells{{1, 1}, {23, 16}, {2, 7}, {3, 9}, {4, 1}, {10, 8}, {23, 15}, {5, 16}}
            << Cells{{23, 16}, {4, 1}, {10, 8}, {23, 15}, {5, 16}};
        // Areas 3 to 5 avoid walls and earth only: water takes a spot.
        Cells drawn3{{1, 4}, {3, 16}, {2, 5}};
        Cells spots3{{2, 5}};
        for (int k = 2; k <= 10; ++k) {
            drawn3 << QPoint(k + 3, k);
            spots3 << QPoint(k + 3, k);
        }
        QTest::newRow("area 3") << "spots_a3.wmp" << drawn3 << spots3;
        Cells drawn45{{3, 3}};
        Cells spots45;
        for (int k = 1; k <= 15; ++k) {
            drawn45 << QPoint(k + 3, 17 - k);
            spots45 << QPoint(k + 3, 17 - k);
        }
        QTest::newRow("area 4") << "spots_a4.wmp" << drawn45 << spots45;
        QTest::newRow("area 5") << "spots_a5.wmp" << drawn45 << spots45;
        // A map with no cell for a spot places none and draws nothing; its slots go out of reach.
        QTest::newRow("area 2 without grass") << "spots_nograss.wmp" << Cells{} << Cells(5, QPoint(0, 0));
        QTest::newRow("area 3 all walls and earth") << "spots_solid.wmp" << Cells{} << Cells(10, QPoint(0, 0));
    }
    void spots() {
        QFETCH(QString, file);
        QFETCH(Cells, drawn);
        QFETCH(Cells, spots);
        markSpots();
        for (const QPoint& c : drawn) queueRandom({wt::rFor(c.x(), 23), wt::rFor(c.y(), 16)});
        const long long drawsBefore = randomDrawCount();
        wt::world().canvas.fill(Qt::red);
        LoadMap(file);
        QVERIFY(wt::world().canvas.pixel(400, 300) != QColor(Qt::red).rgb());  // painted all the same
        QCOMPARE(randomDrawCount() - drawsBefore, 2LL * drawn.size());
        QCOMPARE(randomQueueLeft(), 0);
        for (int k = 1; k <= 21; ++k) {
            const QPoint expected = k <= spots.size() ? spots[k - 1] : QPoint(100 + k, 200 + k);
            QCOMPARE(QPoint(GameState.EncX[k], GameState.EncY[k]), expected);
        }
    }

    // The rule, not the queue: with the game's own random numbers every spot lies where it may.
    void spotsFromTheSource_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("grassOnly");
        QTest::newRow("area 2") << "spots_a2.wmp" << 5 << true;
        QTest::newRow("area 3") << "spots_a3.wmp" << 10 << false;
        QTest::newRow("area 5") << "spots_a5.wmp" << 15 << false;
        QTest::newRow("only grass on row 16") << "spots_row16.wmp" << 5 << true;
    }
    void spotsFromTheSource() {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(bool, grassOnly);
        markSpots();
        LoadMap(file);
        for (int k = 1; k <= 21; ++k) {
            const int x = GameState.EncX[k], y = GameState.EncY[k];
            if (k > count) {
                QCOMPARE(QPoint(x, y), QPoint(100 + k, 200 + k));
                continue;
            }
            QVERIFY(x >= 1 && x <= 23 && y >= 1 && y <= 16);
            const int code = GameState.MapGrid[x][y];
            if (grassOnly) QCOMPARE(code, 1);
            else QVERIFY2(code != 4 && code != 18, qPrintable(QString("spot %1 on %2").arg(k).arg(code)));
        }
    }

    // Loading the map again brings back what play changed and draws new spots.
    void reloadRestoresTheFile() {
        LoadMap("walk.wmp");
        GameState.MapGrid[7][5] = 20;
        GameState.MapGrid[9][5] = 23;
        const long long drawsBefore = randomDrawCount();
        LoadMap("walk.wmp");
        QCOMPARE(int(GameState.MapGrid[7][5]), 21);
        QCOMPARE(int(GameState.MapGrid[9][5]), 25);
        QVERIFY(randomDrawCount() - drawsBefore >= 10);
    }
};

std::unique_ptr<QObject> makeMapFileTests() { return std::make_unique<TestMapFile>(); }

#include "test_map_file.moc"
