// Spells in battle: the list by MagicLevel, every spell's cast, the refusals, and a cast with
// nothing selected.
#include <QTest>
#include <memory>

#include "battle/form2.h"
#include "battle/items.h"
#include "battle_fixture.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "support/test_support.h"

using namespace battletest;

// Drives the magic half of a battle through its buttons and checks what every cast leaves in
// GameState and on the screen. A test fills in a Hero, hands it over with giveHero, opens a battle
// by enemy number, queues the random rolls and then clicks or casts. The order matters: rolls are
// queued before the cast that draws them, and a test that wants its own EnemyHP sets it after the
// battle opens, because opening gives the enemy its hit points. Functions ending in _data supply
// the rows for the test of the same name.
class TestBattleSpells : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each row as well as before each plain test. GameState is shared by
    // all of them, so without it a row would start from whatever the row before left behind.
    void init() { cleanBattleWorld(); }

    // A hero of level n is offered the first n spells, SpellTC0 up to SpellTC(n-1), so level 2
    // gives SpellTC0 and SpellTC1. Level 7 offers the whole list.
    void showSpellList_data() {
        QTest::addColumn<int>("magicLevel");
        QTest::addColumn<QString>("offered");
        QTest::newRow("1") << 1 << "SpellTC0";
        QTest::newRow("2") << 2 << "SpellTC0 SpellTC1";
        QTest::newRow("5") << 5 << "SpellTC0 SpellTC1 SpellTC2 SpellTC3 SpellTC4";
        QTest::newRow("7") << 7 << "SpellTC0 SpellTC1 SpellTC2 SpellTC3 SpellTC4 SpellTC5 SpellTC6";
    }

    void showSpellList() {
        QFETCH(int, magicLevel);
        QFETCH(QString, offered);
        Hero hero;
        hero.magicLevel = magicLevel;
        giveHero(hero);
        Form2& battle = startBattleAgainst(1);
        click(battle.Command2);
        QVERIFY(battle.MagicFrm->isVisible());
        QCOMPARE(shownOptions(spells(battle)), offered);
        QCOMPARE(battle.MagicFrm->CastL->text(), QString("Preparing to cast....."));
        // Opening the list does not use up the turn: the four commands stay on the bar.
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
        // The captions of all seven options are compared with SpellTable, including those the
        // hero's level keeps hidden.
        for (int i = 0; i < 7; ++i) QCOMPARE(battle.MagicFrm->SpellTC[i]->text(), QString(SpellTable[i].caption));
        // A lower level later in the battle hides nothing.
        GameState.MagicLevel = 1;
        // With the level now 1, a list rebuilt from nothing would offer SpellTC0 alone. The same
        // options as before show that opening it again adds options but takes none away.
        click(battle.Command2);
        QCOMPARE(shownOptions(spells(battle)), offered);
    }

    // The levels that give magic are 1 to 7. A level of 8 is refused just like 0 or -1; it is not
    // treated as 7.
    void incapableOfMagic_data() {
        QTest::addColumn<int>("magicLevel");
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("above 7") << 8;
    }

    // The refusal is one message box, and the list stays closed with no option shown. The hero
    // keeps the turn.
    void incapableOfMagic() {
        QFETCH(int, magicLevel);
        Hero hero;
        hero.magicLevel = magicLevel;
        giveHero(hero);
        Form2& battle = startBattleAgainst(1);
        click(battle.Command2);
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        QCOMPARE(testing::fakeDialogs().asked[0].kind, QString("message"));
        QCOMPARE(testing::fakeDialogs().asked[0].text, QString("You are incapable of magic."));
        QCOMPARE(testing::fakeDialogs().asked[0].title, QString("Quillonmere"));
        QVERIFY(battle.MagicFrm->isHidden());
        QCOMPARE(shownOptions(spells(battle)), QString());
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
    }

    // Each row gives the state before the cast, the rolls it may draw, and the state after it. The
    // values are streamed in the order of the columns above them, so a new column needs a value at
    // the same place in every row.
    void castSpell_data() {
        QTest::addColumn<int>("spell");
        QTest::addColumn<int>("mp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<QList<float>>("rolls");
        QTest::addColumn<int>("mpAfter");
        QTest::addColumn<int>("hpAfter");
        QTest::addColumn<int>("stAfter");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("hpl");
        // MaxMP 600, ST 30; the enemy is Shadow Of Hel with 500 hit points.
        QTest::newRow("Dragon, lowest") << 0 << 100 << 40 << 100 << QList<float>{0.0f} << 90 << 40 << 30 << 1
                                        << "You cast DRAGON and do 1 damage." << "40/100";
        // The damage is the whole part of r * N, plus 1. With N = 30, a roll of 0 gives 1 and the
        // highest roll gives 30. N is 60 for Ice, 90 for Thunder and 230 for Hell Storm.
        QTest::newRow("Dragon, highest") << 0 << 100 << 40 << 100 << QList<float>{kRndTop} << 90 << 40 << 30 << 30
                                         << "You cast DRAGON and do 30 damage." << "40/100";
        QTest::newRow("Ice, lowest") << 2 << 100 << 40 << 100 << QList<float>{0.0f} << 70 << 40 << 30 << 1
                                     << "You cast ICE and do 1 damage." << "40/100";
        QTest::newRow("Ice, highest") << 2 << 100 << 40 << 100 << QList<float>{kRndTop} << 70 << 40 << 30 << 60
                                      << "You cast ICE and do 60 damage." << "40/100";
        QTest::newRow("Thunder, lowest") << 4 << 100 << 40 << 100 << QList<float>{0.0f} << 40 << 40 << 30 << 1
                                         << "You cast THUNDER and do 1 damage." << "40/100";
        QTest::newRow("Thunder, highest") << 4 << 100 << 40 << 100 << QList<float>{kRndTop} << 40 << 40 << 30
                                          << 90 << "You cast THUNDER and do 90 damage." << "40/100";
        // The cost is 100, and 101 points are enough to cast and leave 1. The same spell at
        // exactly 100 is refused in notEnoughMagic.
        QTest::newRow("Hell Storm, lowest") << 5 << 101 << 40 << 100 << QList<float>{0.0f} << 1 << 40 << 30 << 1
                                            << "You cast HELL STORM and do 1 damage." << "40/100";
        QTest::newRow("Hell Storm, highest") << 5 << 101 << 40 << 100 << QList<float>{kRndTop} << 1 << 40 << 30
                                             << 230 << "You cast HELL STORM and do 230 damage." << "40/100";
        // Worked out in single precision: r * N rounds up to the next whole number here.
        QTest::newRow("Dragon, single precision") << 0 << 100 << 40 << 100 << QList<float>{0x1.11111p-5f} << 90 << 40
                                                  << 30 << 2 << "You cast DRAGON and do 2 damage." << "40/100";
        QTest::newRow("Ice, single precision") << 2 << 100 << 40 << 100 << QList<float>{0x1.11111p-6f} << 70 << 40
                                               << 30 << 2 << "You cast ICE and do 2 damage." << "40/100";
        QTest::newRow("Thunder, single precision") << 4 << 100 << 40 << 100 << QList<float>{0x1.6c16cp-7f} << 40
                                                   << 40 << 30 << 2 << "You cast THUNDER and do 2 damage."
                                                   << "40/100";
        // The roll is just under 133/230. In single precision the product becomes 133, and adding
        // 1 gives 134 where exact arithmetic would give 133.
        QTest::newRow("Hell Storm, single precision") << 5 << 101 << 40 << 100 << QList<float>{0x1.2811cep-1f} << 1
                                                      << 40 << 30 << 134 << "You cast HELL STORM and do 134 damage."
                                                      << "40/100";
        // Cure adds 30, so 40 becomes 70. The message gives the new total of 70, not the 30
        // gained.
        QTest::newRow("Cure: the new total") << 1 << 11 << 40 << 100 << QList<float>{} << 1 << 70 << 30 << 0
                                             << "You cast CURE and gain 70 HP." << "70/100";
        // Hit points are cut back to the maximum after the spell, so a hero who starts with 90 of
        // 50 ends with 50: here a cure lowers them.
        QTest::newRow("Cure above the maximum") << 1 << 100 << 90 << 50 << QList<float>{} << 90 << 50 << 30 << 0
                                                << "You cast CURE and gain 50 HP." << "50/50";
        QTest::newRow("Heal") << 3 << 100 << 10 << 200 << QList<float>{} << 50 << 110 << 30 << 0
                              << "You cast HEAL and gain 110 HP." << "110/200";
        // Heal adds 100, and 90 + 100 is cut to the maximum of 100. The message also uses the
        // value after the cut.
        QTest::newRow("Heal, capped") << 3 << 100 << 90 << 100 << QList<float>{} << 50 << 100 << 30 << 0
                                      << "You cast HEAL and gain 100 HP." << "100/100";
        QTest::newRow("Heal above the maximum") << 3 << 100 << 90 << 50 << QList<float>{} << 50 << 50 << 30 << 0
                                                << "You cast HEAL and gain 50 HP." << "50/50";
        QTest::newRow("Might") << 6 << 501 << 40 << 100 << QList<float>{} << 1 << 40 << 80 << 0
                               << "You cast MIGHT and gain 80 ST." << "40/100";
        // Might raises ST from 30 to 80 and does not heal, yet 90 hit points of 50 still drop to
        // 50. The cut to the maximum therefore applies to this cast too.
        QTest::newRow("Might above the maximum") << 6 << 600 << 90 << 50 << QList<float>{} << 100 << 50 << 80 << 0
                                                 << "You cast MIGHT and gain 80 ST." << "50/50";
    }

    void castSpell() {
        QFETCH(int, spell);
        QFETCH(int, mp);
        QFETCH(int, hp);
        QFETCH(int, maxHp);
        QFETCH(QList<float>, rolls);
        QFETCH(int, mpAfter);
        QFETCH(int, hpAfter);
        QFETCH(int, stAfter);
        QFETCH(int, damage);
        QFETCH(QString, info);
        QFETCH(QString, hpl);
        Hero hero;
        hero.hp = hp;
        hero.maxHp = maxHp;
        hero.mp = mp;
        hero.maxMp = 600;
        hero.magicLevel = 7;
        giveHero(hero);
        // A starting value other than 0 shows that the cast adds 10 to MPExp and does not just set
        // it.
        GameState.MPExp = 30;
        Form2& battle = startBattleAgainst(16);
        for (float r : rolls) queueRandom({r});
        castIn(battle, spell);
        QCOMPARE(int(GameState.MP), mpAfter);
        QCOMPARE(int(GameState.HP), hpAfter);
        QCOMPARE(int(GameState.ST), stAfter);
        // Opening the battle gave this enemy 500 hit points. Rows for healing and Might have a
        // damage of 0 and so also check that the enemy is untouched.
        QCOMPARE(int(GameState.EnemyHP), 500 - damage);
        QCOMPARE(int(GameState.MPExp), 40);
        QCOMPARE(battle.InfoBar->text(), info);
        QCOMPARE(battle.HPL->text(), hpl);
        QCOMPARE(battle.MPL->text(), QString("%1/600").arg(mpAfter));
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay2"));
        QVERIFY(battle.TimerC->isActive());
        QVERIFY(battle.MagicFrm->isHidden());
        QCOMPARE(commandBar(), QString("Command5"));
        // Attack spells draw one number and the others draw none. An extra draw would shift every
        // later roll, so the count is checked along with the results.
        QCOMPARE(randomDrawCount(), rolls.size());
    }

    // Having exactly the cost is not enough: Dragon at 10, Heal at 50 and Might at 500 are all
    // refused. Ice is tried at 29, one below its cost of 30.
    void notEnoughMagic_data() {
        QTest::addColumn<int>("spell");
        QTest::addColumn<int>("mp");
        QTest::newRow("Dragon at 10") << 0 << 10;
        QTest::newRow("Cure at 10") << 1 << 10;
        QTest::newRow("Ice at 29") << 2 << 29;
        QTest::newRow("Heal at 50") << 3 << 50;
        QTest::newRow("Thunder at 60") << 4 << 60;
        QTest::newRow("Hell Storm at 100") << 5 << 100;
        QTest::newRow("Might at 500") << 6 << 500;
        QTest::newRow("below 0") << 0 << -5;
    }

    // A refused cast must leave no trace apart from the text in the spell window: points,
    // experience, enemy, picture, timer and command bar are as they were, and no random number is
    // drawn. The window stays open, so another spell can be picked.
    void notEnoughMagic() {
        QFETCH(int, spell);
        QFETCH(int, mp);
        Hero hero;
        hero.mp = mp;
        hero.maxMp = 600;
        hero.magicLevel = 7;
        giveHero(hero);
        Form2& battle = startBattleAgainst(16);
        castIn(battle, spell);
        QCOMPARE(battle.MagicFrm->CastL->text(), QString("Not enough MP"));
        QCOMPARE(int(GameState.MP), mp);
        QCOMPARE(int(GameState.MPExp), 0);
        QCOMPARE(int(GameState.EnemyHP), 500);
        QVERIFY(battle.MagicFrm->isVisible());
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay1"));
        QVERIFY(!battle.TimerC->isActive());
        QCOMPARE(battle.InfoBar->text(), QString("You are fighting Shadow Of Hel."));
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        QCOMPARE(randomDrawCount(), 0);
    }

    void refusalStaysWritten() {
        Hero hero;
        hero.mp = 40;
        hero.maxMp = 40;
        hero.magicLevel = 7;
        giveHero(hero);
        Form2& battle = startBattleAgainst(16);
        // Heal costs 50 and the hero has 40, so this cast is refused and writes the text that the
        // rest of the test follows.
        castIn(battle, 3);
        QCOMPARE(battle.MagicFrm->CastL->text(), QString("Not enough MP"));
        queueRandom({0.0f});
        castIn(battle, 0);
        // Dragon goes through and takes 10 of the 40 points, but the successful cast does not
        // replace the earlier refusal text.
        QCOMPARE(int(GameState.MP), 30);
        QCOMPARE(battle.MagicFrm->CastL->text(), QString("Not enough MP"));
    }

    // "CAST SPELL" with nothing selected still passes the turn.
    void castWithNothingSelected() {
        Hero hero;
        hero.mp = 40;
        hero.maxMp = 40;
        hero.magicLevel = 2;
        giveHero(hero);
        Form2& battle = startBattleAgainst(6);
        // A marker text, so that the check below can tell a message left alone from one written
        // again.
        battle.InfoBar->setText("before");
        // Here -1 stands for no option chosen.
        castIn(battle, -1);
        QCOMPARE(battle.InfoBar->text(), QString("before"));
        // Experience grows by 10 although no spell was cast and no points were spent.
        QCOMPARE(int(GameState.MPExp), 10);
        QCOMPARE(int(GameState.MP), 40);
        QCOMPARE(int(GameState.EnemyHP), 170);
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay2"));
        QVERIFY(battle.TimerC->isActive());
        QVERIFY(battle.MagicFrm->isHidden());
        QCOMPARE(commandBar(), QString("Command5"));
        QCOMPARE(randomDrawCount(), 0);
    }

    void winningCast() {
        Hero hero;
        hero.mp = 40;
        hero.maxMp = 40;
        hero.magicLevel = 1;
        giveHero(hero);
        GameState.GP = 5;
        Form2& battle = startBattleAgainst(1);
        GameState.EnemyHP = 1;
        // Two rolls, in the order they are drawn: the damage first, then the gold for the victory.
        queueRandom({kRndTop, 0.0f});
        castIn(battle, 0);
        // The enemy's hit points are not stopped at 0: 1 - 30 leaves -29.
        QCOMPARE(int(GameState.EnemyHP), -29);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 1GP!"));
        // The roll of 0 gives the least gold, 1, which is added to the 5 the hero already had.
        QCOMPARE(int(GameState.GP), 6);
        QCOMPARE(commandBar(), QString("WinBut"));
    }
};

// The class has no header, so this function is how it is reached from outside. The moc file is
// included below because a Q_OBJECT class defined in a source file needs its generated code
// compiled in the same file.
std::unique_ptr<QObject> makeBattleSpellTests() { return std::make_unique<TestBattleSpells>(); }

#include "test_battle_spells.moc"
