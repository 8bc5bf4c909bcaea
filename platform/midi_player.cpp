/*
 * Decides which player the game gets, and keeps one gate for the whole process: a flag under a
 * mutex, with a condition variable on which a waiting thread sleeps until the gate opens or its
 * caller gives up.
 */
#include "platform/midi_player.h"

#include <condition_variable>
#include <mutex>

#include "platform/fluid_player.h"
#include "platform/midi_file.h"

namespace {
MidiPlayerFactory factory;

// Start-up may hold new players back from FluidSynth until the first screen is painted.
std::mutex gateLock;
std::condition_variable gateOpened;
bool gateHeld = false;
}  // namespace

std::unique_ptr<MidiPlayer> createMidiPlayer() {
    if (factory) return factory();
    return std::make_unique<FluidMidiPlayer>();
}

void setMidiPlayerFactory(MidiPlayerFactory f) { factory = std::move(f); }

bool isPlayableMidi(const QString& name) { return readMidiTune(name).has_value(); }

void holdMusicStart() {
    std::lock_guard<std::mutex> g(gateLock);
    gateHeld = true;
}

void releaseMusicStart() {
    std::lock_guard<std::mutex> g(gateLock);
    gateHeld = false;
    gateOpened.notify_all();
}

void waitForMusicStart(const std::function<bool()>& giveUp) {
    std::unique_lock<std::mutex> g(gateLock);
    // giveUp() runs with gateLock held, so it must not hold, release or nudge the gate itself:
    // that would lock the same mutex twice.
    gateOpened.wait(g, [&] { return !gateHeld || giveUp(); });
}

void nudgeMusicStart() {
    // Under the lock, the wake-up cannot fall between a waiter's test and its sleep.
    std::lock_guard<std::mutex> g(gateLock);
    gateOpened.notify_all();
}
