#pragma once
// The music rendered without a device, as the live player would sound it: for tests and benches.
#include <QString>
#include <vector>

// The first seconds of a tune, as stereo interleaved floats at 44.1 kHz; empty when the tune is
// refused, or where FluidSynth or a soundfont is missing.
std::vector<float> renderTuneOffline(const QString& midiFile, double seconds);
