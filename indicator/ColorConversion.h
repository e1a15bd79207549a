// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// TColor values (0x00BBGGRR, or a system colour) and Qt colours.
#pragma once

#include "IndicatorTypes.h"

#include <QColor>

namespace Orvel {

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
// System colours: 0x80000000 + the colour's index, resolved when used.
constexpr TColor clHighlight = 0x8000000D;
constexpr TColor clBtnFace = 0x8000000F;

// Plain 0x00BBGGRR; system colours take their current value from the
// application palette.
TColor colorToRgb(TColor color);

QColor toQColor(TColor color);
TColor toTColor(const QColor &color);

} // namespace Orvel
