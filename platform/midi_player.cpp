/*
 * Plays looping MIDI files through one FluidSynth synthesizer, and can also render a file into
 * memory. The settings, synth and audio driver live as long as the player object, while each new
 * song gets a fresh fluid player on the same synth. A file is checked before the running song is
 * dropped, so a refused name leaves the music alone. Without a driver, playable files are accepted
 * but nothing is played. The factory lets callers receive another implementation.
 */
#include "platform/midi_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

namespace {
MidiPlayerFactory factory;

// FluidSynth reports through its log, and audio back ends print on stderr: a game without an
// audio device must stay quiet, so both are silenced.
void silenceFluidLog() {
    // A null function switches off the output of that level.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
}

// Redirects the descriptor itself, so output from C libraries is caught too. It affects the whole
// process, so keep its scope short.
class StderrMuted {
public:
    StderrMuted() {
        // The duplicate keeps the old stderr reachable while descriptor 2 points to /dev/null.
        saved_ = dup(STDERR_FILENO);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDERR_FILENO);
            ::close(devnull);
        }
    }
    ~StderrMuted() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }

private:
    int saved_ = -1;
};
}  // namespace

std::unique_ptr<MidiPlayer> createMidiPlayer() {
    if (factory) return factory();
    return std::make_unique<FluidMidiPlayer>();
}

void setMidiPlayerFactory(MidiPlayerFactory f) { factory = std::move(f); }

bool isPlayableMidi(const QString& name) {
    if (name.isEmpty()) return false;
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(4);
    // A file shorter than four bytes yields a shorter array and fails the comparison.
    return head == "MThd";
}

bool RecordingMidiPlayer::setFileName(const QString& name) {
    // Refused names are recorded as well.
    names << name;
    return !refuse(name);
}

struct FluidMidiPlayer::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    int soundfont = -1;

    // The player is stopped and joined before it is deleted, so it no longer feeds the synth.
    // Notes already sounding belong to the synth and would ring on; channel -1 silences them on
    // all channels. Without a player it does nothing, so it can be called repeatedly.
    void dropPlayer() {
        if (!player) return;
        fluid_player_stop(player);
        fluid_player_join(player);
        delete_fluid_player(player);
        player = nullptr;
        fluid_synth_all_sounds_off(synth, -1);
    }
};

QString FluidMidiPlayer::findSoundfont() {
    const QString fromEnv = qEnvironmentVariable("QUILLONMERE_SOUNDFONT");
    if (!fromEnv.isEmpty() && QFileInfo(fromEnv).isReadable()) return fromEnv;
    const QString debianDefault = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    if (QFileInfo(debianDefault).isReadable()) return debianDefault;
    const QDir dir(QStringLiteral("/usr/share/sounds/sf2"));
    // Returns in the first pass: the first readable file in name order wins.
    for (const QFileInfo& fi : dir.entryInfoList({"*.sf2", "*.sf3"}, QDir::Files | QDir::Readable, QDir::Name))
        return fi.absoluteFilePath();
    return {};
}

FluidMidiPlayer::FluidMidiPlayer() : d(std::make_unique<Impl>()) {
    silenceFluidLog();
    d->settings = new_fluid_settings();
    // A large soundfont then costs only the samples that are played.
    fluid_settings_setint(d->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(d->settings, "synth.gain", 0.5);
    d->synth = new_fluid_synth(d->settings);
    const QString sf = findSoundfont();
    if (!sf.isEmpty()) d->soundfont = fluid_synth_sfload(d->synth, QFile::encodeName(sf).constData(), 1);
    // The synth is ready by now; leaving the driver null selects the silent path in setFileName.
    if (qEnvironmentVariableIsSet("QUILLONMERE_NO_AUDIO")) return;
    StderrMuted mute;
    d->driver = new_fluid_audio_driver(d->settings, d->synth);  // null without a device: silent play
}

FluidMidiPlayer::~FluidMidiPlayer() {
    // Torn down in reverse order of creation, because the player and driver use the synth and the
    // synth uses the settings.
    d->dropPlayer();
    if (d->driver) delete_fluid_audio_driver(d->driver);
    if (d->synth) delete_fluid_synth(d->synth);
    if (d->settings) delete_fluid_settings(d->settings);
}

bool FluidMidiPlayer::setFileName(const QString& name) {
    if (name.isEmpty()) {
        stop();
        return true;
    }
    if (!isPlayableMidi(name)) return false;
    d->dropPlayer();
    if (!d->driver) return true;  // nothing would be heard: accept the file and stay silent
    d->player = new_fluid_player(d->synth);
    if (fluid_player_add(d->player, QFile::encodeName(name).constData()) != FLUID_OK) {
        delete_fluid_player(d->player);
        d->player = nullptr;
        return false;
    }
    // A count of -1 repeats without end.
    fluid_player_set_loop(d->player, -1);
    fluid_player_play(d->player);
    return true;
}

void FluidMidiPlayer::stop() { d->dropPlayer(); }

// Uses its own settings and synth, so music that is playing is not disturbed. The result is empty
// when there is no soundfont or the file cannot be added.
std::vector<float> FluidMidiPlayer::renderOffline(const QString& midiFile, double seconds) {
    silenceFluidLog();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    // Song time follows the samples rendered instead of the clock, so rendering need not take as
    // long as the music lasts.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<float> out;
    const QString sf = findSoundfont();
    if (!sf.isEmpty() && fluid_synth_sfload(synth, QFile::encodeName(sf).constData(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        if (fluid_player_add(player, QFile::encodeName(midiFile).constData()) == FLUID_OK) {
            fluid_player_play(player);
            const int frames = static_cast<int>(seconds * 44100);
            out.resize(static_cast<size_t>(frames) * 2);
            constexpr int block = 512;
            for (int at = 0; at < frames; at += block) {
                // The last block may be short: one second is 44100 frames, 86 blocks of 512 and a
                // rest of 68.
                const int n = std::min(block, frames - at);
                // Left samples go to even places and right ones to odd, each with a stride of 2.
                fluid_synth_write_float(synth, n, out.data(), at * 2, 2, out.data(), at * 2 + 1, 2);
            }
            fluid_player_stop(player);
        }
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}
