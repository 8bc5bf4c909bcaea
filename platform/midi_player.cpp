#include "platform/midi_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <fcntl.h>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <fluidsynth.h>
#include <unistd.h>

namespace {
MidiPlayerFactory factory;

#define FLUID_FUNCTIONS(X) X(fluid_set_log_function) X(new_fluid_settings) X(fluid_settings_setint) X(fluid_settings_setnum) X(fluid_settings_setstr) X(new_fluid_synth) X(fluid_synth_sfload) X(new_fluid_audio_driver2) X(delete_fluid_audio_driver) X(delete_fluid_player) X(fluid_synth_all_sounds_off) X(new_fluid_player) X(fluid_player_add) X(fluid_player_set_loop) X(fluid_player_play) X(fluid_synth_process) X(delete_fluid_synth) X(delete_fluid_settings) X(fluid_synth_write_float) X(fluid_player_stop) X(fluid_player_set_playback_callback) X(fluid_synth_handle_midi_event) X(fluid_midi_event_get_type) X(fluid_midi_event_get_channel) X(fluid_midi_event_get_velocity) X(fluid_synth_program_select) X(fluid_synth_unset_program)

// FluidSynth is opened when the music first needs it, on the music's own thread, not linked: the
// library brings some forty others with it, and binding them all at exec would delay the first
// screen by about as long again as a bare window takes to appear.
struct FluidLibrary {
#define FLUID_FUNCTION(name) decltype(&::name) name = nullptr;
    FLUID_FUNCTIONS(FLUID_FUNCTION)
#undef FLUID_FUNCTION
};

// The library, or null where it cannot be opened (then the music stays silent).
const FluidLibrary* fluidLibrary() {
    static const FluidLibrary* const loaded = []() -> const FluidLibrary* {
        void* handle = dlopen(QUILLONMERE_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static FluidLibrary lib;
        bool complete = true;
#define FLUID_FUNCTION(name)                                                         \
    lib.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));           \
    complete = complete && lib.name;
        FLUID_FUNCTIONS(FLUID_FUNCTION)
#undef FLUID_FUNCTION
        return complete ? &lib : nullptr;
    }();
    return loaded;
}


// The audio device's buffer: 4 periods of 1024 frames, about 93 ms at 44.1 kHz. FluidSynth's
// default of 64-frame periods wakes the audio thread some 700 times a second for nothing that
// background music needs.
constexpr int kPeriodSize = 1024;
constexpr int kPeriods = 4;
// The soundfont is loaded without giving every channel a program: that would read the piano's
// samples for fifteen channels and the drum kit's, whatever a tune plays (with samples loaded on
// demand, about 18 MB). Instead each tune starts with no program on any channel, and a channel
// that sounds a note before the tune names its program gets the one General MIDI starts it with
// (the drum kit on channel 10, the piano elsewhere) at that note, so a tune sounds exactly as on a
// synth set up afresh, and holds only the samples it plays.
constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;

struct ProgramsOnDemand {
    const FluidLibrary* fs = nullptr;
    fluid_synth_t* synth = nullptr;
    int soundfont = -1;
    std::array<bool, kChannels> named{};

    // A tune's MIDI events pass through here on their way to the synth.
    static int onEvent(void* data, fluid_midi_event_t* event) {
        auto* d = static_cast<ProgramsOnDemand*>(data);
        const FluidLibrary* fs = d->fs;
        const int type = fs->fluid_midi_event_get_type(event);
        const int channel = fs->fluid_midi_event_get_channel(event);
        if (channel >= 0 && channel < kChannels && !d->named[channel]) {
            if (type == kProgramChange) {
                d->named[channel] = true;
            } else if (type == kNoteOn && fs->fluid_midi_event_get_velocity(event) > 0) {
                fs->fluid_synth_program_select(d->synth, channel, d->soundfont, channel == kDrumChannel ? kDrumBank : 0, 0);
                d->named[channel] = true;
            }
        }
        return fs->fluid_synth_handle_midi_event(d->synth, event);
    }
    // Before another tune: the last one's programs, and the samples that only they used, go.
    void reset() {
        for (int channel = 0; channel < kChannels; ++channel) fs->fluid_synth_unset_program(synth, channel);
        named.fill(false);
    }
    void attach(fluid_player_t* player) { fs->fluid_player_set_playback_callback(player, &ProgramsOnDemand::onEvent, this); }
};

