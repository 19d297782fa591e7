// Saturating arithmetic on signed 64-bit byte counts: totals clamp at the bounds instead of overflowing.
// All functions are pure and may be called from any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace corvalen {

inline constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// a + b, clamped to [Int64.min, Int64.max].
constexpr int64_t addingSaturated(int64_t a, int64_t b) noexcept {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? kInt64Max : kInt64Min;
    return result;
}

// a - b, clamped; b = Int64.min works without forming -b.
constexpr int64_t subtractingSaturated(int64_t a, int64_t b) noexcept {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? kInt64Max : kInt64Min;
    return result;
}

// |a|, with Int64.min giving Int64.max.
constexpr int64_t magnitudeSaturated(int64_t a) noexcept {
    if (a == kInt64Min) return kInt64Max;
    return a < 0 ? -a : a;
}

// a * b, clamped.
constexpr int64_t multipliedSaturated(int64_t a, int64_t b) noexcept {
    int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) return (a < 0) != (b < 0) ? kInt64Min : kInt64Max;
    return result;
}

// The saturating total of value(element) over a range, added in order and clamped at every step.
template <class Range, class Value>
int64_t saturatedSum(const Range& range, Value&& value) {
    int64_t total = 0;
    for (const auto& element : range) total = addingSaturated(total, static_cast<int64_t>(value(element)));
    return total;
}

// A double turned into an integer without undefined behaviour: NaN gives 0, values beyond the range
// give the nearest bound, the fraction is cut off.
constexpr int64_t clampedInt64(double value) noexcept {
    if (value != value) return 0;
    if (value >= 9223372036854775807.0) return kInt64Max;
    if (value <= -9223372036854775808.0) return kInt64Min;
    return static_cast<int64_t>(value);
}

// An integer clamped into [low, high].
constexpr int64_t clamped(int64_t value, int64_t low, int64_t high) noexcept {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace corvalen
