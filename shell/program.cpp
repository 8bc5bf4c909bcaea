#include "shell/program.h"

#include <cstdio>
#include <cstdlib>

#include "shell/music.h"
#include "shell/screens.h"

namespace {
std::function<void()> ending;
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