// The busiest tune, the title, sounds at most 114 voices at once: 128 leave every tune as it is
// written and cost a third less than FluidSynth's 256.
constexpr int kPolyphony = 128;

// The synth both ways of playing share: samples loaded only for the programs in use, kPolyphony
// voices, and the soundfont loaded without a program on any channel (ProgramsOnDemand gives them).
// *soundfont is the soundfont's id, or FLUID_FAILED without one.
fluid_synth_t* newMusicSynth(const FluidLibrary* fs, fluid_settings_t* settings, int* soundfont) {
    fs->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fs->fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    fluid_synth_t* synth = fs->new_fluid_synth(settings);
    const QString sf = FluidMidiPlayer::findSoundfont();
    *soundfont = sf.isEmpty() ? FLUID_FAILED : fs->fluid_synth_sfload(synth, QFile::encodeName(sf).constData(), 0);
    return synth;
}

// Start-up may hold new players back from FluidSynth until the first screen is painted.
std::mutex gateLock;
std::condition_variable gateOpened;
bool gateHeld = false;

// FluidSynth reports through its log, and audio back ends print on stderr: a game without an
// audio device must stay quiet, so both are silenced.
void silenceFluidLog(const FluidLibrary* fs) {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fs->fluid_set_log_function(level, nullptr, nullptr);
}

class StderrMuted {
public:
    StderrMuted() {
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
    return head == "MThd";
}

bool RecordingMidiPlayer::setFileName(const QString& name) {
    names << name;
    return !refuse(name);
}

// The synth, its soundfont and the audio device are made on a thread of their own, so that the
// game's first screen never waits for them; a file asked for meanwhile starts as soon as the synth
// is ready. The audio device renders through render(), which holds `lock`: the MIDI player is only
// ever made or deleted under that lock, because FluidSynth must not delete a player while the synth
// renders.
struct FluidMidiPlayer::Impl {
    std::mutex lock;
    const FluidLibrary* fs = nullptr;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;  // null until ready
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    QByteArray wanted;  // the file that should be playing; empty for silence
    bool quitting = false;
    ProgramsOnDemand programs;
    std::thread starter;

    void start() {
        {
            std::unique_lock<std::mutex> g(gateLock);
            gateOpened.wait(g, [this] { return !gateHeld || quittingNow(); });
        }
        fs = fluidLibrary();
        if (!fs) return;
        silenceFluidLog(fs);
        fluid_settings_t* s = fs->new_fluid_settings();
        fs->fluid_settings_setnum(s, "synth.gain", 0.5);
        // Longer periods wake the audio thread far less often; background music does not mind the
        // latency.
        fs->fluid_settings_setint(s, "audio.period-size", kPeriodSize);
        fs->fluid_settings_setint(s, "audio.periods", kPeriods);
        int soundfont = FLUID_FAILED;
        fluid_synth_t* made = newMusicSynth(fs, s, &soundfont);
        {
            std::lock_guard<std::mutex> g(lock);
            settings = s;
            synth = made;
            programs = {fs, made, soundfont, {}};
            if (quitting) return;
            startLocked();
        }
        if (qEnvironmentVariableIsSet("QUILLONMERE_NO_AUDIO")) return;
        StderrMuted mute;
        fluid_audio_driver_t* made_driver = fs->new_fluid_audio_driver2(s, &Impl::render, this);
        std::lock_guard<std::mutex> g(lock);
        driver = made_driver;  // null without a device: the music plays on unheard
    }

    // Replaces the player with one for `wanted`, from its beginning. Called with `lock` held.
    void startLocked() {
        if (!synth) return;
        if (player) {
            fs->delete_fluid_player(player);
            player = nullptr;
        }
        fs->fluid_synth_all_sounds_off(synth, -1);
        programs.reset();
        if (wanted.isEmpty()) return;
        player = fs->new_fluid_player(synth);
        if (!player) return;
        programs.attach(player);
        if (fs->fluid_player_add(player, wanted.constData()) != FLUID_OK) {
            fs->delete_fluid_player(player);
            player = nullptr;
            return;
        }
        fs->fluid_player_set_loop(player, -1);
        fs->fluid_player_play(player);
    }

