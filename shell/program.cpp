/*
 * Opens the title screen and ends the program, through a replaceable ending where one is
 * installed.
 */
#include "shell/program.h"

#include <cstdio>
#include <cstdlib>

#include "shell/music.h"
#include "shell/screens.h"
#include "shell/title_menu.h"
#include "shell/ui.h"

namespace {
std::function<void()> ending;
}

void StartProgram() { showMaximizedOnDisplay(&screens::get<MMenu>()); }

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
