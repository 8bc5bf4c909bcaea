#pragma once
// The music rendered without a device, as the live player would sound it: for tests and benches.
#include <QString>
#include <vector>

// Seconds of a tune, looping as the game plays it, as stereo interleaved floats at 44.1 kHz: from its
// start, or from fromTick on, as FluidSynth seeks there (the controllers and programs before it
// set, its notes skipped). Empty when the tune is refused, or where FluidSynth or a soundfont is
// missing.
std::vector<float> renderTuneOffline(const QString& midiFile, double seconds, int fromTick = 0);
