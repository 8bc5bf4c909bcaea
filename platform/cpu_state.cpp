#include "platform/cpu_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {
// Compiled for AVX on its own, so that the rest of the build needs no -mavx; only ever called
// where the CPU and the system have AVX (libgcc's check includes the OS saving the YMM state).
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

bool haveAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
}  // namespace

void clearUpperVectorState() {
    static const bool avx = haveAvx();
    if (avx) zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif
