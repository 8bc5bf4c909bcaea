// The battle screen as it is built and opened: controls, stacking, pictures, the enemy table,
// backdrop and music, and the two idle timers.
#include <QDir>
#include <QTest>
#include <memory>

#include "battle/battle.h"
#include "battle/enemy_table.h"
#include "battle/form2.h"
#include "battle/items.h"
#include "battle_fixture.h"
#include "platform/rnd.h"
#include "shell/class_table.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "support/test_support.h"

using namespace battletest;

namespace {
// Where a label's text leaves its mark, drawn on black.
QRect inkBounds(QLabel* l) {
    // Renders the children without the window background, so that black stays wherever the text
    // leaves no mark. A pixel counts as ink when its red or green exceeds 96, which catches the
    // red HPL and the green MPL alike and drops the faintest edges of smoothed letters.
    QImage img(l->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    l->render(&img, {}, {}, QWidget::DrawChildren);
    // Starts as a null rectangle, which a union ignores, so the first ink pixel sets the bounds. A
    // label that draws nothing gives an empty result, which the caller has to test before it reads
    // the edges.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qMax(qRed(img.pixel(x, y)), qGreen(img.pixel(x, y))) > 96) ink |= QRect(x, y, 1, 1);
    return ink;
}
}  // namespace

// Two kinds of test share this class. Those that build a bare Form2 look at the state its
// constructor leaves; those that go through startBattleAgainst look at what opening a battle adds
// from GameState. A default that the opening leaves alone, such as the Wasp line in InfoBar,
// therefore turns up in both.
class TestBattleScreen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again before every data row, so no row
    // sees the GameState or the music list of the one before it.
    void init() { cleanBattleWorld(); }

