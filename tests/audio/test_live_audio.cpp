// The FluidSynth player and the game's music on a real audio device: the sound server that the
// test command starts (a null sink), recorded from its monitor.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "battle/battle.h"
#include "battle/form2.h"
#include "platform/fluid_library.h"
#include "platform/fluid_player.h"
#include "shell/game_state.h"
#include "shell/name_entry.h"
#include "shell/program.h"
#include "shell/screens.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/hang_guard.h"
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

// Plays until the sink hears music, for at most that long; true when it did.
bool hearMusic(int ms, SinkRecording& rec) {
    QByteArray heard;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        playFor(100, rec, heard);
        if (heard.size() >= kRate * 4 && rms(heard.right(kRate * 2)) > kSilence) return true;  // the last half second
    }
    return false;
}

// A file that could hold the music, or the game, where a tune should be: a pipe without a writer
// ("fifo"), the title cut short ("cut"), "MThd" and junk ("junk"), or 300 MB that start as the
// title ("huge", sparse).
bool makeBadTune(const QString& kind, const QString& path) {
    if (kind == "fifo") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    QFile title(testing::dataDir() + "/title.mid");
    QFile out(path);
    if (!title.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    const QByteArray tune = title.readAll();
    if (kind == "cut") return out.write(tune.left(tune.size() / 2)) > 0;
    if (kind == "junk") return out.write("MThd" + QByteArray(4000, '\xa5')) > 0;
    return kind == "huge" && out.write(tune) > 0 && out.resize(300 << 20);
}

// A copy of the soundfont in a folder of the test's, for the player to take.
class SoundfontCopy {
public:
    SoundfontCopy() {
        const QString original = findSoundfont();
        if (original.isEmpty() || !QFile::copy(original, dir_.filePath("copy.sf2"))) return;
        path_ = dir_.filePath("copy.sf2");
        saved_ = qgetenv("QUILLONMERE_SOUNDFONT");
        qputenv("QUILLONMERE_SOUNDFONT", QFile::encodeName(path_));
    }
    ~SoundfontCopy() {
        if (saved_.isNull()) qunsetenv("QUILLONMERE_SOUNDFONT");
        else qputenv("QUILLONMERE_SOUNDFONT", saved_);
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    QByteArray saved_;
};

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

    // A player dropped while it still waits at start-up ends at once, without opening anything.
    void playerDroppedWhileHeld() {
        holdMusicStart();
        {
            testing::HangGuard guard(5);
            FluidMidiPlayer player;
            QVERIFY(player.setFileName(testing::dataDir() + "/title.mid"));
            QThread::msleep(300);
            QCOMPARE(player.device(), FluidMidiPlayer::Device::NotTried);
        }
        releaseMusicStart();
    }

    // Files that could hold the music, or the game, are refused at once while a tune plays, and
    // the tune plays on.
    void playerRefusesWhatWouldHoldIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe without a writer") << "fifo";
        QTest::newRow("a tune cut short") << "cut";
        QTest::newRow("MThd followed by junk") << "junk";
        QTest::newRow("300 MB that start as MIDI") << "huge";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a device without end") << "zero";
    }
    void playerRefusesWhatWouldHoldIt() {
        REQUIRE_SOUND_SERVER();
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("bad.mid");
        if (kind != "folder" && kind != "zero") QVERIFY(makeBadTune(kind, file));
        const QString name = kind == "folder" ? dir.path() : kind == "zero" ? QStringLiteral("/dev/zero") : file;

        SinkRecording rec;
        FluidMidiPlayer player;
        QVERIFY(player.setFileName(testing::dataDir() + "/title.mid"));
        QVERIFY2(hearMusic(8000, rec), "no music before the bad file");
        {
            testing::HangGuard guard(10);
            QVERIFY(!player.setFileName(name));
        }
        QByteArray after;
        playFor(1500, rec, after);
        QVERIFY2(rms(after.right(kRate * 2)) > kSilence, "the music stopped after the bad file");
    }

    // The game itself, key B onto a map whose tune would hold the music: "Music is Missing" at
    // once, the map is loaded, and the map's own tune plays again when the player comes back.
    void gameRefusesATuneThatWouldHoldIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe without a writer") << "fifo";
        QTest::newRow("a tune cut short") << "cut";
        QTest::newRow("MThd followed by junk") << "junk";
    }
    void gameRefusesATuneThatWouldHoldIt() {
        REQUIRE_SOUND_SERVER();
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QFile map(testing::dataDir() + "/Map01.wmp");
        QVERIFY(map.open(QIODevice::ReadOnly));
        const QByteArray layout = map.readAll();
        QVERIFY(layout.contains("\"house.mid\""));
        QFile bad(dir.filePath("bad.wmp"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(layout).replace("\"house.mid\"", "\"bad.mid\""));
        bad.close();
        QVERIFY(QFile::copy(testing::dataDir() + "/Map01.wmp", dir.filePath("Map01.wmp")));
        QVERIFY(QFile::copy(testing::dataDir() + "/house.mid", dir.filePath("house.mid")));
        QVERIFY(makeBadTune(kind, dir.filePath("bad.mid")));
        testing::cleanWorld(dir.path());
        setMidiPlayerFactory({});
        GameState.HeroClass = 3;
        GameState.StoryStep = 1;
        SinkRecording rec;
        Form1& world = screens::get<Form1>();
        world.show();
        QVERIFY2(hearMusic(8000, rec), "the first map's music is not heard");
        {
            testing::HangGuard guard(10);
            testing::fakeDialogs().answers << "bad.wmp";
            QTest::keyClick(&world, Qt::Key_B);
            testing::settle();
        }
        QCOMPARE(GameState.MapPath, QString("bad.wmp"));
        QCOMPARE(testing::fakeDialogs().messages(), QStringList{"Music is Missing!!!!!! $%#@%$@%$!"});
        testing::fakeDialogs().answers << "Map01.wmp";
        QTest::keyClick(&world, Qt::Key_B);
        testing::settle();
        QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
        QVERIFY2(hearMusic(8000, rec), "the map's music does not come back");
        screens::closeAll();
    }

    // A soundfont taken away or cut short while the music plays (a package removed or upgraded):
    // tunes that need programs the synth has not loaded yet still start without a crash.
    void soundfontChangedWhilePlaying_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("deleted") << "delete";
        QTest::newRow("cut short") << "truncate";
        QTest::newRow("replaced by another file") << "replace";
    }
    void soundfontChangedWhilePlaying() {
        REQUIRE_SOUND_SERVER();
        QFETCH(QString, change);
        SoundfontCopy soundfont;
        if (soundfont.path().isEmpty()) QSKIP("no soundfont to copy");
        SinkRecording rec;
        FluidMidiPlayer player;
        QVERIFY(player.setFileName(testing::dataDir() + "/Begin.mid"));
        QVERIFY2(hearMusic(8000, rec), "no music before the change");
        if (change == "delete") QVERIFY(QFile::remove(soundfont.path()));
        if (change == "truncate") QCOMPARE(::truncate(QFile::encodeName(soundfont.path()).constData(), 4096), 0);
        if (change == "replace") {
            QVERIFY(QFile::remove(soundfont.path()));
            QFile other(soundfont.path());
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write(QByteArray(1 << 20, '\0'));
        }
        QByteArray heard;
        for (const QString& tune : musicFiles()) {
            QVERIFY(player.setFileName(tune));
            playFor(300, rec, heard);
        }
        if (change != "truncate") QVERIFY2(rms(heard.right(kRate)) > kSilence, "the music stopped");
    }

    // Stopped, the player lets the device go once the sound has died away, and opens it again for
    // the next tune.
    void deviceRestsWhileTheMusicIsStopped() {
        REQUIRE_SOUND_SERVER();
        SinkRecording rec;
        FluidMidiPlayer player;
        QVERIFY(player.setFileName(testing::dataDir() + "/title.mid"));
        QVERIFY2(hearMusic(8000, rec), "no music at first");
        player.stop();
        QTRY_COMPARE_WITH_TIMEOUT(player.device(), FluidMidiPlayer::Device::Resting, 10000);
        QVERIFY(player.setFileName(testing::dataDir() + "/battle.mid"));
        QVERIFY2(hearMusic(8000, rec), "no music after the rest");
        QCOMPARE(player.device(), FluidMidiPlayer::Device::Open);
    }

    // The sound server goes away and comes back on the same socket: the music comes back by itself.
    void musicReturnsAfterTheSoundServer() {
        REQUIRE_SOUND_SERVER();
        const QByteArray restart = qgetenv("QUILLONMERE_PULSE_RESTART");
        if (restart.isEmpty()) QSKIP("the sound server cannot be restarted: run the tests through scripts/with-pulse");
        FluidMidiPlayer player;
        QVERIFY(player.setFileName(testing::dataDir() + "/title.mid"));
        {
            SinkRecording rec;
            QVERIFY2(hearMusic(8000, rec), "no music before the restart");
        }
        QCOMPARE(QProcess::execute(QString::fromLocal8Bit(restart), {"2"}), 0);
        SinkRecording rec;  // the old server's monitor went with it
        QVERIFY2(hearMusic(15000, rec), "the music did not come back after the sound server");
        QCOMPARE(player.device(), FluidMidiPlayer::Device::Open);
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
