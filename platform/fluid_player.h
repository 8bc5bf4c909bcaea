#pragma once
// The game's music player: FluidSynth with a General MIDI soundfont, on the default audio device.
#include <QString>
#include <memory>

#include "platform/midi_player.h"

// Plays through FluidSynth; silent where there is no audio device, and back by itself within a few
// seconds when a device that went away (a sound server restarted) can be opened again.
//
// The game's thread never waits for the audio thread: a tune is read and checked on the caller's
// side and handed over from memory to the player's own thread, which switches to it; the audio
// thread never opens a file.
class FluidMidiPlayer : public MidiPlayer {
public:
    FluidMidiPlayer();
    ~FluidMidiPlayer() override;
    bool setFileName(const QString& name) override;
    void stop() override;

    enum class Device {
        NotTried,  // still waiting to start
        Open,      // the audio device was opened
        Missing,   // there is none (yet): the music plays on unheard, and the device is tried again
        Resting,   // closed while the music is stopped; it opens again for the next tune
    };
    Device device() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