    void screenWindow() {
        giveHero();
        Form2& battle = startBattleAgainst(1);
        QCOMPARE(battle.objectName(), QString("Form2"));
        QCOMPARE(battle.windowTitle(), QString("BATTLE!"));
        QVERIFY(battle.windowFlags().testFlag(Qt::Tool));
        QVERIFY(battle.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(battle.isVisible());
        QVERIFY(battle.windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(battle.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(battle.autoFillBackground());
    }

    // Places are relative to the container named in the row, and "shown" is the control's own
    // flag: Command7 is true although its frame MagicFrm starts hidden. Command5, Command6 and
    // WinBut share one rectangle, so their stacking order decides which of them takes a click
    // there.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("InvFram") << "InvFram" << "Form2" << QRect(232, 96, 257, 225) << false << "";
        QTest::newRow("MagicFrm") << "MagicFrm" << "Form2" << QRect(232, 96, 257, 209) << false << "";
        QTest::newRow("Frame1") << "Frame1" << "Form2" << QRect(232, 96, 385, 281) << true << "";
        QTest::newRow("Frame2") << "Frame2" << "Frame1" << QRect(8, 200, 369, 73) << true << "";
        QTest::newRow("Command6") << "Command6" << "Frame2" << QRect(312, 40, 49, 25) << false << "OK";
        QTest::newRow("Command5") << "Command5" << "Frame2" << QRect(312, 40, 49, 25) << false << "OK";
        QTest::newRow("WinBut") << "WinBut" << "Frame2" << QRect(312, 40, 49, 25) << false << "OK";
        QTest::newRow("Command4") << "Command4" << "Frame2" << QRect(272, 40, 81, 25) << true << "&Run";
        QTest::newRow("Command3") << "Command3" << "Frame2" << QRect(192, 40, 81, 25) << true << "&Item";
        QTest::newRow("Command2") << "Command2" << "Frame2" << QRect(104, 40, 89, 25) << true << "&Magic";
        QTest::newRow("Command1") << "Command1" << "Frame2" << QRect(8, 40, 97, 25) << true << "&Attack";
        QTest::newRow("InfoBar") << "InfoBar" << "Frame2" << QRect(8, 16, 337, 25) << true
                                 << "You are attacked by a Wasp!";
        QTest::newRow("ChapAP") << "ChapAP" << "Frame1" << QRect(200, 152, 32, 32) << true << "";
        QTest::newRow("EnAtP") << "EnAtP" << "Frame1" << QRect(136, 152, 32, 32) << true << "";
        QTest::newRow("MPL") << "MPL" << "Frame1" << QRect(288, 40, 81, 25) << true << "";
        QTest::newRow("HPL") << "HPL" << "Frame1" << QRect(288, 16, 81, 25) << true << "";
        QTest::newRow("BGPic") << "BGPic" << "Frame1" << QRect(16, 16, 352, 224) << true << "";
        QTest::newRow("Command7") << "Command7" << "MagicFrm" << QRect(184, 176, 25, 25) << true << "X";
        QTest::newRow("CASTbut") << "CASTbut" << "MagicFrm" << QRect(8, 176, 153, 25) << true << "CAST SPELL";
        QTest::newRow("UseIte") << "UseIte" << "InvFram" << QRect(8, 192, 161, 25) << true << "Use Item";
        QTest::newRow("ClosInv") << "ClosInv" << "InvFram" << QRect(200, 192, 25, 25) << true << "X";
        QTest::newRow("UseL") << "UseL" << "InvFram" << QRect(8, 16, 241, 17) << true << "Your Inventory:";
        const int itemWidths[9] = {153, 137, 177, 161, 153, 241, 241, 241, 241};
        // Rows are 16 pixels apart and 17 high, so neighbours overlap by one pixel. Item9 starts
        // at 40 + 16 * 8 = 168 and ends at 184, just above the buttons at 192. Object names count
        // from 1, while ItemTable counts from 0.
        for (int i = 0; i < 9; ++i) {
            const QString name = QString("Item%1").arg(i + 1);
            QTest::newRow(qPrintable(name)) << name << "InvFram" << QRect(8, 40 + 16 * i, itemWidths[i], 17) << false
                                            << QString(ItemTable[i].caption);
        }
        // The counts stand beside the first five items. The widest of these, 177 pixels from x 8,
        // ends at 184 and leaves room for a count at 208; the last four items are 241 wide and
        // reach across that column.
        for (int i = 0; i < 5; ++i) {
            const QString name = QString("NumIt%1").arg(i);
            QTest::newRow(qPrintable(name)) << name << "InvFram" << QRect(208, 40 + 16 * i, 41, 17) << true << "";
        }
        QTest::newRow("CastL") << "CastL" << "MagicFrm" << QRect(8, 16, 153, 17) << true
                               << "Preparing to cast.....";
        // Spell names count from 0, unlike the item names. The seventh row starts at 40 + 16 * 6 =
        // 136 and ends at 152, clear of CASTbut at 176.
        for (int i = 0; i < 7; ++i) {
            const QString name = QString("SpellTC%1").arg(i);
            QTest::newRow(qPrintable(name)) << name << "MagicFrm" << QRect(8, 40 + 16 * i, 241, 17) << false
                                            << QString(SpellTable[i].caption);
        }
    }

    // The design state, before the load handler runs.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        // Built but not shown and not opened through StartBattle, so no enemy, hero or area has
        // been applied yet.
        Form2 design;
        auto* w = design.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(), place);
        // isHidden is the right question here: the form itself is not on the screen, so isVisible
        // would be false for every control.
        QCOMPARE(!w->isHidden(), shown);
        // Text is compared for buttons and labels; for other kinds of control the caption column
        // is not looked at.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), caption);
    }

