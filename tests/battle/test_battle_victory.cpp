// The end of a battle: growth and the number of spells known, the bosses with the map beneath,
// the ending after the last one, and defeat back to the title.
#include <QTest>
#include <memory>

#include "battle/battle_rules.h"
#include "battle/form2.h"
#include "battle_fixture.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"

using namespace battletest;

// Each test first sets the hero and GameState, then opens a battle with startBattleAgainst. Most
// skip the fighting: they call Won directly and press OK through clickOk. The results are read
// only after that press, so these tests do not fix at which of the two steps a value changes.
class TestBattleVictory : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this before each test function and again before each data row, so no row starts with
    // the growth or the count of bosses of the row before.
    void init() { cleanBattleWorld(); }

    void victoryGrowth_data() {
        QTest::addColumn<int>("hpExp");
        QTest::addColumn<int>("mpExp");
        QTest::addColumn<int>("stExp");
        QTest::addColumn<int>("hpExpAfter");
        QTest::addColumn<int>("mpExpAfter");
        QTest::addColumn<int>("stExpAfter");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("maxMp");
        QTest::addColumn<int>("st");
        // The hero before: MaxHP 100, MaxMP 40, ST 30.
        QTest::newRow("nothing reached") << 90 << 99 << 0 << 90 << 99 << 0 << 100 << 40 << 30;
        // Reaching exactly 100 is enough: each counter drops by 100 to 0, while MaxHP gains 30
        // (100 to 130), MaxMP gains 30 (40 to 70) and ST gains 20 (30 to 50).
        QTest::newRow("each at 100") << 100 << 100 << 100 << 0 << 0 << 0 << 130 << 70 << 50;
        // The surplus is kept: 120 less 100 leaves 20 towards the next growth, and the two
        // counters below 100 stay as they are.
        QTest::newRow("only hit points") << 120 << 10 << 40 << 20 << 10 << 40 << 130 << 40 << 30;
        QTest::newRow("only magic") << 0 << 100 << 99 << 0 << 0 << 99 << 100 << 70 << 30;
        // 250 would cover two steps, but one victory takes a single 100: ST goes from 30 to 50,
        // not 70, and 150 stays in the counter.
        QTest::newRow("strength, once per victory") << 0 << 0 << 250 << 0 << 0 << 150 << 100 << 40 << 50;
    }

    void victoryGrowth() {
        QFETCH(int, hpExp);
        QFETCH(int, mpExp);
        QFETCH(int, stExp);
        QFETCH(int, hpExpAfter);
        QFETCH(int, mpExpAfter);
        QFETCH(int, stExpAfter);
        QFETCH(int, maxHp);
        QFETCH(int, maxMp);
        QFETCH(int, st);
        Hero hero;
        hero.hp = 80;
        hero.mp = 20;
        hero.maxMp = 40;
        hero.magicLevel = 1;
        giveHero(hero);
        GameState.HPExp = hpExp;
        GameState.MPExp = mpExp;
        GameState.STExp = stExp;
        Form2& battle = startBattleAgainst(5);
        battle.Won();
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.HPExp), hpExpAfter);
        QCOMPARE(int(GameState.MPExp), mpExpAfter);
        QCOMPARE(int(GameState.STExp), stExpAfter);
        QCOMPARE(int(GameState.MaxHP), maxHp);
        QCOMPARE(int(GameState.MaxMP), maxMp);
        QCOMPARE(int(GameState.ST), st);
        // The maxima grow; the points themselves do not.
        QCOMPARE(int(GameState.HP), 80);
        QCOMPARE(int(GameState.MP), 20);
    }

    void magicLevel_data() {
        QTest::addColumn<int>("maxMp");
        QTest::addColumn<int>("mpExp");
        QTest::addColumn<int>("levelBefore");
        QTest::addColumn<int>("levelAfter");
        // Below a MaxMP of 80 the level is kept as it was, so the expected value is simply
        // levelBefore. From 80 on, the rows test both sides of each threshold: 80, 120, 160, 200,
        // 340 and 480.
        QTest::newRow("79 leaves it") << 79 << 0 << 1 << 1;
        QTest::newRow("0 leaves it") << 0 << 0 << 0 << 0;
        QTest::newRow("80") << 80 << 0 << 1 << 2;
        QTest::newRow("119") << 119 << 0 << 1 << 2;
        QTest::newRow("120") << 120 << 0 << 1 << 3;
        QTest::newRow("159") << 159 << 0 << 1 << 3;
        QTest::newRow("160") << 160 << 0 << 1 << 4;
        QTest::newRow("199") << 199 << 0 << 1 << 4;
        QTest::newRow("200") << 200 << 0 << 1 << 5;
        QTest::newRow("339") << 339 << 0 << 1 << 5;
        QTest::newRow("340") << 340 << 0 << 1 << 6;
        QTest::newRow("479") << 479 << 0 << 1 << 6;
        QTest::newRow("480") << 480 << 0 << 1 << 7;
        // The level is worked out anew from MaxMP and not merely raised: 200 means level 5, even
        // for a hero who had 7.
        QTest::newRow("it can fall") << 200 << 0 << 7 << 5;
        // The order matters: 60 alone would leave level 1, but the growth of 30 comes first and 90
        // is past the threshold of 80, which gives 2.
        QTest::newRow("growth first: 60 becomes 90") << 60 << 100 << 1 << 2;
    }

    void magicLevel() {
        QFETCH(int, maxMp);
        QFETCH(int, mpExp);
        QFETCH(int, levelBefore);
        QFETCH(int, levelAfter);
        Hero hero;
        hero.maxMp = maxMp;
        hero.magicLevel = levelBefore;
        giveHero(hero);
        GameState.MPExp = mpExp;
        Form2& battle = startBattleAgainst(7);
        battle.Won();
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.MagicLevel), levelAfter);
        // The rule is also called directly, with the MaxMP from before any growth. In the one row
        // with mpExp set, 60 is still below 80, so the direct call must return levelBefore
        // although the victory gave level 2.
        QCOMPARE(int(magicLevelFor(maxMp, levelBefore)), mpExp ? levelBefore : levelAfter);
    }

    void victoryReturnsToTheMap() {
        giveHero();
        screens::get<Form1>();
        GameState.MapMusic = "Town.mid";
        GameState.GP = 10;
        Form2& battle = startBattleAgainst(1);
        queueRandom({kRndTop, 0.5f});  // a Sword of 90 on a Wasp of 30, then 26 gold
        click(battle.Command1);
        // The 10 gold held before plus the 26 won.
        QCOMPARE(int(GameState.GP), 36);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 26GP!"));
        QVERIFY(clickOk(battle));
        QVERIFY(!openBattle());
        QVERIFY(screens::exists<Form1>());
        // The whole list is compared, so the map's music must follow the battle's, with nothing
        // played in between or after.
        QCOMPARE(testing::musicNames(), (QStringList{"battle.mid", "Town.mid"}));
    }

    // The boss tiles 42, 43 and 44 stand on cells (2, 2), (3, 2) and (4, 2) of the map beneath.
    void bossVictory_data() {
        QTest::addColumn<int>("enemy");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QList<int>>("tiles");
        QTest::newRow("Black Hawk") << 13 << 0 << 1 << QList<int>{20, 43, 44};
        QTest::newRow("Undead Lord") << 14 << 1 << 2 << QList<int>{20, 20, 44};
        // The tiles follow the count, not the enemy beaten: with the count set to 2, tile 42 goes
        // as well, although its boss was never fought here.
        QTest::newRow("Undead Lord first") << 14 << 0 << 2 << QList<int>{20, 20, 44};
        QTest::newRow("Hel's Fist") << 15 << 2 << 3 << QList<int>{20, 20, 20};
        // The count falls from 3 to 1, and a lower count clears fewer tiles: 43 and 44 are still
        // standing.
        QTest::newRow("assigned, not raised") << 13 << 3 << 1 << QList<int>{20, 43, 44};
        // With a count of 2, painting the map would clear 42 and 43; all three tiles staying shows
        // that this victory leaves the map alone.
        QTest::newRow("no boss: the map is not painted") << 12 << 2 << 2 << QList<int>{42, 43, 44};
    }

    void bossVictory() {
        QFETCH(int, enemy);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QList<int>, tiles);
        Hero hero;
        hero.maxMp = 200;
        hero.magicLevel = 1;
        giveHero(hero);
        Form1& world = screens::get<Form1>();
        // The hero is kept far from row 2, so that the hero's sprite cannot cover a boss cell
        // compared below.
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        for (int i = 0; i < 3; ++i) GameState.MapGrid[2 + i][2] = 42 + i;
        DrawMap();  // the bosses painted, before any is beaten
        // Set only after the painting above, so that each row starts with all three boss tiles
        // standing, whatever its count.
        GameState.BossesBeaten = before;
        GameState.MapMusic = "castle.mid";
        Form2& battle = startBattleAgainst(enemy, 4);
        battle.Won();
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.BossesBeaten), after);
        const char* bosses[] = {"BlackHawk", "UndeadL", "HelsFist"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(int(GameState.MapGrid[2 + i][2]), tiles[i]);
            // A cell is 32 pixels wide and high, so cell (3, 2) starts at pixel (96, 64). The
            // canvas is compared as well as the grid because either could change without the
            // other.
            const QImage cell = world.canvas.copy((2 + i) * 32, 2 * 32, 32, 32);
            QCOMPARE(cell, world.tileHolder(tiles[i] == 20 ? "Tiles" : bosses[i]));
        }
        QCOMPARE(int(GameState.MagicLevel), 5);
        QCOMPARE(testing::musicNames().last(), QString("castle.mid"));
        QVERIFY(!openBattle());
        QVERIFY(screens::exists<Form1>());
    }

    void lastBossShowsTheEnding() {
        Hero hero;
        hero.maxMp = 480;
        // By the table of magicLevel_data a MaxMP of 480 would give level 7, so a level still at 2
        // after the victory shows that this ending skips that step.
        hero.magicLevel = 2;
        giveHero(hero);
        GameState.STExp = 100;
        GameState.BossesBeaten = 3;
        GameState.MapMusic = "castle.mid";
        MMenu& title = screens::get<MMenu>();
        // Shown on purpose, so that finding it hidden at the end proves the ending hid it.
        title.ConBut->show();
        screens::get<Form1>();
        Form2& battle = startBattleAgainst(16, 5);
        battle.Won();
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.ST), 50);          // growth still comes
        QCOMPARE(int(GameState.STExp), 0);
        QCOMPARE(int(GameState.MagicLevel), 2);   // not set from MaxMP
        QCOMPARE(int(GameState.BossesBeaten), 3);
        QCOMPARE(testing::musicNames().last(), QString("End.mid"));
        QVERIFY(!testing::musicNames().contains("castle.mid"));
        QVERIFY(!openBattle());
        QVERIFY(!screens::exists<Form1>());
        StoryForm* ending = screens::find<StoryForm>();
        QVERIFY(ending);
        QVERIFY(ending->isVisible());
        // Checked before the comparison, because two null images are equal and a missing picture
        // would otherwise pass.
        QVERIFY(!ending->backgroundPicture().isNull());
        QCOMPARE(ending->backgroundPicture(), QImage("Win.Jpg"));
        QVERIFY(ending->WinButton->isVisible());
        QVERIFY(title.ConBut->isHidden());
    }

    void defeatReturnsToTheTitle() {
        Hero hero;
        hero.hp = 5;
        giveHero(hero);
        GameState.GP = 40;
        GameState.CurMusic = "field.mid";
        MMenu& title = screens::get<MMenu>();
        title.ConBut->show();
        // Hidden here so that its being visible at the end has to come from the defeat.
        title.hide();
        screens::get<Form1>();
        Form2& battle = startBattleAgainst(4);
        battle.EnemyPending();
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
        // The first OK carries out the enemy's blow and brings up Command6; the second one leaves
        // the battle.
        QCOMPARE(battletest::commandBar(), QString("Command6"));
        QVERIFY(clickOk(battle));
        QCOMPARE(testing::musicNames().last(), QString("title.mid"));
        QVERIFY(title.isVisible());
        QVERIFY(title.ConBut->isHidden());
        QVERIFY(!openBattle());
        QVERIFY(!screens::exists<Form1>());
        // A defeat resets nothing.
        QCOMPARE(int(GameState.HP), -65);
        QCOMPARE(int(GameState.GP), 40);
        QCOMPARE(GameState.EnemyName, QString("Crow"));
    }
};

// The caller owns the suite and must keep it alive while its tests run.
std::unique_ptr<QObject> makeBattleVictoryTests() { return std::make_unique<TestBattleVictory>(); }

#include "test_battle_victory.moc"
