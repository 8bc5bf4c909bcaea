// The world screen: its load, its look, and the keys that reach HandleWorldKey.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "field/status_menu.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world/world.h"
#include "world/world_keys.h"
#include "world_test_support.h"

namespace {

// Gives every item counter the same value, so that a later reset, or the lack of one, shows in
// each of them. The nine counters are the ones that counts() reads back.
void setAllCounts(int n) {
    for (Int16* c : {&GameState.Potions, &GameState.MegaPotions, &GameState.HolyRelics, &GameState.LargeRelics,
                     &GameState.DershanBooks, &GameState.JusticeHands, &GameState.TerraRoots, &GameState.Keys,
                     &GameState.Resurects})
        *c = n;
}

// The order is fixed, and the expected lists rely on it: TerraRoots is the seventh value, index 6.
QList<int> counts() {
    return {GameState.Potions, GameState.MegaPotions, GameState.HolyRelics, GameState.LargeRelics,
            GameState.DershanBooks, GameState.JusticeHands, GameState.TerraRoots, GameState.Keys, GameState.Resurects};
}

// Compared letter for letter with what the file dialog was asked for, so a changed blank in the
// filter fails keyB.
const QString kMapFilter = QStringLiteral("Map Files(*.WMP)| *.WMP");

}  // namespace

