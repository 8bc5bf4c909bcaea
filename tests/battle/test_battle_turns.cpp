// The turns of a battle: attacks and their rolls, the enemy's blow, running away, the command
// bar's states, victory with its growth and the bosses, and defeat.
#include <QTest>
#include <memory>

#include "battle/battle.h"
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

namespace {
QAbstractButton* buttonNamed(Form2& battle, const QString& name) {
    return battle.findChild<QAbstractButton*>(name);
}

void enterState(Form2& battle, const QString& state) {
    if (state == "EnemyPending") battle.EnemyPending();
    else if (state == "Won") battle.Won();
    else if (state == "Defeated") battle.Defeated();
    else QCOMPARE(state, QString("HeroTurn"));
}

void queueAll(const QList<float>& rolls) {
    for (float r : rolls) queueRandom({r});
}
}  // namespace

class TestBattleTurns : public QObject {
    Q_OBJECT
private slots:
    void init() { cleanBattleWorld(); }

    void weaponRoll_data() {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("draws");
        QTest::newRow("Dagger, lowest") << 1 << 0.0f << 1 << 1;
        QTest::newRow("Dagger, highest") << 1 << kRndTop << 10 << 1;
        QTest::newRow("Holy Prayer, lowest") << 2 << 0.0f << 1 << 1;
        QTest::newRow("Holy Prayer, highest") << 2 << kRndTop << 70 << 1;
        QTest::newRow("Sword, lowest") << 3 << 0.0f << 1 << 1;
        QTest::newRow("Sword, highest") << 3 << kRndTop << 90 << 1;
        QTest::newRow("Drake Tooth Knife, lowest") << 4 << 0.0f << 1 << 1;
        QTest::newRow("Drake Tooth Knife, highest") << 4 << kRndTop << 120 << 1;
        QTest::newRow("Saw Sword, lowest") << 5 << 0.0f << 1 << 1;
        QTest::newRow("Saw Sword, highest") << 5 << kRndTop << 150 << 1;
        QTest::newRow("Mystic Chant, lowest") << 6 << 0.0f << 1 << 1;
        QTest::newRow("Mystic Chant, highest") << 6 << kRndTop << 250 << 1;
        QTest::newRow("Dark Gauntlets, lowest") << 7 << 0.0f << 50 << 1;
        QTest::newRow("Dark Gauntlets, highest") << 7 << kRndTop << 299 << 1;
        QTest::newRow("Demon Claw, lowest") << 8 << 0.0f << 50 << 1;
        QTest::newRow("Demon Claw, highest") << 8 << kRndTop << 399 << 1;
        QTest::newRow("no weapon") << 0 << 0.5f << 0 << 0;
        QTest::newRow("unknown weapon") << 9 << 0.5f << 0 << 0;
    }

    void weaponRoll() {
        QFETCH(int, weapon);
        QFETCH(float, r);
        QFETCH(int, damage);
        QFETCH(int, draws);
        Hero hero;
        hero.weapon = weapon;
        giveHero(hero);
        GameState.STExp = 30;
        Form2& battle = startBattleAgainst(16);  // 500 hit points: no roll can win
        queueRandom({r});
        click(battle.Command1);
        QCOMPARE(battle.InfoBar->text(), QString("You attack and do %1 damage.").arg(damage));
        QCOMPARE(int(GameState.EnemyHP), 500 - damage);
        QCOMPARE(int(GameState.STExp), 40);  // also for an attack of 0
        QCOMPARE(randomDrawCount(), draws);
        QCOMPARE(commandBar(), QString("Command5"));
    }

