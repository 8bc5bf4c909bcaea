// The turns of a battle: attacks and their rolls, the enemy's blow, running away, the command
// bar's states, victory with its growth and the bosses, and defeat.
#include <QApplication>
#include <QTest>
#include <memory>

#include "battle/form2.h"
#include "battle_fixture.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "support/test_support.h"
#include "world/form1.h"

using namespace battletest;

namespace {
// Looks the button up by its Qt object name among all descendants of the screen, so the object
// names must match the names used in the data rows. A name that matches nothing gives a null
// pointer.
QAbstractButton* buttonNamed(Form2& battle, const QString& name) {
    return battle.findChild<QAbstractButton*>(name);
}

// Puts a battle that has just started into the named state by calling the matching method
// directly, so no attack is made and no roll is used up. "HeroTurn" calls nothing, because a new
// battle already stands there. Any other word fails the comparison in the last branch, which
// catches a misspelt state in a data row.
void enterState(Form2& battle, const QString& state) {
    if (state == "EnemyPending") battle.EnemyPending();
    else if (state == "Won") battle.Won();
    else if (state == "Defeated") battle.Defeated();
    else QCOMPARE(state, QString("HeroTurn"));
}

// Adds the rolls one at a time, in order, behind whatever is queued already. An empty list queues
// nothing, which suits the rows that expect no draw.
void queueAll(const QList<float>& rolls) {
    for (float r : rolls) queueRandom({r});
}
}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table from which the slot of the same name is run once per row.
class TestBattleTurns : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and again before every data row, so GameState changes
    // made by one row don't reach the next.
    void init() { cleanBattleWorld(); }

    // Each weapon is tried at both ends of its roll. Weapons 1 to 6 fit int(r * most) + 1, so a
    // Sword gives 1 at 0.0 and 90 at kRndTop. Weapons 7 and 8 start at 50: the Dark Gauntlets span
    // 250 values, 50 to 299, and the Demon Claw 350 values, 50 to 399.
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
        // Weapon ids outside 1 to 8 do 0 damage and must not draw at all, hence 0 in the last
        // column. A stray draw would shift every later roll of the battle.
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
        // Starts above zero so that the check for 40 shows 10 being added to the old total, not a
        // fixed value being stored.
        GameState.STExp = 30;
        Form2& battle = startBattleAgainst(16);  // 500 hit points: no roll can win
        queueRandom({r});
        click(battle.Command1);
        QCOMPARE(battle.InfoBar->text(), QString("You attack and do %1 damage.").arg(damage));
        QCOMPARE(int(GameState.EnemyHP), 500 - damage);
        QCOMPARE(int(GameState.STExp), 40);  // also for an attack of 0
        // For the rows without a usable weapon the queued roll must still be untouched here.
        QCOMPARE(randomDrawCount(), draws);
        // Whatever the damage, even 0, the turn passes: only the "OK" that lets the enemy strike
        // is left on the bar.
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
            // The highest blow of that enemy. The lowest is 1 for all sixteen, so the loop below
            // makes two rows from each entry.
            int most;
        } rows[] = {{1, "Wasp", 10},           {2, "Worm", 30},           {3, "Theif", 50},
                    {4, "Crow", 70},           {5, "Siren", 30},          {6, "Water Demon", 90},
                    {7, "Imp", 120},           {8, "Mist", 60},           {9, "Undead Farmer", 100},
                    {10, "Undead Prist", 130}, {11, "Undead Butcher", 170}, {12, "Undead Blacksmith", 190},
                    {13, "Black Hawk", 200},   {14, "Undead Lord", 290},  {15, "Hel's Fist", 300},
                    {16, "Shadow Of Hel", 400}};
        for (const auto& row : rows) {
            // addRow builds the row's name printf-style, so the tag reads for example "Wasp,
            // lowest".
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
        // The strongest blow in the table is 400, which leaves 600, so no row ends in a defeat.
        // The maximum differs from the current value so that the label check can tell the two
        // numbers apart.
        hero.hp = 1000;
        hero.maxHp = 1200;
        giveHero(hero);
        GameState.HPExp = 20;
        Form2& battle = startBattleAgainst(enemy);
        // Goes straight to the enemy's turn. An attack by the hero would draw a roll of its own
        // and break the count of 1 below.
        battle.EnemyPending();
        queueRandom({r});
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.HP), 1000 - damage);
        // Taking a blow adds 10 to HPExp whatever its damage, just as an attack adds 10 to STExp.
        QCOMPARE(int(GameState.HPExp), 30);
        QCOMPARE(battle.InfoBar->text(), QString("%1 attacks and does %2 damage.").arg(name).arg(damage));
        QCOMPARE(battle.HPL->text(), QString("%1/1200").arg(1000 - damage));
        QCOMPARE(randomDrawCount(), 1);
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
    }

    // One table of the command bar: state, button, rolls -> state, message, GameState.
    void barTransitions_data() {
        // The rolls column holds exactly the draws the press should cause, in the order they are
        // made, since the test also compares their number. For rows that end in "closed", info and
        // hpl are left empty and are not compared.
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
        // 91 - 90 leaves 1 and the enemy still stands. With the next row, where 90 - 90 leaves 0,
        // this pins the limit: 0 is already a victory.
        QTest::newRow("attack leaves 1")
            << "HeroTurn" << "Command1" << 91 << 100 << QList<float>{kRndTop} << "Command5"
            << "You attack and do 90 damage." << "100/100" << 100 << 1 << 0;
        // A winning attack draws twice: first the damage, then the gold. Here kRndTop gives 90
        // damage and 0.0 gives the lowest gold, 1.
        QTest::newRow("attack leaves 0: a victory")
            << "HeroTurn" << "Command1" << 90 << 100 << QList<float>{kRndTop, 0.0f} << "WinBut"
            << "YOU WON! You gained 1GP!" << "100/100" << 100 << 0 << 1;
        // 5 - 90 = -85: the enemy's hit points are not held at 0. The second roll at its top gives
        // 50, the most gold a win brings.
        QTest::newRow("attack far below 0: a victory")
            << "HeroTurn" << "Command1" << 5 << 100 << QList<float>{kRndTop, kRndTop} << "WinBut"
            << "YOU WON! You gained 50GP!" << "100/100" << 100 << -85 << 50;
        // Running rolls a die of six, int(r * 6) + 1, and 1 or 2 fails. 0.0 gives 1, and 0.3 in
        // the next row gives int(1.8) + 1 = 2.
        QTest::newRow("run fails on 1")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.0f} << "Command5"
            << "You can't escape.." << "100/100" << 100 << 30 << 0;
        QTest::newRow("run fails on 2")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.3f} << "Command5"
            << "You can't escape.." << "100/100" << 100 << 30 << 0;
        // Just past the limit: int(0.34 * 6) + 1 = int(2.04) + 1 = 3, the lowest throw that gets
        // away.
        QTest::newRow("run succeeds on 3")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{0.34f} << "closed"
            << "" << "" << 100 << 30 << 0;
        QTest::newRow("run succeeds on 6")
            << "HeroTurn" << "Command4" << 30 << 100 << QList<float>{kRndTop} << "closed"
            << "" << "" << 100 << 30 << 0;
        // Pressing Magic or Item is not a turn in itself: nothing is drawn, the opening message
        // stays and the enemy gets no blow.
        QTest::newRow("magic without spells keeps the turn")
            << "HeroTurn" << "Command2" << 30 << 100 << QList<float>{} << heroTurn
            << opening << "100/100" << 100 << 30 << 0;
        QTest::newRow("the item list keeps the turn")
            << "HeroTurn" << "Command3" << 30 << 100 << QList<float>{} << heroTurn
            << opening << "100/100" << 100 << 30 << 0;
        QTest::newRow("enemy's blow, the hero stands")
            << "EnemyPending" << "OK" << 30 << 100 << QList<float>{kRndTop} << heroTurn
            << "Wasp attacks and does 10 damage." << "90/100" << 90 << 30 << 0;
        // 11 - 10 leaves 1 and the hero fights on. The next row starts at 10, ends at 0 and is a
        // defeat.
        QTest::newRow("enemy's blow leaves 1")
            << "EnemyPending" << "OK" << 30 << 11 << QList<float>{kRndTop} << heroTurn
            << "Wasp attacks and does 10 damage." << "1/100" << 1 << 30 << 0;
        QTest::newRow("enemy's blow leaves 0: a defeat")
            << "EnemyPending" << "OK" << 30 << 10 << QList<float>{kRndTop} << "Command6"
            << "You have perished, but your name will live on." << "0/100" << 0 << 30 << 0;
        // 3 - 10 = -7. The negative number is stored and also shown in the label as it is.
        QTest::newRow("enemy's blow below 0: a defeat")
            << "EnemyPending" << "OK" << 30 << 3 << QList<float>{kRndTop} << "Command6"
            << "You have perished, but your name will live on." << "-7/100" << -7 << 30 << 0;
        // Entering Won directly brings no gold and draws nothing, so the gold belongs to the
        // attack that wins, not to this state or its "OK".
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
        // Set after the battle has started, because starting it gives the enemy its own hit
        // points.
        GameState.HP = hp;
        GameState.EnemyHP = enemyHp;
        // HP was written straight into GameState, so the label has to be brought up to date by
        // hand.
        battle.showHitPoints();
        enterState(battle, from);
        queueAll(rolls);
        // "OK" stands for whichever of three buttons belongs to the state: Command5 for
        // EnemyPending, WinBut for Won, Command6 for Defeated. The other names are looked up as
        // they are.
        if (press == "OK")
            QVERIFY(clickOk(battle));
        else
            click(buttonNamed(battle, press));
        QCOMPARE(battletest::commandBar(), to);
        // After a closing press there is no battle screen left to read; only GameState can still
        // be checked.
        if (to != "closed") {
            QCOMPARE(battle.InfoBar->text(), info);
            QCOMPARE(battle.HPL->text(), hpl);
        }
        QCOMPARE(int(GameState.HP), hpAfter);
        QCOMPARE(int(GameState.EnemyHP), enemyHpAfter);
        QCOMPARE(int(GameState.GP), gp);
        // Catches a draw too many as well as a queued roll that was never used.
        QCOMPARE(randomDrawCount(), rolls.size());
    }

    // Each state of the bar sets only the buttons its row names and leaves the rest as they were,
    // from a bar with every button shown and from one with every button hidden.
    void barStateRows_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("allShown");
        QTest::addColumn<QString>("after");
        // Reading a pair of rows together shows what a state touches. A button present in both is
        // shown by the state, one absent from both is hidden, and one present only in "all shown"
        // is left alone. Here that means Command1 to Command4 are shown, Command5 is hidden, and
        // WinBut and Command6 are left alone.
        QTest::newRow("HeroTurn, all shown") << "HeroTurn" << true
                                             << "Command1 Command2 Command3 Command4 WinBut Command6";
        QTest::newRow("HeroTurn, all hidden") << "HeroTurn" << false << "Command1 Command2 Command3 Command4";
        QTest::newRow("EnemyPending, all shown") << "EnemyPending" << true << "Command5 WinBut Command6";
        QTest::newRow("EnemyPending, all hidden") << "EnemyPending" << false << "Command5";
        // Won does not hide Command5, whereas Defeated does. So both "OK" buttons can be up after
        // a victory, a case that keysPressTheShownButton plays through.
        QTest::newRow("Won, all shown") << "Won" << true << "Command5 WinBut Command6";
        QTest::newRow("Won, all hidden") << "Won" << false << "WinBut";
        QTest::newRow("Defeated, all shown") << "Defeated" << true << "WinBut Command6";
        QTest::newRow("Defeated, all hidden") << "Defeated" << false << "Command6";
    }

    void barStateRows() {
        QFETCH(QString, state);
        QFETCH(bool, allShown);
        QFETCH(QString, after);
        giveHero();
        Form2& battle = startBattleAgainst(1);
        for (QPushButton* b : {battle.Command1, battle.Command2, battle.Command3, battle.Command4, battle.Command5,
                               battle.WinBut, battle.Command6})
            b->setVisible(allShown);
        // HeroTurn must really be called here, since the loop above has changed the bar.
        // enterState would do nothing for it, relying on a fresh battle.
        if (state == "HeroTurn")
            battle.HeroTurn();
        else
            enterState(battle, state);
        QCOMPARE(battletest::commandBar(), after);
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
        // The key only pushes the button down at this point; the click itself would follow later
        // from the event loop.
        QVERIFY(pressed->isDown());
        // No second button may react to the same key.
        for (QAbstractButton* other : battle.findChildren<QAbstractButton*>())
            if (other != pressed) QVERIFY2(!other->isDown(), qPrintable(other->objectName()));
        // Lets the button up by hand. Left down, it would make the last check fail even if the
        // second key did nothing.
        pressed->setDown(false);

        // Hides the four commands, which also switches off their access keys.
        battle.EnemyPending();
        QTest::keyClick(&battle, Qt::Key(key), Qt::AltModifier);
        QVERIFY(!pressed->isDown());
    }

    // A battle by keyboard alone: Alt+A attacks, Enter or Space presses the "OK" that shows, the
    // enemy answers, and Attack has the keyboard for the next turn.
    void keyboardRoute_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keyboardRoute() {
        QFETCH(int, key);
        giveHero();
        Form2& battle = startBattleAgainst(2);  // a Worm of 70
        testing::settle();                      // the screen becomes the active window
        // Both rolls are queued ahead: the attack takes 0.0 for 1 damage, and the Worm's blow
        // takes kRndTop for 30, so the hero ends at 70.
        queueAll({0.0f, kRndTop});
        QTest::keyClick(&battle, Qt::Key_A, Qt::AltModifier);
        // The click comes as the pressed button springs back.
        QTRY_COMPARE(battletest::commandBar(), QString("Command5"));
        QCOMPARE(battle.InfoBar->text(), QString("You attack and do 1 damage."));
        QCOMPARE(QApplication::focusWidget(), battle.Command5);
        // Sent to the widget that has the focus, as a real key press would be. The click lands
        // within this call, so the checks below need no waiting.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(battle.InfoBar->text(), QString("Worm attacks and does 30 damage."));
        QCOMPARE(int(GameState.HP), 70);
        QCOMPARE(battletest::commandBar(), QString("Command1 Command2 Command3 Command4"));
        QCOMPARE(QApplication::focusWidget(), battle.Command1);
    }

    // Whatever led to a state of the bar (a click elsewhere included), the first button it shows
    // has the keyboard, and Enter or Space presses it.
    void keysPressTheShownButton_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("after");
        const int enter = Qt::Key_Return, space = Qt::Key_Space;
        const QString heroTurn = "Command1 Command2 Command3 Command4";
        // A new screen holds the keyboard itself: a key still held from the map presses nothing.
        QTest::newRow("battle start, Space presses nothing") << "start" << space << "Form2" << heroTurn;
        QTest::newRow("after an attack") << "attack" << enter << "Command5" << heroTurn;
        QTest::newRow("after an item") << "item" << space << "Command5" << heroTurn;
        QTest::newRow("after a spell") << "spell" << enter << "Command5" << heroTurn;
        QTest::newRow("after a failed run") << "run" << space << "Command5" << heroTurn;
        // Command1 has the keyboard again after the blow, so Enter starts the next attack and the
        // bar moves on to Command5.
        QTest::newRow("after the enemy's blow, Enter attacks") << "blow" << enter << "Command1" << "Command5";
        QTest::newRow("after a victory") << "victory" << enter << "WinBut" << "closed";
        QTest::newRow("after a defeat") << "defeat" << space << "Command6" << "closed";
        // Two "OK" buttons on their spot: the one in front has the keyboard, as it takes a click.
        QTest::newRow("a Potion after a defeat, Enter returns to the title")
            << "item after defeat" << enter << "Command6" << "closed";
        // Enter goes to Command5, so the enemy strikes and HeroTurn follows. HeroTurn hides
        // Command5 but leaves WinBut alone, which is why WinBut is still in the expected bar.
        QTest::newRow("a victory while Command5 shows, Enter lets the enemy strike")
            << "victory while pending" << enter << "Command5" << "Command1 Command2 Command3 Command4 WinBut";
    }

    void keysPressTheShownButton() {
        QFETCH(QString, via);
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, after);
        Hero hero;
        hero.mp = hero.maxMp = 50;
        // The "spell" and "victory while pending" routes need a known spell and the points to cast
        // it.
        hero.magicLevel = 1;
        // With 1 hit point even the lowest blow, 1, brings the hero to 0 and so to a defeat.
        if (via == "defeat" || via == "item after defeat") hero.hp = 1;
        giveHero(hero);
        ownEveryItem(1);
        Form2& battle = startBattleAgainst(2);  // a Worm of 70
        testing::settle();
        // The Sword's lowest roll does 1 damage, just enough to win from here.
        if (via == "victory") GameState.EnemyHP = 1;
        // Routes use different numbers of rolls, and any left over don't matter because this test
        // doesn't count draws.
        queueAll({0.0f, 0.0f, 0.0f, 0.0f});  // every roll its lowest: blows of 1, a run that fails
        if (via == "attack" || via == "victory") click(battle.Command1);
        if (via == "item") useItemIn(battle, 1);
        if (via == "spell") castIn(battle, 0);
        if (via == "run") click(battle.Command4);
        // These three routes share one attack and one blow. Only the hero's starting hit points
        // decide whether that ends in a new turn or a defeat.
        if (via == "blow" || via == "defeat" || via == "item after defeat") {
            click(battle.Command1);
            QVERIFY(clickOk(battle));
        }
        if (via == "item after defeat") useItemIn(battle, 1);
        // The attack leaves the Worm standing, so Command5 shows. The spell then finishes it off,
        // and Won adds WinBut beside the Command5 that is still up.
        if (via == "victory while pending") {
            click(battle.Command1);
            GameState.EnemyHP = 1;
            castIn(battle, 0);
            QCOMPARE(battletest::commandBar(), QString("Command5 WinBut"));
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(battletest::commandBar(), after);
    }

    // The enemy strikes once, on "OK", after a failed run.
    void failedRunThenOneBlow() {
        giveHero();
        Form2& battle = startBattleAgainst(2);
        queueRandom({0.0f});
        click(battle.Command4);
        // The failed run costs nothing by itself: hit points and HPExp stay as they were until
        // "OK" is pressed.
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
        // Creates the map screen first, so that there is one to return to when the battle closes.
        screens::get<Form1>();
        GameState.MapMusic = "field.mid";
        // Nonzero, so that the check at the end shows that running neither pays gold nor takes
        // any.
        GameState.GP = 7;
        GameState.STExp = 20;
        Form2& battle = startBattleAgainst(3);
        queueRandom({0.0f});
        click(battle.Command1);
        queueRandom({0.0f});
        QVERIFY(clickOk(battle));
        // int(0.5 * 6) + 1 = 4, which gets away.
        queueRandom({0.5f});
        click(battle.Command4);
        QVERIFY(!openBattle());
        QVERIFY(screens::exists<Form1>());
        QCOMPARE(testing::musicNames().last(), QString("field.mid"));
        QCOMPARE(int(GameState.GP), 7);
        QCOMPARE(int(GameState.STExp), 30);  // kept for a later victory
        // Running off brings no growth: the 10 points from the single blow are still there and
        // MaxHP has not moved.
        QCOMPARE(int(GameState.HPExp), 10);
        QCOMPARE(int(GameState.MaxHP), 100);
    }

    // As a player would: a step onto a hidden spot in open land opens the battle over the map;
    // attack, take the blow, attack again, win, and walk on.
    void fromTheMapAndBack() {
        // Runs after the plain call in init() and sets the world up again, this time with the
        // "walk" map.
        cleanBattleWorld("walk");  // Map01.wmp: grass, open land, "field.mid"
        giveHero();
        GameState.StoryStep = 2;
        Form1& world = screens::get<Form1>();
        world.showFullScreen();
        QCOMPARE(testing::musicNames(), QStringList{"field.mid"});
        // Clears all the hidden spots, which are counted from 1 to 21, so that the step to (4, 3)
        // can only meet the one placed below.
        for (int k = 1; k <= 21; ++k) GameState.EncX[k] = GameState.EncY[k] = 0;
        GameState.EncX[1] = 4;
        GameState.EncY[1] = 3;
        GameState.Facing = 2;
        // A QImage shares its pixels until one copy is written to, so this keeps the old picture
        // when the canvas is drawn on again.
        const QImage mapBefore = world.canvas;

        // Queued before the key press, because the step itself draws the enemy and opens the
        // battle.
        queueRandom({kRndTop});  // the fourth enemy of open land: a Crow
        QTest::keyClick(&world, Qt::Key_Right);
        // The map opened this battle, not the fixture, so the screen has to be fetched and checked
        // before use.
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
        // The top roll of 90 leaves 50, so the same roll in the second attack is sure to win.
        QCOMPARE(int(GameState.EnemyHP), 50);
        queueRandom({0.0f});
        QVERIFY(clickOk(*battle));
        QCOMPARE(int(GameState.HP), 99);
        // Damage first, then gold: int(0.5 * 50) + 1 = 26.
        queueRandom({kRndTop, 0.5f});
        click(battle->Command1);
        QCOMPARE(battle->InfoBar->text(), QString("YOU WON! You gained 26GP!"));
        QVERIFY(clickOk(*battle));
        QVERIFY(!openBattle());
        QCOMPARE(int(GameState.GP), 26);
        QCOMPARE(testing::musicNames().last(), QString("field.mid"));
        // The map must get both the active window and the keyboard back, or the player could not
        // walk on.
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
        // int(0.5 * 90) + 1 = 46, which leaves the Worm 24 of its 70. Its own blow at 0.5 is
        // int(0.5 * 30) + 1 = 16, so the hero goes from 100 to 84.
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
        // 24 - 46 = -22.
        QCOMPARE(int(GameState.EnemyHP), -22);
        QVERIFY(clickOk(battle));
        QVERIFY(!openBattle());
        QCOMPARE(int(GameState.GP), 1);
        // Two attacks at 10 each, the winning one included; the single blow taken gives the 10 in
        // HPExp.
        QCOMPARE(int(GameState.STExp), 20);
        QCOMPARE(int(GameState.HPExp), 10);
    }
};

// Hands the test object to the caller, who owns it. The class sits in this .cpp file, so this
// function is how other code gets at it, and its moc output has to be included below.
std::unique_ptr<QObject> makeBattleTurnTests() { return std::make_unique<TestBattleTurns>(); }

#include "test_battle_turns.moc"
