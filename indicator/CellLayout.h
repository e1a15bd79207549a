// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Where the characters of the text go: frame inset, cell size and the
// text-to-cell layout with decimal points.
#pragma once

#include "IndicatorTypes.h"

#include <string>
#include <vector>

namespace orvel {

struct FrameParams {
    int indicatorWidth = 172;
    int indicatorHeight = 36;
    int indicatorGap = 2;
    int signNumber = 10;
    TOVBevelKind outerBevel = bkUP;
    TOVBevelKind innerBevel = bkDown;
    int outerBevelWidth = 2;
    int innerBevelWidth = 2;
};

struct FrameMetrics {
    int inset = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

FrameMetrics computeFrame(const FrameParams &params);

// At most this many cells are laid out, whatever SignNumber says: far more
// than any display can show, and it keeps a huge count from costing memory.
// The text stands right-aligned, so the cells kept are the last ones.
constexpr int kMaxLaidOutSigns = 4096;

struct SignCell {
    unsigned char signChar = ' ';
    bool decimalPoint = false;
    friend bool operator==(const SignCell &a, const SignCell &b)
    {
        return a.signChar == b.signChar && a.decimalPoint == b.decimalPoint;
    }
};

// The index (from 0) of the first cell that LayoutText lays out.
int firstLaidOutSign(int SignNumber);

// The characters of cells FirstLaidOutSign + 1..SignNumber, left to right
// (fewer only when the text ends early in a segment kind, which the padding
// prevents), at most kMaxLaidOutSigns of them; none for a SignNumber below 1.
std::vector<SignCell> layoutText(const std::string &text, int SignNumber, TOVIndicatorKind kind);

// Appends the source list to the destination list.
void appendPolygonList(PointList &DstPoints, const PointList &SrcPoints, IntegerList &DstCounts,
                       const IntegerList &SrcCounts, std::int32_t &DstNumber,
                       std::int32_t SrcNumber);

} // namespace orvel
