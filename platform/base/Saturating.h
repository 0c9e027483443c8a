#pragma once
// 32-bit counters that a long game can push past their range stop at the largest value instead of
// wrapping: compute in 64 bits, then saturate.
#include <cstdint>
#include <limits>

namespace engine {

constexpr int SaturateToInt(int64_t value) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

constexpr int SaturatingAdd(int a, int64_t b) { return SaturateToInt(static_cast<int64_t>(a) + b); }

}  // namespace engine
