// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Integer arithmetic that clamps to the 32-bit range instead of overflowing,
// and rounding of doubles to it: out-of-range geometry degrades, never traps.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvel {

inline std::int32_t saturateToInt32(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

inline std::int32_t saturatingAdd(std::int32_t a, std::int32_t b)
{
    return saturateToInt32(std::int64_t(a) + b);
}

// A double clamped to the 32-bit range and cut toward zero; NaN gives 0.
inline std::int32_t clampToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

// Nearest integer, halves to the even neighbour (the default rounding mode);
// NaN gives 0.
template<typename Real>
std::int32_t roundToInt32(Real value)
{
    if (std::isnan(value))
        return 0;
    const Real rounded = std::nearbyint(value);
    if (rounded <= Real(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= Real(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace orvel
