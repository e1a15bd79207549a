// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Bevel shades, the light band of an angle, bevel frames and material shading.
#pragma once

#include "IndicatorTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvel {

// On a colour already resolved to plain RGB (0x00BBGGRR).
TColor lighterColor(TColor rgb);
TColor darkerColor(TColor rgb);

// Which sides of a bevel frame are lit, by the display's angle.
enum class LightBand { A, B, C, D };
LightBand lightBandForAngle(int Angle);

enum BevelSide { bsTop = 0, bsLeft = 1, bsBottom = 2, bsRight = 3 };

// Sides in drawing order: the first two in the raised frame's light shade,
// the last two in its dark shade (swapped for a sunken frame).
std::array<BevelSide, 4> bevelSideOrder(LightBand band);

// Sixteen points: the top, left, bottom and right quadrilaterals of a frame
// of width w set in by o from the W x H display.
PointList bevelFramePoints(int W, int H, int o, int w);

// Changes count colour bytes by amount, saturating at 0 and 255.
void darkenBytes(std::uint8_t *bytes, std::size_t count, int amount);
void lightenBytes(std::uint8_t *bytes, std::size_t count, int amount);

} // namespace orvel