    bool quittingNow() {
        std::lock_guard<std::mutex> g(lock);
        return quitting;
    }

    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
        Impl* d = static_cast<Impl*>(data);
        const FluidLibrary* fs = d->fs;
        std::lock_guard<std::mutex> g(d->lock);
        // A driver without effect buffers gets reverb and chorus mixed into the dry ones.
        if (!fx) return fs->fluid_synth_process(d->synth, len, nout, out, nout, out);
        return fs->fluid_synth_process(d->synth, len, nfx, fx, nout, out);
    }
};

QString FluidMidiPlayer::findSoundfont() {
    const QString fromEnv = qEnvironmentVariable("QUILLONMERE_SOUNDFONT");
    if (!fromEnv.isEmpty() && QFileInfo(fromEnv).isReadable()) return fromEnv;
    const QString debianDefault = QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2");
    if (QFileInfo(debianDefault).isReadable()) return debianDefault;
    const QDir dir(QStringLiteral("/usr/share/sounds/sf2"));
    for (const QFileInfo& fi : dir.entryInfoList({"*.sf2", "*.sf3"}, QDir::Files | QDir::Readable, QDir::Name))
        return fi.absoluteFilePath();
    return {};
}

FluidMidiPlayer::FluidMidiPlayer() : d(std::make_unique<Impl>()) {
    d->starter = std::thread([impl = d.get()] { impl->start(); });
}

FluidMidiPlayer::~FluidMidiPlayer() {
    {
        std::lock_guard<std::mutex> g(d->lock);
        d->quitting = true;
    }
    {
        // A player still waiting at the start-up gate gives up.
        std::lock_guard<std::mutex> g(gateLock);
        gateOpened.notify_all();
    }
    if (d->starter.joinable()) d->starter.join();
    const FluidLibrary* fs = d->fs;
    if (!fs) return;
    if (d->driver) fs->delete_fluid_audio_driver(d->driver);  // no rendering from here on
    if (d->player) fs->delete_fluid_player(d->player);
    if (d->synth) fs->delete_fluid_synth(d->synth);
    if (d->settings) fs->delete_fluid_settings(d->settings);
}

bool FluidMidiPlayer::setFileName(const QString& name) {
    if (!name.isEmpty() && !isPlayableMidi(name)) return false;
    std::lock_guard<std::mutex> g(d->lock);
    d->wanted = QFile::encodeName(name);
    d->startLocked();
    return true;
}

void FluidMidiPlayer::stop() { setFileName(QString()); }

std::vector<float> FluidMidiPlayer::renderOffline(const QString& midiFile, double seconds) {
    const FluidLibrary* fs = fluidLibrary();
    if (!fs) return {};
    silenceFluidLog(fs);
    fluid_settings_t* settings = fs->new_fluid_settings();
    fs->fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    fs->fluid_settings_setstr(settings, "player.timing-source", "sample");
    int soundfont = FLUID_FAILED;
    fluid_synth_t* synth = newMusicSynth(fs, settings, &soundfont);
    std::vector<float> out;
    if (soundfont != FLUID_FAILED) {
        fluid_player_t* player = fs->new_fluid_player(synth);
        ProgramsOnDemand programs{fs, synth, soundfont, {}};
        programs.attach(player);
        if (fs->fluid_player_add(player, QFile::encodeName(midiFile).constData()) == FLUID_OK) {
            fs->fluid_player_play(player);
            const int frames = static_cast<int>(seconds * 44100);
            out.resize(static_cast<size_t>(frames) * 2);
            constexpr int block = 512;
            for (int at = 0; at < frames; at += block) {
                const int n = std::min(block, frames - at);
                fs->fluid_synth_write_float(synth, n, out.data(), at * 2, 2, out.data(), at * 2 + 1, 2);
            }
            fs->fluid_player_stop(player);
        }
        fs->delete_fluid_player(player);
    }
    fs->delete_fluid_synth(synth);
    fs->delete_fluid_settings(settings);
    return out;
}

void holdMusicStart() {
    std::lock_guard<std::mutex> g(gateLock);
    gateHeld = true;
}

void releaseMusicStart() {
    std::lock_guard<std::mutex> g(gateLock);
    gateHeld = false;
    gateOpened.notify_all();
}
