#pragma once
// Tunes as the music player takes them: read whole by the game, checked, and handed to the synth
// from memory, so that the audio thread never opens a file and never meets a tune it cannot play.
#include <QByteArray>
#include <QString>
#include <optional>

// The game's tunes are a few KB; a long orchestral MIDI file stays well under this.
inline constexpr qint64 kMaxTuneSize = 1 << 20;

// True when the bytes are a whole standard MIDI file that the synth can loop: a header, as many
// tracks as it names (at most 128), every event whole inside its track, metrical time, tempos
// above zero, and at least a second of music (a tune that ends at once would restart without end).
bool isSoundMidi(const QByteArray& bytes);

// How long one pass of the tune lasts, to its last event and through its tempo changes; 0 for
// bytes that are not whole MIDI.
double tuneSeconds(const QByteArray& bytes);

// The tune in that file, or nothing when it is missing, not a regular file of at most
// kMaxTuneSize bytes, or not sound MIDI.
std::optional<QByteArray> readMidiTune(const QString& name);
