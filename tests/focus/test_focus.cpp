// Where the keyboard goes around the real message boxes and file dialogs, and which "OK" of the
// battle Enter presses, at an X display whose window manager moves the focus as a player's does.
// The dialogs are answered by keys from a timer once each has the keyboard.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "battle/battle.h"
#include "battle/form2.h"
#include "field/field.h"
#include "field/status_menu.h"
#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/title_menu.h"
#include "shell/ui.h"
#include "support/hang_guard.h"
#include "support/test_support.h"
#include "world/form1.h"

namespace {

// Keys as the window system delivers them: to the window that has the keyboard.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* target = QGuiApplication::focusWindow();
    QVERIFY2(target, "no window has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

// Answers the real dialogs in order. Each step waits until a dialog of its kind, showing its
// text, is the active window (so it has the keyboard), then answers it with keys. Steps still
// waiting when the guard runs out are failed and their dialogs closed, so no test hangs.
class Player : public QObject {
public:
    struct Step {
        QString kind;  // "file" or "box"
        QString text;  // for a box: a part of its text
        std::function<void(QWidget*)> answer;
    };

    explicit Player(QList<Step> steps) : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &Player::poll);
        timer_.start(20);
        clock_.start();
    }
    bool done() const { return steps_.isEmpty(); }
    QString missed() const { return missed_; }

private:
    void poll() {
        if (steps_.isEmpty()) return;
        if (clock_.elapsed() > kGuardMs) {
            missed_ = QStringLiteral("no %1 \"%2\" took the keyboard").arg(steps_.first().kind, steps_.first().text);
            steps_.clear();
            while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->done(0);
            return;
        }
        QWidget* active = QApplication::activeWindow();
        const Step& next = steps_.first();
        const bool kindMatches = next.kind == "file" ? qobject_cast<QFileDialog*>(active) != nullptr
                                                     : qobject_cast<QMessageBox*>(active) != nullptr;
        if (!kindMatches || QGuiApplication::focusWindow() != active->windowHandle()) return;
        if (auto* box = qobject_cast<QMessageBox*>(active); box && !box->text().contains(next.text)) return;
        // Answered once this poll returns: an answer may open the next dialog, whose own loop
        // then needs this timer again.
        const Step step = steps_.takeFirst();
        QTimer::singleShot(0, active, [step, active] { step.answer(active); });
    }

    static constexpr qint64 kGuardMs = 20000;
    QList<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    QString missed_;
};

// A file named in a file dialog with Enter.
std::function<void(QWidget*)> name(const QString& path) {
    return [path](QWidget* w) {
        // Typed into the name box, as a player would; the box has the keyboard when it opens.
        auto* box = w->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(box);
        box->setFocus(Qt::OtherFocusReason);
        box->setText(path);
        pressKey(Qt::Key_Return);
    };
}
std::function<void(QWidget*)> keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](QWidget*) { pressKey(key, modifiers); };
}

// The soft file-size limit of this process, put back however the test ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write beyond it fails instead of ending us
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_ {};
    void (*previous_)(int) = nullptr;
};

bool atADisplayWithAWindowManager() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

}  // namespace

class TestFocus : public QObject {
    Q_OBJECT

    QTemporaryDir saves;

    Form1& openWorld() {
        testing::cleanWorld(testing::dataDir());
        setDialogs(nullptr);  // the real message boxes and file dialogs
        GameState.HeroClass = 1;
        GameState.HeroName = "Ayla";
        GameState.HP = GameState.MaxHP = 60;
        MMenu& title = screens::get<MMenu>();
        showMaximizedOnDisplay(&title);
        ReturnToWorld();
        Form1& world = *screens::find<Form1>();
        [&] { QTRY_COMPARE(QApplication::activeWindow(), &world); }();
        return world;
    }

private slots:
    void initTestCase() {
        if (!atADisplayWithAWindowManager()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("the keyboard tests need an X display with a window manager: run them through scripts/with-x");
            QSKIP("needs an X display with a window manager (scripts/with-x); skipped");
        }
        QVERIFY(saves.isValid());
    }

    void cleanup() {
        setDialogs(nullptr);
        testing::cleanWorld();
        testing::settle();
    }

