/*
 * Splits the command line once into options and test function names, then hands each suite its own
 * argument list. Options go to every suite that runs, while a name goes only to suites whose
 * meta-object has a matching test function. The same walk over the meta-object serves the listing,
 * the check for unknown names and the choice of suites. Failures are gathered in one flag, so a
 * failing suite does not keep later ones from running.
 */
#include "support/suite_runner.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace testing {
namespace {
// Qt Test's options that take the next argument as their value.
bool takesValue(const QByteArray& option) {
    for (const char* o : {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-seed", "-minimumvalue",
                          "-minimumtotal", "-iterations", "-median", "-perfcounter", "-repeat"})
        if (option == o) return true;
    return false;
}

// What Qt Test itself runs as a test function: a private slot without arguments returning void
// that is neither a data function nor one of the set-up and clean-up functions.
bool isTestFunction(const QMetaMethod& m) {
    if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() != 0 ||
        m.returnType() != QMetaType::Void)
        return false;
    const QByteArray name = m.name();
    return !name.endsWith("_data") && name != "initTestCase" && name != "cleanupTestCase" && name != "init" &&
           name != "cleanup";
}

template <typename F>
void forEachTestFunction(const QObject& suite, F&& f) {
    const QMetaObject* meta = suite.metaObject();
    // Starting past QObject's own methods leaves out its slots, while slots of classes between
    // QObject and the suite are still visited.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
        if (isTestFunction(meta->method(i))) f(meta->method(i).name());
}

bool hasTestFunction(const QObject& suite, QByteArray name) {
    // The tag picks a data row, not a function: "passes:once" is cut at index 6 and looked up as
    // "passes".
    if (const qsizetype tag = name.indexOf(':'); tag >= 0) name.truncate(tag);
    bool found = false;
    forEachTestFunction(suite, [&](const QByteArray& n) { found = found || n == name; });
    return found;
}
}  // namespace

int runSuites(int argc, char** argv, const std::vector<std::unique_ptr<QObject>>& suites) {
    std::vector<char*> options{argv[0]};
    std::vector<char*> names;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (!arg.startsWith('-')) {
            names.push_back(argv[i]);
            continue;
        }
        options.push_back(argv[i]);
        // The value moves along with its option; otherwise the file in "-o out.txt" would be taken
        // for a test function name.
        if (takesValue(arg) && i + 1 < argc) options.push_back(argv[++i]);
    }

    // Qt Test's own listing ends the program after the first suite.
    if (std::any_of(options.begin(), options.end(), [](const char* o) { return qstrcmp(o, "-functions") == 0; })) {
        for (const auto& suite : suites)
            forEachTestFunction(*suite, [](const QByteArray& n) { std::printf("%s()\n", n.constData()); });
        return 0;
    }

    bool failed = false;
    for (char* name : names) {
        const bool anyHasIt =
            std::any_of(suites.begin(), suites.end(), [&](const auto& s) { return hasTestFunction(*s, name); });
        if (!anyHasIt) {
            std::fprintf(stderr, "Unknown test function: '%s'. No suite here has it; -functions lists them all.\n", name);
            // The run goes on after an unknown name, so the suites that have the other names still
            // run, but the result is already 1.
            failed = true;
        }
    }
    for (const auto& suite : suites) {
        std::vector<char*> args = options;
        for (char* name : names)
            if (hasTestFunction(*suite, name)) args.push_back(name);
        // Equal sizes mean that no name was added for this suite. It must be skipped, since qExec
        // without names would run all its functions.
        if (!names.empty() && args.size() == options.size()) continue;
        if (QTest::qExec(suite.get(), int(args.size()), args.data()) != 0) failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace testing
