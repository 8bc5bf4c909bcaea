/*
 * Holds the fakes' state in file-level variables that outlive any single test, and cleanWorld()
 * puts them back to their starting values. It must run before fakeDialogs(), whose pointer is null
 * until then.
 */
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/program.h"
#include "shell/screens.h"

namespace testing {
namespace {
ScriptedDialogs* dialogsNow = nullptr;
QStringList names;
int ends = 0;
std::function<bool(const QString&)> refusal;
}  // namespace

ScriptedDialogs& fakeDialogs() { return *dialogsNow; }
QStringList& musicNames() { return names; }
int& programEnds() { return ends; }
void setMusicRefusal(std::function<bool(const QString&)> refuse) { refusal = std::move(refuse); }

void cleanWorld(const QString& workingDir) {
    screens::closeAll();
    resetGameState();
    resetRandomSource();
    // This ends the life of the previous fake, so a reference kept from fakeDialogs() is invalid
    // after the next cleanWorld().
    delete dialogsNow;
    dialogsNow = new ScriptedDialogs;
    setDialogs(dialogsNow);
    names.clear();
    ends = 0;
    refusal = [](const QString&) { return false; };
    setMidiPlayerFactory([] {
        // The player looks up `refusal` at each call, so setMusicRefusal() also affects players
        // made earlier.
        return std::make_unique<RecordingMidiPlayer>(musicNames(), [](const QString& name) { return refusal(name); });
    });
    setProgramEnding([] { ++ends; });
    QDir::setCurrent(workingDir.isEmpty() ? QString(QUILLONMERE_FIXTURES) : workingDir);
}

QString fixture(const QString& name) { return QString(QUILLONMERE_FIXTURES) + "/" + name; }
QString sourceDir() { return QString(QUILLONMERE_SOURCE_DIR); }
QString dataDir() { return sourceDir() + "/data"; }

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The events just processed may have called deleteLater(); this second pass carries out those
    // deletions too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing
