#include <QTest>

#include "platform/int16.h"
#include "platform/rnd.h"
#include "platform/text_fields.h"
#include "support/test_support.h"

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(); }

    void readerLayouts_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("one a line") << QByteArray("1\r\n-2\r\n30\r\nnorth.wmp\r\n");
        QTest::newRow("commas") << QByteArray("1,-2,30,north.wmp\n");
        QTest::newRow("blanks") << QByteArray("  1   -2 30  north.wmp");
        QTest::newRow("print zones") << QByteArray(" 1            -2             30 \r\nnorth.wmp\r\n");
        QTest::newRow("quoted") << QByteArray("1,-2\n30,\"north.wmp\"\n");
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
        QVERIFY(!r.readText(rest));
    }

    void readerBadNumbers_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("text") << QByteArray("abc\n");
        QTest::newRow("fraction") << QByteArray("1.5\n");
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
        Int16 a, b;
        QVERIFY(r.readNumber(a) && r.readNumber(b));
        QCOMPARE(int(a), 32767);
        QCOMPARE(int(b), -32768);
    }

    void printZones() {
        PrintZoneWriter w;
        w.number(2).number(1).number(0).endLine();
        w.number(3).number(3).text("Map01.wmp").endLine();
        w.number(50).number(50).number(0).number(1).endLine();
        w.number(-5).endLine();
        const QList<QByteArray> lines = w.bytes().split('\n');
        QCOMPARE(lines[0], " 2 " + QByteArray(11, ' ') + " 1 " + QByteArray(11, ' ') + " 0 \r");
        QCOMPARE(lines[0].size() - 1, 31);
        QCOMPARE(lines[1], " 3 " + QByteArray(11, ' ') + " 3 " + QByteArray(11, ' ') + "Map01.wmp\r");
        QCOMPARE(lines[2].size() - 1, 45);
        QCOMPARE(lines[2].indexOf("1 \r"), 43);
        QCOMPARE(lines[3], QByteArray("-5 \r"));
    }

    void saturation() {
        Int16 v = 32000;
        v += 1000;
        QCOMPARE(int(v), 32767);
        v = -32000;
        v -= 1000;
        QCOMPARE(int(v), -32768);
        v = 70000;
        QCOMPARE(int(v), 32767);
    }

    void rolls_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("expected");
        QTest::newRow("bottom") << 0.0f << 6 << 1 << 1;
        QTest::newRow("top") << kRndTop << 6 << 1 << 6;
        QTest::newRow("top, large range") << kRndTop << 350 << 50 << 399;
    }
    void rolls() {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, expected);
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
        resetRandomSource();
        for (float f : first) QCOMPARE(Rnd(), f);
    }

    void fluidsynthRendersMusic() {
        const QString file = testing::dataDir() + "/title.mid";
        if (!QFile::exists(file)) QSKIP("no music shipped yet");
        const std::vector<float> samples = FluidMidiPlayer::renderOffline(file, 4.0);
        QVERIFY(!samples.empty());
        double sum = 0;
        for (float s : samples) sum += double(s) * s;
        QVERIFY2(std::sqrt(sum / samples.size()) > 0.001, "the rendered music is silence");
    }

    void playerRefusesWhatIsNotMidi() {
        QVERIFY(!isPlayableMidi(testing::fixture("no-such.mid")));
        QVERIFY(!isPlayableMidi(testing::sourceDir() + "/CMakeLists.txt"));
        QVERIFY(!isPlayableMidi(QString()));
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
