/*
 * Switches tunes through a player created on first use, with GameState.CurMusic holding the last
 * name requested.
 */
#include "shell/music.h"

#include "platform/dialogs.h"
#include "shell/game_state.h"
#include "shell/screens.h"

SFXF::SFXF() : BGMusicP(createMidiPlayer()) { setObjectName("SFXF"); }

void PlayMusic(const QString& File) {
    GameState.CurMusic = GameState.CurMusic.toUpper();
    if (File.toUpper() == GameState.CurMusic) return;
    // Recorded before loading, so repeating a failed name returns above without another message.
    GameState.CurMusic = File;
    SFXF& holder = screens::get<SFXF>();
    if (!holder.BGMusicP || !holder.BGMusicP->setFileName(GameState.CurMusic))
        dialogs().message(nullptr, QStringLiteral("Music is Missing!!!!!! $%#@%$@%$!"));
}
