// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Scan conversion of a polygon list under the even-odd rule, to the same
// pixels as the XOR of Qt's odd-even polygon regions, clipped to a picture.
#pragma once

#include "IndicatorTypes.h"

#include <vector>

namespace orvel {

// Pixels x0 <= x < x1 of row y.
struct Span {
    std::int32_t y = 0;
    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    friend bool operator==(const Span &a, const Span &b)
    {
        return a.y == b.y && a.x0 == b.x0 && a.x1 == b.x1;
    }
};

// Replaces out with the covered pixels inside (0, 0, clipWidth, clipHeight):
// sorted by y, then x, never overlapping or touching within a row.
// pointCount bounds what counts may consume, so bad counts never read past points.
void evenOddSpans(const Point *points, int pointCount, const std::int32_t *counts, int polygonCount,
                  int clipWidth, int clipHeight, std::vector<Span> &out);

} // namespace orvel
