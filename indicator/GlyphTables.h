// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Character patterns of the three cell kinds.
#pragma once

#include "IndicatorTypes.h"

#include <array>
#include <string>

namespace orvel {

// Lit ('1') and unlit ('0') positions of one segment cell, position 1 first:
// 8 characters for ik7segment (last: decimal point), 10 for ik9segment
// (then the two colon dots and the decimal point). Empty for ik5x7matrix.
std::string segmentPattern(TOVIndicatorKind kind, unsigned char signChar, bool decimalPoint);

// The seven rows of five '0'/'1' columns of a 5x7 cell, top row first.
using MatrixGlyph = std::array<const char *, 7>;
const MatrixGlyph &matrixRows(unsigned char signChar);

} // namespace orvel
