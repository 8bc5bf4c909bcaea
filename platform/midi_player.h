#pragma once
// Background music: one MIDI file at a time, repeated without end.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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

// True when the file can be opened and holds a standard MIDI file.
bool isPlayableMidi(const QString& name);

// Plays through FluidSynth with a General MIDI soundfont; silent where there is no audio device.
class FluidMidiPlayer : public MidiPlayer {
public:
    FluidMidiPlayer();
    ~FluidMidiPlayer() override;
    bool setFileName(const QString& name) override;
    void stop() override;

    // The soundfont that will be used: $QUILLONMERE_SOUNDFONT, then Debian's default-GM.sf2, then
    // any other .sf2/.sf3 under /usr/share/sounds/sf2; empty when none is found.
    static QString findSoundfont();
    // Renders the first seconds of a MIDI file offline (stereo interleaved floats at 44.1 kHz).
    static std::vector<float> renderOffline(const QString& midiFile, double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Remembers every name it is given; refuses names for which refuse() is true (by default the
// same test as the real player: a file that cannot be played).
class RecordingMidiPlayer : public MidiPlayer {
public:
    bool setFileName(const QString& name) override;
    void stop() override { stops++; }

    QStringList names;
    int stops = 0;
    std::function<bool(const QString&)> refuse = [](const QString& n) { return !n.isEmpty() && !isPlayableMidi(n); };
};
