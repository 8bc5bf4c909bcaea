#pragma once
// Background music: one MIDI file at a time, repeated without end.
#include <QString>
#include <functional>
#include <memory>

class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;
    // Starts that file from its beginning in place of the one before, looping it.
    // False, at once, for a file that is missing, unreadable or not MIDI; an empty name stops the
    // music and is accepted.
    virtual bool setFileName(const QString& name) = 0;
    virtual void stop() = 0;
};

// The player the game creates; tests replace the factory with one that makes a fake.
using MidiPlayerFactory = std::function<std::unique_ptr<MidiPlayer>()>;
std::unique_ptr<MidiPlayer> createMidiPlayer();
void setMidiPlayerFactory(MidiPlayerFactory factory);  // an empty factory restores FluidSynth

// While held, a new FluidSynth player waits before it opens the library, loads the soundfont and
// opens the audio device: start-up holds it until the first screen is painted. A file given to the
// player meanwhile is accepted (or refused) at once and starts when the player is ready.
void holdMusicStart();
void releaseMusicStart();
// Waits while start-up holds the music, or until giveUp() (asked again at every release or nudge).
void waitForMusicStart(const std::function<bool()>& giveUp);
void nudgeMusicStart();  // a waiting player asks giveUp() again

// True when the file is one the player takes: a regular file of sound MIDI (see midi_file.h).
bool isPlayableMidi(const QString& name);
