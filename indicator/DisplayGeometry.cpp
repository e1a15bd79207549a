// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DisplayGeometry.h"

#include "Rotation.h"
#include "Saturating.h"

#include <algorithm>

namespace orvel {

bool operator==(const GeometryKey &a, const GeometryKey &b)
{
    const FrameParams &f = a.frame;
    const FrameParams &g = b.frame;
    return f.IndicatorWidth == g.IndicatorWidth && f.IndicatorHeight == g.IndicatorHeight
        && f.IndicatorGap == g.IndicatorGap && f.SignNumber == g.SignNumber
        && f.OuterBevel == g.OuterBevel && f.InnerBevel == g.InnerBevel
        && f.OuterBevelWidth == g.OuterBevelWidth && f.InnerBevelWidth == g.InnerBevelWidth
        && a.shape.kind == b.shape.kind && a.shape.style == b.shape.style
        && a.shape.hoveredWidths == b.shape.hoveredWidths && a.angle == b.angle
        && a.width == b.width && a.height == b.height && a.drawn == b.drawn;
}

bool DisplayGeometry::update(const GeometryKey &key)
{
    if (FValid && key == FKey)
        return false;
    FKey = key;
    FValid = true;
    // Fresh containers, so that a smaller geometry gives memory back.
    FPoints = Tpoints();
    FCounts = Tintegers();
    FStarts = std::vector<std::size_t>();

    const FrameMetrics frame = ComputeFrame(key.frame);
    const std::int64_t firstSign = FirstLaidOutSign(key.frame.SignNumber);
    const std::int64_t cells
            = std::min<std::int64_t>(std::max(key.frame.SignNumber, 0), kMaxLaidOutSigns);
    for (std::int64_t k = 0; k < cells; ++k) {
        const std::int64_t sign = firstSign + k;
        const TRect signRect{SaturateToInt32(sign * frame.cellWidth), 0,
                             SaturateToInt32((sign + 1) * frame.cellWidth), frame.cellHeight};
        FShapes.prepare(key.shape, signRect);
        FShapes.placeAll(signRect, FPoints, FCounts);
    }
    FPositions = cells > 0 ? FCounts.size() / std::size_t(cells) : 0;
    OffsetPoints(FPoints.data(), int(FPoints.size()) - 1, frame.inset, frame.inset);
    PlaceInControl(FPoints, key.frame.IndicatorWidth, key.frame.IndicatorHeight, key.angle,
                   key.width, key.height);
    FStarts.reserve(FCounts.size() + 1);
    std::size_t start = 0;
    for (std::int32_t count : FCounts) {
        FStarts.push_back(start);
        start += std::size_t(count);
    }
    FStarts.push_back(start);
    keepSpans();
    return true;
}

void DisplayGeometry::keepSpans()
{
    FComposable = false;
    FSpans = std::vector<Span>();
    FSpanStarts = std::vector<std::size_t>();
    if (!FKey.drawn || FCounts.size() > kMaxKeptPolygons)
        return;
    // A polygon crossing r rows of the picture gives r spans or more: when
    // those alone are too many, none are made.
    std::size_t rows = 0;
    for (std::size_t i = 0; i + 1 < FStarts.size(); ++i) {
        const auto first = FPoints.begin() + std::ptrdiff_t(FStarts[i]);
        const auto last = FPoints.begin() + std::ptrdiff_t(FStarts[i + 1]);
        if (first == last)
            continue;
        const auto [top, bottom] = std::minmax_element(
                first, last, [](const TPoint &a, const TPoint &b) { return a.y < b.y; });
        const std::int64_t crossed = std::min<std::int64_t>(bottom->y, FKey.height)
            - std::max<std::int64_t>(top->y, 0);
        rows += std::size_t(std::max<std::int64_t>(crossed, 0));
        if (rows > kMaxKeptSpans)
            return;
    }
    std::vector<Span> polygonSpans;
    std::vector<std::size_t> starts{0};
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < FStarts.size(); ++i) {
        EvenOddSpans(FPoints.data() + FStarts[i], FCounts[i], &FCounts[i], 1, FKey.width,
                     FKey.height, polygonSpans);
        if (spans.size() + polygonSpans.size() > kMaxKeptSpans)
            return;
        spans.insert(spans.end(), polygonSpans.begin(), polygonSpans.end());
        starts.push_back(spans.size());
    }
    // Each polygon's spans are apart within a row: any overlap in the
    // sorted whole is between two polygons.
    std::vector<Span> sorted(spans);
    std::sort(sorted.begin(), sorted.end(), [](const Span &a, const Span &b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].y == sorted[i - 1].y && sorted[i].x0 < sorted[i - 1].x1)
            return;
    }
    FSpans.swap(spans);
    FSpanStarts.swap(starts);
    FComposable = true;
}

void DisplayGeometry::collect(const std::vector<SignCell> &cells, PolygonList &lit,
                              PolygonList &unlit, std::string &shown) const
{
    lit.clear();
    unlit.clear();
    shown.clear();
    std::string cellStates;
    const std::size_t laidOut = FPositions > 0 ? FCounts.size() / FPositions : 0;
    for (std::size_t k = 0; k < cells.size() && k < laidOut; ++k) {
        FShapes.states(cells[k].SignChar, cells[k].DecimalPoint, cellStates);
        cellStates.resize(FPositions, SignShapeSet::kNotDrawn);
        shown += cellStates;
        for (std::size_t p = 0; p < FPositions; ++p) {
            const char state = cellStates[p];
            if (state == SignShapeSet::kNotDrawn)
                continue;
            const std::size_t polygon = k * FPositions + p;
            PolygonList &list = state == SignShapeSet::kLit ? lit : unlit;
            const TPoint *first = FPoints.data() + FStarts[polygon];
            list.points.insert(list.points.end(), first, FPoints.data() + FStarts[polygon + 1]);
            list.counts.push_back(FCounts[polygon]);
            ++list.number;
        }
    }
}

std::size_t DisplayGeometry::bytes() const
{
    return FPoints.capacity() * sizeof(TPoint) + FCounts.capacity() * sizeof(std::int32_t)
        + FStarts.capacity() * sizeof(std::size_t) + FSpans.capacity() * sizeof(Span)
        + FSpanStarts.capacity() * sizeof(std::size_t);
}

} // namespace orvel
