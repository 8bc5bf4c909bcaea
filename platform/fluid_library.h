#pragma once
// FluidSynth as the music uses it: the library, opened when the music first needs it, and the synth
// that both the live player and the offline render play through.
#include <QString>
#include <array>
#include <fluidsynth.h>

#define FLUID_FUNCTIONS(X)                                                                                     \
    X(fluid_set_log_function) X(new_fluid_settings) X(fluid_settings_setint) X(fluid_settings_setnum)          \
    X(fluid_settings_setstr) X(new_fluid_synth) X(fluid_synth_sfload) X(new_fluid_audio_driver2)               \
    X(delete_fluid_audio_driver) X(delete_fluid_player) X(fluid_synth_all_sounds_off) X(new_fluid_player)      \
    X(fluid_player_add_mem) X(fluid_player_set_loop) X(fluid_player_play) X(fluid_player_get_status)           \
    X(fluid_synth_process) X(delete_fluid_synth) X(delete_fluid_settings) X(fluid_synth_write_float)           \
    X(fluid_player_stop) X(fluid_player_set_playback_callback) X(fluid_synth_handle_midi_event)                \
    X(fluid_midi_event_get_type) X(fluid_midi_event_get_channel) X(fluid_midi_event_get_velocity)              \
    X(fluid_synth_program_select) X(fluid_synth_unset_program) X(new_fluid_defsfloader)                        \
    X(fluid_sfloader_set_callbacks) X(fluid_synth_add_sfloader) X(fluid_synth_system_reset)                   \
    X(fluid_synth_get_bank_offset) X(fluid_synth_set_bank_offset) X(fluid_player_set_tick_callback)            \
    X(fluid_player_get_current_tick) X(fluid_player_seek)

struct FluidLibrary {
#define FLUID_FUNCTION(name) decltype(&::name) name = nullptr;
    FLUID_FUNCTIONS(FLUID_FUNCTION)
#undef FLUID_FUNCTION
};

// The library, or null where it cannot be opened or lacks a function; the reason is then said once
// on stderr, and the music stays silent. Opening it also quiets FluidSynth's log and the audio
// back end's error printing, which a machine without a sound card would otherwise fill.
const FluidLibrary* fluidLibrary();

// The soundfont that will be used: $QUILLONMERE_SOUNDFONT, then Debian's default-GM.sf2, then any
// other .sf2/.sf3 under /usr/share/sounds/sf2; only a regular file that starts as a soundfont does.
// Empty when none is found.
QString findSoundfont();

// The synth both ways of playing share: samples loaded only for the programs in use, 128 voices,
// and the soundfont loaded without a program on any channel (ProgramsOnDemand gives them). The
// soundfont is opened once, and every later read of it (samples are loaded on demand) goes to that
// open file, so that a soundfont removed or replaced while the game plays changes nothing. Without
// a usable soundfont *soundfont is FLUID_FAILED and the reason is said once on stderr.
fluid_synth_t* newMusicSynth(const FluidLibrary* fs, fluid_settings_t* settings, int* soundfont);
// Deletes the synth and lets go of its soundfont.
void deleteMusicSynth(const FluidLibrary* fs, fluid_synth_t* synth);

// A tune's MIDI events pass through here on their way to the synth. Each tune starts with no
// program on any channel, and a channel that sounds a note before the tune names its program gets
// the one General MIDI starts it with (the drum kit on channel 10, the piano elsewhere) at that
// note: a tune sounds exactly as on a synth set up afresh, and holds only the samples it plays.
//
// Every pass of a looping tune starts the same way. FluidSynth's player would reset the synth at the
// loop point (player.reset-synth), and that reset gives every channel its default program again,
// piano and drum kit samples included. So the player is told not to, and the same reset is made
// here at the same moment, before the first event of the new pass, but with the soundfont's banks
// moved out of reach, so that it leaves every channel without a program, as at a tune's start: all
// else it resets (voices, controllers, reverb and chorus) is reset as before.
struct ProgramsOnDemand {
    static constexpr int kChannels = 16;
    const FluidLibrary* fs = nullptr;
    fluid_synth_t* synth = nullptr;
    int soundfont = -1;
    std::array<bool, kChannels> named{};
    fluid_player_t* player = nullptr;
    int lastTick = 0;  // the tune's position when last seen: a smaller one is a new pass

    static int onEvent(void* data, fluid_midi_event_t* event);
    // Once per player step, after its events: catches a new pass that has no event at its start.
    static int onTick(void* data, int tick);
    // Before another tune: the last one's programs, and the samples that only they used, go.
    void reset();
    // Every new player of the synth is attached, so that its events and passes come here.
    void attach(fluid_player_t* player);

private:
    void passes(int tick);
    void newPass();
};