    // After each dialog, the screen that asked has the keyboard again, and a key acts there.
    void keyboardComesBackAfterADialog_data() {
        QTest::addColumn<QString>("start");     // what the player does to open the dialogs
        QTest::addColumn<QString>("saveName");  // the hero's name, for the saves
        QTest::addColumn<QString>("existing");  // a file already at the save's name, or none
        QTest::addColumn<int>("fileSizeLimit");  // -1 for none
        QTest::addColumn<QString>("after");     // the key pressed afterwards: "Esc" or "Right"

        QTest::newRow("a refused load, then Esc") << "load /dev/zero" << "" << "" << -1 << "Esc";
        QTest::newRow("a refused load, then an arrow") << "load /dev/zero" << "" << "" << -1 << "Right";
        QTest::newRow("a failed save after the overwrite question") << "save" << "Ayla" << "old" << 0 << "Esc";
        QTest::newRow("a refused save name") << "save" << "two\nlines" << "" << -1 << "Right";
        QTest::newRow("the overwrite question answered No") << "save No" << "Ayla" << "old" << -1 << "Esc";
        QTest::newRow("the world's Quit? answered No") << "quit No" << "" << "" << -1 << "Right";
        QTest::newRow("key B, a map that cannot be read") << "map /dev/zero" << "" << "" << -1 << "Esc";
    }

    void keyboardComesBackAfterADialog() {
        QFETCH(QString, start);
        QFETCH(QString, saveName);
        QFETCH(QString, existing);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, after);
        testing::HangGuard guard(60);
        Form1& world = openWorld();
        if (!saveName.isEmpty()) GameState.HeroName = saveName;
        const QString savePath = saves.filePath("game.VKS");
        QFile::remove(savePath);
        if (!existing.isEmpty()) {
            QFile file(savePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the save before this one\r\n");
        }

        QList<Player::Step> steps;
        QPushButton* asked = nullptr;  // the control the player used, which had the keyboard
        StatusMenu& menu = *world.Menu;
        if (start != "map /dev/zero") {
            pressKey(Qt::Key_Escape);
            QVERIFY(menu.isVisible());
        }
        if (start == "load /dev/zero") {
            asked = menu.Command2;
            steps << Player::Step{"file", {}, name("/dev/zero")}
                  << Player::Step{"box", "could not be loaded", keys(Qt::Key_Return)};
        } else if (start == "save") {
            asked = menu.Command3;
            steps << Player::Step{"file", {}, name(savePath)};
            if (!existing.isEmpty()) steps << Player::Step{"box", "already exists", keys(Qt::Key_Y, Qt::AltModifier)};
            steps << Player::Step{"box", saveName == "Ayla" ? "could not be saved" : "was not saved",
                                  keys(Qt::Key_Return)};
        } else if (start == "save No") {
            asked = menu.Command3;
            steps << Player::Step{"file", {}, name(savePath)}
                  << Player::Step{"box", "already exists", keys(Qt::Key_Escape)}  // No
                  << Player::Step{"file", {}, keys(Qt::Key_Escape)};               // and no save
        } else if (start == "quit No") {
            asked = menu.Command1;
            steps << Player::Step{"box", "Quit?", keys(Qt::Key_Escape)};
        } else if (start == "map /dev/zero") {
            steps << Player::Step{"file", {}, name("/dev/zero")};
        }

        Player player(steps);
        {
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit >= 0) limit.emplace(rlim_t(fileSizeLimit));
            if (asked) {
                asked->setFocus(Qt::MouseFocusReason);  // as the click gives it
                QTest::mouseClick(asked, Qt::LeftButton);
            } else {
                pressKey(Qt::Key_B);
            }
        }
        QVERIFY2(player.done(), qPrintable(player.missed()));
        QVERIFY(player.missed().isEmpty());

        // The world screen, and the control that had the keyboard, have it again.
        QTRY_COMPARE(QApplication::activeWindow(), &world);
        QCOMPARE(QApplication::focusWidget(), asked ? static_cast<QWidget*>(asked) : &world);
        if (!existing.isEmpty() && fileSizeLimit >= 0) QCOMPARE(QFileInfo(savePath).size(), qint64(26));

