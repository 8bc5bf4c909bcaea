#pragma once
// Background music.
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/midi_player.h"

// Switches the music to File unless it is playing already (names compared without case).
void PlayMusic(const QString& File);

// The hidden holder of the player; created at the first switch and never shown.
class SFXF : public QWidget {
public:
    SFXF();
    void load() {}
    std::unique_ptr<MidiPlayer> BGMusicP;
};
