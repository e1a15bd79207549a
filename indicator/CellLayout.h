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
    int IndicatorWidth = 172;
    int IndicatorHeight = 36;
    int IndicatorGap = 2;
    int SignNumber = 10;
    TOVBevelKind OuterBevel = bkUP;
    TOVBevelKind InnerBevel = bkDown;
    int OuterBevelWidth = 2;
    int InnerBevelWidth = 2;
};

struct FrameMetrics {
    int inset = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

FrameMetrics ComputeFrame(const FrameParams &params);

// At most this many cells are laid out, whatever SignNumber says: far more
// than any display can show, and it keeps a huge count from costing memory.
// The text stands right-aligned, so the cells kept are the last ones.
constexpr int kMaxLaidOutSigns = 4096;

struct SignCell {
    unsigned char SignChar = ' ';
    bool DecimalPoint = false;
    friend bool operator==(const SignCell &a, const SignCell &b)
    {
        return a.SignChar == b.SignChar && a.DecimalPoint == b.DecimalPoint;
    }
};

// The index (from 0) of the first cell that LayoutText lays out.
int FirstLaidOutSign(int SignNumber);

// The characters of cells FirstLaidOutSign + 1..SignNumber, left to right
// (fewer only when the text ends early in a segment kind, which the padding
// prevents), at most kMaxLaidOutSigns of them; none for a SignNumber below 1.
std::vector<SignCell> LayoutText(const std::string &text, int SignNumber, TOVIndicatorKind kind);

// Appends the source list to the destination list.
void AppendPolygonList(Tpoints &DstPoints, const Tpoints &SrcPoints, Tintegers &DstCounts,
                       const Tintegers &SrcCounts, std::int32_t &DstNumber, std::int32_t SrcNumber);

} // namespace orvel
