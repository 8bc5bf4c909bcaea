// The status menu on the world screen: its layout, the status panel, and items and spells used
// outside battle.
#include <QTest>

#include "field_suites.h"
#include "field_testing.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "support/test_support.h"

using namespace fieldtest;

namespace {
// The index of a child among its siblings: a later one lies in front.
int stackIndex(QWidget* w) { return w->parentWidget()->children().indexOf(w); }

// Looks the label up by object name, at any depth inside the menu. The result is null for an
// unknown name.
QLabel* panelLabel(const char* name) { return menu().findChild<QLabel*>(name); }
}  // namespace

// The tests set GameState, open the menu, click its buttons and compare state, labels and
// visibility. The panel shows the values of the last ShowStatus(), apart from the labels that an
// item or spell rewrites, so the place of each ShowStatus() call within a test matters.
class TestStatusMenu : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row as well. The tests write GameState fields and leave lists open
    // without putting anything back, so they depend on this reset.
    void init() { cleanWorld(); }

    void framesOnANewWorldScreen() {
        Form1& w = world();
        // The object names have to agree with the members, since other tests here reach widgets by
        // name.
        QCOMPARE(w.findChild<StatusMenu*>("Menu"), w.Menu);
        QCOMPARE(w.findChild<ShopFrame*>("BuyMen"), w.BuyMen);
        QCOMPARE(w.findChild<TalkFrame*>("Frame1"), w.Frame1);
        QCOMPARE(w.Menu->geometry(), QRect(16, 0, 505, 465));
        QCOMPARE(w.BuyMen->geometry(), QRect(176, 128, 473, 209));
        QCOMPARE(w.Frame1->geometry(), QRect(32, 488, 737, 81));
        QVERIFY(w.Menu->isHidden());
        QVERIFY(w.BuyMen->isHidden());
        QVERIFY(w.Frame1->isHidden());
        // The shop and the menu overlap (x 176 to 521, y 128 to 337), so their order decides which
        // one is seen when both are open.
        QVERIFY(stackIndex(w.BuyMen) > stackIndex(w.Menu));
        QVERIFY(stackIndex(w.Menu) > stackIndex(w.Frame1));
    }

    void listsInsideTheMenu() {
        StatusMenu& m = menu();
        // As children of the menu, the lists vanish with it when it is hidden, yet each keeps a
        // hidden flag of its own.
        QCOMPARE(m.InvFram->parentWidget(), &m);
        QCOMPARE(m.MagicFrm->parentWidget(), &m);
        QCOMPARE(m.InvFram->geometry(), QRect(8, 0, 257, 225));
        QCOMPARE(m.MagicFrm->geometry(), QRect(8, 16, 257, 209));
        // The inventory covers the spell list completely: same x and width, same bottom edge at
        // 225, but a top at 0 instead of 16. With both open, the inventory is the one in view.
        QVERIFY(m.InvFram->geometry().contains(m.MagicFrm->geometry()));
        QVERIFY(stackIndex(m.InvFram) > stackIndex(m.MagicFrm));
        // The casts give the three pointers one common type, which the braced list needs for the
        // loop to compile.
        for (QWidget* w : {static_cast<QWidget*>(m.Command1), static_cast<QWidget*>(m.NAL), static_cast<QWidget*>(m.MPEL)})
            QVERIFY(stackIndex(m.MagicFrm) > stackIndex(w));
        // The member is closeButton but the object name is "Command6", the name by which closers()
        // finds it.
        QCOMPARE(m.MagicFrm->findChild<QPushButton*>("Command6"), m.MagicFrm->closeButton);
        QVERIFY(m.InvFram->isHidden());
        QVERIFY(m.MagicFrm->isHidden());
    }

    // The ampersand marks the shortcut letter and is part of what text() returns. The tops are
    // listed because the gaps differ: 32 from "use" to "cast", but 48 from "cast" to "back".
    void menuButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("top");
        QTest::newRow("use") << "Command5" << "&Use an Item" << 216;
        QTest::newRow("cast") << "Command4" << "&Cast a Spell" << 248;
        QTest::newRow("back") << "BacBut" << "&Back" << 296;
        QTest::newRow("save") << "Command3" << "&Save Game" << 360;
        QTest::newRow("load") << "Command2" << "&Load Game" << 392;
        QTest::newRow("quit") << "Command1" << "&Quit" << 424;
    }
    void menuButtons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, top);
        // A renamed button gives null here, and the check ends the test before it is used.
        // Position x and size are the same for all six, so only the top comes from the data.
        auto* b = menu().findChild<QPushButton*>(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->geometry(), QRect(8, top, 225, 33));
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().pointSizeF(), 12.0);
        // Keys stay with the world screen after a click.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }

    // These are the captions before the first ShowStatus(), so "HP: " and its like end in a space
    // with no value after it.
    void panelLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255), yellow(255, 255, 0), teal(0, 192, 192);
        QTest::newRow("NAL") << "NAL" << "NAME IS HERE" << QRect(8, 16, 145, 16) << white;
        // The weapon label starts out empty. weaponOutsideTheTableKeepsItsLabel relies on that for
        // its first check.
        QTest::newRow("WepL") << "WepL" << "" << QRect(160, 16, 113, 17) << white;
        QTest::newRow("TYL") << "TYL" << "TYPE IS HERE" << QRect(8, 32, 145, 16) << white;
        QTest::newRow("HPL") << "HPL" << "HP: " << QRect(16, 56, 145, 16) << white;
        QTest::newRow("MPL") << "MPL" << "MP: " << QRect(16, 72, 113, 16) << white;
        QTest::newRow("STL") << "STL" << "ST: " << QRect(16, 88, 169, 16) << white;
        QTest::newRow("GPL") << "GPL" << "GP: " << QRect(16, 104, 145, 16) << yellow;
        QTest::newRow("HPEL") << "HPEL" << "HP Exp: " << QRect(16, 120, 145, 16) << teal;
        QTest::newRow("STEL") << "STEL" << "ST Exp: " << QRect(16, 136, 145, 16) << teal;
        QTest::newRow("MPEL") << "MPEL" << "MP Exp: " << QRect(16, 152, 145, 16) << teal;
    }
    void panelLabels() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QColor, colour);
        // The temporary byte array lives until the end of this statement, so its pointer is good
        // for the lookup but must not be kept for later.
        QLabel* l = panelLabel(name.toLatin1().constData());
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->geometry(), place);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pointSizeF(), 9.75);
    }

    // The panel values follow the order of the comment on the column, not the order on the screen.
    // The list built in statusOfANewHero must keep the same order.
    void statusOfANewHero_data() {
        QTest::addColumn<int>("heroClass");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("panel");  // NAL TYL WepL GPL HPL MPL STL STEL MPEL HPEL
        QTest::newRow("Magessa") << 1 << "Ayla"
                                 << QStringList{"Ayla", "Magessa", "Dagger", "GP: 0", "HP: 60/60", "MP: 80/80",
                                                "ST: 5", "ST Exp: 0", "MP Exp: 0", "HP Exp: 0"};
        QTest::newRow("Prist") << 2 << "Brom"
                               << QStringList{"Brom", "Prist", "Holy Prayer", "GP: 0", "HP: 90/90", "MP: 50/50",
                                              "ST: 20", "ST Exp: 0", "MP Exp: 0", "HP Exp: 0"};
        QTest::newRow("Slayer") << 3 << "Cade"
                                << QStringList{"Cade", "Slayer", "Sword", "GP: 0", "HP: 100/100", "MP: 0/0",
                                               "ST: 30", "ST Exp: 0", "MP Exp: 0", "HP Exp: 0"};
        // The typed name decides here, not the class: class 1 gave a Magessa for "Ayla", but this
        // name gives a Thief called Shani. This hero starts with 90 HP of 50, and the panel shows
        // the pair as it is.
        QTest::newRow("hidden Thief") << 1 << "Cold and forsaken"
                                      << QStringList{"Shani", "Thief", "Saw Sword", "GP: 200", "HP: 90/50",
                                                     "MP: 20/20", "ST: 80", "ST Exp: 0", "MP Exp: 0", "HP Exp: 0"};
        // Again the name overrides the choice: class 2 is a Prist for "Brom", while this name
        // makes a Slayer with a name of his own.
        QTest::newRow("rich hero") << 2 << "Tra-Lalah!!"
                                   << QStringList{"Rich Man", "Slayer", "Demon Claw", "GP: 10000", "HP: 9000/9000",
                                                  "MP: 200/200", "ST: 800", "ST Exp: 0", "MP Exp: 0", "HP Exp: 0"};
    }
    void statusOfANewHero() {
        QFETCH(int, heroClass);
        QFETCH(QString, typed);
        QFETCH(QStringList, panel);
        makeHero(heroClass, typed);
        ShowStatus();
        StatusMenu& m = menu();
        QVERIFY(m.isVisibleTo(&world()));
        // Gathered into one list so that a single comparison covers the ten labels.
        const QStringList shown{m.NAL->text(),  m.TYL->text(),  m.WepL->text(), m.GPL->text(),  m.HPL->text(),
                                m.MPL->text(),  m.STL->text(),  m.STEL->text(), m.MPEL->text(), m.HPEL->text()};
        QCOMPARE(shown, panel);
    }

    void keysOpenTheMenu_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    // The test never calls ShowStatus() itself, so the name and HP in the labels prove that the
    // key fills the panel as well as showing it.
    void keysOpenTheMenu() {
        QFETCH(int, key);
        makeHero(1, "Ayla");
        // The key goes to the world screen, which holds the keyboard because the menu buttons take
        // no focus.
        QTest::keyClick(&world(), Qt::Key(key));
        QVERIFY(menu().isVisibleTo(&world()));
        QCOMPARE(menu().NAL->text(), QString("Ayla"));
        QCOMPARE(menu().HPL->text(), QString("HP: 60/60"));
    }

    // A second ShowStatus() on an open menu refreshes it in place and does not close it.
    void statusRewrittenWhileOpen() {
        makeHero(3, "Cade");
        ShowStatus();
        GameState.GP = 75;
        // A negative HP is written unchanged, not raised to 0. The 100 beside it is the Slayer's
        // maximum.
        GameState.HP = -4;
        GameState.STExp = 99;
        ShowStatus();
        QVERIFY(menu().isVisibleTo(&world()));
        QCOMPARE(menu().GPL->text(), QString("GP: 75"));
        QCOMPARE(menu().HPL->text(), QString("HP: -4/100"));
        QCOMPARE(menu().STEL->text(), QString("ST Exp: 99"));
    }

    // Numbers for which ShowStatus() has no weapon name: 0, 9 and a negative one.
    void weaponOutsideTheTableKeepsItsLabel_data() {
        QTest::addColumn<int>("weapon");
        QTest::newRow("0") << 0;
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
    }
    void weaponOutsideTheTableKeepsItsLabel() {
        QFETCH(int, weapon);
        GameState.Weapon = weapon;
        ShowStatus();
        QCOMPARE(menu().WepL->text(), QString());
        // Without a known weapon in between, the label would be empty at both checks, and a label
        // that is kept could not be told from one that is cleared.
        GameState.Weapon = 4;
        ShowStatus();
        QCOMPARE(menu().WepL->text(), QString("Drake Tooth Knife"));
        GameState.Weapon = weapon;
        ShowStatus();
        QCOMPARE(menu().WepL->text(), QString("Drake Tooth Knife"));
    }

    // Leaving by Back hides only the menu. The open inventory and its refusal text are still there
    // at the next ShowStatus().
    void statusKeepsTheListsAsTheyWere() {
        GameState.Potions = 1;
        ShowStatus();
        menu().Command5->click();
        menu().InvFram->UseIte->click();  // nothing selected
        menu().BacBut->click();
        QVERIFY(menu().isHidden());
        // isHidden() reads the list's own flag, so it is false here although the hidden parent
        // keeps the list off the screen.
        QVERIFY(!menu().InvFram->isHidden());
        ShowStatus();
        QVERIFY(menu().InvFram->isVisibleTo(&world()));
        QCOMPARE(menu().InvFram->UseL->text(), QString("You can't use that now."));
    }

    // Three positive counts, a negative one and the rest at 0 show the rule for rows: only a count
    // above 0 brings its row up.
    void inventoryRows() {
        GameState.Potions = 2;
        GameState.LargeRelics = 7;
        GameState.Keys = 1;
        GameState.MegaPotions = -3;
        ShowStatus();
        menu().Command5->click();
        InvFram& inv = *menu().InvFram;
        QVERIFY(inv.isVisibleTo(&world()));
        QList<bool> shown;
        for (QRadioButton* row : inv.Item) shown << !row->isHidden();
        // There are nine rows. Indexes 0, 4 and 7 are the potions, large relics and keys set
        // above; index 3, the mega potions at -3, stays hidden.
        QCOMPARE(shown, (QList<bool>{true, false, false, false, true, false, false, true, false}));
        QStringList counts;
        for (QLabel* n : inv.NumIt) counts << n->text();
        // Only the first five rows have a number label, and it is filled even when its row is
        // hidden, as the -3 shows.
        QCOMPARE(counts, (QStringList{"2", "0", "0", "-3", "7"}));
        // Rows are only ever shown: a count that falls to 0 leaves its row.
        GameState.Keys = 0;
        // The second click makes the list read the counts again. Without it the row would stay for
        // want of a refresh, and the check would prove nothing.
        menu().Command5->click();
        QVERIFY(!inv.Item[7]->isHidden());
    }

    // A potion or holy relic adds 30, a mega potion or large relic 100, and a terra root 10 ST. HP
    // and MP are then cut to their maximum: 40 + 30 = 70 becomes 60 of 60.
    void useItem_data() {
        QTest::addColumn<int>("row");  // Item1..Item5
        QTest::addColumn<QList<int>>("before");  // HP MaxHP MP MaxMP ST
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("potion heals 30") << 1 << QList<int>{20, 60, 5, 80, 5} << QList<int>{50, 60, 5, 80, 5} << "HPL" << "HP: 50/60";
        QTest::newRow("potion capped") << 1 << QList<int>{40, 60, 5, 80, 5} << QList<int>{60, 60, 5, 80, 5} << "HPL" << "HP: 60/60";
        // A potion at full HP changes nothing but is still used up, since useItem() expects one
        // less in each case.
        QTest::newRow("potion at full HP") << 1 << QList<int>{60, 60, 5, 80, 5} << QList<int>{60, 60, 5, 80, 5} << "HPL" << "HP: 60/60";
        // The cut to the maximum also lowers HP that was above it: 90 + 30 = 120 becomes 50.
        QTest::newRow("potion above MaxHP") << 1 << QList<int>{90, 50, 5, 80, 5} << QList<int>{50, 50, 5, 80, 5} << "HPL" << "HP: 50/50";
        QTest::newRow("holy relic") << 2 << QList<int>{20, 60, 5, 80, 5} << QList<int>{20, 60, 35, 80, 5} << "MPL" << "MP: 35/80";
        QTest::newRow("holy relic capped") << 2 << QList<int>{20, 60, 70, 80, 5} << QList<int>{20, 60, 80, 80, 5} << "MPL" << "MP: 80/80";
        // ST has no maximum of its own, but 32765 + 10 = 32775 is too big for a signed 16-bit
        // number. The value must stop at 32767 and not wrap round to a negative one.
        QTest::newRow("terra root, no cap") << 3 << QList<int>{20, 60, 5, 80, 32765} << QList<int>{20, 60, 5, 80, 32767} << "STL" << "ST: 32767";
        QTest::newRow("terra root") << 3 << QList<int>{20, 60, 5, 80, 5} << QList<int>{20, 60, 5, 80, 15} << "STL" << "ST: 15";
        QTest::newRow("mega potion") << 4 << QList<int>{1, 200, 5, 80, 5} << QList<int>{101, 200, 5, 80, 5} << "HPL" << "hP: 101/200";
        QTest::newRow("mega potion above MaxHP") << 4 << QList<int>{90, 50, 5, 80, 5} << QList<int>{50, 50, 5, 80, 5} << "HPL" << "hP: 50/50";
        QTest::newRow("mega potion capped") << 4 << QList<int>{150, 200, 5, 80, 5} << QList<int>{200, 200, 5, 80, 5} << "HPL" << "hP: 200/200";
        QTest::newRow("large relic") << 5 << QList<int>{20, 60, 5, 200, 5} << QList<int>{20, 60, 105, 200, 5} << "MPL" << "MP: 105/200";
        // The same 100 points as in the case before, but with a maximum of 80: 5 + 100 = 105 is
        // cut to 80.
        QTest::newRow("large relic capped") << 5 << QList<int>{20, 60, 5, 80, 5} << QList<int>{20, 60, 80, 80, 5} << "MPL" << "MP: 80/80";
    }
    void useItem() {
        QFETCH(int, row);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QString, labelName);
        QFETCH(QString, labelText);
        GameState.HP = before[0];
        GameState.MaxHP = before[1];
        GameState.MP = before[2];
        GameState.MaxMP = before[3];
        GameState.ST = before[4];
        // The order must be that of the item rows 1 to 5, because row - 1 indexes this array, the
        // rows and the number labels alike.
        Int16* counts[5] = {&GameState.Potions, &GameState.HolyRelics, &GameState.TerraRoots, &GameState.MegaPotions,
                            &GameState.LargeRelics};
        // With 3 of each, one use leaves 2 and the others 3, so a count taken from the wrong item
        // shows up.
        for (Int16* c : counts) *c = 3;
        ShowStatus();
        // Taken after ShowStatus() and before the item is used, as the text expected of the labels
        // the item must leave alone.
        const QStringList panelBefore{menu().HPL->text(), menu().MPL->text(), menu().STL->text()};
        menu().Command5->click();
        InvFram& inv = *menu().InvFram;
        inv.Item[row - 1]->click();
        inv.UseIte->click();
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QList<int>{GameState.HP, GameState.MaxHP, GameState.MP, GameState.MaxMP, GameState.ST}), after);
        for (int i = 0; i < 5; ++i) QCOMPARE(int(*counts[i]), i == row - 1 ? 2 : 3);
        QCOMPARE(inv.NumIt[row - 1]->text(), QString("2"));
        // Only the label of the value changed is written.
        const char* names[3] = {"HPL", "MPL", "STL"};
        // Since labelName is a QString, the comparison with names[i] is one of text, not of
        // addresses.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(panelLabel(names[i])->text(), labelName == names[i] ? labelText : panelBefore[i]);
        // A successful use leaves the heading alone, and the list stays open with the row still
        // selected, ready for another use.
        QCOMPARE(inv.UseL->text(), QString("Your Inventory:"));
        QVERIFY(inv.isVisibleTo(&world()));
        QVERIFY(inv.Item[row - 1]->isChecked());
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
    }

    // Rows 6 to 9 can be selected but not used from the menu. Row 0 means that the test clicks no
    // row at all.
    void itemsThatCannotBeUsed_data() {
        QTest::addColumn<int>("row");  // 0: no row selected
        QTest::newRow("nothing selected") << 0;
        QTest::newRow("Hand Of Justice") << 6;
        QTest::newRow("Book Of Dershan") << 7;
        QTest::newRow("Key To The Temple") << 8;
        QTest::newRow("Resurect") << 9;
    }
    void itemsThatCannotBeUsed() {
        QFETCH(int, row);
        GameState.Potions = 1;
        // One of each is owned, so the refusal is due to the kind of item and not to an empty
        // count. The single potion is there for the successful use at the end.
        GameState.JusticeHands = GameState.DershanBooks = GameState.Keys = GameState.Resurects = 1;
        GameState.HP = 10;
        GameState.MaxHP = 60;
        ShowStatus();
        menu().Command5->click();
        InvFram& inv = *menu().InvFram;
        if (row) inv.Item[row - 1]->click();
        inv.UseIte->click();
        QCOMPARE(inv.UseL->text(), QString("You can't use that now."));
        QCOMPARE(int(GameState.HP), 10);
        QCOMPARE(int(GameState.Potions), 1);
        QCOMPARE(int(GameState.Keys), 1);
        // The refusal stays after a later use.
        inv.Item[0]->click();
        inv.UseIte->click();
        // 10 + 30 = 40 shows that the potion worked, so the text below is the old refusal and not
        // a new one.
        QCOMPARE(int(GameState.HP), 40);
        QCOMPARE(inv.UseL->text(), QString("You can't use that now."));
    }

    // Uses the same selected row twice with one potion in stock, to cover the step from 1 to 0 and
    // the use at 0.
    void theLastPotion() {
        GameState.Potions = 1;
        GameState.HP = 10;
        GameState.MaxHP = 100;
        ShowStatus();
        menu().Command5->click();
        InvFram& inv = *menu().InvFram;
        inv.Item[0]->click();
        inv.UseIte->click();
        QCOMPARE(int(GameState.Potions), 0);
        QCOMPARE(inv.NumIt[0]->text(), QString("0"));
        // The row stays in view and selected at a count of 0, which is what makes the second click
        // below possible.
        QVERIFY(!inv.Item[0]->isHidden());
        QVERIFY(inv.Item[0]->isChecked());
        const QString hpl = menu().HPL->text();
        // With none left the click does nothing: HP stays at 40, the count does not go below 0,
        // and there is no refusal text, unlike for the items that cannot be used.
        inv.UseIte->click();
        QCOMPARE(int(GameState.Potions), 0);
        QCOMPARE(int(GameState.HP), 40);
        QCOMPARE(menu().HPL->text(), hpl);
        QCOMPARE(inv.UseL->text(), QString("Your Inventory:"));
    }

    // Levels 1 to 7 show that many spells. Anything outside is refused, so 8 counts as no magic
    // and does not show all seven.
    void spellRowsByMagicLevel_data() {
        QTest::addColumn<int>("magicLevel");
        QTest::addColumn<int>("rowsShown");  // -1: incapable of magic
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("8") << 8 << -1;
        QTest::newRow("-1") << -1 << -1;
    }
    void spellRowsByMagicLevel() {
        QFETCH(int, magicLevel);
        QFETCH(int, rowsShown);
        GameState.MagicLevel = magicLevel;
        ShowStatus();
        menu().Command4->click();
        MagicFrm& spells = *menu().MagicFrm;
        // A refusal is a message box, and the list does not open. The fake dialogs record the
        // message, and the test stops here because the checks below are for an open list.
        if (rowsShown < 0) {
            QCOMPARE(testing::fakeDialogs().messages(), QStringList{"You are incapable of magic."});
            QCOMPARE(testing::fakeDialogs().asked.first().title, QString("Quillonmere"));
            QVERIFY(spells.isHidden());
            return;
        }
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
        QVERIFY(spells.isVisibleTo(&world()));
        // Rows appear from the first one up: at level 2, indexes 0 and 1 are shown and 2 to 6 are
        // hidden.
        for (int i = 0; i < 7; ++i) QCOMPARE(!spells.SpellTC[i]->isHidden(), i < rowsShown);
        QCOMPARE(spells.CastL->text(), QString("Preparing to cast....."));
    }

    // A cast needs more MP than it costs, not just as much. Cure costs 10, so it fails with 10 and
    // leaves 1 from 11; Heal costs 50 and Might 500 by the same rule.
    void castSpell_data() {
        QTest::addColumn<int>("spell");
        QTest::addColumn<QList<int>>("before");  // HP MaxHP MP MaxMP ST
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("castL");
        QTest::addColumn<bool>("labelsWritten");
        const QString ready = "Preparing to cast.....";
        // Battle spells change nothing and get their own message, different from the one for too
        // little MP.
        QTest::newRow("Dragon") << 0 << QList<int>{10, 100, 200, 200, 5} << QList<int>{10, 100, 200, 200, 5} << "Battle only spell." << false;
        QTest::newRow("Ice") << 2 << QList<int>{10, 100, 200, 200, 5} << QList<int>{10, 100, 200, 200, 5} << "Battle only spell." << false;
        QTest::newRow("Thunder") << 4 << QList<int>{10, 100, 200, 200, 5} << QList<int>{10, 100, 200, 200, 5} << "Battle only spell." << false;
        QTest::newRow("Hell Storm") << 5 << QList<int>{10, 100, 200, 200, 5} << QList<int>{10, 100, 200, 200, 5} << "Battle only spell." << false;
        QTest::newRow("Cure with MP 10") << 1 << QList<int>{10, 100, 10, 200, 5} << QList<int>{10, 100, 10, 200, 5} << "Not enough MP" << false;
        QTest::newRow("Cure with MP 11") << 1 << QList<int>{10, 100, 11, 200, 5} << QList<int>{40, 100, 1, 200, 5} << ready << true;
        // Cure adds 30 HP up to the maximum, so 90 becomes 100 and not 120. The full 10 MP are
        // paid all the same.
        QTest::newRow("Cure capped") << 1 << QList<int>{90, 100, 50, 200, 5} << QList<int>{100, 100, 40, 200, 5} << ready << true;
        QTest::newRow("Cure above MaxHP") << 1 << QList<int>{90, 50, 50, 200, 5} << QList<int>{50, 50, 40, 200, 5} << ready << true;
        QTest::newRow("Heal with MP 50") << 3 << QList<int>{10, 300, 50, 200, 5} << QList<int>{10, 300, 50, 200, 5} << "Not enough MP" << false;
        // Heal adds 100 HP: 10 becomes 110, and 51 - 50 leaves 1 MP.
        QTest::newRow("Heal") << 3 << QList<int>{10, 300, 51, 200, 5} << QList<int>{110, 300, 1, 200, 5} << ready << true;
        QTest::newRow("Heal above MaxHP") << 3 << QList<int>{90, 50, 51, 200, 5} << QList<int>{50, 50, 1, 200, 5} << ready << true;
        QTest::newRow("Might with MP 500") << 6 << QList<int>{10, 300, 500, 900, 5} << QList<int>{10, 300, 500, 900, 5} << "Not enough MP" << false;
        // Might adds 50 ST and gives no HP, so HP stays at 10 of 300.
        QTest::newRow("Might") << 6 << QList<int>{10, 300, 600, 900, 5} << QList<int>{10, 300, 100, 900, 55} << ready << true;
        // Although Might heals nothing, HP is still cut to the maximum, from 90 to 50.
        QTest::newRow("Might caps HP") << 6 << QList<int>{90, 50, 501, 900, 5} << QList<int>{50, 50, 1, 900, 55} << ready << true;
    }
    void castSpell() {
        QFETCH(int, spell);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QString, castL);
        QFETCH(bool, labelsWritten);
        GameState.HP = before[0];
        GameState.MaxHP = before[1];
        GameState.MP = before[2];
        GameState.MaxMP = before[3];
        GameState.ST = before[4];
        // Level 7 brings up all seven rows, so every spell in the data can be selected. It must be
        // set before Command4 is clicked.
        GameState.MagicLevel = 7;
        ShowStatus();
        const QStringList panelBefore{menu().HPL->text(), menu().MPL->text(), menu().STL->text()};
        menu().Command4->click();
        MagicFrm& spells = *menu().MagicFrm;
        spells.SpellTC[spell]->click();
        spells.CASTbut->click();
        QCOMPARE((QList<int>{GameState.HP, GameState.MaxHP, GameState.MP, GameState.MaxMP, GameState.ST}), after);
        QCOMPARE(spells.CastL->text(), castL);
        const QStringList panelAfter{menu().HPL->text(), menu().MPL->text(), menu().STL->text()};
        // A successful cast rewrites the HP and MP labels even where the value is the same, while
        // a failed one leaves the panel as ShowStatus() wrote it.
        if (labelsWritten) {
            QCOMPARE(panelAfter[0], QString("HP: %1/%2").arg(after[0]).arg(after[1]));
            QCOMPARE(panelAfter[1], QString("MP: %1/%2").arg(after[2]).arg(after[3]));
            QCOMPARE(panelAfter[2], panelBefore[2]);  // the new ST shows at the next ShowStatus
        } else {
            QCOMPARE(panelAfter, panelBefore);
        }
        // No cast from this menu earns MP experience, whether it succeeds or not.
        QCOMPARE(int(GameState.MPExp), 0);
        QVERIFY(spells.isVisibleTo(&world()));
        QVERIFY(spells.SpellTC[spell]->isChecked());
    }

    // Unlike the inventory, the spell list gives no refusal when nothing is selected: its text
    // stays as it was. 50 MP would be enough for Cure, so the MP show that no spell is cast by
    // default.
    void castWithNothingSelected() {
        GameState.MagicLevel = 2;
        GameState.MP = 50;
        ShowStatus();
        menu().Command4->click();
        menu().MagicFrm->CASTbut->click();
        QCOMPARE(int(GameState.MP), 50);
        QCOMPARE(menu().MagicFrm->CastL->text(), QString("Preparing to cast....."));
    }

    // A failed Dragon sets the message, then Cure succeeds. The MP going from 50 to 40 proves the
    // second cast, yet the text is still that of the first.
    void castMessageStaysAfterASuccessfulCast() {
        GameState.MagicLevel = 2;
        GameState.MP = 50;
        GameState.MaxHP = 100;
        ShowStatus();
        menu().Command4->click();
        MagicFrm& spells = *menu().MagicFrm;
        spells.SpellTC[0]->click();
        spells.CASTbut->click();
        spells.SpellTC[1]->click();
        spells.CASTbut->click();
        QCOMPARE(int(GameState.MP), 40);
        QCOMPARE(spells.CastL->text(), QString("Battle only spell."));
    }

    // Rows are shown as the level allows but not hidden again. The cast itself looks at MP and not
    // at the level: Might still works at level 5 and takes 600 MP down to 100.
    void spellRowsStayWhenMagicLevelFalls() {
        GameState.MagicLevel = 7;
        GameState.MP = 600;
        GameState.MaxMP = 600;
        ShowStatus();
        menu().Command4->click();
        GameState.MagicLevel = 5;
        // Clicked again so that the list is filled at the lower level. Otherwise the rows would
        // only show what level 7 left.
        menu().Command4->click();
        MagicFrm& spells = *menu().MagicFrm;
        QVERIFY(!spells.SpellTC[5]->isHidden());
        QVERIFY(!spells.SpellTC[6]->isHidden());
        spells.SpellTC[6]->click();
        spells.CASTbut->click();
        QCOMPARE(int(GameState.MP), 100);
    }

    // Opening one list does not close the other, so both can be open at once.
    void bothListsOpen() {
        GameState.MagicLevel = 3;
        GameState.Potions = 1;
        ShowStatus();
        menu().Command4->click();
        menu().Command5->click();
        QVERIFY(menu().InvFram->isVisibleTo(&world()));
        QVERIFY(menu().MagicFrm->isVisibleTo(&world()));
        QVERIFY(stackIndex(menu().InvFram) > stackIndex(menu().MagicFrm));
    }

    // Each closer hides one frame and no other. After Back both lists still count as shown,
    // because the flags compared are their own and not the menu's.
    void closers_data() {
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QList<bool>>("shownAfter");  // Menu InvFram MagicFrm
        QTest::newRow("item list X") << "ClosInv" << QList<bool>{true, false, true};
        QTest::newRow("spell list X") << "Command6" << QList<bool>{true, true, false};
        QTest::newRow("Back") << "BacBut" << QList<bool>{false, true, true};
    }
    // Both lists are first brought to a refusal, with a spell selected. The texts and the
    // selection then differ from their starting state, so the last checks can tell that closing
    // resets nothing.
    void closers() {
        QFETCH(QString, closer);
        QFETCH(QList<bool>, shownAfter);
        GameState.MagicLevel = 2;
        ShowStatus();
        menu().Command4->click();
        menu().MagicFrm->SpellTC[0]->click();
        menu().MagicFrm->CASTbut->click();
        menu().Command5->click();
        menu().InvFram->UseIte->click();
        // The search goes through all levels below the menu, so it also finds the close buttons
        // that sit inside the two lists.
        menu().findChild<QPushButton*>(closer)->click();
        QCOMPARE((QList<bool>{!menu().isHidden(), !menu().InvFram->isHidden(), !menu().MagicFrm->isHidden()}), shownAfter);
        QCOMPARE(menu().InvFram->UseL->text(), QString("You can't use that now."));
        QCOMPARE(menu().MagicFrm->CastL->text(), QString("Battle only spell."));
        QVERIFY(menu().MagicFrm->SpellTC[0]->isChecked());
    }

    void quitToTitle_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void quitToTitle() {
        QFETCH(bool, yes);
        makeHero(1, "Ayla");
        // Kept to check that answering No leaves the very same screen, not a new one that looks
        // alike.
        Form1* before = &world();
        MMenu& title = screens::get<MMenu>();
        // Shown by hand so that both answers leave a trace: Yes must hide it again and No must
        // leave it.
        title.ConBut->show();
        GameState.CurMusic = "town.mid";
        ShowStatus();
        // Cleared after the setup and just before the click, so the list holds only music started
        // by quitting.
        testing::musicNames().clear();
        // The answer must be queued before the click, because the question is asked while the
        // click is handled.
        testing::fakeDialogs().answers << yes;
        menu().Command1->click();
        testing::settle();
        const auto& asked = testing::fakeDialogs().asked;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].kind, QString("question"));
        QCOMPARE(asked[0].text, QString("Quit?"));
        QCOMPARE(asked[0].title, QString("Quillonmere I"));
        // The hero is kept whichever answer is given; quitting does not clear GameState.
        QCOMPARE(GameState.HeroName, QString("Ayla"));
        QCOMPARE(int(GameState.HP), 60);
        if (!yes) {
            QCOMPARE(screens::find<Form1>(), before);
            QVERIFY(menu().isVisibleTo(before));
            QVERIFY(testing::musicNames().isEmpty());
            QVERIFY(!title.ConBut->isHidden());
            return;
        }
        // From here on "before" points to a screen that is gone and must not be used.
        QVERIFY(!screens::exists<Form1>());
        QCOMPARE(testing::musicNames(), QStringList{"title.mid"});
        QVERIFY(title.isVisible());
        QVERIFY(title.ConBut->isHidden());
    }
};

// Ownership passes to the caller. The concrete class stays private to this file, so this function
// is the way to get the suite.
std::unique_ptr<QObject> makeStatusMenuTests() { return std::make_unique<TestStatusMenu>(); }
#include "test_status_menu.moc"
