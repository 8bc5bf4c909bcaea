// Save files: the bytes written, quoting and refusals, loading from the world menu and from
// the title, and bad files that change nothing.
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "field/save_file.h"
#include "shell/pictures.h"
#include "world/tile_table.h"
#include "field_suites.h"
#include "field_testing.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "platform/dialogs.h"
#include "support/hang_guard.h"
#include "support/test_support.h"

using namespace fieldtest;

namespace {
// The described filter first, then every file: a save is named freely.
const QString kFilter = "VELK Save (*.VKS) | *.VKS|All files (*)|*";

// A file that cannot be opened reads as an empty array, just like an empty file. Where that
// difference matters, the caller has to check the size.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing cuts an existing file to nothing first, and the bytes are flushed when f
// goes out of scope, before the caller goes on to load the file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The 27 values of a save file, as text, in the file's order.
QStringList savedValues() {
    QStringList values;
    // Each entry of SaveFile points to either a number or a text member of the record; a null
    // number means a text. Walking the table keeps the comparisons in step with the file's own
    // order.
    for (const SaveField& field : SaveFile)
        values << (field.number ? QString::number(GameState.*(field.number)) : GameState.*(field.text));
    return values;
}

// Everything a failed load must leave: the 27 values and some of what lies outside the file.
QStringList wholeRecord() {
    // The added members are not in the save file, so savedValues alone would not notice a failed
    // load that changed the facing, the grid or the music.
    return savedValues() << QString::number(GameState.Facing) << QString::number(GameState.MapGrid[7][7])
                         << QString::number(GameState.EnemyID) << GameState.CurMusic << GameState.EastMap;
}

// SaveGame in a child process whose files may grow to at most fileSizeLimit bytes (none when
// negative); the messages it showed, or nothing when it did not end in time.
std::optional<QStringList> saveInAChild(const QString& path, long fileSizeLimit) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(out[0]);
        if (fileSizeLimit >= 0) {
            // Past the limit write() fails with EFBIG instead of the signal ending the child,
            // as a full disk fails it with ENOSPC.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(fileSizeLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        }
        testing::fakeDialogs().answers << path;
        SaveGame();
        const QByteArray said = testing::fakeDialogs().messages().join('\n').toUtf8();
        const bool whole = ::write(out[1], said.constData(), size_t(said.size())) == ssize_t(said.size());
        ::_exit(whole ? 0 : 2);
    }
    ::close(out[1]);
    QByteArray said;
    bool ended = false;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) break;  // a save that hangs fails, it does not stall the run
        char buf[4096];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) {
            ended = n == 0;
            break;
        }
        said.append(buf, n);
    }
    ::close(out[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return said.isEmpty() ? QStringList() : QString::fromUtf8(said).split('\n');
}

// A Prist as the fixture prist.VKS holds her.
void pristOnTheStartMap() {
    // Only the values that differ from the cleaned state are set; the experience, gold, items and
    // keys are left to be the zeros that the fixture holds.
    GameState.HeroName = "Ayla";
    GameState.HeroClass = 2;
    GameState.StoryStep = 1;
    GameState.BossesBeaten = 0;
    GameState.HeroX = 3;
    GameState.HeroY = 3;
    GameState.MapPath = "Map01.wmp";
    GameState.HP = GameState.MaxHP = 90;
    GameState.MP = GameState.MaxMP = 50;
    GameState.MagicLevel = 1;
    GameState.ST = 20;
    GameState.Weapon = 2;
}

// Every value away from its neighbours, extremes included, as mixed.VKS holds them.
void mixedHero() {
    // 25 numbers for the 25 number fields, in file order. They include both ends of the 16-bit
    // range and the greatest column and row a load accepts, 23 and 15.
    const QList<int> numbers{4, 22, 3, 23, 15, -32768, 32767, 12345, -7, 200, 99, 7, 800, -1, 10000, 8,
                             1, 22, 333, 4444, -5, 6, 7, 8, 9};
    int i = 0;
    for (const SaveField& field : SaveFile) {
        // The index moves on only for numbers, so a text field uses none up: 15 goes to HeroY, the
        // map's path is passed over, and -32768 goes to HP.
        if (field.number) GameState.*(field.number) = numbers[i++];
    }
    // The comma in the name and the leading blank in the path are the two cases that need quotes
    // in the file.
    GameState.HeroName = "Ayla, the Bold";
    GameState.MapPath = " far/east.wmp";
}

// A hero whose 27 values all differ from those of the fixtures' heroes.
void heroToSave(int heroClass, int storyStep) {
    // Other tests rely on some of these values: roundTrip expects the hero on column 17, row 9,
    // with two bosses gone from the map, and titleEntryAtProgramStart looks for the 10 keys.
    GameState.HeroName = "Brom";
    GameState.HeroClass = heroClass;
    GameState.StoryStep = storyStep;
    GameState.BossesBeaten = 2;
    GameState.HeroX = 17;
    GameState.HeroY = 9;
    GameState.MapPath = "field/Town.wmp";
    GameState.HP = 77;
    GameState.MaxHP = 91;
    GameState.HPExp = 45;
    GameState.MP = 12;
    GameState.MaxMP = 50;
    GameState.MPExp = 63;
    GameState.MagicLevel = 3;
    GameState.ST = 21;
    GameState.STExp = 8;
    GameState.GP = 1234;
    GameState.Weapon = 4;
    GameState.Potions = 3;
    GameState.HolyRelics = 4;
    GameState.TerraRoots = 5;
    GameState.MegaPotions = 6;
    GameState.LargeRelics = 7;
    GameState.JusticeHands = 8;
    GameState.DershanBooks = 9;
    GameState.Keys = 10;
    GameState.Resurects = 11;
}

// Other values in every field, so that a load has to bring each one back.
void scramble() {
    // Adding 100 or an "x" makes each value differ from the saved one, for example 10 keys become
    // 110. The class is then no longer a real one, so a caller that needs sprites must set it
    // again.
    for (const SaveField& field : SaveFile) {
        if (field.number) GameState.*(field.number) = GameState.*(field.number) + 100;
        else GameState.*(field.text) += "x";
    }
}

// The answer has to be queued before the click, because the dialog is asked while the click is
// handled. A null path stands for a cancelled dialog.
void saveFromTheMenu(const QString& path) {
    ShowStatus();
    testing::fakeDialogs().answers << path;
    menu().Command3->click();
}

// Unlike a save, a load can replace the world screen, so the events are settled before the caller
// looks at it. A reference to the old screen should not be used afterwards.
void loadFromTheMenu(const QString& path) {
    ShowStatus();
    testing::fakeDialogs().answers << path;
    menu().Command2->click();
    testing::settle();
}

// The same load, entered from the title; here too a null path means cancel.
void loadFromTheTitle(const QString& path) {
    MMenu& title = screens::get<MMenu>();
    title.show();
    testing::fakeDialogs().answers << path;
    title.LoadSave->click();
    testing::settle();
}

// Town.wmp: each cell's code follows from its place, and the three boss tiles stand on row 5.
int townTile(int column, int row, int bossesBeaten) {
    // A beaten boss leaves tile 20. With two beaten, columns 10 and 11 of row 5 hold 20, and
    // column 12 still holds 44.
    for (int boss = 0; boss < 3; ++boss)
        if (column == 10 + boss && row == 5) return boss < bossesBeaten ? 20 : 42 + boss;
    // The codes run from 1 to 28, so no ordinary cell can be mistaken for a boss tile. Column 17,
    // row 9 gives 119 + 27 = 146, which leaves 6 when divided by 28, so its code is 7.
    return (column * 7 + row * 3) % 28 + 1;
}

// Comparing two QImages also takes their pixel format into account, so both sides are brought to
// one format before their pixels are compared.
QImage asSprite(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The cell as DrawMap leaves it: the tile, and the hero over it.
QImage paintedHeroCell(Form1& world, int code, int facing) {
    // The hero is painted on a copy, so that the tile picture stays clean for later comparisons.
    QImage cell = world.tileHolder(FullTileTable[code]).copy();
    QPainter p(&cell);
    p.drawImage(0, 0, world.heroSprite(facing));
    return cell;
}

// Splitting at the line feed leaves each carriage return in its line, so putting the line feed
// back gives whole CR LF lines. The count must not exceed the lines of the file.
QByteArray linesOf(const QByteArray& file, int count) {
    QByteArray out;
    const QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i < count; ++i) out += lines[i] + '\n';
    return out;
}

// Lines are counted from 1. The text is given without its ending: the carriage return is added
// here and the join puts back the line feed.
QByteArray withLine(const QByteArray& file, int line, const QByteArray& text) {
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}
}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QTemporaryDir odd;  // no save files: a folder, a pipe, and a save with megabytes behind it
    QString at(const QString& name) const { return dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(odd.isValid());
        QVERIFY(QDir(odd.path()).mkdir("saves"));
        QVERIFY(::mkfifo(QFile::encodeName(odd.filePath("pipe.VKS")).constData(), 0600) == 0);
        writeFile(odd.filePath("huge.VKS"), readAll(testing::fixture("field/prist.VKS")) + QByteArray(3 << 20, ' '));
    }

    void init() {
        cleanWorld();
        QVERIFY(dir.isValid());
        // The directory outlives the single test, and several tests check its full listing or
        // expect a file to be missing, so earlier files have to go.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(at(f));
    }

    // The file dialog and the message box after it belong to the screen the player asked from,
    // which gets the keyboard back when they close.
    void dialogsBelongToTheAskingScreen_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("owner");
        QTest::newRow("a refused load from the world menu") << "world load" << "Form1";
        QTest::newRow("a refused load from the title") << "title load" << "MMenu";
        QTest::newRow("a refused save name") << "save" << "Form1";
    }
    void dialogsBelongToTheAskingScreen() {
        QFETCH(QString, from);
        QFETCH(QString, owner);
        pristOnTheStartMap();
        if (from == "world load") loadFromTheMenu(odd.filePath("pipe.VKS"));
        if (from == "title load") loadFromTheTitle(odd.filePath("pipe.VKS"));
        if (from == "save") {
            GameState.HeroName = "two\nlines";
            saveFromTheMenu(at("game.VKS"));
        }
        const auto& asked = testing::fakeDialogs().asked;
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1].kind, QString("message"));
        for (const auto& dialog : asked) {
            QVERIFY(dialog.owner);
            QCOMPARE(dialog.owner->objectName(), owner);
        }
    }

    void savesAsTheFixture_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("a Prist on the start map") << "prist.VKS";
        QTest::newRow("extremes and quoted texts") << "mixed.VKS";
    }
    void savesAsTheFixture() {
        QFETCH(QString, fixture);
        if (fixture == "prist.VKS") pristOnTheStartMap();
        else mixedHero();
        saveFromTheMenu(at("game.VKS"));
        QCOMPARE(readAll(at("game.VKS")), readAll(testing::fixture("field/" + fixture)));
        QCOMPARE(testing::fakeDialogs().asked.size(), 1);
        QCOMPARE(testing::fakeDialogs().asked[0].kind, QString("save"));
        QCOMPARE(testing::fakeDialogs().asked[0].text, kFilter);
        QCOMPARE(toolkitFilter(kFilter), QString("VELK Save (*.VKS *.vks);;All files (*)"));
        // Nothing is shown, and the menu stays open.
        QVERIFY(menu().isVisibleTo(&world()));
    }

    void workedLines() {
        pristOnTheStartMap();
        saveFromTheMenu(at("game.VKS"));
        const QList<QByteArray> lines = readAll(at("game.VKS")).split('\n');
        // Splitting gives one piece more than there are lines, because the file ends with a line
        // feed; the last piece must be empty.
        QCOMPARE(lines.size(), 17);  // 16 lines, each ended by CR LF
        QVERIFY(lines[16].isEmpty());
        for (int i = 0; i < 16; ++i) QVERIFY(lines[i].endsWith('\r'));
        // Builds a line of blanks and lays each text over it at its column, counted from 1.
        // Comparing whole lines also proves that the gaps hold nothing but blanks. The carriage
        // return is cut off before the length is measured.
        auto expectLine = [&](int number, int length, const QList<QPair<int, QByteArray>>& at) {
            const QByteArray line = lines[number - 1].chopped(1);
            QCOMPARE(line.size(), length);
            QByteArray expected(length, ' ');
            for (const auto& [column, text] : at) expected.replace(column - 1, text.size(), text);
            QCOMPARE(line, expected);
        };
        // Fields start 14 columns apart, at 1, 15, 29 and 43. A positive number has a blank before
        // it, so its digits begin at 2, 16 and 30, and a blank behind it brings this line to 31.
        expectLine(2, 31, {{2, "2"}, {16, "1"}, {30, "0"}});
        // The map's name has no blank before it and starts at column 29 itself; its 9 characters
        // end the line at 37.
        expectLine(3, 37, {{2, "3"}, {16, "3"}, {29, "Map01.wmp"}});
        expectLine(5, 45, {{2, "50"}, {16, "50"}, {30, "0"}, {44, "1"}});
    }

    void texts_data() {
        QTest::addColumn<bool>("mapPath");  // false: the hero's name
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");  // empty: refused
        QTest::newRow("plain name") << false << "Ayla" << QByteArray("Ayla");
        // Not a refusal: an empty name is saved as an empty first line. The test tells the two
        // apart by the text, which is empty only here and for the empty map.
        QTest::newRow("empty name") << false << "" << QByteArray("");
        QTest::newRow("blanks inside and behind") << false << "Ay la  " << QByteArray("Ay la  ");
        // A quote within the text is harmless as long as the text needs no quotes around it.
        // Together with a comma or a leading blank it is refused, as the rows further down show.
        QTest::newRow("a quote inside") << false << "Ay\"la" << QByteArray("Ay\"la");
        QTest::newRow("a comma") << false << "Ayla, the Bold" << QByteArray("\"Ayla, the Bold\"");
        QTest::newRow("a leading blank") << false << " Ayla" << QByteArray("\" Ayla\"");
        QTest::newRow("a leading tab") << false << "\tAyla" << QByteArray("\"\tAyla\"");
        QTest::newRow("only blanks") << false << "   " << QByteArray("\"   \"");
        QTest::newRow("a lone comma") << false << "," << QByteArray("\",\"");
        QTest::newRow("not ASCII") << false << QString::fromUtf8("Æsa") << QString::fromUtf8("Æsa").toUtf8();
        QTest::newRow("a leading quote") << false << "\"Ayla" << QByteArray();
        QTest::newRow("a quote and a comma") << false << "Ay\"la, x" << QByteArray();
        QTest::newRow("a quote and a leading blank") << false << " Ay\"la" << QByteArray();
        QTest::newRow("a line feed") << false << "Ay\nla" << QByteArray();
        QTest::newRow("a carriage return") << false << "Ay\rla" << QByteArray();
        QTest::newRow("plain map") << true << "maps/Map02.wmp" << QByteArray("maps/Map02.wmp");
        QTest::newRow("map with a comma") << true << "a,b.wmp" << QByteArray("\"a,b.wmp\"");
        QTest::newRow("map with a leading blank") << true << " b.wmp" << QByteArray("\" b.wmp\"");
        // An empty map's name is written as a pair of quotes, whereas an empty hero's name leaves
        // its line bare.
        QTest::newRow("empty map") << true << "" << QByteArray("\"\"");
        QTest::newRow("map with a line break") << true << "a\r\nb.wmp" << QByteArray();
    }
    void texts() {
        QFETCH(bool, mapPath);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        pristOnTheStartMap();
        (mapPath ? GameState.MapPath : GameState.HeroName) = text;
        const bool refused = written.isEmpty() && !text.isEmpty();
        const QByteArray old = "an older save\r\n";
        // An older file is put in place first, so that a refused save can be seen to leave it
        // untouched.
        writeFile(at("game.VKS"), old);
        saveFromTheMenu(at("game.VKS"));
        const QByteArray file = readAll(at("game.VKS"));
        if (refused) {
            QCOMPARE(file, old);
            const QString what = mapPath ? "The map's file name" : "The hero's name";
            QCOMPARE(testing::fakeDialogs().messages(),
                     QStringList{"The game was not saved. " + what +
                                 " cannot be kept in a save file: it has a line break, or it begins with a double "
                                 "quote, or it has a double quote together with a comma or a leading blank."});
            return;
        }
        QVERIFY(testing::fakeDialogs().messages().isEmpty());
        const QList<QByteArray> lines = file.split('\n');
        const QByteArray line = mapPath ? lines[2].chopped(1).mid(28) : lines[0].chopped(1);
        QCOMPARE(line, written);
        // And it reads back as it was.
        const QStringList saved = savedValues();
        QString why;
        const std::optional<GameStateRecord> back = readSaveFile(at("game.VKS"), &why);
        QVERIFY2(back.has_value(), qPrintable(why));
        // The reader hands back a separate record; the values have to be applied to GameState
        // before savedValues can see them.
        applySavedValues(*back);
        QCOMPARE(savedValues(), saved);
    }

    void saveCancelled() {
        pristOnTheStartMap();
        // The null path is the cancelled dialog: there must be neither a file nor a message.
        saveFromTheMenu(QString());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(testing::fakeDialogs().messages().isEmpty());
    }

    void saveThatCannotBeWritten() {
        pristOnTheStartMap();
        saveFromTheMenu(at("no such folder/game.VKS"));
        QCOMPARE(testing::fakeDialogs().messages(),
                 QStringList{"The game could not be saved to game.VKS: No such file or directory."});
        QVERIFY(!QFile::exists(at("no such folder/game.VKS")));
    }

    // A save that is not written whole, or whose name holds no regular file, replaces nothing and
    // says why in the system's words.
    void failedSaveKeepsTheOldOne_data() {
        QTest::addColumn<QString>("there");  // "save", "folder", "pipe", "link to a pipe", "dangling link", "loop"
        QTest::addColumn<int>("fileSizeLimit");  // bytes, or -1 for none
        QTest::addColumn<QString>("why");
        QTest::newRow("no byte may be written") << "save" << 0 << "File too large.";
        QTest::newRow("a short write") << "save" << 100 << "File too large.";
        QTest::newRow("a folder") << "folder" << -1 << "it is not a regular file.";
        QTest::newRow("a pipe") << "pipe" << -1 << "it is not a regular file.";
        QTest::newRow("a link to a pipe") << "link to a pipe" << -1 << "it is not a regular file.";
        QTest::newRow("a dangling link") << "dangling link" << -1 << "No such file or directory.";
        QTest::newRow("a loop of links") << "loop" << -1 << "Too many levels of symbolic links.";
    }
    void failedSaveKeepsTheOldOne() {
        QFETCH(QString, there);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, why);
        QTemporaryDir saves;
        const QString path = saves.filePath("game.VKS");
        const QByteArray old = QByteArray("the save before this one\r\n").repeated(20);
        if (there == "save") writeFile(path, old);
        if (there == "folder") QVERIFY(QDir(saves.path()).mkdir("game.VKS"));
        if (there.endsWith("pipe")) {
            const QString pipe = there == "pipe" ? path : saves.filePath("pipe");
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            if (pipe != path) QVERIFY(QFile::link(pipe, path));
        }
        if (there == "dangling link") QVERIFY(QFile::link(saves.filePath("no such folder/game.VKS"), path));
        if (there == "loop") QVERIFY(QFile::link(path, path));
        const QStringList before = QDir(saves.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        heroToSave(2, 7);

        const std::optional<QStringList> shown = saveInAChild(path, fileSizeLimit);

        QVERIFY2(shown.has_value(), "the save did not end");
        QCOMPARE(*shown, QStringList{"The game could not be saved to game.VKS: " + why});
        // Nothing renamed over the name, and no temporary file left beside it.
        QCOMPARE(QDir(saves.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        if (there == "save") QCOMPARE(readAll(path), old);
        if (there == "folder") QVERIFY(QFileInfo(path).isDir());
        if (there.endsWith("pipe")) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
        if (there == "dangling link" || there == "loop") QVERIFY(QFileInfo(path).isSymLink());
    }

    // The same child without a limit saves whole, so the failures above are the limit's.
    void saveInAChildWithoutALimit() {
        QTemporaryDir saves;
        writeFile(saves.filePath("game.VKS"), "the save before this one\r\n");
        pristOnTheStartMap();
        const std::optional<QStringList> shown = saveInAChild(saves.filePath("game.VKS"), 1 << 20);
        QVERIFY(shown.has_value());
        QVERIFY(shown->isEmpty());
        QCOMPARE(readAll(saves.filePath("game.VKS")), readAll(testing::fixture("field/prist.VKS")));
    }

    void saveReplacesTheOldFileWhole() {
        // If the save wrote over the old bytes without cutting the file, a tail of z would remain
        // and the comparison would fail.
        writeFile(at("game.VKS"), QByteArray(5000, 'z'));
        pristOnTheStartMap();
        saveFromTheMenu(at("game.VKS"));
        QCOMPARE(readAll(at("game.VKS")), readAll(testing::fixture("field/prist.VKS")));
        // No extension is added, and nothing is left beside the file.
        saveFromTheMenu(at("plain"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"game.VKS", "plain"}));
    }

    void readsTheFixtures_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("prist") << "prist.VKS"
                               << QStringList{"Ayla", "2", "1", "0", "3", "3", "Map01.wmp", "90", "90", "0",
                                              "50", "50", "0", "1", "20", "0", "0", "2", "0", "0", "0", "0",
                                              "0", "0", "0", "0", "0"};
        QTest::newRow("mixed") << "mixed.VKS"
                               << QStringList{"Ayla, the Bold", "4", "22", "3", "23", "15", " far/east.wmp",
                                              "-32768", "32767", "12345", "-7", "200", "99", "7", "800", "-1",
                                              "10000", "8", "1", "22", "333", "4444", "-5", "6", "7", "8", "9"};
    }
    void readsTheFixtures() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, values);
        // Read without any dialog or screen, so a failure here points at the reader itself and not
        // at the menus.
        const std::optional<GameStateRecord> saved = readSaveFile(testing::fixture("field/" + fixture));
        QVERIFY(saved.has_value());
        applySavedValues(*saved);
        QCOMPARE(savedValues(), values);
    }

    void roundTrip_data() {
        QTest::addColumn<bool>("fromTitle");
        QTest::addColumn<int>("heroClass");
        QTest::addColumn<int>("storyStep");
        QTest::addColumn<QString>("sprites");
        // Each of the four heroes is loaded from both entries, which gives eight rows.
        for (bool fromTitle : {false, true}) {
            const char* entry = fromTitle ? "title" : "world menu";
            QTest::addRow("%s, Magessa", entry) << fromTitle << 1 << 12 << "Magessa";
            // The world screen's creation clears the counts of a new game; the load sets them again.
            QTest::addRow("%s, Prist at a new game", entry) << fromTitle << 2 << 1 << "Prist";
            // The sprite set's name is spelled this way in the pictures, so the lookup needs it
            // unchanged.
            QTest::addRow("%s, Thief", entry) << fromTitle << 4 << 19 << "Theif";
            QTest::addRow("%s, class 0", entry) << fromTitle << 0 << 22 << "Slayer";
        }
    }
    void roundTrip() {
        QFETCH(bool, fromTitle);
        QFETCH(int, heroClass);
        QFETCH(int, storyStep);
        QFETCH(QString, sprites);
        heroToSave(heroClass, storyStep);
        saveFromTheMenu(at("game.VKS"));
        // Taken before the scramble, as it is what the load has to bring back.
        const QStringList saved = savedValues();
        scramble();
        // The scramble left a class of 100 or more; this sets a real class that differs from the
        // saved one, so the right sprites can only come from the load.
        GameState.HeroClass = heroClass == 1 ? 2 : 1;  // the world screen shows another class's sprites
        world().pickHeroSprites();
        GameState.Facing = 2;
        for (auto& column : GameState.MapGrid)
            for (Int16& cell : column) cell = 5;  // the map as play changed it
        // Emptied so that town.mid, looked for below, has to come from the load.
        testing::musicNames().clear();
        Form1* before = &world();
        if (fromTitle) {
            // Without a world screen, the title's load has to create one itself, before the file
            // is read.
            screens::close<Form1>();
            testing::settle();
            loadFromTheTitle(at("game.VKS"));
        } else {
            loadFromTheMenu(at("game.VKS"));
        }
        QCOMPARE(savedValues(), saved);
        Form1* after = screens::find<Form1>();
        QVERIFY(after);
        QVERIFY(after->isVisible());
        // The saved map, read again from its file, with the bosses of the saved level gone.
        for (int column = 1; column <= 23; ++column)
            for (int row = 1; row <= 16; ++row)
                QCOMPARE(int(GameState.MapGrid[column][row]), townTile(column, row, 2));
        QVERIFY(testing::musicNames().contains("town.mid"));
        const QByteArray set = sprites.toLatin1();
        QCOMPARE(asSprite(after->Char), asSprite(picture("sprites", set + "0")));
        QCOMPARE(asSprite(after->CharL), asSprite(picture("sprites", set + "1")));
        QCOMPARE(asSprite(after->CharR), asSprite(picture("sprites", set + "2")));
        QCOMPARE(asSprite(after->CharB), asSprite(picture("sprites", set + "3")));
        // Facing is not in the file: a new game's world screen turns the hero up.
        const int facing = storyStep == 1 && !fromTitle ? 1 : 2;
        QCOMPARE(int(GameState.Facing), facing);
        QCOMPARE(after->canvas.copy(17 * 32, 9 * 32, 32, 32),
                 paintedHeroCell(*after, townTile(17, 9, 2), facing));
        QVERIFY(after->Menu->isHidden());
        // A successful load from the menu puts a new world screen in place of the old one; a
        // cancelled or failed one keeps it.
        if (!fromTitle) QVERIFY(after != before);
        QCOMPARE(testing::fakeDialogs().asked.last().kind, QString("open"));
        QCOMPARE(testing::fakeDialogs().asked.last().text, kFilter);
        QVERIFY(testing::fakeDialogs().messages().isEmpty());
    }

    // At program start the title's load makes the world screen, on the state of that moment, before
    // the dialog; a cancel leaves it hidden behind the title, which now offers the way back to it.
    void titleEntryAtProgramStart() {
        QDir::setCurrent(testing::fixture("world"));  // where the start map is
        screens::closeAll();
        resetGameState();
        MMenu& title = screens::get<MMenu>();
        title.show();
        loadFromTheTitle(QString());
        QVERIFY(screens::exists<Form1>());
        QVERIFY(!world().isVisible());
        QVERIFY(title.isVisible());
        QVERIFY(!title.ConBut->isHidden());
        QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
        QCOMPARE((QList<int>{GameState.HeroX, GameState.HeroY}), (QList<int>{3, 3}));

        heroToSave(3, 1);
        GameState.MapPath = "../field/Town.wmp";
        saveFromTheMenu(at("game.VKS"));
        world().Menu->hide();
        world().hide();
        resetGameState();
        loadFromTheTitle(at("game.VKS"));
        QVERIFY(world().isVisible());
        QCOMPARE(int(GameState.Keys), 10);
        // No creation ran during this load, so nothing turned the hero.
        QCOMPARE(int(GameState.Facing), 0);
    }

    void loadCancelled_data() {
        QTest::addColumn<bool>("fromTitle");
        QTest::newRow("world menu") << false;
        QTest::newRow("title") << true;
    }
    void loadCancelled() {
        QFETCH(bool, fromTitle);
        heroToSave(1, 5);
        const QStringList record = wholeRecord();
        if (fromTitle) {
            loadFromTheTitle(QString());
            // The world screen was made for the dialog and stays, hidden, behind the title.
            QVERIFY(screens::exists<Form1>());
            QVERIFY(!world().isVisible());
        } else {
            Form1* before = &world();
            loadFromTheMenu(QString());
            // The same object must still be there: a cancel does not rebuild the world screen, and
            // the menu stays open on it.
            QCOMPARE(screens::find<Form1>(), before);
            QVERIFY(menu().isVisibleTo(before));
        }
        if (!fromTitle) QCOMPARE(wholeRecord(), record);
        QVERIFY(testing::fakeDialogs().messages().isEmpty());
    }

    void badFiles_data() {
        QTest::addColumn<bool>("fromTitle");
        QTest::addColumn<QByteArray>("content");  // null: no file at all
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("path");  // empty: bad.VKS
        const QByteArray good = readAll(testing::fixture("field/prist.VKS"));
        QVERIFY(good.size() > 0);
        struct Case {
            QByteArray name;
            QByteArray content;
            QString why;
            QString path = {};  // a file made beforehand, in place of bad.VKS with the content
        };
        QByteArray binary;
        for (int i = 0; i < 1024; ++i) binary += char(i * 7);
        QString text = QString::fromLatin1(good);
        const QByteArray utf16 = QByteArray("\xff\xfe") +
                                 QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QList<Case> cases{
            {"missing", QByteArray(), "the file cannot be opened."},
            {"empty", QByteArray(""), "the file is empty."},
            {"only blanks and line ends", QByteArray("   \r\n\r\n  "), "the file ends before the class."},
            {"a line cut before its text", good.left(good.indexOf("Map01")), "the file ends before the map's file name."},
            {"a word for the class", withLine(good, 2, " Prist         1             0 "),
             "The class reads \"Prist\", not a whole number from -32768 to 32767."},
            {"HP above the range", withLine(good, 4, " 32768         90            0 "),
             "HP reads \"32768\", not a whole number from -32768 to 32767."},
            {"gold below the range", withLine(good, 7, "-32769         2 "),
             "The gold reads \"-32769\", not a whole number from -32768 to 32767."},
            {"a fraction", withLine(good, 4, " 90            90.5          0 "),
             "The maximum HP reads \"90.5\", not a whole number from -32768 to 32767."},
            {"column 0", withLine(good, 3, " 0             3            Map01.wmp"),
             "the hero's place, column 0 and row 3, is off the map."},
            {"column 24", withLine(good, 3, " 24            3            Map01.wmp"),
             "the hero's place, column 24 and row 3, is off the map."},
            {"row 0", withLine(good, 3, " 3             0            Map01.wmp"),
             "the hero's place, column 3 and row 0, is off the map."},
            {"row 16", withLine(good, 3, " 3             16           Map01.wmp"),
             "the hero's place, column 3 and row 16, is off the map."},
            {"a negative row", withLine(good, 3, " 3            -2            Map01.wmp"),
             "the hero's place, column 3 and row -2, is off the map."},
            {"a name with a comma", withLine(good, 1, "Ayla, the Bold"),
             "The class reads \"the\", not a whole number from -32768 to 32767."},
            {"a name that cannot be carried", withLine(good, 1, "\"Ayla"), "the file ends before the class."},
            // What is quoted is cut short and shows what cannot be seen.
            {"a word of a million letters", withLine(good, 2, " " + QByteArray(1000000, 'x') + " 1 0"),
             "The class reads \"" + QString(40, 'x') + "...\", not a whole number from -32768 to 32767."},
            {"a binary file", binary,
             "The class reads \"\\x11\\x18\\x1f&-4;BIPW^elsz" + QString(15, QChar(0xfffd)) +
                 "...\", not a whole number from -32768 to 32767."},
            {"UTF-16", utf16, "The class reads \"\\x00\", not a whole number from -32768 to 32767."},
            // Files that are no save files at all are not read.
            {"a folder", {}, "it is not a regular file.", odd.filePath("saves")},
            {"a pipe", {}, "it is not a regular file.", odd.filePath("pipe.VKS")},
            {"a device without end", {}, "it is not a regular file.", "/dev/zero"},
            {"a save and 3 MB more", {}, "it is too large to be a save file.", odd.filePath("huge.VKS")},
            // The hero would stand on the cell of another map.
            {"no such map", withLine(good, 3, " 3             3            missing.wmp"),
             "the map missing.wmp cannot be read."},
            {"a map cut short", withLine(good, 3, " 3             3            world/cut_tiles.wmp"),
             "the map world/cut_tiles.wmp cannot be read."},
            {"a folder for a map", withLine(good, 3, " 3             3            world"),
             "the map world cannot be read."},
        };
        const QStringList firstOfLine{"the class",        "the hero's column", "HP",
                                      "MP",               "ST",                "the gold",
                                      "the potions",      "the holy relics",   "the terra roots",
                                      "the mega potions", "the large relics",  "the hands of justice",
                                      "the books of Dershan", "the keys",      "the resurects"};
        for (int lines = 1; lines <= 15; ++lines)
            cases.append({"cut after line " + QByteArray::number(lines), linesOf(good, lines),
                          "the file ends before " + firstOfLine[lines - 1] + "."});
        for (bool fromTitle : {false, true})
            for (const Case& c : cases)
                QTest::addRow("%s, %s", fromTitle ? "title" : "world menu", c.name.constData())
                    << fromTitle << c.content << c.why << c.path;
    }
    void badFiles() {
        QFETCH(bool, fromTitle);
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QFETCH(QString, path);
        if (path.isEmpty()) path = at("bad.VKS");
        if (!content.isNull()) writeFile(path, content);
        heroToSave(2, 7);
        GameState.Facing = 3;
        GameState.MapGrid[7][7] = 26;
        GameState.CurMusic = "town.mid";
        Form1* before = &world();
        screens::get<MMenu>();
        if (!fromTitle) ShowStatus();
        const QStringList record = wholeRecord();
        testing::musicNames().clear();
        {
            testing::HangGuard guard;
            if (fromTitle) loadFromTheTitle(path);
            else loadFromTheMenu(path);
        }
        QCOMPARE(testing::fakeDialogs().messages(),
                 QStringList{"The game could not be loaded from " + QFileInfo(path).fileName() + ": " + why});
        QCOMPARE(wholeRecord(), record);
        QCOMPARE(screens::find<Form1>(), before);
        QCOMPARE(before->isVisible(), false);
        QCOMPARE(menu().isHidden(), fromTitle);
        QVERIFY(testing::musicNames().isEmpty());
    }
};

// Ownership passes to the caller, and the suite's temporary directory is removed when the object
// is destroyed.
std::unique_ptr<QObject> makeSaveFileTests() { return std::make_unique<TestSaveFile>(); }
#include "test_save_file.moc"
