#pragma once
// The calling thread's vector register state.

// Zeroes the upper halves of the AVX registers (VZEROUPPER), so that legacy SSE code run on this
// thread afterwards (FluidSynth's mixing and interpolation) cannot pay for AVX state that other
// code left dirty: Intel CPUs slow such code down on every instruction while the upper state is in
// use, for as long as it stays so. Does nothing on a CPU or system without AVX.
void clearUpperVectorState();
