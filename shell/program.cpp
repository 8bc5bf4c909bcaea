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

// For the start-up benchmark: with $QUILLONMERE_EXIT_AFTER_PAINT set, the program prints the
// monotonic clock in nanoseconds once the title is first painted, and ends.
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }
};
}  // namespace

void StartProgram() {
    MMenu& title = screens::get<MMenu>();
    if (qEnvironmentVariableIsSet("QUILLONMERE_EXIT_AFTER_PAINT")) title.installEventFilter(new FirstPaintExit);
    showMaximizedOnDisplay(&title);
}

void setProgramEnding(std::function<void()> e) { ending = std::move(e); }

void EndProgram() {
    if (SFXF* holder = screens::find<SFXF>(); holder && holder->BGMusicP) holder->BGMusicP->stop();
    if (ending) {
        ending();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);  // at once: no screen's own closing code runs
}
