// The map sources in data/src/ and their compiler: every shipped map file is what its source
// compiles to, and the compiled file reads back through the game's field reader as drawn.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

#include "map_source.h"
#include "platform/text_fields.h"
#include "support/test_support.h"

namespace {

// A grid of '.' with one character changed at (column, row), both counted from 1.
std::string grid(int rows = 16, int width = 23, char mark = '.', int col = 0, int row = 0) {
    // Each row is `width` characters and a newline, so with the default width a row takes 24
    // characters. Tests that poke a character by offset rely on that.
    std::string g;
    for (int r = 1; r <= rows; ++r) {
        std::string line(width, '.');
        // Rows count from 1, so the default row 0 never matches and the grid stays all '.'. A
        // column outside 1 to `width` is ignored too, which keeps the index inside the line.
        if (r == row && col >= 1 && col <= width) line[col - 1] = mark;
        g += line + "\n";
    }
    return g;
}

// A valid head for a source, ending in a newline so that a legend or grid can be appended
// directly. It mixes the forms a text can take: a plain name, "-" for none, and a quoted name
// holding a comma and spaces.
const std::string Entries =
    "area 2\nnorth N.wmp\nsouth -\neast \"E, the east.wmp\"\nwest W.wmp\nwarp -\nspare x\nmusic m.mid\n";

mapsource::Legend baseLegend() { return {{'.', 1}, {'#', 4}, {'O', 39}}; }

QString srcDir() { return testing::dataDir() + "/src"; }

}  // namespace

class TestMapSources : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(); }

    void shippedMapIsItsSourceCompiled_data();
    void shippedMapIsItsSourceCompiled();
    void everyShippedMapHasASource();
    void gridIsWrittenColumnByColumn();
    void compiledFileReadsBackThroughTheFieldReader();
    void mapLegendAddsToTheShared();
    void badSourceIsRefused_data();
    void badSourceIsRefused();
};

// One row for each parsed source. The minimum of 20 stops a wrong or nearly empty folder from
// passing with hardly any rows.
void TestMapSources::shippedMapIsItsSourceCompiled_data() {
    QTest::addColumn<QString>("name");
    const auto maps = mapsource::parseFolder(srcDir().toStdString());
    QVERIFY(maps.size() >= 20);
    for (const auto& m : maps) QTest::newRow(m.name.c_str()) << QString::fromStdString(m.name);
}

// The row carries only a name, so the folder is parsed again to find its map. Reaching the end of
// the loop means no source had that name.
void TestMapSources::shippedMapIsItsSourceCompiled() {
    QFETCH(QString, name);
    for (const auto& m : mapsource::parseFolder(srcDir().toStdString())) {
        if (m.name != name.toStdString()) continue;
        QFile shipped(testing::dataDir() + "/" + name);
        QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(name + " is missing from data/"));
        // The file is opened without text mode, so line endings must match as well as the numbers.
        QVERIFY2(shipped.readAll().toStdString() == mapsource::compile(m),
                 qPrintable(name + " differs from its source: run `cmake --build build --target maps`"));
        return;
    }
    QFAIL("source vanished");
}

// The opposite direction to the compile test, whose rows come from the sources and so would never
// notice a shipped map lacking one.
void TestMapSources::everyShippedMapHasASource() {
    const QStringList shipped = QDir(testing::dataDir()).entryList({"*.wmp", "*.WMP"}, QDir::Files);
    QVERIFY(!shipped.isEmpty());
    for (const QString& name : shipped)
        QVERIFY2(QFile::exists(srcDir() + "/" + QFileInfo(name).completeBaseName() + ".map"),
                 qPrintable(name + " has no source"));
}

void TestMapSources::gridIsWrittenColumnByColumn() {
    // Row 16 of column 1 and row 1 of column 2 are marked: the 16th and the 17th number.
    std::string g = grid();
    // Row 16, column 1: 15 full rows of 24 characters come before it, offset 360.
    g[15 * 24 + 0] = '#';
    g[0 * 24 + 1] = 'O';
    const auto map = mapsource::parseSource(Entries + "grid\n" + g, baseLegend(), "t.map", "t.wmp");
    const std::string out = mapsource::compile(map);
    // Splitting at commas and newlines alike gives one flat list, where the 16th number has index
    // 15. The neighbours at 14 and 17 show that the marks did not spread.
    QStringList numbers = QString::fromStdString(out).split(QRegularExpression("[,\\n]"));
    QCOMPARE(numbers.value(14), QString("1"));
    QCOMPARE(numbers.value(15), QString("4"));
    QCOMPARE(numbers.value(16), QString("39"));
    QCOMPARE(numbers.value(17), QString("1"));
    // One column a line: 23 lines of 16 numbers before the area type.
    const QStringList lines = QString::fromStdString(out).split('\n');
    QCOMPARE(lines[0].split(',').size(), 16);
    QCOMPARE(lines[22].split(',').size(), 16);
    QCOMPARE(lines[23], QString("2"));
}

