// The FluidSynth player and the game's music on a real audio device: the sound server that the
// test command starts (a null sink), recorded from its monitor.
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <memory>

#include "battle/battle.h"
#include "battle/form2.h"
#include "platform/fluid_player.h"
#include "shell/game_state.h"
#include "shell/name_entry.h"
#include "shell/program.h"
#include "shell/screens.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"

namespace {

constexpr int kRate = 44100;

// What the sink plays, as 16-bit stereo frames.
class SinkRecording {
public:
    SinkRecording() {
        parec_.start("parec", {"-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--channels=2",
                               "--rate=44100", "--latency-msec=50"});
        parec_.waitForStarted();
    }
    ~SinkRecording() {
        parec_.kill();
        parec_.waitForFinished();
    }
    // Takes what was recorded since the last call.
    QByteArray take() {
        parec_.waitForReadyRead(200);
        return parec_.readAllStandardOutput();
    }

private:
    QProcess parec_;
};

double rms(const QByteArray& pcm) {
    const auto* s = reinterpret_cast<const int16_t*>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / n) : 0.0;
}

// Plays on for about that long, keeping the events and the recording flowing.
void playFor(int ms, SinkRecording& rec, QByteArray& into) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        into += rec.take();
    }
}

// Skips without a sound server, except in CI, which must prove the live path on every run.
bool soundServerAnswers() {
    QProcess pactl;
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}
#define REQUIRE_SOUND_SERVER()                                                        \
    do {                                                                              \
        if (!soundServerAnswers()) {                                                  \
            if (qgetenv("CI") == "true") QFAIL("no sound server answers (pactl info)"); \
            QSKIP("no sound server: run the tests through scripts/with-pulse");       \
        }                                                                             \
    } while (0)

// Quiet is below this 16-bit RMS (about -50 dBFS); the music plays far above it.
constexpr double kSilence = 100.0;

QStringList musicFiles() {
    QStringList files;
    for (const QFileInfo& fi : QDir(testing::dataDir()).entryInfoList({"*.mid"}, QDir::Files, QDir::Name))
        files << fi.absoluteFilePath();
    return files;
}

void click(QPushButton* b) {
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName() + " cannot be pressed"));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    testing::settle();
}

}  // namespace

