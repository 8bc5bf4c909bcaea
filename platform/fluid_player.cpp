#include "platform/fluid_player.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/cpu_state.h"
#include "platform/fluid_library.h"
#include "platform/midi_file.h"

namespace {
// The audio device's buffer: 4 periods of 1024 frames, about 93 ms at 44.1 kHz. FluidSynth's
// default of 64-frame periods wakes the audio thread some 700 times a second for nothing that
// background music needs.
constexpr int kPeriodSize = 1024;
constexpr int kPeriods = 4;

// A device whose audio thread has rendered nothing for this long is gone (a sound server that
// stopped ends the driver's thread); a missing device is tried again this often.
constexpr auto kWatchEvery = std::chrono::milliseconds(1000);
constexpr int kSilentWatchesToDrop = 2;
constexpr auto kRetryEvery = std::chrono::milliseconds(2000);
// Stopped music: the device closes after this many watches without a tune to play.
constexpr int kQuietWatchesToClose = 2;
constexpr std::chrono::milliseconds kNothingToPlay = std::chrono::hours(24);  // woken by the next tune
}  // namespace

// A thread of the player's own, the keeper, makes the synth, loads the soundfont and opens the
// device, so that the game's first screen never waits for them; it switches the tunes the game
// hands over, and opens the device again when it has gone. Only one audio driver exists at a
// time, so render() never runs twice at once.
struct FluidMidiPlayer::Impl {
    // What the game's thread hands over: the tune that should play (empty for silence), numbered
    // so that the same tune given again starts again. `mail` is held only to copy these.
    std::mutex mail;
    std::condition_variable wake;  // the keeper: a tune handed over, or quit
    QByteArray wanted;
    uint64_t wantedNumber = 0;
    bool quitting = false;

    // The keeper's. The MIDI player is made and deleted under `playing`, which the audio thread
    // only tries: a period that meets a switch under way is silence (FluidSynth must not delete a
    // player while the synth renders).
    const FluidLibrary* fs = nullptr;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    ProgramsOnDemand programs;
    uint64_t playingNumber = 0;
    std::mutex playing;

    std::atomic<uint64_t> renders{0};
    std::atomic<Device> device{Device::NotTried};
    fluid_audio_driver_t* driver = nullptr;  // the keeper's
    std::thread keeper;

    bool quittingNow() {
        std::lock_guard<std::mutex> g(mail);
        return quitting;
    }

    void keep() {
        waitForMusicStart([this] { return quittingNow(); });
        if (quittingNow() || !makeSynth() || qEnvironmentVariableIsSet("QUILLONMERE_NO_AUDIO")) {
            if (device == Device::NotTried) device = Device::Missing;
            std::unique_lock<std::mutex> g(mail);
            wake.wait(g, [this] { return quitting; });
        } else {
            watchDevice();
        }
        if (fs) {
            if (player) fs->delete_fluid_player(player);
            deleteMusicSynth(fs, synth);
            if (settings) fs->delete_fluid_settings(settings);
        }
    }

    bool makeSynth() {
        fs = fluidLibrary();
        if (!fs) return false;
        settings = fs->new_fluid_settings();
        fs->fluid_settings_setnum(settings, "synth.gain", 0.5);
        // Longer periods wake the audio thread far less often; background music does not mind the
        // latency.
        fs->fluid_settings_setint(settings, "audio.period-size", kPeriodSize);
        fs->fluid_settings_setint(settings, "audio.periods", kPeriods);
        int soundfont = FLUID_FAILED;
        synth = newMusicSynth(fs, settings, &soundfont);
        programs = {fs, synth, soundfont, {}};
        return synth && soundfont != FLUID_FAILED;
    }