void TestMapSources::compiledFileReadsBackThroughTheFieldReader() {
    // Column 3, row 2 is the 34th number in the file: two columns of 16, then 2. Written row by
    // row it would be the 26th, and the loop below would fail.
    std::string g = grid(16, 23, 'O', 3, 2);
    const auto map = mapsource::parseSource(Entries + "grid\n" + g, baseLegend(), "t.map", "t.wmp");
    FieldReader reader(QByteArray::fromStdString(mapsource::compile(map)));
    for (int col = 1; col <= 23; ++col)
        for (int row = 1; row <= 16; ++row) {
            Int16 code;
            QVERIFY(reader.readNumber(code));
            QCOMPARE(int(code), col == 3 && row == 2 ? 39 : 1);
        }
    Int16 area;
    QVERIFY(reader.readNumber(area));
    QCOMPARE(int(area), 2);
    QStringList texts;
    // The seven texts follow the area in the order of `Entries`. "-" comes back as an empty text,
    // and the comma in the east name does not split it.
    for (int i = 0; i < 7; ++i) {
        QString t;
        QVERIFY(reader.readText(t));
        texts << t;
    }
    QCOMPARE(texts, (QStringList{"N.wmp", "", "E, the east.wmp", "W.wmp", "", "x", "m.mid"}));
    // An eighth read must fail: nothing may follow the music.
    QString more;
    QVERIFY(!reader.readText(more));
}

void TestMapSources::mapLegendAddsToTheShared() {
    const std::string src = Entries + "legend\n  # 5 dark wall here\n  k 25\ngrid\n" + grid(16, 23, 'k', 1, 1);
    std::string withWall = src;
    // The first grid character sits 5 past the start of "grid\n"; the 'k' there becomes '#'.
    withWall[withWall.find("grid\n") + 5] = '#';
    const auto map = mapsource::parseSource(withWall, baseLegend(), "t.map", "t.wmp");
    // The map's own 5 wins over the shared legend's 4 for '#'.
    QCOMPARE(map.tiles[0][0], 5);
    const auto keyed = mapsource::parseSource(src, baseLegend(), "t.map", "t.wmp");
    QCOMPARE(keyed.tiles[0][0], 25);
    // '.' is not in the map's legend and still gets its shared code.
    QCOMPARE(keyed.tiles[1][0], 1);
}

// Each source departs from a valid one in a single way, so the complaint can be tied to that
// fault.
void TestMapSources::badSourceIsRefused_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("complaint");
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // 15 good rows and one of 22 characters: the row count is right and only the width is wrong.
    QTest::newRow("short row") << q(Entries + "grid\n" + grid(15) + std::string(22, '.') + "\n") << "23 characters";
    QTest::newRow("long row") << q(Entries + "grid\n" + grid(15) + std::string(24, '.') + "\n") << "23 characters";
    QTest::newRow("15 rows") << q(Entries + "grid\n" + grid(15)) << "16 rows";
    QTest::newRow("17 rows") << q(Entries + "grid\n" + grid(17)) << "more than 16";
    QTest::newRow("unknown character") << q(Entries + "grid\n" + grid(16, 23, '?', 5, 5)) << "'?' is not in the legend";
    QTest::newRow("no music") << q("area 2\nnorth -\nsouth -\neast -\nwest -\nwarp -\nspare -\ngrid\n" + grid())
                              << "no \"music\"";
    QTest::newRow("twice") << q(Entries + "area 3\ngrid\n" + grid()) << "given twice";
    QTest::newRow("unknown entry") << q(Entries + "colour red\ngrid\n" + grid()) << "unknown entry";
    // The first line of `Entries` is cut off, as a second "area" would be refused as given twice.
    QTest::newRow("area not a number") << q("area two\n" + Entries.substr(Entries.find('\n') + 1) + "grid\n" + grid())
                                       << "not a whole number";
    // `Entries` is cut before its own "spare" and the music line added again, so nothing is
    // repeated or absent.
    QTest::newRow("quote in a text") << q("spare say \"hi\" now\n" + Entries.substr(0, Entries.find("spare")) +
                                          "music m.mid\ngrid\n" + grid())
                                     << "double quote";
    QTest::newRow("no grid") << q(Entries) << "no \"grid\"";
}

void TestMapSources::badSourceIsRefused() {
    QFETCH(QString, source);
    QFETCH(QString, complaint);
    try {
        mapsource::parseSource(source.toStdString(), baseLegend(), "bad.map", "bad.wmp");
        QFAIL("the source was accepted");
    } catch (const mapsource::SourceError& e) {
        const QString what = QString::fromStdString(e.what());
        // The message must also begin with the source name passed in, so that whoever reads it
        // knows which map to open.
        QVERIFY2(what.contains(complaint) && what.startsWith("bad.map:"), qPrintable(what));
    }
}

std::unique_ptr<QObject> makeMapSourceTests() { return std::make_unique<TestMapSources>(); }

#include "test_map_sources.moc"