// Drives the world screen through its public state: a test sets GameState, gets the screen from
// wt::world(), then reads state, canvas and asked dialogs. The first wt::world() of a test creates
// and loads the screen, so values set before it are input to the start of the game, while values
// set after it place the hero for a step. Slots ending in _data feed rows to the slot of the same
// name.
class TestWorldScreen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row. It also
    // brings the working directory back to the fixtures after a test that moved it to a temporary
    // folder.
    void init() { wt::cleanWorld(); }

    // StoryStep 1 is the start of a new story: the facing and the item counts are reset when the
    // screen is made. Each value set beforehand differs from the expected one, so a reset that is
    // skipped cannot pass unnoticed.
    void newGame() {
        MMenu& title = screens::get<MMenu>();
        title.Frame2->show();
        GameState.StoryStep = 1;
        GameState.HeroClass = 1;
        GameState.Facing = 3;
        GameState.HeroX = 9;
        GameState.HeroY = 9;
        setAllCounts(5);
        // Differs from the 5 of the other counters, because TerraRoots is the one count that the
        // reset leaves alone: it must still be 7 afterwards.
        GameState.TerraRoots = 7;
        // Everything above must be set before this call, since creating the screen runs the load,
        // the resets and the first painting.
        Form1& w = wt::world();
        QVERIFY(title.Frame2->isHidden());
        QVERIFY(!title.ConBut->isHidden());
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(3, 3));
        QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
        QCOMPARE(GameState.MapMusic, QString("start.mid"));
        QVERIFY(testing::musicNames().contains("start.mid"));
        QCOMPARE(int(GameState.Facing), 1);
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0, 0, 0, 7, 0, 0}));
        // Painted with the final facing: the hero's back on grass, and the map's tiles.
        COMPARE_PIXELS(wt::cellImage(3, 3), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Magessa3")));
        COMPARE_PIXELS(wt::cellImage(5, 5), wt::tile("Wall"));
        COMPARE_PIXELS(wt::cellImage(7, 7), wt::tile("OldMan"));
        QVERIFY(w.isHidden());  // whoever created it shows it
    }

    // With StoryStep 2 the same start map is loaded and the hero is still put on (3, 3), but the
    // facing and all nine counts stay as they were.
    void gameGoingOn() {
        GameState.StoryStep = 2;
        GameState.Facing = 3;
        setAllCounts(5);
        GameState.HeroX = 9;
        wt::world();
        QCOMPARE(int(GameState.Facing), 3);
        QCOMPARE(counts(), (QList<int>{5, 5, 5, 5, 5, 5, 5, 5, 5}));
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(3, 3));
        QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
        // The picture number is not the facing number: facing 3 (down) shows picture 0, facing 1
        // (up) picture 3 and facing 2 (right) picture 2.
        COMPARE_PIXELS(wt::cellImage(3, 3), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Slayer0")));
        // Asks with exists, because fetching the title with get, as newGame does, would itself
        // bring it into being.
        QVERIFY(!screens::exists<MMenu>());  // no title screen is made for it
    }

    // Without a readable start map the resets and the painting still follow.
    void noStartMap() {
        QTemporaryDir empty;
        // The start map is looked up relative to the working directory, so an empty folder is
        // enough to make its load fail.
        QDir::setCurrent(empty.path());
        GameState.StoryStep = 1;
        GameState.Keys = 4;
        Form1& w = wt::world();
        QCOMPARE(GameState.MapPath, QString());  // a load that fails changes nothing
        QCOMPARE(int(GameState.Keys), 0);
        QCOMPARE(int(GameState.Facing), 1);
        COMPARE_PIXELS(wt::cellImage(10, 10), wt::tile("Bgpic"));  // every code 0: grass
        COMPARE_PIXELS(wt::cellImage(3, 3), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Slayer3")));
        // The failed load is silent: the player is not asked for another file.
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
        // The mask drops the alpha byte, leaving red, green and blue to compare with black.
        QCOMPARE(w.canvas.pixel(10, 10) & 0xffffff, 0u);
    }

    // The first load runs while the screen is still being made: its spots are placed all the same.
    void startMapSpots() {
        QTemporaryDir dir;
        // The fixture is copied under the start map's name, so the ordinary first load picks it
        // up.
        QVERIFY(QFile::copy(testing::fixture("world") + "/spots_a2.wmp", dir.filePath("Map01.wmp")));
        QDir::setCurrent(dir.path());
        // 99 lies outside the 23 columns and 16 rows, so a slot that still holds it was not drawn.
        // Slot 6 is filled too, to show that only five slots are used here.
        for (int k = 1; k <= 6; ++k) GameState.EncX[k] = GameState.EncY[k] = 99;
        // Slot 1 is drawn again off the wall of column 1; the others land on grass at once.
        queueRandom({wt::rFor(1, 23), wt::rFor(4, 16), wt::rFor(9, 23), wt::rFor(16, 16)});
        // Slot 2 gets (12, 2), slot 3 (13, 3), slot 4 (14, 4) and slot 5 (15, 5).
        for (int k = 2; k <= 5; ++k) queueRandom({wt::rFor(10 + k, 23), wt::rFor(k, 16)});
        Form1& w = wt::world();
        // Four numbers for slot 1 and eight for the others are all used up. A leftover would mean
        // that a draw was skipped, for instance because the refused cell was accepted.
        QCOMPARE(randomQueueLeft(), 0);
        QCOMPARE(QPoint(GameState.EncX[1], GameState.EncY[1]), QPoint(9, 16));
        for (int k = 2; k <= 5; ++k) QCOMPARE(QPoint(GameState.EncX[k], GameState.EncY[k]), QPoint(10 + k, k));
        QCOMPARE(int(GameState.EncX[6]), 99);
        QVERIFY(w.isHidden());
        COMPARE_PIXELS(wt::cellImage(1, 1), wt::tile("Wall"));
        COMPARE_PIXELS(wt::cellImage(2, 1), wt::tile("Water"));
    }

    // The first column is the class number, the second the start of the picture names, to which 0
    // to 3 is added. Numbers outside 1 to 4 fall back to the Slayer set.
    void spritesByClass_data() {
        QTest::addColumn<int>("heroClass");
        QTest::addColumn<QString>("set");
        QTest::newRow("Magessa") << 1 << "Magessa";
        QTest::newRow("Prist") << 2 << "Prist";
        QTest::newRow("Slayer") << 3 << "Slayer";
        // The row's label is free text, but the set must match the picture files letter for
        // letter: Theif0 to Theif3.
        QTest::newRow("Thief") << 4 << "Theif";
        QTest::newRow("no hero yet") << 0 << "Slayer";
        QTest::newRow("5") << 5 << "Slayer";
        QTest::newRow("-1") << -1 << "Slayer";
    }
    void spritesByClass() {
        QFETCH(int, heroClass);
        QFETCH(QString, set);
        // Has to come before wt::world(), as the pictures are checked right after the screen is
        // made, with no later refresh.
        GameState.HeroClass = heroClass;
        Form1& w = wt::world();
        // The order matters: a holder's place in this list is the number at the end of its
        // picture's name, so CharR, at index 2, is compared with picture 2.
        const QImage* holders[] = {&w.Char, &w.CharL, &w.CharR, &w.CharB};
        for (int i = 0; i < 4; ++i) {
            const QImage expected = wt::sprite(set + QString::number(i));
            // Two null images compare equal, so without this check a missing picture file could
            // let the comparison pass.
            QVERIFY(!expected.isNull());
            // QImage counts pictures of different formats as unequal even when they look the same,
            // so both are brought to one format first.
            QCOMPARE(holders[i]->convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void looksOfTheScreen() {
        Form1& w = wt::world();
        QCOMPARE(w.objectName(), QString("Form1"));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // Window types share bits in Qt, so testing for Qt::Tool with a plain "and" would also be
        // true for an ordinary window. The mask isolates the type for an exact comparison.
        QVERIFY((w.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);  // no task bar entry
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(w.canvas.width() >= 800 && w.canvas.height() >= 600);
        QCOMPARE(w.canvas.pixel(w.canvas.width() - 1, w.canvas.height() - 1) & 0xffffff, 0u);
        // The holder's name is the failure message, so the log tells which tile picture is
        // missing.
        for (const char* name : TileHolders) QVERIFY2(!w.tileHolder(name).isNull(), name);
    }

    // The order of the key table and the codes of Qt's keys.
    void keyTable_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("action");  // -1: nothing
        QTest::addColumn<int>("facing");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("Esc") << 27 << int(WorldAction::Status) << 0 << QPoint();
        QTest::newRow("left") << 37 << int(WorldAction::TurnAndStep) << 4 << QPoint(-1, 0);
        QTest::newRow("up") << 38 << int(WorldAction::TurnAndStep) << 1 << QPoint(0, -1);
        QTest::newRow("right") << 39 << int(WorldAction::TurnAndStep) << 2 << QPoint(1, 0);
        QTest::newRow("down") << 40 << int(WorldAction::TurnAndStep) << 3 << QPoint(0, 1);
        QTest::newRow("B") << 66 << int(WorldAction::LoadMapFile) << 0 << QPoint();
        QTest::newRow("Space") << 32 << int(WorldAction::Interact) << 0 << QPoint();
        QTest::newRow("Enter") << 13 << int(WorldAction::Status) << 0 << QPoint();
        QTest::newRow("A") << 65 << -1 << 0 << QPoint();
        QTest::newRow("C") << 67 << -1 << 0 << QPoint();
        QTest::newRow("1") << 49 << -1 << 0 << QPoint();
        QTest::newRow("F1") << 112 << -1 << 0 << QPoint();
        // 0 is what platformKeyCode returns for a key it does not know, so this row makes sure
        // that such a key finds no action.
        QTest::newRow("0") << 0 << -1 << 0 << QPoint();
    }
    void keyTable() {
        QFETCH(int, code);
        QFETCH(int, action);
        QFETCH(int, facing);
        QFETCH(QPoint, step);
        // A null pointer means that the key has no entry. It is turned into -1 so that one integer
        // column covers both outcomes.
        const WorldKey* key = findWorldKey(code);
        QCOMPARE(key ? int(key->action) : -1, action);
        // Rows without an entry stop here; their facing and step columns are only fillers.
        if (key) {
            QCOMPARE(int(key->facing), facing);
            QCOMPARE(QPoint(key->dx, key->dy), step);
        }
    }

    // First half of a key's way to the world: Qt's key becomes the code that findWorldKey looks
    // up. Both Enter keys give 13, and Qt::Key_A gives 0, although 65 is also a code without an
    // action.
    void qtKeys_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << 32;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("B") << int(Qt::Key_B) << 66;
        QTest::newRow("A") << int(Qt::Key_A) << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0;
    }
    void qtKeys() {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QCOMPARE(int(platformKeyCode(qtKey)), code);
    }

    // Pressed on the screen: modifiers change nothing, keys outside the table do nothing.
    void keysOnTheScreen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("facing");
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPoint(11, 10) << 2;
        QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(11, 10) << 2;
        QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPoint(11, 10) << 2;
        QTest::newRow("alt left") << int(Qt::Key_Left) << int(Qt::AltModifier) << QPoint(9, 10) << 4;
        QTest::newRow("keypad up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << QPoint(10, 9) << 1;
        // The facing is already 3 before the press, so in this row only the new position proves
        // that the key arrived.
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPoint(10, 11) << 3;
        QTest::newRow("A") << int(Qt::Key_A) << 0 << QPoint(10, 10) << 3;
        QTest::newRow("1") << int(Qt::Key_1) << 0 << QPoint(10, 10) << 3;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << QPoint(10, 10) << 3;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << QPoint(10, 10) << 3;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << QPoint(10, 10) << 3;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << QPoint(10, 10) << 3;
    }
    void keysOnTheScreen() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, to);
        QFETCH(int, facing);
        Form1& w = wt::world();
        LoadMap("walk.wmp");
        // Set after wt::world(), which puts the hero on (3, 3) and would overwrite an earlier
        // position.
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        GameState.Facing = 3;
        const QString mapBefore = GameState.MapPath;
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), to);
        QCOMPARE(int(GameState.Facing), facing);
        // An unchanged path shows that the key caused a step or nothing, and no change of map.
        QCOMPARE(GameState.MapPath, mapBefore);
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
    }

    // A held key repeats: every auto-repeated press steps again.
    void heldKeyRepeats() {
        Form1& w = wt::world();
        LoadMap("walk.wmp");
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        GameState.Facing = 2;
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&w, &first);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as an auto-repeat, which QTest::keyClick cannot
            // do; hence the hand-made events. There is no release between them, as with a key held
            // down.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(&w, &repeat);
        }
        // Start column 10, one step for the first press and three for the repeats.
        QCOMPARE(int(GameState.HeroX), 14);
    }

    // Key B: the map file dialog; a chosen file is loaded where the hero stands, and Keys is 0.
    void keyB_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("answer");  // empty: cancelled
        QTest::addColumn<QString>("mapAfter");
        QTest::addColumn<int>("keysAfter");
        QTest::newRow("cancelled") << 0 << "" << "walk.wmp" << 3;
        QTest::newRow("chosen") << 0 << "east.wmp" << "east.wmp" << 0;
        QTest::newRow("shift, chosen") << int(Qt::ShiftModifier) << "east.wmp" << "east.wmp" << 0;
        QTest::newRow("shift, cancelled") << int(Qt::ShiftModifier) << "" << "walk.wmp" << 3;
        // Keys drops to 0 as soon as a file is chosen, even if its load then fails and the old map
        // stays. Only cancelling keeps the 3 keys.
        QTest::newRow("a file that cannot be read") << 0 << "nothing here.wmp" << "walk.wmp" << 0;
        QTest::newRow("a map cut short") << 0 << "cut_tiles.wmp" << "walk.wmp" << 0;
    }
    void keyB() {
        QFETCH(int, modifiers);
        QFETCH(QString, answer);
        QFETCH(QString, mapAfter);
        QFETCH(int, keysAfter);
        Form1& w = wt::world();
        LoadMap("walk.wmp");
        GameState.HeroX = 4;  // the old man's cell on walk.wmp; grass on east.wmp
        GameState.HeroY = 5;
        GameState.Facing = 2;
        GameState.Keys = 3;
        // Kept to prove that a failed or cancelled load leaves every cell alone, not just the
        // path. This matters most for the map cut short, which fails partway through its data.
        const QList<int> grid = wt::gridSnapshot();
        // With no answer queued the fake dialog acts as cancelled, so the empty string is left out
        // instead of being queued as a file name.
        if (!answer.isEmpty()) testing::fakeDialogs().answers << answer;
        QTest::keyClick(&w, Qt::Key_B, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        QCOMPARE(testing::fakeDialogs().asked[0].kind, QString("open"));
        QCOMPARE(testing::fakeDialogs().asked[0].text, kMapFilter);
        QCOMPARE(GameState.MapPath, mapAfter);
        QCOMPARE(int(GameState.Keys), keysAfter);
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(4, 5));
        QCOMPARE(int(GameState.Facing), 2);
        if (mapAfter == "walk.wmp") QCOMPARE(wt::gridSnapshot(), grid);
        if (mapAfter == "east.wmp")
            COMPARE_PIXELS(wt::cellImage(4, 5), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Slayer2")));
    }

    // The world's keys reach the world from any control of the screen; a focused button is not
    // pressed by Space or Enter, and its access key still works.
    void keysFromAFocusedControl() {
        Form1& w = wt::world();
        LoadMap("walk.wmp");
        // A frame with a button, made after the screen, as the field menu's frames are.
        auto* frame = new QFrame(&w);
        frame->setGeometry(16, 0, 200, 100);
        auto* button = new QPushButton("&Zap", frame);
        button->setGeometry(10, 10, 80, 25);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
        w.showFullScreen();
        // Qt gives the keyboard focus only within an active window, so the setFocus below depends
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        GameState.Facing = 2;

        QTest::keyClick(button, Qt::Key_Right);
        QCOMPARE(int(GameState.HeroX), 11);
        // A focused QPushButton would normally take Space as a click. The count must stay 0,
        // because the world takes the key first.
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 0);
        QTest::keyClick(button, Qt::Key_Down);
        QCOMPARE(int(GameState.HeroY), 11);
        QTest::keyClick(button, Qt::Key_B);
        // The key opened the map dialog although the button had the focus. No answer is queued, so
        // it counts as cancelled and walk.wmp stays loaded.
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        // The "&Zap" label makes Alt+Z the button's shortcut. Z is not one of the world's keys and
        // has to pass through.
        QTest::keyClick(button, Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(clicks, 1);  // an access key clicks the button after its short press animation
        QCOMPARE(int(GameState.HeroX), 11);
        w.hide();
    }

    // A window of its own opened over the world (a file dialog, a message box: they take the
    // active world screen as their parent) keeps its keys: typing a name, Space or Enter on its
    // button and Esc serve that window, not the world.
    void keysOfAWindowOverTheWorld_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("right") << int(Qt::Key_Right);
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("B") << int(Qt::Key_B);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void keysOfAWindowOverTheWorld() {
        QFETCH(int, key);
        Form1& w = wt::world();
        LoadMap("walk.wmp");
        GameState.HeroX = 10;
        GameState.HeroY = 10;
        GameState.Facing = 3;
        w.showFullScreen();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A child of the world screen by ownership, yet a window of its own. Being a descendant of
        // the screen is therefore not enough reason for the world to take a key.
        auto* dialog = new QDialog(&w);
        auto* name = new QLineEdit(dialog);
        auto* ok = new QPushButton("OK", dialog);
        ok->move(0, 40);
        int clicks = 0;
        connect(ok, &QPushButton::clicked, this, [&] { ++clicks; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Both kinds of control are tried, since an edit field and a button use the same key
        // differently.
        for (QWidget* target : {static_cast<QWidget*>(name), static_cast<QWidget*>(ok)}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
        }
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(10, 10));
        QCOMPARE(int(GameState.Facing), 3);
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
        // Esc and Enter are the world's status keys, so an open menu here would mean that the
        // world had taken them from the dialog.
        QVERIFY(w.Menu->isHidden());
        // Typed once, into the edit field; the second press goes to the button, which has no use
        // for a letter.
        if (key == Qt::Key_B) QCOMPARE(name->text(), QString("b"));
        // One click, not two: in the edit field Space types a blank, and only on the button does
        // it press.
        if (key == Qt::Key_Space) QCOMPARE(clicks, 1);
        // The world screen owns the dialog, which would otherwise live on as long as the screen
        // does.
        delete dialog;
        w.hide();
    }

    // After the intro the hero stands on the first map facing up and walks with the arrows.
    void fromTheIntro() {
        MMenu& title = screens::get<MMenu>();
        GameState.StoryStep = 1;
        GameState.HeroClass = 2;
        ShowIntro();
        QTest::keyClick(&screens::get<StoryForm>(), Qt::Key_Return);
        // Must stand before wt::world(), which would create the screen itself and hide that the
        // intro had failed to do so.
        QVERIFY(screens::exists<Form1>());
        Form1& w = wt::world();
        // In newGame the fresh screen stays hidden; here the end of the intro created it and has
        // shown it as well.
        QVERIFY(w.isVisible());
        QVERIFY(!title.ConBut->isHidden());
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w);
        QCOMPARE(int(GameState.Facing), 1);
        COMPARE_PIXELS(wt::cellImage(3, 3), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Prist3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Right takes the hero from (3, 3) to (4, 3), then down to (4, 4), which also turns him to
        // picture 0.
        QCOMPARE(QPoint(GameState.HeroX, GameState.HeroY), QPoint(4, 4));
        COMPARE_PIXELS(wt::cellImage(4, 4), wt::withSprite(wt::tile("Bgpic"), wt::sprite("Prist0")));
        // The cell he left must be painted as bare grass again, without a trace of the sprite.
        COMPARE_PIXELS(wt::cellImage(3, 3), wt::tile("Bgpic"));
        w.hide();
    }

    // A map load gives the shown world screen the keyboard focus.
    void loadTakesTheFocus() {
        Form1& w = wt::world();
        auto* button = new QPushButton("x", &w);
        w.showFullScreen();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Takes the focus away from the screen first; otherwise the check after the load would
        // hold without the load doing anything.
        button->setFocus();
        LoadMap("walk.wmp");
        QCOMPARE(QApplication::focusWidget(), &w);
        w.hide();
    }
};

// Qt Test finds the private slots through the meta-object, so a caller can run the suite from a
// plain QObject pointer. The caller owns the suite.
std::unique_ptr<QObject> makeWorldScreenTests() { return std::make_unique<TestWorldScreen>(); }

#include "test_world_screen.moc"
