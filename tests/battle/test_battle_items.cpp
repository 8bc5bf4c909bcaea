// Items in battle and their refusals, and the uses and casts that act whatever the command bar
// shows (more gold after a victory, the "OK" in front taking the press).
#include <QTest>
#include <memory>

#include "battle/form2.h"
#include "battle/items.h"
#include "battle_fixture.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"

using namespace battletest;

// Drives the battle screen through its item list with clicks, then compares the points, the stock,
// the labels and the visible commands. A test sets up the hero and the stock, opens a battle,
// queues the random values the next press will draw, and only then presses. GameState is shared by
// the test and the screen, so a value changed between two presses is what the next press works on.
// An accepted use ends in Command5, the enemy's pending turn, or in WinBut when the enemy has no
// points left; a refused one leaves the four commands up.
class TestBattleItems : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and before every data row, so no stock, hero or
    // queued random value carries over from one row to the next.
    void init() { cleanBattleWorld(); }

    void showInventory() {
        giveHero();
        GameState.Potions = 2;
        GameState.TerraRoots = 20;
        GameState.Keys = 1;
        // A count below zero must be treated like none at all: Item9 stays out of the list checked
        // below.
        GameState.Resurects = -1;
        Form2& battle = startBattleAgainst(1);
        click(battle.Command3);
        QVERIFY(battle.InvFram->isVisible());
        QCOMPARE(shownOptions(items(battle)), QString("Item1 Item3 Item8"));
        // Only the first five items have a number label, so the single Key shows as the option
        // Item8 but adds no number here. Items not owned still show 0 in their label.
        QCOMPARE(counts(battle), QString("2 0 20 0 0"));
        QCOMPARE(battle.InvFram->UseL->text(), QString("Your Inventory:"));
        // Opening the list costs no turn; the four commands stay until an item is really used.
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        for (QRadioButton* o : items(battle)) QVERIFY(!o->isChecked());
        // The captions are set on all nine options, including the six that are hidden here.
        for (int i = 0; i < 9; ++i) QCOMPARE(battle.InvFram->Item[i]->text(), QString(ItemTable[i].caption));
        QCOMPARE(randomDrawCount(), 0);
    }

    // Each row gives the points before, the item by its number from 1, and everything the use may
    // touch afterwards. Labels an item does not write keep the plain form of the opening, such as
    // "40/100"; the one it writes gains a prefix.
    void useItem_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("mp");
        QTest::addColumn<int>("maxMp");
        QTest::addColumn<int>("hpAfter");
        QTest::addColumn<int>("mpAfter");
        QTest::addColumn<int>("stAfter");
        QTest::addColumn<QString>("hpl");
        QTest::addColumn<QString>("mpl");
        QTest::addColumn<QString>("numbers");
        // Three of every item before; ST 30.
        QTest::newRow("Potion") << 1 << 40 << 100 << 5 << 50 << 70 << 5 << 30 << "HP: 70/100" << "5/50"
                                << "2 3 3 3 3";
        QTest::newRow("Potion at full hit points") << 1 << 100 << 100 << 5 << 50 << 100 << 5 << 30
                                                   << "HP: 100/100" << "5/50" << "2 3 3 3 3";
        // The sum is capped even when the hero starts above the maximum, so the Potion lowers the
        // points: 90 + 30 = 120, cut to 50.
        QTest::newRow("Potion above the maximum") << 1 << 90 << 50 << 5 << 50 << 50 << 5 << 30 << "HP: 50/50"
                                                  << "5/50" << "2 3 3 3 3";
        QTest::newRow("Holy Relic") << 2 << 40 << 100 << 5 << 50 << 40 << 35 << 30 << "40/100" << "MP: 35/50"
                                    << "3 2 3 3 3";
        // With a maximum of 0 the relic gives nothing, 0 + 30 cut to 0, yet it is still spent and
        // its label is still rewritten.
        QTest::newRow("Holy Relic without magic") << 2 << 40 << 100 << 0 << 0 << 40 << 0 << 30 << "40/100"
                                                  << "MP: 0/0" << "3 2 3 3 3";
        QTest::newRow("Terra root") << 3 << 40 << 100 << 5 << 50 << 40 << 5 << 40 << "40/100" << "5/50"
                                    << "3 3 2 3 3";
        // 10 + 100 = 110. This item writes its prefix as "hP:", unlike the Potion's "HP:", and the
        // comparison is case sensitive.
        QTest::newRow("Mega Potion") << 4 << 10 << 200 << 5 << 50 << 110 << 5 << 30 << "hP: 110/200" << "5/50"
                                     << "3 3 3 2 3";
        QTest::newRow("Mega Potion above the maximum") << 4 << 90 << 50 << 5 << 50 << 50 << 5 << 30
                                                       << "hP: 50/50" << "5/50" << "3 3 3 2 3";
        QTest::newRow("Large Relic") << 5 << 40 << 100 << 0 << 150 << 40 << 100 << 30 << "40/100"
                                     << "MP: 100/150" << "3 3 3 3 2";
        // 20 + 100 = 120, cut to the maximum of 50.
        QTest::newRow("Large Relic, capped") << 5 << 40 << 100 << 20 << 50 << 40 << 50 << 30 << "40/100"
                                             << "MP: 50/50" << "3 3 3 3 2";
    }

    void useItem() {
        QFETCH(int, row);
        QFETCH(int, hp);
        QFETCH(int, maxHp);
        QFETCH(int, mp);
        QFETCH(int, maxMp);
        QFETCH(int, hpAfter);
        QFETCH(int, mpAfter);
        QFETCH(int, stAfter);
        QFETCH(QString, hpl);
        QFETCH(QString, mpl);
        QFETCH(QString, numbers);
        giveHero({.hp = hp, .maxHp = maxHp, .mp = mp, .maxMp = maxMp});
        // Three of each, so that the one item spent stands out as a 2 among 3s in the number
        // labels.
        ownEveryItem(3);
        Form2& battle = startBattleAgainst(9);
        useItemIn(battle, row);
        QCOMPARE(int(GameState.HP), hpAfter);
        QCOMPARE(int(GameState.MP), mpAfter);
        QCOMPARE(int(GameState.ST), stAfter);
        // The rows count from 1 and ItemTable from 0. The table's count is a pointer to a member
        // of GameState, so this reads the stock of whichever item the row names.
        QCOMPARE(int(GameState.*(ItemTable[row - 1].count)), 2);
        QCOMPARE(battle.HPL->text(), hpl);
        QCOMPARE(battle.MPL->text(), mpl);
        QCOMPARE(counts(battle), numbers);
        QVERIFY(battle.InvFram->isVisible());  // a use leaves the list open
        QCOMPARE(battle.InfoBar->text(), QString("You are fighting a Undead Farmer."));
        // A use takes the hero's turn: Command5 replaces the four commands.
        QCOMPARE(commandBar(), QString("Command5"));
        QCOMPARE(int(GameState.EnemyHP), 160);
        // The enemy's blow is rolled when Command5 is pressed, not when the item is used, so
        // nothing has been drawn yet.
        QCOMPARE(randomDrawCount(), 0);
    }

    // Row 0 leaves every option unselected. Rows 6 to 9 are owned but have no use in battle, and
    // both cases must end in the same refusal.
    void itemsThatCannotBeUsed_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("nothing selected") << 0;
        QTest::newRow("Hand Of Justice") << 6;
        QTest::newRow("Book Of Dershan") << 7;
        QTest::newRow("Key To The Temple") << 8;
        QTest::newRow("Resurect") << 9;
    }

    void itemsThatCannotBeUsed() {
        QFETCH(int, row);
        Hero hero;
        hero.hp = 40;
        giveHero(hero);
        ownEveryItem(1);
        Form2& battle = startBattleAgainst(1);
        useItemIn(battle, row);
        QCOMPARE(battle.InvFram->UseL->text(), QString("You can't use that now."));
        // A refusal costs neither the turn nor an item, and the unprefixed HPL below shows that
        // the label was not rewritten either.
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        for (const ItemRow& item : ItemTable) QCOMPARE(int(GameState.*(item.count)), 1);
        QCOMPARE(int(GameState.HP), 40);
        QCOMPARE(battle.HPL->text(), QString("40/100"));
        // The refusal stays written after a later use that works.
        battle.InvFram->Item[0]->click();
        click(battle.InvFram->UseIte);
        QCOMPARE(int(GameState.HP), 70);
        QCOMPARE(battle.InvFram->UseL->text(), QString("You can't use that now."));
    }

    // The prefixed labels stay until they are next written in the battle's own format: the
    // enemy's blow writes HPL back and leaves MPL as the relic left it.
    void prefixedLabelsUntilWrittenAgain() {
        Hero hero;
        hero.hp = 10;
        hero.maxHp = 200;
        hero.mp = 0;
        hero.maxMp = 150;
        giveHero(hero);
        ownEveryItem(1);
        Form2& battle = startBattleAgainst(1);
        useItemIn(battle, 5);
        // The second use comes before the enemy has answered the first. MP goes 0 + 100 = 100 and
        // HP 10 + 100 = 110, each use writing only its own label.
        useItemIn(battle, 4);
        QCOMPARE(battle.HPL->text(), QString("hP: 110/200"));
        QCOMPARE(battle.MPL->text(), QString("MP: 100/150"));
        // A draw of 0 gives the Wasp's lowest blow, 1 point, which takes 110 to 109.
        queueRandom({0.0f});
        QVERIFY(clickOk(battle));
        QCOMPARE(battle.HPL->text(), QString("109/200"));
        QCOMPARE(battle.MPL->text(), QString("MP: 100/150"));
    }

    // The last Potion spent: its option stays, and pressing again does nothing, without a word.
    void spentItemIsSilent() {
        Hero hero;
        hero.hp = 40;
        giveHero(hero);
        GameState.Potions = 1;
        Form2& battle = startBattleAgainst(1);
        useItemIn(battle, 1);
        QCOMPARE(int(GameState.Potions), 0);
        QCOMPARE(int(GameState.HP), 70);
        // The enemy's turn is played out first (70 - 1 = 69) to bring the four commands back. Only
        // then can the check below show that the silent press does not take the turn.
        queueRandom({0.0f});
        QVERIFY(clickOk(battle));
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        // Counted after the blow, so the comparison at the end covers the press alone.
        const long long draws = randomDrawCount();
        click(battle.InvFram->UseIte);
        QVERIFY(battle.InvFram->Item[0]->isVisible());
        QVERIFY(battle.InvFram->Item[0]->isChecked());
        QCOMPARE(battle.InvFram->NumIt[0]->text(), QString("0"));
        QCOMPARE(battle.InvFram->UseL->text(), QString("Your Inventory:"));
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        QCOMPARE(int(GameState.HP), 69);
        QCOMPARE(int(GameState.Potions), 0);
        QCOMPARE(randomDrawCount(), draws);
    }

    void winningWithAnItem() {
        giveHero();
        GameState.Potions = 1;
        Form2& battle = startBattleAgainst(1);
        GameState.EnemyHP = 0;  // no item harms the enemy; one that fell to 0 elsewhere is beaten
        // Must be queued before the use, which draws the gold at once: the top value pays the
        // Wasp's most, 50.
        queueRandom({kRndTop});
        useItemIn(battle, 1);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 50GP!"));
        QCOMPARE(commandBar(), QString("WinBut"));
    }

    // Closing a list only hides it: the selected option and the last message are still there when
    // it opens again. Both actions here are refused, so the four commands stay up throughout.
    void closeButtonsKeepTheLists() {
        Hero hero;
        hero.magicLevel = 3;
        hero.mp = 5;
        hero.maxMp = 5;
        giveHero(hero);
        GameState.Potions = 1;
        GameState.Keys = 2;
        Form2& battle = startBattleAgainst(1);
        // useItemIn counts items from 1 while castIn counts spells from 0, so 8 is Item[7] and the
        // 1 below is SpellTC[1].
        useItemIn(battle, 8);
        click(battle.InvFram->ClosInv);
        QVERIFY(battle.InvFram->isHidden());
        castIn(battle, 1);
        QCOMPARE(battle.MagicFrm->closeButton->objectName(), QString("Command7"));
        click(battle.MagicFrm->closeButton);
        QVERIFY(battle.MagicFrm->isHidden());
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));

        battle.ShowSpellList();
        QVERIFY(battle.MagicFrm->SpellTC[1]->isChecked());
        QCOMPARE(battle.MagicFrm->CastL->text(), QString("Not enough MP"));
        click(battle.Command3);
        QVERIFY(battle.InvFram->Item[7]->isChecked());
        QCOMPARE(shownOptions(items(battle)), QString("Item1 Item8"));
        QCOMPARE(battle.InvFram->UseL->text(), QString("You can't use that now."));
        QCOMPARE(counts(battle), QString("1 0 0 0 0"));
    }

    // The uses that act whatever the command bar shows.
    void itemsAfterAVictoryPayAgain() {
        Hero hero;
        hero.hp = 20;
        giveHero(hero);
        GameState.Potions = 2;
        Form2& battle = startBattleAgainst(1);
        click(battle.Command3);
        // The attack draws twice, the damage first and the gold second: the top value hits for 90
        // and 0 pays the least, 1.
        queueRandom({kRndTop, 0.0f});
        click(battle.Command1);  // 90 on a Wasp of 30, and 1 gold
        QCOMPARE(int(GameState.GP), 1);
        // The enemy still has no points left, so the Potion's own check for victory pays once
        // more: 1 + 50 = 51. That is the third draw counted at the end.
        queueRandom({kRndTop});
        useItemIn(battle, 1);
        QCOMPARE(int(GameState.Potions), 1);
        QCOMPARE(int(GameState.HP), 50);
        QCOMPARE(int(GameState.GP), 51);
        QCOMPARE(battle.InfoBar->text(), QString("YOU WON! You gained 50GP!"));
        QCOMPARE(commandBar(), QString("WinBut"));
        QCOMPARE(randomDrawCount(), 3);
    }

    void twoItemsBeforeOneBlow() {
        Hero hero;
        hero.hp = 20;
        // A maximum of 200 keeps the cap out of the way: 20 + 30 + 30 = 80.
        hero.maxHp = 200;
        giveHero(hero);
        GameState.Potions = 2;
        Form2& battle = startBattleAgainst(4);
        useItemIn(battle, 1);
        QCOMPARE(commandBar(), QString("Command5"));
        useItemIn(battle, 1);
        QCOMPARE(int(GameState.HP), 80);
        QCOMPARE(int(GameState.Potions), 0);
        QCOMPARE(commandBar(), QString("Command5"));
        // A Crow's top blow is 70, so 80 falls to 10. The single draw shows that two items were
        // answered by one blow.
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
        QCOMPARE(int(GameState.HP), 10);
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        QCOMPARE(randomDrawCount(), 1);
    }

    // A victory reached while Command5 is visible leaves both; the press goes to Command5, in front.
    void enemyTurnInFrontOfVictory() {
        Hero hero;
        hero.magicLevel = 1;
        hero.mp = 50;
        hero.maxMp = 50;
        giveHero(hero);
        Form2& battle = startBattleAgainst(1);
        click(battle.Command2);
        // The lowest roll leaves the Wasp alive, which is what brings up Command5 instead of
        // WinBut.
        queueRandom({0.0f});
        click(battle.Command1);  // the spell list stays open behind the attack
        QCOMPARE(commandBar(), QString("Command5"));
        // One point left, so that even a low roll of the spell wins while Command5 is still up.
        GameState.EnemyHP = 1;
        queueRandom({0.0f, 0.5f});
        castIn(battle, 0);
        QCOMPARE(commandBar(), QString("Command5 WinBut"));
        // Read after the spell has paid its reward, so the later comparison shows that the press
        // on OK adds no gold.
        const int gp = GameState.GP;
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
        // The enemy struck: no growth, no closing; WinBut stays behind the four commands.
        QCOMPARE(int(GameState.HP), 90);
        QCOMPARE(battle.InfoBar->text(), QString("Wasp attacks and does 10 damage."));
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4 WinBut"));
        QCOMPARE(int(GameState.GP), gp);
        QVERIFY(openBattle());
    }

    // A use after a defeat shows Command5 beside Command6; the press goes to Command6, in front.
    void defeatInFrontOfEnemyTurn() {
        Hero hero;
        hero.hp = 5;
        giveHero(hero);
        GameState.Potions = 1;
        // Creates the world screen, so that its absence at the end proves the defeat removed it.
        screens::get<Form1>();
        Form2& battle = startBattleAgainst(1);
        click(battle.Command3);
        // Hands the turn to the enemy without an attack, so the blow is the only draw needed.
        battle.EnemyPending();
        queueRandom({kRndTop});
        QVERIFY(clickOk(battle));
        QCOMPARE(commandBar(), QString("Command6"));
        useItemIn(battle, 1);
        // The Wasp's top blow of 10 took 5 to -5, and the Potion counts from there: -5 + 30 = 25.
        // Points below zero are therefore kept, not raised to 0.
        QCOMPARE(int(GameState.HP), 25);  // the use still acts
        QCOMPARE(commandBar(), QString("Command5 Command6"));
        const long long draws = randomDrawCount();
        QVERIFY(clickOk(battle));
        QCOMPARE(randomDrawCount(), draws);  // no blow was rolled
        QVERIFY(!openBattle());
        // The press on Command6 ends the game: the battle and the world screen are gone and the
        // title menu is up with its own music.
        QVERIFY(!screens::exists<Form1>());
        QVERIFY(screens::get<MMenu>().isVisible());
        QCOMPARE(testing::musicNames().last(), QString("title.mid"));
    }
};

// The class is known only in this source, so the caller gets it as a plain QObject, which is all
// QtTest needs to find and run the private slots.
std::unique_ptr<QObject> makeBattleItemTests() { return std::make_unique<TestBattleItems>(); }

#include "test_battle_items.moc"