    // Opens the device while there is music to play, and opens it again whenever it has gone, until
    // the player is dropped. With the music stopped the device is closed once the last sound has
    // died away: an open device costs about a percent of a core in the sound system even silent.
    void watchDevice() {
        std::unique_lock<std::mutex> g(mail);
        uint64_t seen = 0;
        int silent = 0;
        int quiet = 0;
        while (!quitting) {
            if (!driver && !wanted.isEmpty()) {
                g.unlock();
                fluid_audio_driver_t* made = fs->new_fluid_audio_driver2(settings, &Impl::render, this);
                g.lock();
                driver = made;
                device = made ? Device::Open : Device::Missing;
                seen = renders;
                silent = quiet = 0;
            }
            if (wantedNumber != playingNumber) {
                const QByteArray tune = wanted;
                playingNumber = wantedNumber;
                g.unlock();
                switchTo(tune);
                g.lock();
                continue;
            }
            const std::chrono::milliseconds every = driver ? kWatchEvery : wanted.isEmpty() ? kNothingToPlay : kRetryEvery;
            wake.wait_for(g, every, [&] { return quitting || wantedNumber != playingNumber; });
            if (quitting || !driver || wantedNumber != playingNumber) continue;
            const uint64_t now = renders;
            silent = now == seen ? silent + 1 : 0;
            seen = now;
            quiet = wanted.isEmpty() ? quiet + 1 : 0;
            if (silent < kSilentWatchesToDrop && quiet < kQuietWatchesToClose) continue;
            g.unlock();
            fs->delete_fluid_audio_driver(driver);
            g.lock();
            driver = nullptr;
            device = silent >= kSilentWatchesToDrop ? Device::Missing : Device::Resting;
        }
        g.unlock();
        if (driver) fs->delete_fluid_audio_driver(driver);  // no rendering from here on
        driver = nullptr;
    }

    // What plays becomes that tune, from its beginning (nothing for an empty one).
    void switchTo(const QByteArray& tune) {
        std::lock_guard<std::mutex> g(playing);
        if (player) {
            fs->delete_fluid_player(player);
            player = nullptr;
        }
        fs->fluid_synth_all_sounds_off(synth, -1);
        programs.reset();
        if (tune.isEmpty()) return;
        player = fs->new_fluid_player(synth);
        if (!player) return;
        programs.attach(player);
        if (fs->fluid_player_add_mem(player, tune.constData(), size_t(tune.size())) != FLUID_OK) {
            fs->delete_fluid_player(player);
            player = nullptr;
            return;
        }
        fs->fluid_player_set_loop(player, -1);
        fs->fluid_player_play(player);
    }

    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
        // Other code on this thread (the audio back end's) may leave AVX state dirty, and
        // FluidSynth's legacy SSE loops then run several times slower on Intel CPUs.
        clearUpperVectorState();
        Impl* d = static_cast<Impl*>(data);
        d->renders.fetch_add(1, std::memory_order_relaxed);
        std::unique_lock<std::mutex> g(d->playing, std::try_to_lock);
        if (!g.owns_lock()) {
            for (int i = 0; i < nout; ++i) std::fill_n(out[i], len, 0.0f);
            for (int i = 0; fx && i < nfx; ++i) std::fill_n(fx[i], len, 0.0f);
            return FLUID_OK;
        }
        const FluidLibrary* fs = d->fs;
        // A driver without effect buffers gets reverb and chorus mixed into the dry ones.
        if (!fx) return fs->fluid_synth_process(d->synth, len, nout, out, nout, out);
        return fs->fluid_synth_process(d->synth, len, nfx, fx, nout, out);
    }
};

FluidMidiPlayer::FluidMidiPlayer() : d(std::make_unique<Impl>()) {
    d->keeper = std::thread([impl = d.get()] { impl->keep(); });
}

FluidMidiPlayer::~FluidMidiPlayer() {
    {
        std::lock_guard<std::mutex> g(d->mail);
        d->quitting = true;
    }
    d->wake.notify_all();
    nudgeMusicStart();  // a player still waiting at the start-up gate gives up
    d->keeper.join();
}

bool FluidMidiPlayer::setFileName(const QString& name) {
    QByteArray tune;
    if (!name.isEmpty()) {
        std::optional<QByteArray> read = readMidiTune(name);
        if (!read) return false;
        tune = std::move(*read);
    }
    {
        std::lock_guard<std::mutex> g(d->mail);
        d->wanted.swap(tune);  // the tune before is let go outside the lock
        ++d->wantedNumber;
    }
    d->wake.notify_all();  // the keeper switches to it
    return true;
}

void FluidMidiPlayer::stop() { setFileName(QString()); }

FluidMidiPlayer::Device FluidMidiPlayer::device() const { return d->device; }
