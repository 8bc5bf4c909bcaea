/*
 * Renders a tune by pulling samples from the synth block by block, which also moves the player on,
 * so the result does not depend on a device. Settings, synth and player are created in that order
 * and deleted in reverse.
 */
#include "platform/offline_render.h"

#include <QByteArray>
#include <algorithm>
#include <optional>

#include "platform/fluid_library.h"
#include "platform/midi_file.h"

std::vector<float> renderTuneOffline(const QString& midiFile, double seconds, int fromTick) {
    const FluidLibrary* fs = fluidLibrary();
    const std::optional<QByteArray> tune = readMidiTune(midiFile);
    if (!fs || !tune) return {};
    fluid_settings_t* settings = fs->new_fluid_settings();
    fs->fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    int soundfont = FLUID_FAILED;
    fluid_synth_t* synth = newMusicSynth(fs, settings, &soundfont);
    std::vector<float> out;
    if (soundfont != FLUID_FAILED) {
        fluid_player_t* player = fs->new_fluid_player(synth);
        // Declared in this block so that it outlives the player it is attached to, which is
        // deleted before the block ends.
        ProgramsOnDemand programs{fs, synth, soundfont, {}};
        programs.attach(player);
        if (fs->fluid_player_add_mem(player, tune->constData(), size_t(tune->size())) == FLUID_OK) {
            fs->fluid_player_set_loop(player, -1);
            if (fromTick > 0) fs->fluid_player_seek(player, fromTick);
            fs->fluid_player_play(player);
            const int frames = static_cast<int>(seconds * 44100);
            // Two floats a frame: half a second is 22050 frames and 44100 floats.
            out.resize(static_cast<size_t>(frames) * 2);
            constexpr int block = 512;
            for (int at = 0; at < frames; at += block) {
                const int n = std::min(block, frames - at);
                // Left and right share one buffer, one float apart, each stepping by two. The last
                // block may be short: 1000 frames go as 512 and 488.
                fs->fluid_synth_write_float(synth, n, out.data(), at * 2, 2, out.data(), at * 2 + 1, 2);
            }
            fs->fluid_player_stop(player);
        }
        fs->delete_fluid_player(player);
    }
    deleteMusicSynth(fs, synth);
    fs->delete_fluid_settings(settings);
    return out;
}