        menu.hide();
        GameState.Facing = 3;  // facing down: the arrow turns the hero right at least
        pressKey(after == "Esc" ? Qt::Key_Escape : Qt::Key_Right);
        if (after == "Esc")
            QVERIFY(menu.isVisible());
        else
            QCOMPARE(int(GameState.Facing), 2);
    }

    // The title's own question gives the keyboard back to the title, not to the world screen
    // that lies behind it.
    void titleQuitAnsweredNo() {
        testing::HangGuard guard(60);
        Form1& world = openWorld();
        QVERIFY(world.isVisible());
        MMenu& title = *screens::find<MMenu>();
        title.raise();
        title.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &title);
        Player player({{"box", "Quit?", keys(Qt::Key_Escape)}});
        QTest::mouseClick(title.QuitBut, Qt::LeftButton);
        QVERIFY2(player.done(), qPrintable(player.missed()));
        QCOMPARE(testing::programEnds(), 0);
        QTRY_COMPARE(QApplication::activeWindow(), &title);
        // The title keeps the keyboard: BACK TO GAME still leads back.
        QVERIFY(title.ConBut->isVisible());
    }

    // Where two "OK" buttons show on their spot, Enter presses the one in front, as a click does.
    void enterPressesTheFrontOk_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("a Potion after a defeat: Command6 before Command5") << "defeat";
        QTest::newRow("a victory while Command5 shows: Command5 before WinBut") << "victory";
    }

    void enterPressesTheFrontOk() {
        QFETCH(QString, state);
        testing::HangGuard guard(60);
        Form1& world = openWorld();
        GameState.HP = state == "defeat" ? 1 : 60;
        GameState.Potions = 2;
        GameState.MP = GameState.MaxMP = 50;
        GameState.MagicLevel = 1;
        GameState.Weapon = 1;
        GameState.EnemyID = 1;  // a Wasp of 30
        GameState.AreaType = 2;
        StartBattle();
        Form2& battle = *screens::find<Form2>();
        QTRY_COMPARE(QApplication::activeWindow(), &battle);

        queueRandom({0.0f, 0.0f});  // the hero's blow of 1, then the Wasp's of 1
        if (state == "defeat") {
            QTest::mouseClick(battle.Command3, Qt::LeftButton);  // the inventory stays open
            QTest::mouseClick(battle.Command1, Qt::LeftButton);
            QTest::mouseClick(battle.Command5, Qt::LeftButton);
            QVERIFY(battle.Command6->isVisible());
            QRadioButton* potion = battle.InvFram->findChild<QRadioButton*>("Item1");
            QTest::mouseClick(potion, Qt::LeftButton, {}, QPoint(8, potion->height() / 2));  // on its circle
            QVERIFY(potion->isChecked());
            QTest::mouseClick(battle.InvFram->UseIte, Qt::LeftButton);
            QVERIFY(battle.Command6->isVisible() && battle.Command5->isVisible());
        } else {
            QTest::mouseClick(battle.Command2, Qt::LeftButton);  // the spell list stays open
            QTest::mouseClick(battle.Command1, Qt::LeftButton);
            QVERIFY(battle.Command5->isVisible());
            GameState.EnemyHP = 1;
            queueRandom({0.0f, 0.0f});  // the Dragon's blow, the gold
            QTest::mouseClick(battle.MagicFrm->findChild<QRadioButton*>("SpellTC0"), Qt::LeftButton);
            QTest::mouseClick(battle.MagicFrm->CASTbut, Qt::LeftButton);
            QVERIFY(battle.WinBut->isVisible() && battle.Command5->isVisible());
        }
        QTRY_COMPARE(QApplication::activeWindow(), &battle);

        queueRandom({0.0f});
        pressKey(Qt::Key_Return);
        testing::settle();
        if (state == "defeat") {
            // Command6: back to the title, with its music.
            QVERIFY(!screens::exists<Form2>());
            QVERIFY(!screens::exists<Form1>());
            QCOMPARE(testing::musicNames().last(), QString("title.mid"));
            QTRY_COMPARE(QApplication::activeWindow(), screens::find<MMenu>());
        } else {
            // Command5: the Wasp's turn, and the battle goes on.
            QVERIFY(screens::exists<Form2>());
            QCOMPARE(battle.InfoBar->text(), QString("Wasp attacks and does 1 damage."));
            QVERIFY(world.isVisible());
        }
    }
};

int main(int argc, char** argv) {
    // Without a display the application still starts, offscreen, and the tests say why they skip.
    if (qEnvironmentVariable("QT_QPA_PLATFORM", "xcb") == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestFocus suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "test_focus.moc"
