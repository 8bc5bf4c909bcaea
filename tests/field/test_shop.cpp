// The shop frame: its rows, and buying at the thresholds of gold and requirements.
#include <QTest>

#include "field_suites.h"
#include "field_testing.h"
#include "shell/game_state.h"
#include "support/test_support.h"

using namespace fieldtest;

namespace {
// What a purchase can change: GP, the five counts and the weapon.
QList<int> goods() {
    // The order must match the "after" column of buy_data: buy() compares the two lists whole and
    // reads place 0 as the gold.
    return {GameState.GP,          GameState.Potions,     GameState.HolyRelics, GameState.TerraRoots,
            GameState.MegaPotions, GameState.LargeRelics, GameState.Weapon};
}

// Opens the frame the way play does, by facing tile 13 and interacting. Set GameState.GP before
// the call, because opening writes the gold label.
void openShop() {
    faceTile(13);
    Interact();
}
}  // namespace

// Each test sets GameState directly, opens the shop, clicks its buttons and then compares the
// state with the labels. GameState and the frame are shared by all the tests, so none may count on
// what another left behind.
class TestShop : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function and again before each data row, so a row does
    // not start with the gold or the selection of the row before.
    void init() { cleanWorld(); }

    // Reads the frame without opening it, so these are the texts it has before a visit, "GP: 0"
    // included.
    void layout() {
        ShopFrame& s = shop();
        QCOMPARE(s.Label1->text(), QString("\"What would you like to buy?\""));
        // The 29 characters include the two quote marks inside the caption: 27 for the sentence
        // and 2 for the marks.
        QCOMPARE(s.Label1->text().size(), 29);
        QCOMPARE(s.Label1->geometry(), QRect(8, 16, 233, 33));
        QCOMPARE(s.BiGPL->text(), QString("GP: 0"));
        QCOMPARE(s.BiGPL->geometry(), QRect(8, 152, 113, 17));
        QCOMPARE(s.BiGPL->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(s.Command7->text(), QString("Buy"));
        QCOMPARE(s.Command7->geometry(), QRect(16, 176, 169, 25));
        QCOMPARE(s.Command8->text(), QString("Nothing"));
        QCOMPARE(s.Command8->geometry(), QRect(192, 176, 129, 25));
        for (QRadioButton* o : s.Option) QVERIFY(!o->isChecked());
    }

    // The blanks are listed per row because they do not follow from the length of the name:
    // "Potion" and "Dagger" both have six letters, but take 36 and 33.
    void rows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("price");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("1") << 1 << "Potion" << 36 << 50 << QPoint(8, 32);
        QTest::newRow("2") << 2 << "Holy Relic" << 31 << 80 << QPoint(8, 48);
        QTest::newRow("3") << 3 << "Terra Root" << 28 << 500 << QPoint(8, 64);
        QTest::newRow("4") << 4 << "Mega Potion" << 25 << 100 << QPoint(8, 80);
        QTest::newRow("5") << 5 << "Very Holy Relic" << 21 << 160 << QPoint(8, 96);
        // The second column starts here, at x 240 and back at y 32. In both columns a row lies 16
        // below the last, so row 12 is at 32 + 6 * 16 = 128.
        QTest::newRow("6") << 6 << "Dagger" << 33 << 10 << QPoint(240, 32);
        QTest::newRow("7") << 7 << "Prayer Book" << 26 << 50 << QPoint(240, 48);
        QTest::newRow("8") << 8 << "Sword" << 35 << 90 << QPoint(240, 64);
        QTest::newRow("9") << 9 << "Drake Tooth Knife" << 16 << 140 << QPoint(240, 80);
        QTest::newRow("10") << 10 << "Saw Sword" << 27 << 170 << QPoint(240, 96);
        QTest::newRow("11") << 11 << "Chant Book" << 27 << 200 << QPoint(240, 112);
        QTest::newRow("12") << 12 << "Dark Gauntlets" << 22 << 900 << QPoint(240, 128);
    }
    void rows() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, blanks);
        QFETCH(int, price);
        QFETCH(QPoint, place);
        // Object names count from 1 and the array from 0: row 12 is "Option12" and Option[11]. The
        // lookup gives null for a missing name, hence the check before use.
        QRadioButton* o = shop().findChild<QRadioButton*>(QString("Option%1").arg(row));
        QVERIFY(o);
        QCOMPARE(o, shop().Option[row - 1]);
        QCOMPARE(o->text(), name + QString(blanks, ' ') + '$' + QString::number(price));
        QCOMPARE(o->geometry(), QRect(place, QSize(225, 17)));
        QVERIFY(o->font().bold());
        QCOMPARE(o->font().pointSizeF(), 8.25);
    }

    // Most cases come in pairs around a limit. Gold equal to the price is enough (50 for a potion
    // leaves 0), and one less changes nothing.
    void buy_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("hero");    // GP MagicLevel ST Weapon
        QTest::addColumn<QList<int>>("after");   // GP Potions HolyRelics TerraRoots MegaPotions LargeRelics Weapon
        // Counts start at 0 and the weapon at 3 unless the hero says otherwise.
        QTest::newRow("potion, 50 GP") << 1 << QList<int>{50, 0, 0, 3} << QList<int>{0, 1, 0, 0, 0, 0, 3};
        QTest::newRow("potion, 49 GP") << 1 << QList<int>{49, 0, 0, 3} << QList<int>{49, 0, 0, 0, 0, 0, 3};
        QTest::newRow("holy relic, 80 GP") << 2 << QList<int>{80, 0, 0, 3} << QList<int>{0, 0, 1, 0, 0, 0, 3};
        QTest::newRow("holy relic, 79 GP") << 2 << QList<int>{79, 0, 0, 3} << QList<int>{79, 0, 0, 0, 0, 0, 3};
        QTest::newRow("terra root, 500 GP") << 3 << QList<int>{500, 0, 0, 3} << QList<int>{0, 0, 0, 1, 0, 0, 3};
        QTest::newRow("terra root, 499 GP") << 3 << QList<int>{499, 0, 0, 3} << QList<int>{499, 0, 0, 0, 0, 0, 3};
        QTest::newRow("mega potion, 100 GP") << 4 << QList<int>{100, 0, 0, 3} << QList<int>{0, 0, 0, 0, 1, 0, 3};
        QTest::newRow("mega potion, 99 GP") << 4 << QList<int>{99, 0, 0, 3} << QList<int>{99, 0, 0, 0, 0, 0, 3};
        // The row sold as "Very Holy Relic" raises LargeRelics, the sixth value, and leaves
        // HolyRelics at 0.
        QTest::newRow("very holy relic fills Large Relic") << 5 << QList<int>{160, 0, 0, 3} << QList<int>{0, 0, 0, 0, 0, 1, 3};
        QTest::newRow("very holy relic, 159 GP") << 5 << QList<int>{159, 0, 0, 3} << QList<int>{159, 0, 0, 0, 0, 0, 3};
        // For rows 6 to 12 the weapon number is the row minus 5, so the dagger gives 1. It has no
        // requirement but its price, and it replaces whatever weapon is held.
        QTest::newRow("dagger for a sword") << 6 << QList<int>{10, 0, 0, 3} << QList<int>{0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("dagger, 9 GP") << 6 << QList<int>{9, 0, 0, 3} << QList<int>{9, 0, 0, 0, 0, 0, 3};
        // A weapon already held is sold again: 30 - 10 = 20 GP, and the weapon stays 1.
        QTest::newRow("dagger already held") << 6 << QList<int>{30, 0, 0, 1} << QList<int>{20, 0, 0, 0, 0, 0, 1};
        // 100 GP is more than the price of 50, so only the magic level can refuse here. Level 3 is
        // the first that passes.
        QTest::newRow("prayer book, magic level 2") << 7 << QList<int>{100, 2, 0, 1} << QList<int>{100, 0, 0, 0, 0, 0, 1};
        QTest::newRow("prayer book, magic level 3") << 7 << QList<int>{100, 3, 0, 1} << QList<int>{50, 0, 0, 0, 0, 0, 2};
        QTest::newRow("prayer book, 49 GP") << 7 << QList<int>{49, 3, 0, 1} << QList<int>{49, 0, 0, 0, 0, 0, 1};
        QTest::newRow("sword, ST 30 and 90 GP") << 8 << QList<int>{90, 0, 30, 1} << QList<int>{0, 0, 0, 0, 0, 0, 3};
        QTest::newRow("sword, ST 29") << 8 << QList<int>{90, 0, 29, 1} << QList<int>{90, 0, 0, 0, 0, 0, 1};
        QTest::newRow("sword, 89 GP") << 8 << QList<int>{89, 0, 30, 1} << QList<int>{89, 0, 0, 0, 0, 0, 1};
        // From here to the chant book the gold is exactly the price, so each refusal is due to ST
        // or magic level alone.
        QTest::newRow("drake tooth knife, ST 60") << 9 << QList<int>{140, 0, 60, 1} << QList<int>{0, 0, 0, 0, 0, 0, 4};
        QTest::newRow("drake tooth knife, ST 59") << 9 << QList<int>{140, 0, 59, 1} << QList<int>{140, 0, 0, 0, 0, 0, 1};
        QTest::newRow("saw sword, ST 150") << 10 << QList<int>{170, 0, 150, 1} << QList<int>{0, 0, 0, 0, 0, 0, 5};
        QTest::newRow("saw sword, ST 149") << 10 << QList<int>{170, 0, 149, 1} << QList<int>{170, 0, 0, 0, 0, 0, 1};
        QTest::newRow("chant book, magic level 20") << 11 << QList<int>{200, 20, 0, 1} << QList<int>{0, 0, 0, 0, 0, 0, 6};
        QTest::newRow("chant book, magic level 19") << 11 << QList<int>{200, 19, 0, 1} << QList<int>{200, 0, 0, 0, 0, 0, 1};
        // Neither 10000 GP nor ST 800 makes up for magic level 7, where the book asks for 20.
        QTest::newRow("chant book, the rich hero") << 11 << QList<int>{10000, 7, 800, 8} << QList<int>{10000, 0, 0, 0, 0, 0, 8};
        QTest::newRow("dark gauntlets, ST 250 and 900 GP") << 12 << QList<int>{900, 0, 250, 1} << QList<int>{0, 0, 0, 0, 0, 0, 7};
        QTest::newRow("dark gauntlets, ST 249") << 12 << QList<int>{900, 0, 249, 1} << QList<int>{900, 0, 0, 0, 0, 0, 1};
        QTest::newRow("dark gauntlets, 899 GP") << 12 << QList<int>{899, 0, 250, 1} << QList<int>{899, 0, 0, 0, 0, 0, 1};
    }
    void buy() {
        QFETCH(int, row);
        QFETCH(QList<int>, hero);
        QFETCH(QList<int>, after);
        GameState.GP = hero[0];
        GameState.MagicLevel = hero[1];
        GameState.ST = hero[2];
        GameState.Weapon = hero[3];
        openShop();
        // The label as it stood on opening, which is also the text expected after a refusal.
        const QString opened = QString("GP: %1").arg(hero[0]);
        QCOMPARE(shop().BiGPL->text(), opened);
        shop().Option[row - 1]->click();
        shop().Command7->click();
        QCOMPARE(goods(), after);
        // Gold is the sign of a purchase, since every row has a price above 0. The weapon would
        // not do: it stays the same when the held dagger is bought again.
        const bool bought = after[0] != hero[0];
        QCOMPARE(shop().BiGPL->text(), bought ? QString("GP: %1").arg(after[0]) : opened);
        // These hold for a sale and a refusal alike: the frame stays open, the row stays selected
        // and no dialog appears.
        QVERIFY(shop().isVisibleTo(&world()));
        QVERIFY(shop().Option[row - 1]->isChecked());
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
    }

    // 250 GP pays for five potions at 50. The sixth click finds 0 GP and must change nothing. One
    // selection serves all six clicks, because a purchase does not clear it.
    void buyingAgainAndAgain() {
        GameState.GP = 250;
        openShop();
        shop().Option[0]->click();
        for (int i = 0; i < 6; ++i) shop().Command7->click();
        QCOMPARE(int(GameState.Potions), 5);
        QCOMPARE(int(GameState.GP), 0);
        QCOMPARE(shop().BiGPL->text(), QString("GP: 0"));
    }

    // The eleven rows he can buy cost 2250 together, so his 10000 GP never run short.
    void theRichHeroBuysEveryRowButTheChantBook() {
        makeHero(3, "Tra-Lalah!!");
        openShop();
        for (int row = 1; row <= 12; ++row) {
            const int gp = GameState.GP;
            shop().Option[row - 1]->click();
            shop().Command7->click();
            // At row 11 he still has 8650 GP, so the refusal comes from his magic level.
            QCOMPARE(GameState.GP < gp, row != 11);
        }
    }

    // 1000 GP would pay for any single row, so unchanged gold shows that no row is bought by
    // default.
    void nothingSelected() {
        GameState.GP = 1000;
        openShop();
        shop().Command7->click();
        QCOMPARE(int(GameState.GP), 1000);
        QCOMPARE(shop().BiGPL->text(), QString("GP: 1000"));
    }

    // The 60 GP would cover the selected potion, so the gold shows that closing is not buying. The
    // selection outlives the closing.
    void nothingCloses() {
        GameState.GP = 60;
        openShop();
        shop().Option[0]->click();
        shop().Command8->click();
        QVERIFY(shop().isHidden());
        QCOMPARE(int(GameState.GP), 60);
        QVERIFY(shop().Option[0]->isChecked());
    }

    // The status panel is a snapshot taken by ShowStatus(). The shop rewrites only its own gold
    // label, so the panel shows 100 until the next ShowStatus() brings it to 50.
    void aPurchaseLeavesTheStatusGoldAsItWas() {
        GameState.GP = 100;
        ShowStatus();
        openShop();
        shop().Option[0]->click();
        shop().Command7->click();
        QCOMPARE(int(GameState.GP), 50);
        QCOMPARE(menu().GPL->text(), QString("GP: 100"));
        QVERIFY(menu().isVisibleTo(&world()));
        ShowStatus();
        QCOMPARE(menu().GPL->text(), QString("GP: 50"));
    }
};

std::unique_ptr<QObject> makeShopTests() { return std::make_unique<TestShop>(); }
#include "test_shop.moc"
