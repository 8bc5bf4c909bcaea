#pragma once
// The shared uniform source in [0, 1). It starts from the same state in every run and the game
// never seeds it. Values are single precision, like the rolls built on them.
#include <initializer_list>

float Rnd();

// floor(r * n + k) on a fresh Rnd(): a whole number k..k+n-1.
int roll(int n, int k = 1);

// Test hooks: queued values are returned first, in order; the count says how many draws were made.
void queueRandom(std::initializer_list<float> values);
void clearRandomQueue();
int randomQueueLeft();
long long randomDrawCount();
void resetRandomSource();

// The largest single-precision value below 1, the top edge of every roll.
inline constexpr float kRndTop = 0.99999994f;
