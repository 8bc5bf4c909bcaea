/*
 * Drives the game's shell the way a player would: the title menu, the class choice, the name
 * window, the intro and ending screens and the background music, checked through real widgets and
 * the global GameState. A cleaned world precedes each test row, and the screens registry then
 * hands out one shared object per window type, so helpers and tests reach the same windows. Most
 * tests walk the same path: title, BEGIN, a class hot spot, a name and OK, which leads to the
 * intro and on to the world. Music, message boxes and the program's end are observed through
 * recorders in the test support, so their lists and counters stand in for sound, dialogs and a
 * real exit.
 */
#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QTest>

#include "battle/battle.h"
#include "battle/form2.h"

#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/name_entry.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"

namespace {
// Showing the window is part of the helper because isVisible() on a child is false while its
// window is hidden. Repeated calls yield the same object, so references held from an earlier call
// stay good when makeHero() calls it again.
MMenu& title() {
    MMenu& m = screens::get<MMenu>();
    m.show();
    return m;
}

// QTest sends the event straight to the given widget without asking what lies on top of it. A
// click here therefore says nothing about stacking, which classChoiceCoversTheMenu() checks with
// childAt() instead.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// BEGIN, then the class hot spots in order, then a name typed and OK.
void makeHero(const QList<int>& classes, const QString& name) {
    // In the class list 1 and 2 pick MagessaBut and TheifBut, and other numbers pick SlayerBut.
    // With several entries all the clicks happen before the name is confirmed, so values left by
    // an earlier class can show in the result.
    MMenu& m = title();
    click(m.BeginBut);
    for (int c : classes) click(c == 1 ? m.MagessaBut : c == 2 ? m.TheifBut : m.SlayerBut);
    CharNFrm& entry = screens::get<CharNFrm>();
    // setText() puts the name in verbatim, blanks and the empty string included, without going
    // through the keyboard.
    entry.Text1->setText(name);
    // After this click the name window is gone from the registry, so entry must not be used past
    // this point.
    click(entry.Command1);
}
}  // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each data row as well as before each plain test. Tests compare whole
    // lists of music and messages and count from zero, so they rely on nothing being left over
    // from the row before.
    void init() { testing::cleanWorld(testing::dataDir()); }

    // No setup beyond init(): the zero HP and empty name are the state before a class is chosen,
    // and showing the title is enough to start its music.
    void startsZeroedAndPlaysTheTitle() {
        QCOMPARE(int(GameState.HP), 0);
        QVERIFY(GameState.HeroName.isEmpty());
        MMenu& m = title();
        QCOMPARE(m.windowTitle(), QString("Quillonmere I"));
        QCOMPARE(testing::musicNames(), QStringList{"title.mid"});
        QVERIFY(m.BeginBut->isVisible() && m.LoadSave->isVisible() && m.HelpBut->isVisible() && m.QuitBut->isVisible());
        // BACK TO GAME stays hidden until there is a world to go back to;
        // existingWorldIsOnlyShown() sees it appear after ReturnToWorld().
        QVERIFY(!m.ConBut->isVisible());
        QVERIFY(!m.Frame2->isVisible());
    }

    void programStartsOnAMaximisedTitle() {
        StartProgram();
        // The window is fetched directly because title() would show it itself and so hide a start
        // that failed to.
        MMenu& m = screens::get<MMenu>();
        QVERIFY(m.isVisible());
        QVERIFY(m.isMaximized());
        // A window of its own with a title bar (and so a taskbar entry), unlike the picture screens.
        QCOMPARE(m.windowType(), Qt::Window);
        QVERIFY(!(m.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(m.windowTitle(), QString("Quillonmere I"));
        QCOMPARE(m.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(testing::musicNames(), QStringList{"title.mid"});
    }

    // Front to back, as the title screen stacks them; each list shares one parent.
    void controlsStackFrontToBack_data() {
        QTest::addColumn<QStringList>("frontToBack");
        QTest::newRow("screen") << QStringList{"Frame2", "Frame1", "Title"};
        QTest::newRow("class choice") << QStringList{"MagessaBut", "TheifBut", "SlayerBut", "Image6"};
        QTest::newRow("menu") << QStringList{"LoadSave", "ConBut", "QuitBut", "HelpBut", "BeginBut"};
    }
    void controlsStackFrontToBack() {
        QFETCH(QStringList, frontToBack);
        MMenu& m = title();
        QWidget* parent = m.findChild<QWidget*>(frontToBack[0])->parentWidget();
        // Starts one past the last index, so the first name passes wherever it lies, and each
        // later name must have a strictly smaller index. If "class choice" had just its four
        // children, Image6 would be 0 and MagessaBut 3, and before would run 4, 3, 2, 1, 0.
        qsizetype before = parent->children().size();
        for (const QString& name : frontToBack) {
            QWidget* w = m.findChild<QWidget*>(name);
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), parent);
            const qsizetype at = parent->children().indexOf(w);  // children are kept back to front
            QVERIFY2(at < before, qPrintable(name));
            before = at;
        }
    }

    void controlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Frame2 and Frame1 have the same rectangle, so the stacking order alone decides which of
        // the two the player sees.
        QTest::newRow("Frame2") << "Frame2" << QRect(232, 88, 329, 201);
        // A QRect here is x, y, width, height. MagessaBut covers rows 24 to 56 (24 + 33 - 1) and
        // TheifBut begins at row 56, so they share one row of pixels, which makes their order
        // matter.
        QTest::newRow("MagessaBut") << "MagessaBut" << QRect(56, 24, 193, 33);
        QTest::newRow("TheifBut") << "TheifBut" << QRect(56, 56, 193, 25);
        QTest::newRow("SlayerBut") << "SlayerBut" << QRect(56, 88, 201, 25);
        QTest::newRow("Image6") << "Image6" << QRect(56, 16, 179, 146);
        QTest::newRow("Frame1") << "Frame1" << QRect(232, 88, 329, 201);
        QTest::newRow("LoadSave") << "LoadSave" << QRect(64, 48, 179, 30);
        QTest::newRow("ConBut") << "ConBut" << QRect(48, 80, 213, 30);
        QTest::newRow("QuitBut") << "QuitBut" << QRect(112, 144, 89, 31);
        QTest::newRow("HelpBut") << "HelpBut" << QRect(120, 112, 89, 31);
        QTest::newRow("BeginBut") << "BeginBut" << QRect(112, 16, 89, 31);
        QTest::newRow("Title") << "Title" << QRect(192, 8, 476, 78);
    }
    void controlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QWidget* w = title().findChild<QWidget*>(name);
        QVERIFY(w);
        // geometry() is relative to the parent widget, not the window. MagessaBut at (56, 24)
        // inside Frame2 at (232, 88) therefore sits at (288, 112) in the title window.
        QCOMPARE(w->geometry(), geometry);
    }

    void classChoiceCoversTheMenu() {
        MMenu& m = title();
        click(m.BeginBut);
        QVERIFY(m.Frame2->isVisible());
        // The class choice lies in front of the menu, and its hot spots in front of the picture.
        for (QPoint p : {QPoint(150, 30), QPoint(150, 60), QPoint(150, 155)}) {
            QWidget* hit = m.childAt(m.Frame2->geometry().topLeft() + p);
            // childAt() returns the innermost visible child, so Frame2 itself comes back just
            // where none of its children covers the point. With no hit the pointer is null and the
            // check fails.
            QVERIFY(hit == m.Frame2 || m.Frame2->isAncestorOf(hit));
        }
        // Column 60 is just inside the left edge, 56, of the hot spots and of Image6. Rows 30, 60
        // and 95 fall within 24 to 56, 56 to 80 and 88 to 112, so each point lies on one hot spot
        // and on the picture behind it.
        QCOMPARE(m.Frame2->childAt(QPoint(60, 30)), static_cast<QWidget*>(m.MagessaBut));
        QCOMPARE(m.Frame2->childAt(QPoint(60, 60)), static_cast<QWidget*>(m.TheifBut));
        QCOMPARE(m.Frame2->childAt(QPoint(60, 95)), static_cast<QWidget*>(m.SlayerBut));
        // Where MAGESSA's spot and PRIST's meet, MAGESSA lies in front.
        QCOMPARE(m.Frame2->childAt(QPoint(60, 56)), static_cast<QWidget*>(m.MagessaBut));
    }

    void titlePicturesAreShown_data() {
        QTest::addColumn<QString>("name");
        for (const char* n : {"BeginBut", "LoadSave", "ConBut", "HelpBut", "QuitBut"}) QTest::newRow(n) << QString(n);
    }
    void titlePicturesAreShown() {
        QFETCH(QString, name);
        auto* b = title().findChild<QPushButton*>(name);
        QVERIFY(b);
        // QIcon does not enlarge a pixmap that is too small, so the size check below also proves
        // that the picture fills the button.
        const QImage shown = b->icon().pixmap(b->size()).toImage();
        const QImage own = picture("title", qPrintable(name));
        QVERIFY(!own.isNull());
        QCOMPARE(shown.size(), b->size());
        // QImage treats different pixel formats as unequal, so both sides are brought to one
        // format first. RGB32 carries no alpha, so the comparison is about colour alone.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), own.convertToFormat(QImage::Format_RGB32));
        QVERIFY(b->isFlat());
    }

    // The build stores the title's pictures uncompressed; they must be their PNGs, pixel for pixel.
    void titlePicturesAreTheirPngs_data() {
        QTest::addColumn<QString>("name");
        // The rows come from the source folder, so a PNG added there is tested without a change
        // here. baseName() stops at the first dot, and that part is the name picture() must know.
        for (const QFileInfo& png : QDir(testing::sourceDir() + "/assets/title").entryInfoList({"*.png"}, QDir::Files))
            QTest::newRow(qPrintable(png.baseName())) << png.baseName();
    }
    void titlePicturesAreTheirPngs() {
        QFETCH(QString, name);
        const QImage png(testing::sourceDir() + "/assets/title/" + name + ".png");
        const QImage own = picture("title", qPrintable(name));
        // Two null images have equal sizes and compare equal, so without this check the
        // comparisons could pass with nothing loaded.
        QVERIFY(!png.isNull());
        QCOMPARE(own.size(), png.size());
        QCOMPARE(own.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    }

    void nameEntryControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1" << QRect(0, 0, 121, 17) << "Enter Your Name:";
        QTest::newRow("Text1") << "Text1" << QRect(0, 24, 177, 19) << "";
        QTest::newRow("Command1") << "Command1" << QRect(56, 48, 65, 25) << "OK";
    }
    void nameEntryControls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        MMenu& m = title();
        click(m.BeginBut);
        click(m.MagessaBut);
        CharNFrm& entry = screens::get<CharNFrm>();
        QWidget* w = entry.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // Label, line edit and button have no common text() method, but each has a "text"
        // property, so one test body serves all three.
        QCOMPARE(w->property("text").toString(), caption);
    }

    void nameEntryIsASmallModelessWindow() {
        MMenu& m = title();
        click(m.BeginBut);
        click(m.TheifBut);
        CharNFrm& entry = screens::get<CharNFrm>();
        QVERIFY(entry.isVisible());
        QVERIFY(entry.isWindow());
        QCOMPARE(entry.windowTitle(), QString("Enter Name"));
        QCOMPARE(entry.pos(), QPoint(251, 235));  // the window's corner, frame included
        // size() leaves out the window frame, while pos() above counts it.
        QCOMPARE(entry.size(), QSize(179, 79));
        QVERIFY(!entry.isModal());
        QVERIFY(!(entry.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(entry.Command1->isDefault());
        // Activation depends on the window system and takes time, and focusWidget() is null until
        // a window of the program is active. Asking for the focus without this wait would fail at
        // random.
        QVERIFY(QTest::qWaitForWindowActive(&entry));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(entry.Text1));
        // Typing goes into the text box straight away.
        QTest::keyClicks(QApplication::focusWidget(), "Nia");
        QCOMPARE(entry.Text1->text(), QString("Nia"));
    }

    void presets_data() {
        QTest::addColumn<QList<int>>("classes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("expected");  // class, GP, ST, weapon, HP, MaxHP, MagicLevel, MP, MaxMP
        QTest::addColumn<QString>("heroName");
        QTest::newRow("Magessa") << QList<int>{1} << "Ann" << QList<int>{1, 0, 5, 1, 60, 60, 2, 80, 80} << "Ann";
        QTest::newRow("Prist") << QList<int>{2} << "Bo" << QList<int>{2, 0, 20, 2, 90, 90, 1, 50, 50} << "Bo";
        QTest::newRow("first Slayer") << QList<int>{3} << "Cy" << QList<int>{3, 0, 30, 3, 100, 100, 0, 0, 0} << "Cy";
        // The Slayer choice leaves MagicLevel alone: it stays 2 from the Magessa click, where a
        // Slayer chosen first has 0. MP and MaxMP do go to 0.
        QTest::newRow("Magessa then Slayer") << QList<int>{1, 3} << "Di" << QList<int>{3, 0, 30, 3, 100, 100, 2, 0, 0} << "Di";
        // The Prist choice sets all nine values, so nothing of the Slayer remains and the row
        // equals "Prist".
        QTest::newRow("Slayer then Prist") << QList<int>{3, 2} << "Ed" << QList<int>{2, 0, 20, 2, 90, 90, 1, 50, 50} << "Ed";
        // Two typed names replace both the chosen class and the name itself: class 1 was clicked,
        // yet the hero ends as class 4 named Shani. HP 90 with MaxHP 50 is expected, so HP is not
        // cut down to the maximum here.
        QTest::newRow("hidden Thief") << QList<int>{1} << "Cold and forsaken" << QList<int>{4, 200, 80, 5, 90, 50, 5, 20, 20} << "Shani";
        QTest::newRow("rich hero") << QList<int>{2} << "Tra-Lalah!!" << QList<int>{3, 10000, 800, 8, 9000, 9000, 7, 200, 200} << "Rich Man";
        // The special names must match exactly. A different case, or a blank before or after,
        // leaves the class preset in place and keeps the name as typed, blank included.
        QTest::newRow("other case") << QList<int>{3} << "cold and forsaken" << QList<int>{3, 0, 30, 3, 100, 100, 0, 0, 0} << "cold and forsaken";
        QTest::newRow("blank before") << QList<int>{3} << " Tra-Lalah!!" << QList<int>{3, 0, 30, 3, 100, 100, 0, 0, 0} << " Tra-Lalah!!";
        QTest::newRow("blank after") << QList<int>{1} << "Cold and forsaken " << QList<int>{1, 0, 5, 1, 60, 60, 2, 80, 80} << "Cold and forsaken ";
        // An empty name is accepted and still leads to the intro.
        QTest::newRow("empty") << QList<int>{1} << "" << QList<int>{1, 0, 5, 1, 60, 60, 2, 80, 80} << "";
    }
    void presets() {
        QFETCH(QList<int>, classes);
        QFETCH(QString, name);
        QFETCH(QList<int>, expected);
        QFETCH(QString, heroName);
        // Non-zero values show what a new hero overwrites: HPExp must drop from 50 to 0, while the
        // 7 TerraRoots survive for an ordinary hero and become 20 for the two special names.
        GameState.HPExp = 50;
        GameState.TerraRoots = 7;
        makeHero(classes, name);
        const QList<int> got{GameState.HeroClass, GameState.GP, GameState.ST, GameState.Weapon, GameState.HP,
                             GameState.MaxHP, GameState.MagicLevel, GameState.MP, GameState.MaxMP};
        QCOMPARE(got, expected);
        QCOMPARE(GameState.HeroName, heroName);
        QCOMPARE(int(GameState.StoryStep), 1);
        QCOMPARE(int(GameState.HPExp), 0);
        const bool hidden = heroName == "Shani" || heroName == "Rich Man";
        QCOMPARE(int(GameState.TerraRoots), hidden ? 20 : 7);
        QCOMPARE(int(GameState.Potions), hidden ? 10 : 0);
        const QStringList messages = testing::fakeDialogs().messages();
        // QCOMPARE leaves the test on failure, so the reads of element 0 below are reached only
        // when there is a message.
        QCOMPARE(messages.size(), hidden ? 1 : 0);
        if (hidden) {
            QCOMPARE(messages[0], heroName == "Shani" ? QString("You're a theif!!") : QString("You're a rich man!"));
            QCOMPARE(testing::fakeDialogs().asked[0].title, QString("VELK"));
        }
        QCOMPARE(GameState.CurMusic, QString("Begin.mid"));
        QVERIFY(screens::exists<StoryForm>());
        // Asked without settle(), so the name window must be out of the registry by the time the
        // OK click returns.
        QVERIFY(!screens::exists<CharNFrm>());
    }

    // A second class click while the name window is open reuses that window and applies the class
    // at once, before OK. HeroClass is already 3 here, and MagicLevel keeps the 2 that the Magessa
    // click gave it.
    void secondClassClickKeepsTheTypedText() {
        MMenu& m = title();
        click(m.BeginBut);
        click(m.MagessaBut);
        CharNFrm* entry = &screens::get<CharNFrm>();
        QVERIFY(entry->isVisible());
        QTest::keyClicks(entry->Text1, "Hal");
        click(m.SlayerBut);
        QCOMPARE(&screens::get<CharNFrm>(), entry);
        QCOMPARE(entry->Text1->text(), QString("Hal"));
        QCOMPARE(int(GameState.HeroClass), 3);
        QCOMPARE(int(GameState.MagicLevel), 2);
        QVERIFY(entry->isVisible());
        // The click went to the title, so the name window has to be made active again for typing
        // to go on.
        QVERIFY(QTest::qWaitForWindowActive(entry));
    }

    // Enter anywhere in the window presses OK.
    void enterConfirmsTheName_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        // Return and the keypad's Enter are different key codes in Qt, so both have a row.
        QTest::newRow("text box, Return") << "Text1" << int(Qt::Key_Return);
        QTest::newRow("text box, keypad Enter") << "Text1" << int(Qt::Key_Enter);
        QTest::newRow("OK button") << "Command1" << int(Qt::Key_Return);
        QTest::newRow("label") << "Label1" << int(Qt::Key_Return);
    }
    void enterConfirmsTheName() {
        QFETCH(QString, where);
        QFETCH(int, key);
        MMenu& m = title();
        click(m.BeginBut);
        click(m.TheifBut);
        CharNFrm& entry = screens::get<CharNFrm>();
        QTest::keyClicks(entry.Text1, "Ivo");
        // The key is sent to the named widget whether or not it has the focus. A QLabel does not
        // handle keys and Qt passes them on to the parent, so the label row tests the window's own
        // handling.
        QTest::keyClick(entry.findChild<QWidget*>(where), Qt::Key(key));
        QCOMPARE(GameState.HeroName, QString("Ivo"));
        QVERIFY(screens::exists<StoryForm>());
        QVERIFY(!screens::exists<CharNFrm>());
    }

    // Closing without OK sets no name and opens no intro, but HeroClass stays 1 because the class
    // click had already stored it. The title remains on the class choice, ready for another click.
    void closingTheNameEntryChangesNothing() {
        MMenu& m = title();
        click(m.BeginBut);
        click(m.MagessaBut);
        screens::get<CharNFrm>().Text1->setText("Jo");
        screens::get<CharNFrm>().close();
        testing::settle();
        QVERIFY(!screens::exists<CharNFrm>());
        QVERIFY(GameState.HeroName.isEmpty());
        QCOMPARE(int(GameState.HeroClass), 1);
        QVERIFY(m.Frame2->isVisible());
        click(m.SlayerBut);
        // The closed window was dropped, not hidden, so the next class click makes a new one
        // without the "Jo" typed before.
        QVERIFY(screens::get<CharNFrm>().Text1->text().isEmpty());
    }

    void playMusic_data() {
        QTest::addColumn<QString>("before");  // CurMusic
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QString>("after");
        QTest::newRow("first call") << "" << "title.mid" << true << "title.mid";
        QTest::newRow("same in capitals") << "title.mid" << "TITLE.MID" << false << "TITLE.MID";
        // Names are compared without regard to case. A match plays nothing but still rewrites
        // CurMusic in capitals, hence "VILLAGE.MID"; a different name is stored as given.
        QTest::newRow("same file") << "village.mid" << "Village.mid" << false << "VILLAGE.MID";
        QTest::newRow("after a confirmed name") << "None" << "Begin.mid" << true << "Begin.mid";
        // An empty name counts as a switch when something else is current: it reaches the player
        // and is recorded as one empty entry. When CurMusic is already empty, the next row expects
        // nothing to happen.
        QTest::newRow("empty while playing") << "title.mid" << "" << true << "";
        QTest::newRow("empty again") << "" << "" << false << "";
        QTest::newRow("another file") << "title.mid" << "End.mid" << true << "End.mid";
    }
    void playMusic() {
        QFETCH(QString, before);
        QFETCH(QString, file);
        QFETCH(bool, switches);
        QFETCH(QString, after);
        // Only the remembered name is set and nothing has really been played, so what musicNames()
        // holds afterwards comes from the one call below.
        GameState.CurMusic = before;
        PlayMusic(file);
        QCOMPARE(GameState.CurMusic, after);
        QCOMPARE(testing::musicNames(), switches ? QStringList{file} : QStringList{});
        // The SFXF that holds the player is created on the first real switch, so a call that
        // matches CurMusic leaves none behind.
        QCOMPARE(screens::exists<SFXF>(), switches);
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
    }

    void noPlayerIsToldLikeAMissingFile() {
        // The factory hands back a null pointer, as when there is no way to play MIDI.
        setMidiPlayerFactory([] { return std::unique_ptr<MidiPlayer>(); });
        PlayMusic("title.mid");
        QCOMPARE(testing::fakeDialogs().messages(), QStringList{"Music is Missing!!!!!! $%#@%$@%$!"});
        QCOMPARE(testing::fakeDialogs().asked[0].title, QString("VELK"));
        // The name is remembered although nothing plays. That is why the second call, differing
        // just in case, counts as the same piece and does not show the message again.
        QCOMPARE(GameState.CurMusic, QString("title.mid"));
        PlayMusic("Title.mid");
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
    }

    void introOpensAlsoWhenItsMusicIsMissing() {
        // Just the intro's piece is refused; the title's still plays, so exactly one message is
        // expected.
        testing::setMusicRefusal([](const QString& n) { return n == "Begin.mid"; });
        makeHero({1}, "Oli");
        QCOMPARE(testing::fakeDialogs().messages(), QStringList{"Music is Missing!!!!!! $%#@%$@%$!"});
        QVERIFY(screens::exists<StoryForm>());
        QVERIFY(screens::get<StoryForm>().beginBut->isVisible());
        QVERIFY(!screens::exists<CharNFrm>());
    }

    void missingMusicIsToldOnce() {
        // Refusal follows isPlayableMidi(), so the made-up name is turned down by the real check
        // rather than by a fixed list.
        testing::setMusicRefusal([](const QString& n) { return !isPlayableMidi(n); });
        PlayMusic("no such piece.mid");
        QCOMPARE(testing::fakeDialogs().messages(), QStringList{"Music is Missing!!!!!! $%#@%$@%$!"});
        QCOMPARE(testing::fakeDialogs().asked[0].title, QString("VELK"));
        PlayMusic("NO SUCH PIECE.MID");
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        QCOMPARE(GameState.CurMusic, QString("NO SUCH PIECE.MID"));
    }

    void introKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("intoTheWorld");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        // From here on the keys lead back to the title. Tab and the arrows are keys Qt normally
        // uses to move the focus, and Shift is a bare modifier, yet each must leave the intro like
        // a letter does.
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("a letter") << int(Qt::Key_Q) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("an arrow") << int(Qt::Key_Right) << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
    }
    void introKeys() {
        QFETCH(int, key);
        QFETCH(bool, intoTheWorld);
        makeHero({1}, "Kit");
        StoryForm& s = screens::get<StoryForm>();
        QVERIFY(s.beginBut->isVisible());
        QVERIFY(!s.WinButton->isVisible());
        QVERIFY(!s.backgroundPicture().isNull());
        // The screen itself holds the keyboard, so the key reaches it.
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        testing::settle();
        // The intro is gone by now whichever key was sent, so s is not to be used below.
        QVERIFY(!screens::exists<StoryForm>());
        QCOMPARE(screens::exists<Form1>(), intoTheWorld);
        // The intro's music, then (into the world) the first map's own.
        const QStringList music = testing::musicNames();
        // Index 0 is the title's piece, played when makeHero() showed the title. Going into the
        // world adds a third entry, and going back adds none: the title's music is not started
        // again.
        QCOMPARE(music.indexOf("Begin.mid"), 1);
        QCOMPARE(music.size(), intoTheWorld ? 3 : 2);
        QCOMPARE(GameState.HeroName, QString("Kit"));
        // Leaving the intro backwards lands on the class choice, not on the menu, and the
        // confirmed name is kept.
        if (!intoTheWorld) QVERIFY(screens::get<MMenu>().Frame2->isVisible());
    }

    void storyScreenAsCreated() {
        StoryForm& s = screens::get<StoryForm>();
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        // Qt::Tool includes the bit of Qt::Window, so the whole type is compared; testing single
        // bits would not tell them apart.
        QCOMPARE(s.windowType(), Qt::Tool);  // no taskbar entry
        QCOMPARE(s.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(s.palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(s.backgroundPicture().isNull());
        for (QPushButton* b : {s.beginBut, s.WinButton}) {
            // Both buttons sit on the same spot, and both start hidden; the intro shows beginBut
            // and the ending shows WinButton.
            QCOMPARE(b->geometry(), QRect(776, 0, 17, 17));
            QCOMPARE(b->text(), QString("X"));
            // The form has not been shown, so isVisible() would be false for any child. isHidden()
            // tells whether the button itself was hidden.
            QVERIFY(b->isHidden());
        }
        QVERIFY(s.beginBut->isDefault());
        QVERIFY(!s.WinButton->isDefault());
    }

    void introPictureFromTheTopLeft() {
        makeHero({1}, "Pia");
        StoryForm& s = screens::get<StoryForm>();
        // Larger than the picture, so that a strip at the right and at the bottom is left to look
        // at. Both black samples lie 10 pixels past the picture's edge and must still be inside
        // 1024 by 768.
        s.resize(1024, 768);
        const QImage own("Begin.Jpg");
        QVERIFY(!own.isNull());
        QCOMPARE(s.backgroundPicture(), own);
        const QImage shown = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The same pixel at the same coordinates shows that the picture is neither shifted nor
        // stretched to the window.
        QCOMPARE(shown.pixel(400, 300), own.convertToFormat(QImage::Format_RGB32).pixel(400, 300));
        QCOMPARE(QColor(shown.pixel(own.width() + 10, 10)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(10, own.height() + 10)), QColor(Qt::black));
    }

    void introButtonLeadsIntoTheWorld() {
        makeHero({2}, "Lu");
        click(screens::get<StoryForm>().beginBut);
        testing::settle();
        QVERIFY(!screens::exists<StoryForm>());
        QVERIFY(screens::exists<Form1>());
        QVERIFY(screens::get<Form1>().isVisible());
    }

    // A world screen that exists is only shown: its load does not run again.
    void existingWorldIsOnlyShown_data() {
        QTest::addColumn<bool>("hidden");  // left behind by a cancelled load
        QTest::addColumn<bool>("byIntro"); // else BACK TO GAME
        QTest::newRow("BACK TO GAME, world open") << false << false;
        QTest::newRow("BACK TO GAME, world hidden") << true << false;
        QTest::newRow("intro, world hidden") << true << true;
    }
    void existingWorldIsOnlyShown() {
        QFETCH(bool, hidden);
        QFETCH(bool, byIntro);
        MMenu& m = title();
        // Creates and loads the world first, so that the later click meets one that already
        // exists.
        ReturnToWorld();
        Form1* world = screens::find<Form1>();
        QVERIFY(world && world->isVisible());
        QVERIFY(m.ConBut->isVisible());
        if (hidden) world->hide();
        if (byIntro) makeHero({1}, "Quin");
        // Set after makeHero() and after the first load, so the two values are the last word on
        // the hero. A second load that reset them would show up as something other than 9 and 5.
        GameState.HeroX = 9;
        GameState.Potions = 5;
        // Taken after makeHero(), so the intro's own piece is already counted and the click alone
        // must add nothing.
        const QStringList musicBefore = testing::musicNames();
        if (byIntro) click(screens::get<StoryForm>().beginBut);
        else click(m.ConBut);
        testing::settle();
        QCOMPARE(screens::find<Form1>(), world);
        QVERIFY(world->isVisible());
        QCOMPARE(int(GameState.HeroX), 9);
        QCOMPARE(int(GameState.Potions), 5);
        QCOMPARE(testing::musicNames(), musicBefore);
        QVERIFY(!screens::exists<StoryForm>());
    }

    // The ending after the last boss, left by its X or by a key (0: the X).
    void ending_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("musicRefused");
        // 0 stands for no key, which the test below turns into a click on WinButton.
        QTest::newRow("X button") << 0 << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("a letter") << int(Qt::Key_W) << false;
        QTest::newRow("X button, its music missing") << 0 << true;
    }
    void ending() {
        QFETCH(int, key);
        QFETCH(bool, musicRefused);
        testing::setMusicRefusal([=](const QString& n) { return musicRefused && n == "End.mid"; });
        MMenu& m = title();
        ReturnToWorld();
        QVERIFY(m.ConBut->isVisible());
        GameState.EnemyID = 16;
        StartBattle();
        QVERIFY(screens::exists<Form1>() && screens::exists<Form2>());
        // The hero who won, as the victory left them.
        GameState.HeroName = "Kit";
        GameState.BossesBeaten = 3;
        GameState.HP = 77;
        GameState.GP = 1234;
        // Reads GameState afresh at each call, so one snapshot before the ending can be compared
        // with one after it. QVariantList lets strings and numbers be compared in one go.
        const auto hero = [] {
            return QVariantList{GameState.HeroName, int(GameState.BossesBeaten), int(GameState.HP), int(GameState.GP),
                                int(GameState.HeroX), int(GameState.HeroY), GameState.MapPath, int(GameState.EnemyID)};
        };
        const QVariantList winner = hero();
        const QStringList musicBefore = testing::musicNames();
        // Makes sure that an "End.mid" found later was started by ShowEnding().
        QVERIFY(!musicBefore.contains("End.mid"));
        // A borrowed pointer: the SFXF owns the player. It is used again at the end of the test,
        // so the same player must live through the ending and the closing of the title; its
        // identity is checked again before stops is read.
        auto* player = dynamic_cast<RecordingMidiPlayer*>(screens::get<SFXF>().BGMusicP.get());
        QVERIFY(player);

        ShowEnding();
        testing::settle();
        // Its own music, once, on the player of the game; never stopped, since the program goes on.
        QCOMPARE(testing::musicNames(), musicBefore + QStringList{"End.mid"});
        QCOMPARE(GameState.CurMusic, QString("End.mid"));
        QCOMPARE(testing::fakeDialogs().messages(),
                 musicRefused ? QStringList{"Music is Missing!!!!!! $%#@%$@%$!"} : QStringList{});
        StoryForm& s = screens::get<StoryForm>();
        QVERIFY(s.isVisible() && s.isFullScreen());
        QVERIFY(s.WinButton->isVisible());
        QVERIFY(!s.beginBut->isVisible());
        // Checked before the comparison because a null picture would equal a Win.Jpg that failed
        // to load.
        QVERIFY(!s.backgroundPicture().isNull());
        QCOMPARE(s.backgroundPicture(), QImage("Win.Jpg"));
        // Behind it only the title is left, without BACK TO GAME.
        QVERIFY(!screens::exists<Form1>());
        QVERIFY(!screens::exists<Form2>());
        // The title is the same object as before, so m and its buttons remain valid to use.
        QCOMPARE(screens::find<MMenu>(), &m);
        QVERIFY(m.isVisible());
        QVERIFY(!m.ConBut->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&s));

        // Here Enter is no exception as it is in the intro: the X and the keys tested all lead
        // back to the title. s is gone after this.
        if (key) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else click(s.WinButton);
        testing::settle();
        QVERIFY(!screens::exists<StoryForm>());
        QVERIFY(!screens::exists<Form1>());
        QVERIFY(!screens::exists<Form2>());
        // The title's menu as at the start, "End.mid" playing on, the winner kept, the program running.
        QVERIFY(m.isVisible());
        // The ending returns to the menu in Frame1, whereas leaving the intro by a key returns to
        // the class choice in Frame2.
        QVERIFY(m.Frame1->isVisible() && !m.Frame2->isVisible());
        QVERIFY(m.BeginBut->isVisible() && m.LoadSave->isVisible() && m.HelpBut->isVisible() && m.QuitBut->isVisible());
        QVERIFY(!m.ConBut->isVisible());
        QCOMPARE(testing::musicNames(), musicBefore + QStringList{"End.mid"});
        QCOMPARE(GameState.CurMusic, QString("End.mid"));
        SFXF* holder = screens::find<SFXF>();
        QVERIFY(holder);
        QCOMPARE(holder->BGMusicP.get(), player);
        QCOMPARE(player->stops, 0);
        QCOMPARE(hero(), winner);
        QCOMPARE(testing::programEnds(), 0);
        // The menu must still respond after the ending, so that a new game can begin.
        click(m.BeginBut);
        QVERIFY(m.Frame2->isVisible());
        // The title is still the program's own window: closing it is what ends the program, and
        // only then does the music stop.
        m.close();
        QCOMPARE(testing::programEnds(), 1);
        QCOMPARE(player->stops, 1);
    }

    void missingPictureShowsBlackAndGoesOn() {
        // Replaces the data folder that init() set, and has to come before makeHero() opens the
        // intro.
        testing::cleanWorld(testing::fixture(""));  // no Begin.Jpg here
        makeHero({3}, "Mo");
        StoryForm& s = screens::get<StoryForm>();
        QVERIFY(s.backgroundPicture().isNull());
        QVERIFY(s.beginBut->isVisible());
        // The intro's X must work without a picture too, or a missing file would stop the game
        // here.
        click(s.beginBut);
        testing::settle();
        QVERIFY(screens::exists<Form1>());
    }

    void quitQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void quitQuestion() {
        QFETCH(bool, yes);
        MMenu& m = title();
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is being handled.
        testing::fakeDialogs().answers << yes;
        click(m.QuitBut);
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        QCOMPARE(testing::fakeDialogs().asked[0].kind, QString("question"));
        QCOMPARE(testing::fakeDialogs().asked[0].text, QString("Quit?"));
        QCOMPARE(testing::fakeDialogs().asked[0].title, QString("Quillonmere I"));
        QCOMPARE(testing::programEnds(), yes ? 1 : 0);
    }

    void closingTheTitleEndsTheProgramWhateverIsOpen() {
        MMenu& m = title();
        click(m.BeginBut);
        click(m.MagessaBut);
        // Opens the world while the name window is still up, so two other windows are open when
        // the title closes.
        ReturnToWorld();
        QVERIFY(screens::exists<CharNFrm>() && screens::exists<Form1>());
        m.close();
        // Exactly one end is counted, however many windows were open.
        QCOMPARE(testing::programEnds(), 1);
    }

    void helpDoesNothing() {
        MMenu& m = title();
        // The button is there and can be clicked, but it opens no frame, asks nothing and does not
        // end the program.
        click(m.HelpBut);
        QVERIFY(!m.Frame2->isVisible());
        QVERIFY(testing::fakeDialogs().asked.isEmpty());
        QCOMPARE(testing::programEnds(), 0);
    }
};

// Provides main() with a QApplication, which widgets need before they can be created. TestShell
// has Q_OBJECT inside a .cpp file, so its moc output is included after the class; without it the
// test slots would have no meta-object and the program would not link.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
