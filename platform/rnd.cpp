/*
 * Supplies random numbers from one process-wide generator, with a queue that takes precedence over
 * it. Queued values count as draws but leave the generator's state untouched.
 */
#include "platform/rnd.h"

#include <cmath>
#include <cstdint>
#include <deque>

namespace {
// Must not be zero, since xorshift would then stay at zero.
constexpr uint64_t kStart = 0x9E3779B97F4A7C15ull;
uint64_t state = kStart;
std::deque<float> queued;
long long draws = 0;

float next() {
    // xorshift64*: small, fast and the same sequence on every machine.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const uint64_t x = state * 2685821657736338717ull;
    return static_cast<float>(x >> 40) / 16777216.0f;  // 24 bits: exact in a float, below 1
}
}  // namespace

float Rnd() {
    ++draws;
    if (!queued.empty()) {
        const float r = queued.front();
        queued.pop_front();
        return r;
    }
    return next();
}

int roll(int n, int k) {
    // In double, roll(6) at 0.99999994 gives about 6.9999996, so 6; at 0 it gives 1.
    return static_cast<int>(std::floor(static_cast<double>(Rnd()) * n + k));
}

void queueRandom(std::initializer_list<float> values) { queued.insert(queued.end(), values); }
void clearRandomQueue() { queued.clear(); }
int randomQueueLeft() { return static_cast<int>(queued.size()); }
long long randomDrawCount() { return draws; }
void resetRandomSource() {
    state = kStart;
    queued.clear();
    draws = 0;
}
