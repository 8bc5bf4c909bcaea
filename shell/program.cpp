#include "shell/program.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "shell/music.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "shell/ui.h"

namespace {
std::function<void()> ending;

// The title is painted before the music's synth is made: its first paint lets the music start.
// With $QUILLONMERE_EXIT_AFTER_PAINT set (the start-up benchmark), the program then prints the
// monotonic clock in nanoseconds and ends instead.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* title) : QObject(title) { title->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        deleteLater();
        QTimer::singleShot(0, [] {
            if (qEnvironmentVariableIsSet("QUILLONMERE_EXIT_AFTER_PAINT")) {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(nullptr);
                std::_Exit(0);
            }
            releaseMusicStart();
        });
        return false;
    }
};

// A title that is never painted (a hidden or minimised window) must not keep the music waiting.
constexpr int kMusicWaitsAtMostMs = 1000;
}  // namespace

void StartProgram() {
    holdMusicStart();
    MMenu& title = screens::get<MMenu>();
    new FirstPaint(&title);  // the title's own: it goes with the title, painted or not
    QTimer::singleShot(kMusicWaitsAtMostMs, &releaseMusicStart);
    showMaximizedOnDisplay(&title);
}

void setProgramEnding(std::function<void()> e) { ending = std::move(e); }

void EndProgram() {
    if (SFXF* holder = screens::find<SFXF>(); holder && holder->BGMusicP) holder->BGMusicP->stop();
    if (ending) {
        ending();
        return;
    }
    // _Exit skips the normal flushing of C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
    std::_Exit(0);  // at once: no screen's own closing code runs
}
