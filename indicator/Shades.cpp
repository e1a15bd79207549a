// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Shades.h"

#include "Saturating.h"

#include <algorithm>

namespace orvel {

namespace {

// Each channel moves by this step and is clamped to 0..255. For example, lighterColor(0x00F01020)
// gives red 0x20+32=0x40, green 0x10+32=0x30 and blue 0xF0+32, clamped to 0xFF, so the result is
// 0x00FF3040.
constexpr int kShadeStep = 32;

TColor shiftChannels(TColor rgb, int amount)
{
    // Only the low byte of the shifted value is taken, so bits above blue are dropped and the
    // result's top byte is always zero.
    const auto shift = [amount](TColor channel) {
        return TColor(std::clamp(int(channel & 0xFF) + amount, 0, 255));
    };
    return shift(rgb) + 256 * shift(rgb >> 8) + 65536 * shift(rgb >> 16);
}

// Clamps each byte separately; a count of zero leaves the buffer untouched.
void shiftBytes(std::uint8_t *bytes, std::size_t count, int amount)
{
    // Any amount beyond a byte's range gives the same clamped bytes.
    amount = std::clamp(amount, -255, 255);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(std::clamp(int(bytes[i]) + amount, 0, 255));
}

} // namespace

TColor lighterColor(TColor rgb)
{
    return shiftChannels(rgb, kShadeStep);
}

TColor darkerColor(TColor rgb)
{
    return shiftChannels(rgb, -kShadeStep);
}

LightBand lightBandForAngle(int Angle)
{
    // The integer form of the octant test on sine and cosine; the exact
    // diagonals 450 and 1350 belong to B, 2250 and 3150 to D.
    const int turned = (Angle % 3600 + 3600) % 3600;
    // The double modulo maps any int, negative included, into 0..3599; -450 becomes 3150 and falls
    // in D, and 3600 becomes 0 and falls in A.
    if (turned < 450 || turned > 3150)
        return LightBand::A;
    if (turned <= 1350)
        return LightBand::B;
    if (turned < 2250)
        return LightBand::C;
    return LightBand::D;
}

std::array<BevelSide, 4> bevelSideOrder(LightBand band)
{
    switch (band) {
    case LightBand::A:
        // In band A the top and left sides take the light shade, and the bottom and right take the
        // dark shade.
        return {bsTop, bsLeft, bsBottom, bsRight};
    case LightBand::B:
        return {bsTop, bsRight, bsLeft, bsBottom};
    case LightBand::C:
        return {bsBottom, bsRight, bsTop, bsLeft};
    case LightBand::D:
        break;
    }
    // Band D, and any value outside the four enumerators, lands here after the switch.
    return {bsLeft, bsBottom, bsRight, bsTop};
}

PointList bevelFramePoints(int W, int H, int o, int w)
{
    // The subtraction is done in 64 bits and then saturated. For W=100, H=60, o=2, w=5 it gives
    // outerRight 98, outerBottom 58, inner 7, innerRight 93 and innerBottom 53, so the top quad is
    // (2,2),(98,2),(93,7),(7,7).
    const std::int64_t right = std::int64_t(W) - o;
    const std::int64_t bottom = std::int64_t(H) - o;
    const std::int32_t outerRight = saturateToInt32(right);
    const std::int32_t outerBottom = saturateToInt32(bottom);
    const std::int32_t inner = saturateToInt32(std::int64_t(o) + w);
    const std::int32_t innerRight = saturateToInt32(right - w);
    const std::int32_t innerBottom = saturateToInt32(bottom - w);
    // clang-format off
    return {
        // top
        {o, o}, {outerRight, o}, {innerRight, inner}, {inner, inner},
        // left
        {o, o}, {o, outerBottom}, {inner, innerBottom}, {inner, inner},
        // bottom
        {o, outerBottom}, {inner, innerBottom},
        {innerRight, innerBottom}, {outerRight, outerBottom},
        // right
        {outerRight, outerBottom}, {innerRight, innerBottom}, {innerRight, inner}, {outerRight, o},
    };
    // clang-format on
}

void darkenBytes(std::uint8_t *bytes, std::size_t count, int amount)
{
    // Clamping before negating keeps the negation within int for every amount; a negative amount
    // lightens.
    shiftBytes(bytes, count, -std::clamp(amount, -255, 255));
}

void lightenBytes(std::uint8_t *bytes, std::size_t count, int amount)
{
    // shiftBytes does the clamping, so any int amount is accepted.
    shiftBytes(bytes, count, amount);
}

} // namespace orvel