class TestLiveAudio : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(testing::dataDir()); }

    // Hundreds of switches while the device renders: back to back, with the audio thread
    // mid-period, the empty name between, and whole players stopped and made again. The music is
    // still heard at the end.
    void playerSurvivesSwitchesWhileItPlays() {
        REQUIRE_SOUND_SERVER();
        const QStringList files = musicFiles();
        QVERIFY(files.size() >= 2);
        SinkRecording rec;
        QByteArray heard;
        int switches = 0;
        auto player = std::make_unique<FluidMidiPlayer>();
        for (int round = 0; round < 6; ++round) {
            for (int i = 0; i < 90; ++i, ++switches) {
                const QString& file = files[(i * 7 + round) % files.size()];
                QVERIFY(player->setFileName(i % 11 == 5 ? QString() : file));
                if (i % 3 == 0) QThread::usleep((i * 1733) % 12000);  // anywhere in a period
                if (i % 30 == 29) player->stop();
            }
            heard += rec.take();
            player = std::make_unique<FluidMidiPlayer>();  // while the old one plays
            QVERIFY(player->setFileName(files[round % files.size()]));
        }
        QVERIFY(switches >= 500);
        QVERIFY(player->setFileName(testing::dataDir() + "/title.mid"));
        playFor(2500, rec, heard);
        const QByteArray last = heard.right(kRate * 4);  // the last second
        QVERIFY2(rms(last) > kSilence, qPrintable(QString("the sink hears silence (RMS %1)").arg(rms(last))));
        QVERIFY(player->setFileName(QString()));
        player.reset();
    }

    // Held at start-up, a player takes its file at once but stays silent until it is let go; then
    // the file plays.
    void playerWaitsWhileStartIsHeld() {
        REQUIRE_SOUND_SERVER();
        SinkRecording rec;
        QByteArray heard;
        holdMusicStart();
        auto player = std::make_unique<FluidMidiPlayer>();
        QVERIFY(player->setFileName(testing::dataDir() + "/title.mid"));
        QVERIFY(!player->setFileName(testing::dataDir() + "/Begin.Jpg"));
        playFor(800, rec, heard);
        const double held = rms(heard);
        heard.clear();
        releaseMusicStart();
        playFor(2000, rec, heard);
        QVERIFY2(held <= kSilence, qPrintable(QString("music while held (RMS %1)").arg(held)));
        QVERIFY2(rms(heard.right(kRate * 4)) > kSilence, "no music once let go");
    }

    // A player dropped while it still waits at start-up ends at once.
    void playerDroppedWhileHeld() {
        holdMusicStart();
        {
            FluidMidiPlayer player;
            QVERIFY(player.setFileName(testing::dataDir() + "/title.mid"));
        }
        releaseMusicStart();
    }

    // The game itself with the real player: the title, a new hero, the intro, then key B between
    // maps with different music and battles fought to their end, each switching the music.
    void gameSwitchesMusicThroughPlay() {
        REQUIRE_SOUND_SERVER();
        setMidiPlayerFactory({});
        SinkRecording rec;
        QByteArray heard;
        MMenu& title = screens::get<MMenu>();
        title.show();
        click(title.BeginBut);
        click(title.SlayerBut);
        CharNFrm& entry = screens::get<CharNFrm>();
        entry.Text1->setText("Tra-Lalah!!");  // the rich hero, who wins every battle
        click(entry.Command1);
        StoryForm* intro = screens::find<StoryForm>();
        QVERIFY(intro);
        QTest::keyClick(intro, Qt::Key_Return);
        testing::settle();
        Form1* world = screens::find<Form1>();
        QVERIFY(world);
        const QStringList maps{"Map02.wmp", "Map04.wmp", "Map08.wmp", "Map12.wmp", "Map16.wmp", "Map20.wmp", "Map01.wmp"};
        for (int i = 0; i < 70; ++i) {
            testing::fakeDialogs().answers << maps[i % maps.size()];
            QTest::keyClick(world, Qt::Key_B);
            testing::settle();
            QCOMPARE(GameState.MapPath, maps[i % maps.size()]);
            if (i % 4 == 3) {
                GameState.EnemyID = int16_t(1 + i % 15);  // not the last boss: that one ends the game
                StartBattle();
                for (int presses = 0; Form2* b = screens::find<Form2>(); ++presses) {
                    QVERIFY2(presses < 200, "the battle does not end");
                    if (b->WinBut->isVisible())
                        click(b->WinBut);
                    else if (b->Command5->isVisible())
                        click(b->Command5);
                    else
                        click(b->Command1);
                }
                world = screens::find<Form1>();
                QVERIFY2(world, "the battle took the world screen with it");
            }
            if (i % 5 == 0) playFor(30, rec, heard);
        }
        playFor(1500, rec, heard);
        QVERIFY2(rms(heard.right(kRate * 4)) > kSilence, "the game's music is not heard");
        testing::fakeDialogs().answers.clear();
        screens::closeAll();
    }

    // Ending the program while the music plays: the process ends at once, normally, with nothing
    // on stderr. Run in a child, since the real ending ends the process.
    void programEndsCleanlyWhileMusicPlays() {
        REQUIRE_SOUND_SERVER();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLONMERE_LIVE_AUDIO_END", "1");
        QTemporaryDir runtime;  // so that Qt has nothing of its own to say on stderr
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        QCOMPARE(child.readAllStandardOutput(), QByteArray("heard\n"));
    }
};

// The child of programEndsCleanlyWhileMusicPlays: the real program and its real ending.
static int endWhileMusicPlays(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(testing::dataDir());
    StartProgram();
    SinkRecording rec;
    QByteArray heard;
    for (int i = 0; i < 100 && rms(heard.right(kRate)) <= kSilence; ++i) playFor(50, rec, heard);
    if (rms(heard.right(kRate)) > kSilence) std::printf("heard\n");
    EndProgram();
    return 3;  // never reached: the ending ends the process
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QUILLONMERE_LIVE_AUDIO_END")) return endWhileMusicPlays(argc, argv);
    QApplication app(argc, argv);
    TestLiveAudio t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_live_audio.moc"