    void enemyBlow_data() {
        QTest::addColumn<int>("enemy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("damage");
        const struct {
            int id;
            const char* name;
            int most;
        } rows[] = {{1, "Wasp", 10},           {2, "Worm", 30},           {3, "Theif", 50},
                    {4, "Crow", 70},           {5, "Siren", 30},          {6, "Water Demon", 90},
                    {7, "Imp", 120},           {8, "Mist", 60},           {9, "Undead Farmer", 100},
                    {10, "Undead Prist", 130}, {11, "Undead Butcher", 170}, {12, "Undead Blacksmith", 190},
                    {13, "Black Hawk", 200},   {14, "Undead Lord", 290},  {15, "Hel's Fist", 300},
                    {16, "Shadow Of Hel", 400}};
        for (const auto& row : rows) {
            QTest::addRow("%s, lowest", row.name) << row.id << QString(row.name) << 0.0f << 1;
            QTest::addRow("%s, highest", row.name) << row.id << QString(row.name) << kRndTop << row.most;
        }
    }

    void enemyBlow() {
        QFETCH(int, enemy);
        QFETCH(QString, name);
        QFETCH(float, r);
        QFETCH(int, damage);
        Hero hero;
        hero.hp = 1000;
        hero.maxHp = 1200;
        giveHero(hero);
        GameState.HPExp = 20;
        Form2& battle = startBattleAgainst(enemy);
        battle.EnemyPending();
        queueRandom({r});
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.HP), 1000 - damage);
        QCOMPARE(int(GameState.HPExp), 30);
        QCOMPARE(battle.InfoBar->text(), QString("%1 attacks and does %2 damage.").arg(name).arg(damage));
        QCOMPARE(battle.HPL->text(), QString("%1/1200").arg(1000 - damage));
        QCOMPARE(randomDrawCount(), 1);
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
    }

    // One table of the command bar: state, button, rolls -> state, message, GameState.
    void barTransitions_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("enemyHp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<QList<float>>("rolls");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("hpl");
        QTest::addColumn<int>("hpAfter");
        QTest::addColumn<int>("enemyHpAfter");
        QTest::addColumn<int>("gp");
        const QString heroTurn = "Command1 Command2 Command3 Command4";
        const QString opening = "You are fighting a Wasp.";
        // The hero swings a Sword (1..90) at a Wasp (blows 1..10); the hero has 100 of 100.
        QTest::newRow("attack, the enemy stands")
            << "HeroTurn" << "Command1" << 30 << 100 << QList<float>{0.0f} << "Command5"
            << "You attack and do 1 damage." << "100/100" << 100 << 29 << 0;
        QTest::newRow("attack leaves 1")
            << "HeroTurn" << "Command1" << 91 << 100 << QList<float>{kRndTop} << "Command5"
            << "You attack and do 90 damage." << "100/100" << 100 << 1 << 0;
        QTest::newRow("attack leaves 0: a victory")
            << "HeroTurn" << "Command1" << 90 << 100 << QList<float>{kRndTop, 0.0f} << "WinBut"
            << "YOU WON! You gained 1GP!" << "100/100" << 100 << 0 << 1;
        QTest::newRow("attack far below 0: a victory")
            << "HeroTurn" << "Command1" << 5 << 100 << QList<float>{kRndTop, kRndTop} << "WinBut"
            << "YOU WON! You gained 50GP!" << "100/100" << 100 << -85 << 50;
        QTest::newRow("run fails on 1")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.0f} << "Command5"
            << "You can't escape.." << "100/100" << 100 << 30 << 0;
        QTest::newRow("run fails on 2")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.3f} << "Command5"
            << "You can't escape.." << "100/100" << 100 << 30 << 0;
        QTest::newRow("run succeeds on 3")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.34f} << "closed"
            << "" << "" << 100 << 30 << 0;
        QTest::newRow("run succeeds on 6")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{kRndTop} << "closed"
            << "" << "" << 100 << 30 << 0;
        QTest::newRow("magic without spells keeps the turn")
            << "HeroTurn" << "Command2" << 30 << 100 << QList<float>{} << heroTurn
            << opening << "100/100" << 100 << 30 << 0;
        QTest::newRow("the item list keeps the turn")
            << "HeroTurn" << "Command3" << 30 << 100 << QList<float>{} << heroTurn
            << opening << "100/100" << 100 << 30 << 0;
        QTest::newRow("enemy's blow, the hero stands")
            << "EnemyPending" << "OK" << 30 << 100 << QList<float>{kRndTop} << heroTurn
            << "Wasp attacks and does 10 damage." << "90/100" << 90 << 30 << 0;
        QTest::newRow("enemy's blow leaves 1")
            << "EnemyPending" << "OK" << 30 << 11 << QList<float>{kRndTop} << heroTurn
            << "Wasp attacks and does 10 damage." << "1/100" << 1 << 30 << 0;
        QTest::newRow("enemy's blow leaves 0: a defeat")
            << "EnemyPending" << "OK" << 30 << 10 << QList<float>{kRndTop} << "Command6"
            << "You have perished, but your name will live on." << "0/100" << 0 << 30 << 0;
        QTest::newRow("enemy's blow below 0: a defeat")
            << "EnemyPending" << "OK" << 30 << 3 << QList<float>{kRndTop} << "Command6"
            << "You have perished, but your name will live on." << "-7/100" << -7 << 30 << 0;
        QTest::newRow("a victory's OK")
            << "Won" << "OK" << 0 << 100 << QList<float>{} << "closed" << "" << "" << 100 << 0 << 0;
        QTest::newRow("a defeat's OK")
            << "Defeated" << "OK" << 30 << 0 << QList<float>{} << "closed" << "" << "" << 0 << 30 << 0;
    }

    void barTransitions() {
        QFETCH(QString, from);
        QFETCH(QString, press);
        QFETCH(int, enemyHp);
        QFETCH(int, hp);
        QFETCH(QList<float>, rolls);
        QFETCH(QString, to);
        QFETCH(QString, info);
        QFETCH(QString, hpl);
        QFETCH(int, hpAfter);
        QFETCH(int, enemyHpAfter);
        QFETCH(int, gp);
        giveHero();
        Form2& battle = startBattleAgainst(1);
        GameState.HP = hp;
        GameState.EnemyHP = enemyHp;
        battle.showHitPoints();
        enterState(battle, from);
        queueAll(rolls);
        if (press == "OK")
            QVERIFY(clickOk(battle));
        else
            click(buttonNamed(battle, press));
        QCOMPARE(battletest::commandBar(), to);
        if (to != "closed") {
            QCOMPARE(battle.InfoBar->text(), info);
            QCOMPARE(battle.HPL->text(), hpl);
        }
        QCOMPARE(int(GameState.HP), hpAfter);
        QCOMPARE(int(GameState.EnemyHP), enemyHpAfter);
        QCOMPARE(int(GameState.GP), gp);
        QCOMPARE(randomDrawCount(), rolls.size());
    }

    // The commands' access keys press their buttons (the click follows as the button springs
    // back); a hidden command's key presses nothing.
    void accessKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "Command1";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "Command2";
        QTest::newRow("Alt+I") << int(Qt::Key_I) << "Command3";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "Command4";
    }

    void accessKeys() {
        QFETCH(int, key);
        QFETCH(QString, button);
        giveHero();
        Form2& battle = startBattleAgainst(16);
        testing::settle();  // the screen becomes the active window
        QAbstractButton* pressed = buttonNamed(battle, button);
        QTest::keyClick(&battle, Qt::Key(key), Qt::AltModifier);
        QVERIFY(pressed->isDown());
        for (QAbstractButton* other : battle.findChildren<QAbstractButton*>())
            if (other != pressed) QVERIFY2(!other->isDown(), qPrintable(other->objectName()));
        pressed->setDown(false);

        battle.EnemyPending();
        QTest::keyClick(&battle, Qt::Key(key), Qt::AltModifier);
        QVERIFY(!pressed->isDown());
    }

    // The enemy strikes once, on "OK", after a failed run.
    void failedRunThenOneBlow() {
        giveHero();
        Form2& battle = startBattleAgainst(2);
        queueRandom({0.0f});
        click(battle.Command4);
        QCOMPARE(int(GameState.HP), 100);
        QCOMPARE(int(GameState.HPExp), 0);
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.HP), 70);
        QCOMPARE(int(GameState.HPExp), 10);
        QCOMPARE(randomDrawCount(), 2);
    }

    void runningAway() {
        giveHero();
        screens::get<Form1>();
        GameState.MapMusic = "field.mid";
        GameState.GP = 7;
        GameState.STExp = 20;
        Form2& battle = startBattleAgainst(3);
        queueRandom({0.0f});
        click(battle.Command1);
        queueRandom({0.0f});
        QVERIFY(clickOk(battle));
        queueRandom({0.5f});
        click(battle.Command4);
        QVERIFY(!openBattle());
        QVERIFY(screens::exists<Form1>());
        QCOMPARE(testing::musicNames().last(), QString("field.mid"));
        QCOMPARE(int(GameState.GP), 7);
        QCOMPARE(int(GameState.STExp), 30);  // kept for a later victory
        QCOMPARE(int(GameState.HPExp), 10);
        QCOMPARE(int(GameState.MaxHP), 100);
    }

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
        QTest::newRow("each at 100") << 100 << 100 << 100 << 0 << 0 << 0 << 130 << 70 << 50;
        QTest::newRow("only hit points") << 120 << 10 << 40 << 20 << 10 << 40 << 130 << 40 << 30;
        QTest::newRow("only magic") << 0 << 100 << 99 << 0 << 0 << 99 << 100 << 70 << 30;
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
        QTest::newRow("it can fall") << 200 << 0 << 7 << 5;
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
        QCOMPARE(int(GameState.GP), 36);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 26GP!"));
        QVERIFY(clickOk(battle));
        QVERIFY(!openBattle());
        QVERIFY(screens::exists<Form1>());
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
        QTest::newRow("Undead Lord first") << 14 << 0 << 2 << QList<int>{20, 20, 44};
        QTest::newRow("Hel's Fist") << 15 << 2 << 3 << QList<int>{20, 20, 20};
        QTest::newRow("assigned, not raised") << 13 << 3 << 1 << QList<int>{20, 43, 44};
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
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        for (int i = 0; i < 3; ++i) GameState.MapGrid[2 + i][2] = 42 + i;
        DrawMap();  // the bosses painted, before any is beaten
        GameState.BossesBeaten = before;
        GameState.MapMusic = "castle.mid";
        Form2& battle = startBattleAgainst(enemy, 4);
        battle.Won();
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.BossesBeaten), after);
        const char* bosses[] = {"BlackHawk", "UndeadL", "HelsFist"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(int(GameState.MapGrid[2 + i][2]), tiles[i]);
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
        hero.magicLevel = 2;
        giveHero(hero);
        GameState.STExp = 100;
        GameState.BossesBeaten = 3;
        GameState.MapMusic = "castle.mid";
        MMenu& title = screens::get<MMenu>();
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
        title.hide();
        screens::get<Form1>();
        Form2& battle = startBattleAgainst(4);
        battle.EnemyPending();
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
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

    // As a player would: a step onto a hidden spot in open land opens the battle over the map;
    // attack, take the blow, attack again, win, and walk on.
    void fromTheMapAndBack() {
        cleanBattleWorld("walk");  // Map01.wmp: grass, open land, "field.mid"
        giveHero();
        GameState.StoryStep = 2;
        Form1& world = screens::get<Form1>();
        world.showFullScreen();
        QCOMPARE(testing::musicNames(), QStringList{"field.mid"});
        for (int k = 1; k <= 21; ++k) GameState.EncX[k] = GameState.EncY[k] = 0;
        GameState.EncX[1] = 4;
        GameState.EncY[1] = 3;
        GameState.Facing = 2;
        const QImage mapBefore = world.canvas;

        queueRandom({kRndTop});  // the fourth enemy of open land: a Crow
        QTest::keyClick(&world, Qt::Key_Right);
        Form2* battle = openBattle();
        QVERIFY(battle);
        QVERIFY(battle->isVisible());
        QVERIFY(world.isVisible());  // beneath
        QCOMPARE(int(GameState.HeroX), 4);
        QCOMPARE(GameState.EnemyName, QString("Crow"));
        QCOMPARE(battle->InfoBar->text(), QString("You are fighting a Crow."));
        QCOMPARE(shown(battle->BGPic), battlePicture("OvrWrd"));
        QCOMPARE(shown(battle->EnAtP), battlePicture("Crow1"));
        QCOMPARE(testing::musicNames().last(), QString("battle.mid"));

        queueRandom({kRndTop});
        click(battle->Command1);
        QCOMPARE(int(GameState.EnemyHP), 50);
        queueRandom({0.0f});
        QVERIFY(clickOk(*battle));
        QCOMPARE(int(GameState.HP), 99);
        queueRandom({kRndTop, 0.5f});
        click(battle->Command1);
        QCOMPARE(battle->InfoBar->text(), QString("YOU WON! You gained 26GP!"));
        QVERIFY(clickOk(*battle));
        QVERIFY(!openBattle());
        QCOMPARE(int(GameState.GP), 26);
        QCOMPARE(testing::musicNames().last(), QString("field.mid"));
        QVERIFY(world.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), &world);
        QVERIFY(world.canvas != mapBefore);  // the hero stands one cell further on
    }

    // As a player would: attack, take the blow, attack again and win.
    void wholeBattle() {
        giveHero();
        screens::get<Form1>();
        GameState.MapMusic = "Map01.mid";
        Form2& battle = startBattleAgainst(2);  // a Worm of 70
        queueRandom({0.5f});
        click(battle.Command1);
        QCOMPARE(battle.InfoBar->text(), QString("You attack and do 46 damage."));
        queueRandom({0.5f});
        QVERIFY(clickOk(battle));
        QCOMPARE(battle.InfoBar->text(), QString("Worm attacks and does 16 damage."));
        QCOMPARE(battle.HPL->text(), QString("84/100"));
        queueRandom({0.5f, 0.0f});
        click(battle.Command1);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 1GP!"));
        QCOMPARE(int(GameState.EnemyHP), -22);
        QVERIFY(clickOk(battle));
        QVERIFY(!openBattle());
        QCOMPARE(int(GameState.GP), 1);
        QCOMPARE(int(GameState.STExp), 20);
        QCOMPARE(int(GameState.HPExp), 10);
    }
};

std::unique_ptr<QObject> makeBattleTurnTests() { return std::make_unique<TestBattleTurns>(); }

#include "test_battle_turns.moc"
