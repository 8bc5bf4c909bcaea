// The battle suites run in one executable, one Qt Test class per concern. Test functions named
// on the command line go to the suite that has them; the other suites are left out.
#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <memory>
#include <vector>

// Each factory hands over ownership of one suite. A new suite needs its declaration here and a
// push_back in main.
std::unique_ptr<QObject> makeBattleScreenTests();
std::unique_ptr<QObject> makeBattleTurnTests();
std::unique_ptr<QObject> makeBattleVictoryTests();
std::unique_ptr<QObject> makeBattleItemTests();
std::unique_ptr<QObject> makeBattleSpellTests();

namespace {
// Tells which options are followed by a separate value. For "-o out.txt", a missing entry would
// make out.txt count as a test name, and suites without such a function would be skipped.
bool takesValue(const QByteArray& option) {
    return option == "-o" || option == "-maxwarnings" || option == "-eventdelay" || option == "-keydelay" ||
           option == "-mousedelay" || option == "-seed" || option == "-minimumvalue" || option == "-minimumtotal" ||
           option == "-iterations" || option == "-median";
}

bool hasTestFunction(const QObject& suite, QByteArray name) {
    // Qt Test accepts "function:row" to pick one data row; only the part before the colon is a
    // method name.
    if (const qsizetype tag = name.indexOf(':'); tag >= 0) name.truncate(tag);
    const QMetaObject* meta = suite.metaObject();
    // Starting at methodOffset leaves out the inherited QObject methods, so a name such as
    // deleteLater matches no suite.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    std::vector<std::unique_ptr<QObject>> suites;
    suites.push_back(makeBattleScreenTests());
    suites.push_back(makeBattleTurnTests());
    suites.push_back(makeBattleVictoryTests());
    suites.push_back(makeBattleItemTests());
    suites.push_back(makeBattleSpellTests());

    int failures = 0;
    for (const auto& suite : suites) {
        // Built anew for each suite: the program name, all options, and only those test names the
        // suite has. qExec would report an unknown function for the others.
        std::vector<char*> args{argv[0]};
        bool named = false, mine = false;
        for (int i = 1; i < argc; ++i) {
            const QByteArray arg(argv[i]);
            if (arg.startsWith('-')) {
                args.push_back(argv[i]);
                if (takesValue(arg) && i + 1 < argc) args.push_back(argv[++i]);
                continue;
            }
            named = true;
            if (hasTestFunction(*suite, arg)) {
                mine = true;
                args.push_back(argv[i]);
            }
        }
        // Without any names on the command line every suite runs in full.
        if (named && !mine) continue;
        // qExec returns the number of failed tests, so the sum is 0 only when every suite that ran
        // passed.
        failures += QTest::qExec(suite.get(), int(args.size()), args.data());
    }
    return failures;
}
