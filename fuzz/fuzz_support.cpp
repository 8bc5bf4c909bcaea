#include "fuzz_support.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "support/test_support.h"

namespace fuzzing {
namespace {
// Removed again when the run ends normally.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}
}  // namespace

void startGame(int* /*argc*/, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLONMERE_NO_AUDIO", "1");
    // Qt's warnings about the offscreen platform (no raise(), no focus) would drown libFuzzer's
    // own report; a fatal message still ends the run.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) fail(text);
    });
    // Qt would take options such as -platform out of argv; libFuzzer's options are not Qt's.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv);  // lives as long as the process
    if (!folder().isValid()) fail(QStringLiteral("no temporary folder"));
}

QString inputFile(const uint8_t* data, size_t size, const char* name) {
    const QString path = folder().filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fail(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
    return path;
}

void cleanWorld() {
    testing::cleanWorld(testing::dataDir());
    testing::settle();
}

void fail(const QString& why) {
    std::fprintf(stderr, "fuzz property failed: %s\n", qPrintable(why));
    std::abort();
}

}  // namespace fuzzing