    void labelLooks() {
        Form2 design;
        QVERIFY(design.InfoBar->font().bold());
        QCOMPARE(design.InfoBar->font().pointSizeF(), 9.75);
        QCOMPARE(design.InfoBar->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (QLabel* l : {design.HPL, design.MPL}) {
            QVERIFY(l->font().bold());
            QCOMPARE(l->font().pointSizeF(), 13.5);
            QVERIFY(l->alignment().testFlag(Qt::AlignRight));
            // Without a filled background the backdrop shows through behind the points.
            QVERIFY(!l->autoFillBackground());
        }
        // "MS Sans Serif" wherever the system has it.
        QList<QWidget*> texts{design.InfoBar, design.HPL, design.MPL, design.InvFram->UseL, design.MagicFrm->CastL};
        for (QLabel* n : design.InvFram->NumIt) texts << n;
        for (QRadioButton* o : design.InvFram->Item) texts << o;
        for (QRadioButton* o : design.MagicFrm->SpellTC) texts << o;
        for (QWidget* w : texts) {
            // families() gives the family that was asked for, not the one the system found for it,
            // so this holds on a machine without that font too.
            QVERIFY2(w->font().families().value(0) == "MS Sans Serif", qPrintable(w->objectName()));
            QVERIFY2(w->font().bold(), qPrintable(w->objectName()));
            if (w != design.HPL && w != design.MPL) QCOMPARE(w->font().pointSizeF(), 9.75);
            // The colour is read through the widget's own foreground role, the one it paints with,
            // so a colour set on some other role would not pass.
            QCOMPARE(w->palette().color(w->foregroundRole()),
                     w == design.HPL ? QColor(255, 0, 0) : w == design.MPL ? QColor(0, 255, 0) : QColor(Qt::white));
        }
        QCOMPARE(design.HPL->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(design.MPL->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(design.Frame1->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(design.Frame2->palette().color(QPalette::Window), QColor(Qt::black));
        // The options of both lists: white on black, like the rest of the screen.
        QList<QRadioButton*> options(design.InvFram->Item.begin(), design.InvFram->Item.end());
        options.append(QList<QRadioButton*>(design.MagicFrm->SpellTC.begin(), design.MagicFrm->SpellTC.end()));
        for (QRadioButton* o : options) {
            QCOMPARE(o->palette().color(o->backgroundRole()), QColor(Qt::black));
            QCOMPARE(o->palette().color(o->foregroundRole()), QColor(Qt::white));
            QVERIFY(o->font().bold());
        }
    }

    // What lies in front where controls overlap: the widget a click at that point reaches.
    void stacking() {
        giveHero();
        Form2& battle = startBattleAgainst(1);
        // By the design places this is (336, 52) in Frame2. It lies inside the three OK buttons
        // and also inside Command4, which covers x 272 to 352, so four widgets compete for the
        // point.
        const QPoint spot = battle.Command5->geometry().center();
        // All three are shown together, then hidden from the front backwards, so each check
        // uncovers the next layer. Hiding them in another order would leave part of the stacking
        // untested.
        battle.WinBut->show();
        battle.Command5->show();
        battle.Command6->show();
        QCOMPARE(battle.Frame2->childAt(spot), battle.Command6);
        battle.Command6->hide();
        QCOMPARE(battle.Frame2->childAt(spot), battle.Command5);
        battle.Command5->hide();
        QCOMPARE(battle.Frame2->childAt(spot), battle.WinBut);
        battle.WinBut->hide();
        QCOMPARE(battle.Frame2->childAt(spot), battle.Command4);  // Run lies beneath the spot's left part

        // The frames over the battle view: the item list in front of the spell list.
        const QPoint hero = battle.ChapAP->mapTo(&battle, battle.ChapAP->rect().center());
        QCOMPARE(battle.childAt(hero), battle.ChapAP);
        battle.MagicFrm->show();
        battle.InvFram->show();
        // The point may fall on a child of the frame or on its bare surface, so either answer
        // proves that the frame is in front.
        QVERIFY(battle.InvFram->isAncestorOf(battle.childAt(hero)) || battle.childAt(hero) == battle.InvFram);
        battle.InvFram->hide();
        QVERIFY(battle.MagicFrm->isAncestorOf(battle.childAt(hero)) || battle.childAt(hero) == battle.MagicFrm);
        // An open frame leaves the points and the command buttons uncovered.
        battle.InvFram->show();
        // The open lists are 257 wide and at most 225 high. HPL and MPL start at x 288, to the
        // right of them, and the command buttons start at 200 + 40 = 240, below them. A wider or
        // taller list would cover controls the player still needs.
        for (QWidget* w : {static_cast<QWidget*>(battle.HPL), static_cast<QWidget*>(battle.MPL),
                           static_cast<QWidget*>(battle.Command1), static_cast<QWidget*>(battle.Command4)})
            QCOMPARE(battle.childAt(w->mapTo(&battle, w->rect().center())), w);

        // Inside the view: the pictures, labels and command bar over the backdrop.
        battle.InvFram->hide();
        battle.MagicFrm->hide();
        QCOMPARE(battle.Frame1->childAt(battle.EnAtP->geometry().center()), battle.EnAtP);
        QCOMPARE(battle.Frame1->childAt(battle.HPL->geometry().center()), battle.HPL);
        // (10, 204) is bare margin of Frame2, two pixels inside its left edge and above InfoBar.
        // (20, 20) is a stretch of the backdrop with no other control over it.
        QCOMPARE(battle.Frame1->childAt(QPoint(10, 204)), battle.Frame2);
        QCOMPARE(battle.Frame1->childAt(QPoint(20, 20)), battle.BGPic);
    }

    void designPictures() {
        Form2 design;
        QVERIFY(design.Enbox1->pixmap().isNull());
        QVERIFY(design.Enbox2->pixmap().isNull());
        // The open-land backdrop is the default. Areas that name no backdrop of their own keep it,
        // as the rows for areas 0, 1 and 6 in backdropAndMusic_data show.
        QCOMPARE(shown(design.BGPic), battlePicture("OvrWrd"));
        QVERIFY(design.TimerE->interval() == 100 && !design.TimerE->isActive());
        QVERIFY(design.TimerC->interval() == 100 && !design.TimerC->isActive());
    }

    // Every picture the battle names sits in a hidden holder of the screen.
    void pictureHolders() {
        Form2 design;
        QStringList names{"OvrWrd", "DunWrd", "UnDwrd", "BossWrd"};
        // Names are taken from the tables themselves, so a class or enemy row added later is
        // checked without a change here.
        for (const ClassRow& row : ClassTable) names << row.battleIdle << row.battleAttack;
        for (const EnemyRow& row : EnemyTable) names << row.idle << row.attack;
        for (const QString& name : names) {
            QLabel* holder = design.holder(name);
            QVERIFY2(holder, qPrintable(name));
            QVERIFY(holder->isHidden());
            QCOMPARE(shown(holder), battlePicture(name.toLatin1().constData()));
        }
        // An unknown name yields null and not some default picture, so a caller can tell a
        // misspelt name from a real one.
        QVERIFY(!design.holder("Nothing"));
    }

    void picturesAreDrawn() {
        // The pictures are compiled in as Qt resources. Without them there are no sizes to
        // measure, so the test is skipped rather than failed.
        if (QDir(":/battle").isEmpty()) QSKIP("no battle picture is in this build yet");
        Form2 design;
        for (const char* name : {"OvrWrd", "DunWrd", "UnDwrd", "BossWrd"})
            QCOMPARE(design.holder(name)->pixmap().size(), QSize(352, 224));
        QStringList figures;
        for (const ClassRow& row : ClassTable) figures << row.battleIdle << row.battleAttack;
        for (const EnemyRow& row : EnemyTable) figures << row.idle << row.attack;
        for (const QString& name : figures)
            QVERIFY2(design.holder(name)->pixmap().size() == QSize(32, 32), qPrintable(name));
    }

    // The opening line is a text of its own and cannot be built from the name: enemy 3 is stored
    // as "Theif" but announced as "Thief", enemy 8 is "a strange mist..." and enemy 13 has no
    // article. Picture names are matched as spelt in the row, for instance "Wdem1" beside "WDem2".
    void enemyRows_data() {
        QTest::addColumn<int>("enemy");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("hp");
        QTest::addColumn<QString>("idle");
        QTest::addColumn<QString>("attack");
        QTest::newRow("1") << 1 << "Wasp" << "You are fighting a Wasp." << 30 << "Wasp1" << "Wasp2";
        QTest::newRow("2") << 2 << "Worm" << "You are fighting a Worm." << 70 << "Worm1" << "Worm2";
        QTest::newRow("3") << 3 << "Theif" << "You are fighting a Thief." << 100 << "TheifE1" << "TheifE2";
        QTest::newRow("4") << 4 << "Crow" << "You are fighting a Crow." << 140 << "Crow1" << "Crow2";
        QTest::newRow("5") << 5 << "Siren" << "You are fighting a Siren." << 180 << "Sire1" << "Sire2";
        QTest::newRow("6") << 6 << "Water Demon" << "You are fighting a Water Demon." << 170 << "Wdem1" << "WDem2";
        QTest::newRow("7") << 7 << "Imp" << "You are fighting a Imp." << 180 << "Imp1" << "Imp2";
        QTest::newRow("8") << 8 << "Mist" << "You are fighting a strange mist..." << 120 << "Mist1" << "Mist2";
        QTest::newRow("9") << 9 << "Undead Farmer" << "You are fighting a Undead Farmer." << 160 << "Farm1" << "Farm2";
        QTest::newRow("10") << 10 << "Undead Prist" << "You are fighting a Undead Prist." << 170 << "UPrist1"
                            << "Uprist2";
        QTest::newRow("11") << 11 << "Undead Butcher" << "You are fighting a Undead Butcher." << 230 << "Butc1"
                            << "Butc2";
        QTest::newRow("12") << 12 << "Undead Blacksmith" << "You are fighting a Undead Blacksmith." << 280
                            << "Black1" << "Black2";
        QTest::newRow("13") << 13 << "Black Hawk" << "You are fighting Black Hawk." << 290 << "BBH1" << "BBH2";
        QTest::newRow("14") << 14 << "Undead Lord" << "You are fighting the Undead Lord." << 370 << "BUL1" << "BUL2";
        QTest::newRow("15") << 15 << "Hel's Fist" << "You are fighting Hel's Fist." << 400 << "BHF1" << "BHF2";
        QTest::newRow("16") << 16 << "Shadow Of Hel" << "You are fighting Shadow Of Hel." << 500 << "BSH1" << "BSH2";
    }

    void enemyRows() {
        QFETCH(int, enemy);
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QFETCH(int, hp);
        QFETCH(QString, idle);
        QFETCH(QString, attack);
        giveHero();
        Form2& battle = startBattleAgainst(enemy);
        QCOMPARE(GameState.EnemyName, name);
        QCOMPARE(int(GameState.EnemyHP), hp);
        QCOMPARE(battle.InfoBar->text(), opening);
        // Enbox1 keeps the idle picture and Enbox2 the attack picture, while EnAtP is the one in
        // the battle view and starts out idle.
        QCOMPARE(shown(battle.Enbox1), battlePicture(idle.toLatin1().constData()));
        QCOMPARE(shown(battle.Enbox2), battlePicture(attack.toLatin1().constData()));
        QCOMPARE(shown(battle.EnAtP), battlePicture(idle.toLatin1().constData()));
        // Opening a battle draws no random number. The other tests rely on this: a value they
        // queue after the opening goes to the first action, not to the set-up.
        QCOMPARE(randomDrawCount(), 0);
    }

    // Valid numbers run from 1 to 16, so the rows take the neighbour on either side and a negative
    // value.
    void unknownEnemy_data() {
        QTest::addColumn<int>("enemy");
        QTest::newRow("0") << 0;
        QTest::newRow("17") << 17;
        QTest::newRow("negative") << -3;
    }

    void unknownEnemy() {
        QFETCH(int, enemy);
        giveHero();
        // Marker values that an opening without a matching row must leave alone. With both still
        // in place, and the design text and empty pictures on the screen, it is certain that no
        // enemy row was applied.
        GameState.EnemyName = "Crow";
        GameState.EnemyHP = 12;
        Form2& battle = startBattleAgainst(enemy);
        QCOMPARE(GameState.EnemyName, QString("Crow"));
        QCOMPARE(int(GameState.EnemyHP), 12);
        QCOMPARE(battle.InfoBar->text(), QString("You are attacked by a Wasp!"));
        QVERIFY(battle.Enbox1->pixmap().isNull());
        QVERIFY(battle.Enbox2->pixmap().isNull());
        QVERIFY(battle.EnAtP->pixmap().isNull());
    }

    void heroPicture_data() {
        QTest::addColumn<int>("heroClass");
        QTest::addColumn<QString>("idle");
        QTest::newRow("Magessa") << 1 << "MageA1";
        QTest::newRow("Prist") << 2 << "Prist1";
        QTest::newRow("Slayer") << 3 << "Slay1";
        QTest::newRow("Thief") << 4 << "Theif1";
        // Class 0 and a class outside the table both fall back to the Slayer's picture, so the
        // hero's place is not left empty.
        QTest::newRow("none yet") << 0 << "Slay1";
        QTest::newRow("unknown") << 9 << "Slay1";
    }

    void heroPicture() {
        QFETCH(int, heroClass);
        QFETCH(QString, idle);
        Hero hero;
        hero.heroClass = heroClass;
        giveHero(hero);
        Form2& battle = startBattleAgainst(2);
        QCOMPARE(shown(battle.ChapAP), battlePicture(idle.toLatin1().constData()));
    }

    void pointLabels_data() {
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("mp");
        QTest::addColumn<int>("maxMp");
        QTest::addColumn<QString>("hpl");
        QTest::addColumn<QString>("mpl");
        QTest::newRow("full") << 60 << 60 << 80 << 80 << "60/60" << "80/80";
        // Points above the maximum are shown as they are and not cut down: 90 of 50 reads "90/50".
        QTest::newRow("above the maximum") << 90 << 50 << 5 << 20 << "90/50" << "5/20";
        QTest::newRow("no magic") << 100 << 100 << 0 << 0 << "100/100" << "0/0";
    }

    void pointLabels() {
        QFETCH(int, hp);
        QFETCH(int, maxHp);
        QFETCH(int, mp);
        QFETCH(int, maxMp);
        QFETCH(QString, hpl);
        QFETCH(QString, mpl);
        // Fields not named here keep the defaults of Hero, such as class 3 and weapon 3.
        giveHero({.hp = hp, .maxHp = maxHp, .mp = mp, .maxMp = maxMp});
        Form2& battle = startBattleAgainst(1);
        QCOMPARE(battle.HPL->text(), hpl);
        QCOMPARE(battle.MPL->text(), mpl);
    }

    // The points are drawn whole on one line, right-aligned: a text wider than the label (the
    // prefixed labels after an item, four-digit points) keeps its left end on the screen.
    void pointsAreDrawnWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "60/60";
        QTest::newRow("negative") << "-7/100";
        QTest::newRow("after a Potion") << "HP: 70/100";
        QTest::newRow("after a Mega Potion") << "hP: 110/200";
        QTest::newRow("after a Large Relic") << "MP: 100/150";
        QTest::newRow("four digits") << "9000/9000";
        QTest::newRow("four digits, prefixed") << "HP: 9000/9000";
    }

    void pointsAreDrawnWhole() {
        QFETCH(QString, text);
        giveHero();
        Form2& battle = startBattleAgainst(1);
        for (QLabel* l : {battle.HPL, battle.MPL}) {
            // The text is set directly, so the drawing is tested without playing the turns that
            // would produce it.
            l->setText(text);
            const QRect ink = inkBounds(l);
            QVERIFY2(!ink.isEmpty(), qPrintable(l->objectName()));
            // Ink in column 0 is taken as a sign that the text runs past the left edge, so at
            // least one clear column is required.
            QVERIFY2(ink.left() > 0, qPrintable(l->objectName() + " loses its left end"));
            // At the design width of 81 the last ink column has to be 77 or later. The few pixels
            // of slack allow for the space a font leaves after its last digit.
            QVERIFY2(ink.right() >= l->width() - 4, qPrintable(l->objectName() + " is not right-aligned"));
            QVERIFY(ink.bottom() < l->height());
        }
    }

    // Music is listed in the order it is started. A boss replaces the area's backdrop but not its
    // track: in area 4 "dunbattle.mid" starts first and "boss.mid" follows. Areas 0 and 1 have no
    // battle track, so there a boss starts just his own.
    void backdropAndMusic_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("enemy");
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<QStringList>("music");
        QTest::newRow("open land 2") << 2 << 1 << "OvrWrd" << QStringList{"battle.mid"};
        QTest::newRow("open land 3") << 3 << 6 << "OvrWrd" << QStringList{"battle.mid"};
        QTest::newRow("dungeon") << 4 << 8 << "DunWrd" << QStringList{"dunbattle.mid"};
        QTest::newRow("undead city") << 5 << 12 << "UnDwrd" << QStringList{"city battle.mid"};
        QTest::newRow("no encounters 0") << 0 << 1 << "OvrWrd" << QStringList{};
        QTest::newRow("no encounters 1") << 1 << 4 << "OvrWrd" << QStringList{};
        QTest::newRow("unknown area") << 6 << 4 << "OvrWrd" << QStringList{};
        QTest::newRow("boss in open land") << 2 << 13 << "BossWrd" << QStringList{"battle.mid", "boss.mid"};
        QTest::newRow("boss in dungeon") << 4 << 14 << "BossWrd" << QStringList{"dunbattle.mid", "boss.mid"};
        QTest::newRow("boss in city") << 5 << 15 << "BossWrd" << QStringList{"city battle.mid", "boss.mid"};
        QTest::newRow("boss on a quiet map 0") << 0 << 16 << "BossWrd" << QStringList{"boss.mid"};
        QTest::newRow("boss on a quiet map 1") << 1 << 13 << "BossWrd" << QStringList{"boss.mid"};
    }

    void backdropAndMusic() {
        QFETCH(int, area);
        QFETCH(int, enemy);
        QFETCH(QString, backdrop);
        QFETCH(QStringList, music);
        giveHero();
        // A known track to begin with, so that an area without battle music can be seen to leave
        // CurMusic untouched.
        GameState.CurMusic = "town.mid";
        Form2& battle = startBattleAgainst(enemy, area);
        QCOMPARE(shown(battle.BGPic), battlePicture(backdrop.toLatin1().constData()));
        QCOMPARE(testing::musicNames(), music);
        QCOMPARE(GameState.CurMusic, music.isEmpty() ? QString("town.mid") : music.last());
    }

    void sameMusicIsNotRestarted() {
        giveHero();
        // Area 2 asks for "battle.mid". The names are compared without regard to case, so the
        // track counts as already playing and is not started again.
        GameState.CurMusic = "BATTLE.MID";
        startBattleAgainst(3, 2);
        QVERIFY(testing::musicNames().isEmpty());
    }

    // StartBattle while a battle is open (a step no longer does this): the screen stays as it is.
    void secondStartKeepsTheFirstEnemy() {
        Hero hero;
        hero.hp = 500;
        hero.maxHp = 500;
        giveHero(hero);
        Form2& first = startBattleAgainst(1, 2);
        // A marker in the text shows whether the second call writes a new opening line.
        first.InfoBar->setText("marked");
        Form2& second = startBattleAgainst(5, 4);
        QCOMPARE(&second, &first);
        QCOMPARE(GameState.EnemyName, QString("Wasp"));
        QCOMPARE(int(GameState.EnemyHP), 30);
        QCOMPARE(second.InfoBar->text(), QString("marked"));
        // The area is still applied by the second call, backdrop and music alike, whereas the
        // enemy's name, points and opening line stay those of the first.
        QCOMPARE(shown(second.BGPic), battlePicture("DunWrd"));
        QCOMPARE(testing::musicNames(), (QStringList{"battle.mid", "dunbattle.mid"}));
        // The blows are rolled for the later EnemyID (a Siren hits up to 30, a Wasp 10).
        second.EnemyPending();
        queueRandom({kRndTop});
        QVERIFY(clickOk(second));
        QCOMPARE(int(GameState.HP), 470);
        QCOMPARE(second.InfoBar->text(), QString("Wasp attacks and does 30 damage."));
    }

    void startBattleTakesTheKeyboard() {
        giveHero();
        Form2& battle = startBattleAgainst(1);
        testing::settle();  // activation arrives as an event
        QVERIFY(battle.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), &battle);  // an arrow held from the map moves nothing
    }

    // The battle screen has the keyboard again after a message box of its own steps, and a
    // button that had it keeps it.
    void keyboardAfterAMessageBox_data() {
        // The second column names the widget that must hold the keyboard afterwards: the form
        // itself when the box came up during the opening, or the button that was last given the
        // focus.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the battle's music is missing") << "music" << "Form2";
        QTest::newRow("a boss's music is missing") << "boss music" << "Form2";
        QTest::newRow("incapable of magic, Magic clicked") << "magic" << "Command2";
        QTest::newRow("incapable of magic, after a turn") << "magic after a turn" << "Command1";
    }

    void keyboardAfterAMessageBox() {
        QFETCH(QString, box);
        QFETCH(QString, focus);
        ModalDialogs modal;
        // Installed before the battle opens, because the missing-music boxes come up inside
        // StartBattle.
        setDialogs(&modal);
        if (box == "music") testing::setMusicRefusal([](const QString& f) { return f == "battle.mid"; });
        // Against enemy 13 in area 2 both "battle.mid" and "boss.mid" are started. Refusing just
        // the second leads to exactly one box, which the size check below counts on.
        if (box == "boss music") testing::setMusicRefusal([](const QString& f) { return f == "boss.mid"; });
        giveHero();
        Form2& battle = startBattleAgainst(box == "boss music" ? 13 : 1);
        testing::settle();
        if (box == "magic") {
            QVERIFY(battle.isActiveWindow());
            // A mouse click gives Command2 the focus before its handler opens the box, which is
            // why this row expects Command2 and the next one Command1.
            click(battle.Command2);
            testing::settle();
        }
        if (box == "magic after a turn") {
            battle.EnemyPending();
            battle.HeroTurn();  // Attack has the keyboard
            battle.Command2->click();  // as Alt+M does, without moving the focus
            testing::settle();
        }
        // modal is a local object and a failed check returns at once, so the shared dialogs have
        // to be back before the first check. Otherwise later tests would be left with a pointer to
        // a destroyed object.
        setDialogs(&testing::fakeDialogs());
        QCOMPARE(modal.asked.size(), 1);
        QVERIFY(battle.isActiveWindow());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void timers() {
        giveHero();
        Form2& battle = startBattleAgainst(4);
        QVERIFY(!battle.TimerC->isActive());
        QVERIFY(!battle.TimerE->isActive());

        // The lowest draw keeps the blow small, so the Crow with its 140 points survives and can
        // strike back further down.
        queueRandom({0.0f});
        click(battle.Command1);
        // Checked straight after the click, before the event loop can deliver a tick that would
        // put the idle picture back.
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay2"));
        QVERIFY(battle.TimerC->isActive());
        QVERIFY(!battle.TimerE->isActive());
        // Fires the signal by hand, so the test does not wait for the 100 milliseconds or depend
        // on the speed of the machine.
        QMetaObject::invokeMethod(battle.TimerC, "timeout");
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay1"));
        QVERIFY(battle.TimerC->isActive());  // nothing switches a timer off
        QCOMPARE(battle.TimerC->interval(), 100);

        queueRandom({0.0f});
        // The OK click hands the turn to the enemy, whose blow puts up its attack picture and
        // starts TimerE; until then that timer was idle.
        QVERIFY(clickOk(battle));
        QCOMPARE(shown(battle.EnAtP), battlePicture("Crow2"));
        QVERIFY(battle.TimerE->isActive());
        QMetaObject::invokeMethod(battle.TimerE, "timeout");
        QCOMPARE(shown(battle.EnAtP), battlePicture("Crow1"));
        QVERIFY(battle.TimerE->isActive());
        QCOMPARE(battle.TimerE->interval(), 100);

        // A tick with no attack picture up sets the same idle picture again.
        battle.HeroIdleTimer();
        battle.EnemyIdleTimer();
        QCOMPARE(shown(battle.ChapAP), battlePicture("Slay1"));
        QCOMPARE(shown(battle.EnAtP), battlePicture("Crow1"));
    }

    // Each battle starts from the design state, whatever the last one left on its screen.
    void nextBattleStartsAfresh() {
        Hero hero;
        hero.hp = 50;
        // Without a magic level Command2 would bring up a message box instead of the spell list,
        // and there would be no spell to leave selected.
        hero.magicLevel = 1;
        hero.mp = 50;
        hero.maxMp = 50;
        giveHero(hero);
        // Two Potions, so that one is left after the first is used. The hero still owns an item
        // when the next battle opens, yet its option must stay hidden there.
        GameState.Potions = 2;
        Form2& first = startBattleAgainst(1);
        click(first.Command2);
        // The spell is selected but not cast, so a checked option is left behind for the next
        // battle to be free of.
        first.MagicFrm->SpellTC[0]->click();
        click(first.Command3);
        first.InvFram->Item[0]->click();
        click(first.InvFram->UseIte);
        // Using the Potion ended the hero's turn, so this OK is the Wasp's blow, and the lowest
        // draw makes it 1 point.
        queueRandom({0.0f});
        QVERIFY(clickOk(first));
        // The highest draw lets the escape succeed. openBattle then runs the deferred deletes, so
        // the old form is gone before the next battle is opened.
        queueRandom({kRndTop});
        click(first.Command4);
        QVERIFY(!openBattle());

        Form2& next = startBattleAgainst(2);
        QCOMPARE(commandBar(), QString("Command1 Command2 Command3 Command4"));
        QVERIFY(next.InvFram->isHidden());
        QVERIFY(next.MagicFrm->isHidden());
        // Hidden and unchecked are tested separately, since a hidden option can still be checked
        // and would then be the one used or cast.
        for (QRadioButton* o : next.InvFram->Item) QVERIFY(o->isHidden() && !o->isChecked());
        for (QRadioButton* o : next.MagicFrm->SpellTC) QVERIFY(o->isHidden() && !o->isChecked());
        for (QLabel* n : next.InvFram->NumIt) QVERIFY(n->text().isEmpty());
        QCOMPARE(next.InvFram->UseL->text(), QString("Your Inventory:"));
        QCOMPARE(next.MagicFrm->CastL->text(), QString("Preparing to cast....."));
        QVERIFY(!next.TimerC->isActive());
        QVERIFY(!next.TimerE->isActive());
        // The Potion gives 30: 50 + 30 - 1 = 79. The points carry over through GameState, but the
        // "HP: " prefix that an item leaves on the label does not.
        QCOMPARE(next.HPL->text(), QString("79/100"));  // a Potion, then a Wasp's blow of 1
    }
};

// The class is defined in this source file, so main reaches it through this function, which hands
// ownership to the caller as a plain QObject.
std::unique_ptr<QObject> makeBattleScreenTests() { return std::make_unique<TestBattleScreen>(); }

#include "test_battle_screen.moc"
