/*
 * Tests the platform layer the game stands on: field files read and written, message and dialog
 * texts, 16-bit numbers, random rolls, and music through FluidSynth. Most tests are tables, where
 * a _data function lists rows and the function of the same name runs once for each. The files for
 * the reader are made once in initTestCase and stay in one temporary folder for the whole run. The
 * music tests compare the game's offline rendering with a FluidSynth set up here by hand, and skip
 * where no soundfont is installed. Tests that change the environment or stderr put it back before
 * their first check that could return early.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cpu_state.h"
#include "platform/int16.h"
#include "platform/rnd.h"
#include "platform/text_fields.h"
#include "platform/dialogs.h"
#include "platform/fluid_library.h"
#include "platform/fluid_player.h"
#include "platform/midi_file.h"
#include "platform/offline_render.h"
#include "support/hang_guard.h"
#include "support/test_support.h"

#if defined(__x86_64__)
#include <cpuid.h>

namespace {
// Whether the CPU reports which register state is in use (XGETBV with ECX=1).
bool canReadStateInUse() {
    // The order of the conditions matters: the bit in a means something only after
    // __get_cpuid_count has succeeded and filled it. Bit 2 of EAX in leaf 0xD, sub-leaf 1,
    // announces XGETBV with ECX=1; without that support the instruction in avxUpperInUse would
    // fault.
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xd, 1, &a, &b, &c, &d) && (a & (1u << 2));
}
// Call only after canReadStateInUse has returned true. Bit 2 of the mask stands for the upper
// halves of the YMM registers.
bool avxUpperInUse() {
    unsigned lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return lo & (1u << 2);
}
// Inline assembly in a function not compiled for AVX, so that the compiler adds no VZEROUPPER of
// its own on the way out.
void dirtyUpperState() { asm volatile("vpcmpeqd %%ymm8, %%ymm8, %%ymm8" ::: "xmm8"); }
}  // namespace
#endif
namespace {
// Where a tune first loops as FluidSynth plays it: its length in ticks and in seconds.
struct FirstPass {
    // Both stay 0 when the tune cannot be loaded or does not loop within the time firstPass
    // renders; the caller must check for that.
    int ticks = 0;
    double seconds = 0;
};
// Plays the tune in an endless loop on a synth and watches the player's tick: the first time it
// falls back, the tune has started again.
FirstPass firstPass(const QString& file) {
    // Silences FluidSynth's log, which is set for the whole process and so stays silent for later
    // tests too.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    fluid_synth_t* synth = new_fluid_synth(settings);  // no soundfont: timing only
    fluid_player_t* player = new_fluid_player(synth);
    FirstPass pass;
    if (fluid_player_add(player, QFile::encodeName(file).constData()) == FLUID_OK) {
        // Without looping, the tick would not fall back at the end of the tune and the loop below
        // would run to its limit.
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        float l[64], r[64];
        // Gives up after ten minutes of music. Steps of 64 frames place the loop point to within
        // about 1.5 milliseconds.
        for (int frames = 0, last = 0; frames < 44100 * 600; frames += 64) {
            // The samples are overwritten unread: rendering is just what moves the player's clock
            // forward.
            fluid_synth_write_float(synth, 64, l, 0, 1, r, 0, 1);
            const int tick = fluid_player_get_current_tick(player);
            if (tick < last) {
                pass = {fluid_player_get_total_ticks(player), frames / 44100.0};
                break;
            }
            last = tick;
        }
    }
    // The player feeds the synth and the synth uses the settings, so they are deleted in the
    // reverse order of their making.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return pass;
}

// Of interleaved stereo frames [from, to).
double rms(const std::vector<float>& samples, int from, int to) {
    double sum = 0;
    // A frame is two samples, left and right, so frame f starts at index 2f and the mean below
    // divides by twice the number of frames. An empty range gives 0 instead of a division by zero.
    for (size_t i = size_t(from) * 2; i < size_t(to) * 2; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / (2.0 * (to - from))) : 0.0;
}
}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT
    QTemporaryDir odd;  // files for the reader: sizes around its cap, a pipe

private slots:
    void initTestCase() {
        QVERIFY(odd.isValid());
        const auto make = [&](const char* name, qsizetype size) {
            QFile f(odd.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Blanks with a single z as the very last byte: a reader that stops short of the end
            // does not see the z, which readerOpens asks for.
            f.write(QByteArray(size - 1, ' ') + 'z');
        };
        make("cap", kMaxTextFileSize);
        make("above", kMaxTextFileSize + 1);
        make("huge", 3 << 20);
        QFile small(odd.filePath("small"));
        QVERIFY(small.open(QIODevice::WriteOnly));
        small.write("1,-2\r\nname,b\r\n");
        // Nobody opens this pipe for writing, so an ordinary blocking open for reading would wait
        // on it for ever.
        QVERIFY(::mkfifo(QFile::encodeName(odd.filePath("pipe")).constData(), 0600) == 0);
    }
    void init() { testing::cleanWorld(); }

    void upperVectorStateCleared() {
#if defined(__x86_64__)
        if (!canReadStateInUse()) QSKIP("this CPU does not say whether its AVX state is in use");
        dirtyUpperState();
        // Proves that the state really was in use, so that the check after the clearing means
        // something.
        QVERIFY(avxUpperInUse());
        clearUpperVectorState();
        QVERIFY(!avxUpperInUse());
#else
        clearUpperVectorState();  // a no-op that must not fault
#endif
    }

    // The rows are different spellings of the same four fields, 1, -2, 30 and north.wmp, so
    // readerLayouts needs no expected column.
    void readerLayouts_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("one a line") << QByteArray("1\r\n-2\r\n30\r\nnorth.wmp\r\n");
        QTest::newRow("commas") << QByteArray("1,-2,30,north.wmp\n");
        QTest::newRow("blanks") << QByteArray("  1   -2 30  north.wmp");
        // The layout PrintZoneWriter produces: zones 14 columns wide, a number with a blank or a
        // minus before it and a blank after it.
        QTest::newRow("print zones") << QByteArray(" 1            -2             30 \r\nnorth.wmp\r\n");
        QTest::newRow("quoted") << QByteArray("1,-2\n30,\"north.wmp\"\n");
        QTest::newRow("number ends at a comma, blanks after") << QByteArray("1, -2 ,30, north.wmp\r\n");
        // A line feed or a carriage return alone ends a line, and an empty line before a number is
        // passed over. Before a text it counts as an empty field, as readerTexts shows.
        QTest::newRow("line ends alone") << QByteArray("1\n\n-2\r30\rnorth.wmp");
        QTest::newRow("text right after a number") << QByteArray("1 -2 30 north.wmp\r\n");
        QTest::newRow("quoted after blanks") << QByteArray("1 -2 30   \"north.wmp\" \r\n");
    }
    void readerLayouts() {
        QFETCH(QByteArray, data);
        FieldReader r(data);
        Int16 a, b, c;
        QString t;
        QVERIFY(r.readNumber(a));
        QVERIFY(r.readNumber(b));
        QVERIFY(r.readNumber(c));
        QVERIFY(r.readText(t));
        QCOMPARE(int(a), 1);
        QCOMPARE(int(b), -2);
        QCOMPARE(int(c), 30);
        QCOMPARE(t, QString("north.wmp"));
    }

    void readerTexts_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty between commas") << QByteArray("a,,b\n") << QStringList{"a", "", "b"};
        QTest::newRow("two quotes") << QByteArray("\"\",b\n") << QStringList{"", "b"};
        QTest::newRow("blanks inside") << QByteArray("  city battle.mid\r\n") << QStringList{"city battle.mid"};
        QTest::newRow("comma in quotes") << QByteArray("\"Smith, John\",x\n") << QStringList{"Smith, John", "x"};
        QTest::newRow("empty line") << QByteArray("\r\nname\r\n") << QStringList{"", "name"};
        QTest::newRow("line end ends a text") << QByteArray("town map\r\nnext\n") << QStringList{"town map", "next"};
        // Leading blanks are dropped, but those inside and at the end belong to the text, which
        // runs on to the comma or the line end.
        QTest::newRow("blank does not end a text") << QByteArray("  Old  Man  ,x\n") << QStringList{"Old  Man  ", "x"};
        QTest::newRow("quotes keep leading blanks") << QByteArray("\"  a, b\"\r\n") << QStringList{"  a, b"};
        // The comma promises one more field, so an empty text stands between it and the line end.
        // The line end after b promises nothing and adds no field.
        QTest::newRow("comma at line end") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    }
    void readerTexts() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, texts);
        FieldReader r(data);
        for (const QString& expected : texts) {
            QString t;
            QVERIFY(r.readText(t));
            QCOMPARE(t, expected);
        }
        QString rest;
        // The list must account for the whole input: one field too many in the reader would show
        // here.
        QVERIFY(!r.readText(rest));
    }

    void readerBadNumbers_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("text") << QByteArray("abc\n");
        QTest::newRow("fraction") << QByteArray("1.5\n");
        // Int16 itself clamps on assignment (see saturation), so the reader has to look at the
        // range before it stores the value, or 32768 would quietly become 32767.
        QTest::newRow("too big") << QByteArray("32768\n");
        QTest::newRow("too small") << QByteArray("-32769\n");
        QTest::newRow("end of data") << QByteArray("  \r\n");
    }
    void readerBadNumbers() {
        QFETCH(QByteArray, data);
        FieldReader r(data);
        Int16 v;
        QVERIFY(!r.readNumber(v));
    }

    void readerEdgesOfRange() {
        FieldReader r("32767,-32768");
        // The two outermost values are still taken; readerBadNumbers has the first ones beyond
        // them on either side.
        Int16 a, b;
        QVERIFY(r.readNumber(a) && r.readNumber(b));
        QCOMPARE(int(a), 32767);
        QCOMPARE(int(b), -32768);
    }

    // Only a regular file of sane size is read, and opening never waits on a pipe.
    void readerOpens_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("refusal");  // a FileRefusal
        QTest::addColumn<QString>("last");  // the file's last field, when it is taken
        QTest::newRow("a regular file") << odd.filePath("small") << int(FileRefusal::None) << "b";
        // The cap is inclusive: a file of kMaxTextFileSize bytes is read, one byte more is
        // refused.
        QTest::newRow("exactly the cap") << odd.filePath("cap") << int(FileRefusal::None) << "z";
        QTest::newRow("one byte above the cap") << odd.filePath("above") << int(FileRefusal::TooLarge) << "";
        QTest::newRow("3 MB") << odd.filePath("huge") << int(FileRefusal::TooLarge) << "";
        QTest::newRow("no name") << QString() << int(FileRefusal::CannotOpen) << "";
        QTest::newRow("missing") << odd.filePath("missing") << int(FileRefusal::CannotOpen) << "";
        QTest::newRow("a folder") << odd.path() << int(FileRefusal::NotRegularFile) << "";
        QTest::newRow("a pipe without a writer") << odd.filePath("pipe") << int(FileRefusal::NotRegularFile) << "";
        // Reading this to its end would never finish, so the kind of file has to be judged and not
        // just its contents.
        QTest::newRow("a device without end") << "/dev/zero" << int(FileRefusal::NotRegularFile) << "";
    }
    void readerOpens() {
        QFETCH(QString, path);
        QFETCH(int, refusal);
        QFETCH(QString, last);
        // Starts as a refusal, so that None in the comparison below must have been written by open
        // itself.
        FileRefusal why = FileRefusal::CannotOpen;
        std::optional<FieldReader> reader;
        {
            testing::HangGuard guard;
            reader = FieldReader::open(path, &why);
        }
        QCOMPARE(int(why), refusal);
        // A reader comes back exactly when the reason is None; a refusal with a reader, or the
        // reverse, fails here.
        QCOMPARE(reader.has_value(), refusal == int(FileRefusal::None));
        if (!reader) return;
        // Read whole, to its last byte.
        QString text, lastRead;
        while (reader->readText(text)) lastRead = text;
        QCOMPARE(lastRead, last);
    }

    // A text quoted in a message: short, and every character visible.
    void excerpts_data() {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "Prist" << "Prist";
        QTest::newRow("exactly 40") << QString(40, 'x') << QString(40, 'x');
        // The limit counts the excerpt without its dots: 41 characters become 40 and three dots,
        // 43 in all.
        QTest::newRow("cut after 40") << QString(41, 'x') << QString(40, 'x') + "...";
        // The length of 5 is given because the text holds a zero byte, at which a plain C string
        // would end.
        QTest::newRow("control characters") << QString::fromLatin1("a\0b\x1b\x7f", 5) << "a\\x00b\\x1b\\x7f";
        // The zero would be shown as four characters, \x00. After 38 others that makes 42, so the
        // escape is left out whole and the excerpt ends at 38.
        QTest::newRow("an escape is not cut") << QString(38, 'x') + QChar(0) << QString(38, 'x') + "...";
        // The literal is split because a hex escape takes as many hex digits as follow, and the A
        // would become part of it.
        QTest::newRow("invalid bytes") << QString::fromUtf8("\xff\xfe" "A") << QString::fromUtf8("\uFFFD\uFFFDA");
        // The character takes two QChars, so 39 + 2 = 41 passes the limit. Keeping one of them
        // would leave half a surrogate pair.
        QTest::newRow("a pair of halves is not cut")
            << QString(39, 'x') + QString::fromUtf8("\U0001F600") << QString(39, 'x') + "...";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("\u00c6sa") << QString::fromUtf8("\u00c6sa");
    }
    void excerpts() {
        QFETCH(QString, found);
        QFETCH(QString, shown);
        QCOMPARE(visibleExcerpt(found), shown);
    }

    // The dialogs' filters in the toolkit's form: either case of an extension, pairs joined.
    void dialogFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("toolkit");
        // The pattern after the bar replaces the one in the label's brackets, so the label does
        // not show it twice.
        QTest::newRow("maps") << "Map Files(*.WMP)| *.WMP" << "Map Files (*.WMP *.wmp)";
        QTest::newRow("saves, then all files") << "VELK Save (*.VKS) | *.VKS|All files (*)|*"
                                               << "VELK Save (*.VKS *.vks);;All files (*)";
    }
    void dialogFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, toolkit);
        QCOMPARE(toolkitFilter(filter), toolkit);
    }

    void printZones() {
        PrintZoneWriter w;
        w.number(2).number(1).number(0).endLine();
        w.number(3).number(3).text("Map01.wmp").endLine();
        w.number(50).number(50).number(0).number(1).endLine();
        w.number(-5).endLine();
        const QList<QByteArray> lines = w.bytes().split('\n');
        // A number takes its own width and blanks fill the zone to 14 columns: 3 + 11 for each of
        // the first two, then 3 for the last, 31 in all. The split at the line feed leaves the
        // carriage return on the line, hence the size less 1 below.
        QCOMPARE(lines[0], " 2 " + QByteArray(11, ' ') + " 1 " + QByteArray(11, ' ') + " 0 \r");
        QCOMPARE(lines[0].size() - 1, 31);
        QCOMPARE(lines[1], " 3 " + QByteArray(11, ' ') + " 3 " + QByteArray(11, ' ') + "Map01.wmp\r");
        QCOMPARE(lines[2].size() - 1, 45);
        // Three full zones take 42 columns, the sign's blank is index 42 and the digit index 43.
        QCOMPARE(lines[2].indexOf("1 \r"), 43);
        // The minus takes the place of the leading blank, so both signs have the same width.
        QCOMPARE(lines[3], QByteArray("-5 \r"));
    }

    // The worked lines of the save file: where each character stands, counted from column 1.
    void printZoneColumns_data() {
        QTest::addColumn<QVariantList>("values");  // ints and texts, in order
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("columns");   // the columns that are not blank
        QTest::addColumn<QByteArray>("marks");     // what stands in them, in order
        QTest::newRow("class, step, bosses") << QVariantList{2, 1, 0} << 31 << QList<int>{2, 16, 30} << QByteArray("210");
        // A text has no blank for a sign: it starts right at column 29, where the third zone
        // begins, and its nine characters end at column 37.
        QTest::newRow("place and map") << QVariantList{3, 3, "Map01.wmp"} << 37
                                       << QList<int>{2, 16, 29, 30, 31, 32, 33, 34, 35, 36, 37} << QByteArray("33Map01.wmp");
        QTest::newRow("magic") << QVariantList{50, 50, 0, 1} << 45 << QList<int>{2, 3, 16, 17, 30, 44}
                               << QByteArray("505001");
        // -32768 and its blank fill columns 1 to 7. The next zone opens with a sign blank at 15,
        // the digits take 16 to 20 and the closing blank makes 21.
        QTest::newRow("negative and widest") << QVariantList{-32768, 32767} << 21
                                             << QList<int>{1, 2, 3, 4, 5, 6, 16, 17, 18, 19, 20}
                                             << QByteArray("-3276832767");
        QTest::newRow("a text alone") << QVariantList{"Hal"} << 3 << QList<int>{1, 2, 3} << QByteArray("Hal");
        QTest::newRow("an empty text") << QVariantList{""} << 0 << QList<int>{} << QByteArray();
    }
    void printZoneColumns() {
        QFETCH(QVariantList, values);
        QFETCH(int, length);
        QFETCH(QList<int>, columns);
        QFETCH(QByteArray, marks);
        PrintZoneWriter w;
        for (const QVariant& v : values) {
            // The type held in the variant picks the writer's method, so a row must give numbers
            // as int and not as text.
            if (v.typeId() == QMetaType::Int) w.number(v.toInt());
            else w.text(v.toString());
        }
        w.endLine();
        const QByteArray& line = w.bytes();
        QVERIFY(line.endsWith("\r\n"));
        QCOMPARE(line.size() - 2, length);
        QByteArray expected(length, ' ');
        // Puts the marks on a blank line, so the comparison also proves that the other columns are
        // blank. A row needs as many marks as columns.
        for (int i = 0; i < columns.size(); ++i) expected[columns[i] - 1] = marks[i];
        QCOMPARE(line.left(length), expected);
    }

    void printZonesReadBack() {
        PrintZoneWriter w;
        w.text("Hal").endLine();
        w.number(2).number(1).number(0).endLine();
        // An unquoted text ends at a comma or line end and not at a blank. It reads back whole
        // here because it is the last field on its line.
        w.number(3).number(-3).text("city map.wmp").endLine();
        FieldReader r(w.bytes());
        QString name, map;
        Int16 a, b, c, x, y;
        QVERIFY(r.readText(name));
        QVERIFY(r.readNumber(a) && r.readNumber(b) && r.readNumber(c));
        QVERIFY(r.readNumber(x) && r.readNumber(y));
        QVERIFY(r.readText(map));
        QCOMPARE(name, QString("Hal"));
        QCOMPARE(QList<int>({a, b, c, x, y}), QList<int>({2, 1, 0, 3, -3}));
        QCOMPARE(map, QString("city map.wmp"));
    }

    void saturation() {
        Int16 v = 32000;
        // 33000 does not fit in 16 bits. Plain wrapping would give -32536; Int16 stops at its
        // upper end.
        v += 1000;
        QCOMPARE(int(v), 32767);
        v = -32000;
        v -= 1000;
        QCOMPARE(int(v), -32768);
        // Assignment clamps as well as arithmetic: wrapping would leave 4464.
        v = 70000;
        QCOMPARE(int(v), 32767);
    }

    // The expected results run from k to k + n - 1. For n = 350 and k = 50 that is 50 to 399, so
    // the top random value must still not reach 400.
    void rolls_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("expected");
        QTest::newRow("bottom") << 0.0f << 6 << 1 << 1;
        QTest::newRow("top") << kRndTop << 6 << 1 << 6;
        QTest::newRow("top, large range") << kRndTop << 350 << 50 << 399;
        QTest::newRow("bottom, from 0") << 0.0f << 10 << 0 << 0;
        QTest::newRow("top, from 0") << kRndTop << 10 << 0 << 9;
        QTest::newRow("top, one value") << kRndTop << 1 << 5 << 5;
        // 0.49999997 times 2 stays just below 1 and is cut to 0, giving 1; on the next row 0.5
        // times 2 is 1, giving 2. Rounding to nearest would fail the first of these.
        QTest::newRow("just below a step") << 0.49999997f << 2 << 1 << 1;
        QTest::newRow("on a step") << 0.5f << 2 << 1 << 2;
        QTest::newRow("top, widest") << kRndTop << 32767 << 1 << 32767;
    }
    void rolls() {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, expected);
        // Fixes the random number that the roll draws, so the outcome depends on the row alone.
        queueRandom({r});
        QCOMPARE(roll(n, k), expected);
    }

    void sourceStaysInRangeAndRepeats() {
        resetRandomSource();
        float first[50];
        for (float& f : first) {
            f = Rnd();
            QVERIFY(f >= 0.0f && f < 1.0f);
        }
        // A reset must start the same sequence again, not just some sequence within the range.
        resetRandomSource();
        for (float f : first) QCOMPARE(Rnd(), f);
    }

    void fluidsynthRendersMusic() {
        const QString file = testing::dataDir() + "/title.mid";
        if (!QFile::exists(file)) QSKIP("no music shipped yet");
        const std::vector<float> samples = renderTuneOffline(file, 4.0);
        QVERIFY(!samples.empty());
        double sum = 0;
        for (float s : samples) sum += double(s) * s;
        // A render can succeed and still be silent, so the loudness is checked as a root mean
        // square and not just the number of samples.
        QVERIFY2(std::sqrt(sum / samples.size()) > 0.001, "the rendered music is silence");
    }

    // The player gives a channel its program only when the tune first uses it, sounds fewer voices
    // at once than FluidSynth would, and resets the synth at the loop point itself: each tune must
    // still sound, sample for sample, as on a synth with every channel set up at load, the full
    // polyphony and FluidSynth's own reset at the loop point. At the start of a tune, and across
    // its first loop point from a few seconds before it (where FluidSynth seeks to, the programs
    // and controllers of the whole pass set). QUILLONMERE_EVERY_TUNE=1 adds every shipped tune,
    // rendered from its start through its first loop point.
    void tunesSoundAsWithEveryChannelSetUp_data() {
        QTest::addColumn<QString>("tune");
        QTest::addColumn<QString>("window");  // "start", "loop" (either side of it) or "whole" (and past its loop)
        QTest::addColumn<double>("seconds");  // from the start, on either side of the loop point, or past it
        const QList<std::pair<const char*, QString>> tunes{
            {"the title, the busiest", "title.mid"}, {"a boss, with drums", "boss.mid"}, {"the first map, without drums", "house.mid"}};
        for (const auto& [what, tune] : tunes) {
            QTest::addRow("%s, its start", what) << tune << "start" << 4.0;
            QTest::addRow("%s, across its loop point", what) << tune << "loop" << 3.0;
        }
        // Unset or 0 leaves the short list above; rendering whole tunes takes much longer.
        if (qEnvironmentVariableIntValue("QUILLONMERE_EVERY_TUNE"))
            for (const QFileInfo& fi : QDir(testing::dataDir()).entryInfoList({"*.mid"}, QDir::Files, QDir::Name))
                QTest::addRow("%s, whole and past its loop point", qPrintable(fi.fileName())) << fi.fileName() << "whole" << 3.0;
    }
    void tunesSoundAsWithEveryChannelSetUp() {
        QFETCH(QString, tune);
        QFETCH(QString, window);
        QFETCH(double, seconds);
        const QString file = testing::dataDir() + "/" + tune;
        const QString soundfont = findSoundfont();
        if (soundfont.isEmpty()) QSKIP("no soundfont installed");
        const FirstPass pass = firstPass(file);
        // A pass of zeros means that no loop point was found, and the tempo division below needs
        // the seconds to be above 0.
        QVERIFY(pass.ticks > 0 && pass.seconds > 0);
        int fromTick = 0;
        double length = seconds;
        if (window == "loop") {
            // Steps back by the tune's average tempo. With 9600 ticks in 100 seconds, 3 seconds
            // are 288 ticks, so the render starts at tick 9312 and lasts 6 seconds, with the loop
            // point about halfway.
            fromTick = pass.ticks - int(seconds * pass.ticks / pass.seconds);
            length = 2 * seconds;
        } else if (window == "whole") {
            length = pass.seconds + seconds;
        }
        const std::vector<float> rendered = renderTuneOffline(file, length, fromTick);

        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
        // The player's clock follows the rendered samples and not real time, so the result does
        // not depend on how fast this machine renders.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        fluid_synth_t* synth = new_fluid_synth(settings);
        QVERIFY(fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 1) != FLUID_FAILED);
        fluid_player_t* player = new_fluid_player(synth);
        QCOMPARE(fluid_player_add(player, QFile::encodeName(file).constData()), FLUID_OK);
        fluid_player_set_loop(player, -1);
        // Sought before playing starts, so that the first rendered sample already belongs to the
        // chosen tick, as in the game's render.
        if (fromTick > 0) fluid_player_seek(player, fromTick);
        fluid_player_play(player);
        // Takes the size of the game's render, so the comparison at the end is of equal lengths;
        // the length itself is checked apart from it.
        std::vector<float> expected(rendered.size());
        const int frames = int(expected.size() / 2);
        int loopedAt = -1, lastTick = 0;
        for (int at = 0; at < frames; at += 512) {
            // Left samples go to even places and right ones to odd places of the same array, the
            // interleaving that renderTuneOffline returns. The last block is shortened to what is
            // left.
            fluid_synth_write_float(synth, std::min(512, frames - at), expected.data(), at * 2, 2, expected.data(),
                                    at * 2 + 1, 2);
            const int tick = fluid_player_get_current_tick(player);
            // Keeps the first fall of the tick only, since a short tune may loop again within the
            // window.
            if (tick < lastTick && loopedAt < 0) loopedAt = at;
            lastTick = tick;
        }
        delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);

        QCOMPARE(rendered.size(), size_t(length * 44100) * 2);
        if (window != "start") {
            // The loudness check below looks at the last 44100 frames, one second, so that second
            // must lie wholly after the loop point.
            QVERIFY2(loopedAt > 0 && loopedAt < frames - 44100, "the render does not reach a second past the loop point");
            QVERIFY2(rms(rendered, frames - 44100, frames) > 0.001, "silence after the loop point");
        }
        // Exact equality without a tolerance: one sample that differs fails the test.
        QVERIFY2(rendered == expected, "the tune renders differently from one with every channel set up");
    }

    // The tunes the player takes are those the synth can load and loop; anything else would hold
    // the audio thread in FluidSynth's loader for ever.
    void tuneCheck_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sound");
        // A header for `tracks` tracks at 96 ticks a quarter note, and tracks made of events.
        const auto header = [](int tracks, QByteArray division = QByteArray("\x00\x60", 2)) {
            // The length of 11 is needed because of the zero bytes. The literal ends with the high
            // byte of the track count, so char(tracks) supplies the low one and up to 255 tracks
            // can be named.
            return QByteArray("MThd\0\0\0\x06\0\x01\0", 11) + char(tracks) + division;
        };
        const auto track = [](const QByteArray& events) {
            // The chunk's length is stored with its high byte first and is taken from the events,
            // so a row can be damaged inside a track while the chunk itself still adds up.
            const int n = int(events.size());
            return QByteArray("MTrk") + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + events;
        };
        const QByteArray eot("\x00\xff\x2f\x00", 4);
        // A note two seconds long at the default tempo (8 quarter notes of 96 ticks = 768 = 0x86 0x00).
        const QByteArray note = QByteArray("\x00\x90\x3c\x40\x86\x00\x80\x3c\x00", 9);
        QFile title(testing::dataDir() + "/title.mid");
        QVERIFY(title.open(QIODevice::ReadOnly));
        const QByteArray shipped = title.readAll();

        QTest::newRow("a shipped tune") << shipped << true;
        QTest::newRow("a made one") << header(1) + track(note + eot) << true;
        // The second event has no status byte and so repeats the 0x90 before it; a note-on with
        // velocity 0 ends the note.
        QTest::newRow("running status") << header(1) + track(QByteArray("\x00\x90\x3c\x40\x86\x00\x3c\x00", 8) + eot) << true;
        QTest::newRow("an unknown chunk before the track") << header(1) + QByteArray("XFIH\0\0\0\x02" "ab", 10) + track(note + eot) << true;
        QTest::newRow("cut short") << shipped.left(shipped.size() / 2) << false;
        QTest::newRow("MThd and junk") << QByteArray("MThd") + QByteArray(200, '\xa5') << false;
        QTest::newRow("the header alone") << header(1) << false;
        QTest::newRow("fewer tracks than the header names") << header(2) + track(note + eot) << false;
        QTest::newRow("no music: it would restart at once") << header(1) + track(eot) << false;
        // 0x60 is 96 ticks, one quarter note, which is half a second at the default tempo of 120
        // beats a minute.
        QTest::newRow("shorter than a second") << header(1) + track(QByteArray("\x00\x90\x3c\x40\x60\x80\x3c\x00", 8) + eot) << false;
        QTest::newRow("a tempo of zero") << header(1) + track(QByteArray("\x00\xff\x51\x03\0\0\0", 7) + note + eot) << false;
        // The top bit of the division is set, which means frames and parts of frames instead of
        // ticks to a quarter note.
        QTest::newRow("SMPTE time") << header(1, QByteArray("\xe7\x28", 2)) + track(note + eot) << false;
        QTest::newRow("no ticks to a quarter note") << header(1, QByteArray("\0\0", 2)) + track(note + eot) << false;
        QTest::newRow("a data byte with no status") << header(1) + track(QByteArray("\x00\x3c\x40", 3) + note + eot) << false;
        // The note-on lacks its velocity byte, so reading it would run over the end of the chunk.
        QTest::newRow("an event past its track") << header(1) + track(note + QByteArray("\x00\x90\x3c", 3)) << false;
        // The event claims 0x7f = 127 bytes of text and the track ends right after the claim.
        QTest::newRow("a meta event longer than its track") << header(1) + track(note + QByteArray("\x00\xff\x01\x7f", 4)) << false;
        // A tempo is three bytes long; this one says two.
        QTest::newRow("a tempo of the wrong length") << header(1) + track(QByteArray("\x00\xff\x51\x02\x07\xa1", 6) + note + eot) << false;
        // MIDI lengths take at most four bytes. Here four bytes with the top bit set are followed
        // by a fifth.
        QTest::newRow("a five-byte length") << header(1) + track(QByteArray("\x00\xf0\x81\x81\x81\x81\x01", 7) + note + eot) << false;
    }
    void tuneCheck() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sound);
        QCOMPARE(isSoundMidi(bytes), sound);
    }

    // The library name the build baked in is one the loader finds: the library's own SONAME.
    void fluidSynthOpensByItsName() {
        // Opened by bare name, so the loader's own search path has to find it; RTLD_NOW makes an
        // unresolved symbol fail here and not later at a call.
        void* handle = dlopen(QUILLONMERE_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(handle, dlerror());
        QVERIFY(dlsym(handle, "new_fluid_synth"));
        dlclose(handle);
    }

    // Only a regular file that starts as a soundfont is taken from the setting; anything else
    // leaves the player to Debian's soundfont, without waiting on a pipe.
    void soundfontSetting_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file that is no soundfont") << "text";
        QTest::newRow("a pipe without a writer") << "fifo";
        QTest::newRow("missing") << "missing";
        QTest::newRow("a soundfont") << "copy";
    }
    void soundfontSetting() {
        QFETCH(QString, kind);
        // Asked before the variable is set: this is the answer the refused settings must fall back
        // to.
        const QString installed = findSoundfont();
        if (installed.isEmpty()) QSKIP("no soundfont installed");
        QTemporaryDir dir;
        QString setting = dir.filePath("sf");
        if (kind == "folder") setting = dir.path();
        if (kind == "text") QVERIFY(QFile::copy(testing::sourceDir() + "/CMakeLists.txt", setting));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(setting).constData(), 0600), 0);
        // A link, so nothing large is copied. The path returned must be the setting itself and not
        // the file it points to.
        if (kind == "copy") QVERIFY(QFile::link(installed, setting));
        qputenv("QUILLONMERE_SOUNDFONT", QFile::encodeName(setting));
        QString found;
        {
            testing::HangGuard guard(10);
            found = findSoundfont();
        }
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the setting to the tests that follow.
        qunsetenv("QUILLONMERE_SOUNDFONT");
        QCOMPARE(found, kind == "copy" ? setting : installed);
    }

    void playerRefusesWhatIsNotMidi() {
        QVERIFY(!isPlayableMidi(testing::fixture("no-such.mid")));
        QVERIFY(!isPlayableMidi(testing::sourceDir() + "/CMakeLists.txt"));
        QVERIFY(!isPlayableMidi(QString()));
    }

    // What the FluidSynth player answers at once when it is given a name.
    void fluidPlayerAnswers_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a MIDI file") << testing::dataDir() + "/title.mid" << true;
        QTest::newRow("relative to the working directory") << "Begin.mid" << true;
        QTest::newRow("missing") << testing::fixture("no-such.mid") << false;
        QTest::newRow("not MIDI") << testing::dataDir() + "/Begin.Jpg" << false;
        QTest::newRow("a folder") << testing::dataDir() << false;
        // An empty name is an order to stop and not a missing file, so it is accepted.
        QTest::newRow("empty name: stops") << QString() << true;
    }
    void fluidPlayerAnswers() {
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        QDir::setCurrent(testing::dataDir());
        FluidMidiPlayer player;
        // Gives the player a tune first, so that a refusal is tested on one already in use.
        QVERIFY(player.setFileName(testing::dataDir() + "/End.mid"));
        QCOMPARE(player.setFileName(file), accepted);
        QVERIFY(player.setFileName(testing::dataDir() + "/End.mid"));  // and it takes the next one
    }

    void unreadableMusicIsRefused() {
        // Root may read a file whatever its permissions say, so the refusal could not be seen.
        if (geteuid() == 0) QSKIP("every file is readable for root");
        QTemporaryDir dir;
        const QString file = dir.filePath("locked.mid");
        QVERIFY(QFile::copy(testing::dataDir() + "/title.mid", file));
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        FluidMidiPlayer player;
        QVERIFY(!player.setFileName(file));
        QVERIFY(!isPlayableMidi(file));
    }

    // Where the machine has no sound card the player plays silently: no failure, nothing printed.
    void playerIsQuietWithoutAnAudioDevice() {
        if (QFileInfo::exists("/dev/snd")) QSKIP("this machine has a sound card");
        // The old values are kept to be put back below, where isNull tells a variable that was not
        // set from one set to nothing.
        const QByteArray noAudio = qgetenv("QUILLONMERE_NO_AUDIO");
        const QByteArray server = qgetenv("PULSE_SERVER");
        qunsetenv("QUILLONMERE_NO_AUDIO");  // let the player look for a device
        qunsetenv("PULSE_SERVER");          // and not find the test command's sound server
        QTemporaryDir dir;
        const QString log = dir.filePath("stderr.txt");
        std::fflush(stderr);
        // The descriptor itself is redirected, which also catches what C libraries print past Qt.
        // The flush before it sends earlier text to the old place.
        const int saved = dup(STDERR_FILENO);
        const int into = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(into, STDERR_FILENO);
        ::close(into);
        // Results are stored here and checked after the restoring: a QVERIFY failing in between
        // would return with stderr still pointing at the log.
        bool took = false, stopped = false;
        FluidMidiPlayer::Device device = FluidMidiPlayer::Device::NotTried;
        {
            // Lives in its own block, so that its destructor too runs while stderr is redirected.
            FluidMidiPlayer player;
            took = player.setFileName(testing::dataDir() + "/title.mid");
            // Not dropped before it has tried the device: the try is what could print.
            QElapsedTimer waited;
            waited.start();
            while (player.device() == FluidMidiPlayer::Device::NotTried && waited.elapsed() < 20000) QThread::msleep(20);
            device = player.device();
            stopped = player.setFileName(QString());
        }
        // Text still in the buffer must reach the log before the descriptor is put back.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        ::close(saved);
        if (!noAudio.isNull()) qputenv("QUILLONMERE_NO_AUDIO", noAudio);
        if (!server.isNull()) qputenv("PULSE_SERVER", server);
        QVERIFY(took);
        QVERIFY(stopped);
        QCOMPARE(device, FluidMidiPlayer::Device::Missing);
        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray());
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
