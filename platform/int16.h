#pragma once
// The game's numbers are 16-bit signed. Arithmetic is done in int and clamped when stored,
// so overflow saturates at -32768 / 32767 instead of wrapping (a rich hero must not die of it).
#include <cstdint>

inline constexpr int16_t saturate16(long long v) {
    return v > 32767 ? int16_t(32767) : v < -32768 ? int16_t(-32768) : int16_t(v);
}

class Int16 {
public:
    constexpr Int16() = default;
    constexpr Int16(long long v) : v_(saturate16(v)) {}
    constexpr operator int() const { return v_; }
    constexpr int16_t raw() const { return v_; }
    constexpr Int16& operator+=(int d) { v_ = saturate16(static_cast<long long>(v_) + d); return *this; }
    constexpr Int16& operator-=(int d) { v_ = saturate16(static_cast<long long>(v_) - d); return *this; }
    constexpr Int16& operator++() { return *this += 1; }
    constexpr Int16& operator--() { return *this -= 1; }

private:
    int16_t v_ = 0;
};
