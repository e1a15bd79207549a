// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DisplayGeometry.h"

#include "Rotation.h"
#include "Saturating.h"

#include <algorithm>

namespace orvel {

// Keys match only when every frame field, the shape's kind, style and hovered widths, the angle,
// the control size and the drawn flag all agree; any difference makes update rebuild.
bool operator==(const GeometryKey &a, const GeometryKey &b)
{
    const FrameParams &f = a.frame;
    const FrameParams &g = b.frame;
    return f.indicatorWidth == g.indicatorWidth && f.indicatorHeight == g.indicatorHeight
           && f.indicatorGap == g.indicatorGap && f.signNumber == g.signNumber
           && f.outerBevel == g.outerBevel && f.innerBevel == g.innerBevel
           && f.outerBevelWidth == g.outerBevelWidth && f.innerBevelWidth == g.innerBevelWidth
           && a.shape.kind == b.shape.kind && a.shape.style == b.shape.style
           && a.shape.hoveredWidths == b.shape.hoveredWidths && a.angle == b.angle
           && a.width == b.width && a.height == b.height && a.drawn == b.drawn;
}

bool DisplayGeometry::update(const GeometryKey &key)
{
    // The first call always rebuilds, since m_valid starts false; after that an equal key keeps
    // every cached polygon and span.
    if (m_valid && key == m_key)
        return false;
    m_key = key;
    m_valid = true;
    // Fresh containers, so that a smaller geometry gives memory back.
    m_points = PointList();
    m_counts = IntegerList();
    m_starts = std::vector<std::size_t>();

    const FrameMetrics frame = computeFrame(key.frame);
    // Cell rectangles sit at their absolute sign index: with a SignNumber of 5000 the first kept
    // cell is sign 904, at 904 times the cell width; saturation holds such products within int32.
    const std::int64_t firstSign = firstLaidOutSign(key.frame.signNumber);
    const std::int64_t cells =
        std::min<std::int64_t>(std::max(key.frame.signNumber, 0), kMaxLaidOutSigns);
    for (std::int64_t k = 0; k < cells; ++k) {
        const std::int64_t sign = firstSign + k;
        const Rect signRect{saturateToInt32(sign * frame.cellWidth), 0,
                            saturateToInt32((sign + 1) * frame.cellWidth), frame.cellHeight};
        // prepare sets the shapes up for this rectangle, then placeAll appends that cell's
        // polygons to the shared point and count lists.
        m_shapes.prepare(key.shape, signRect);
        m_shapes.placeAll(signRect, m_points, m_counts);
    }
    // Polygons per cell, by integer division: 80 counts over 10 cells gives 8.
    m_positions = cells > 0 ? m_counts.size() / std::size_t(cells) : 0;
    // Cell rectangles start at the origin; shifting by the inset moves them inside the frame
    // before placeInControl turns and centres them in the control.
    offsetPoints(m_points.data(), int(m_points.size()) - 1, frame.inset, frame.inset);
    placeInControl(m_points, key.frame.indicatorWidth, key.frame.indicatorHeight, key.angle,
                   key.width, key.height);
    // One start per polygon plus a final end, so polygon i runs from m_starts[i] to m_starts[i +
    // 1]: counts 4 and 3 give starts 0, 4 and 7.
    m_starts.reserve(m_counts.size() + 1);
    std::size_t start = 0;
    for (std::int32_t count : m_counts) {
        m_starts.push_back(start);
        start += std::size_t(count);
    }
    m_starts.push_back(start);
    // Spans depend on the placed points, so they are made only after placing.
    keepSpans();
    return true;
}

void DisplayGeometry::keepSpans()
{
    // Cleared first, so that every early return below leaves no spans and composable false.
    m_composable = false;
    m_spans = std::vector<Span>();
    m_spanStarts = std::vector<std::size_t>();
    if (!m_key.drawn || m_counts.size() > kMaxKeptPolygons)
        return;
    // A polygon crossing r rows of the picture gives r spans or more: when
    // those alone are too many, none are made.
    std::size_t rows = 0;
    // A cheap bound before scan conversion: each polygon's vertical extent clipped to 0..height,
    // so a polygon from y 10 to 30 in a picture 20 high counts 10 rows.
    for (std::size_t i = 0; i + 1 < m_starts.size(); ++i) {
        const auto first = m_points.begin() + std::ptrdiff_t(m_starts[i]);
        const auto last = m_points.begin() + std::ptrdiff_t(m_starts[i + 1]);
        if (first == last)
            continue;
        const auto [top, bottom] = std::minmax_element(
            first, last, [](const Point &a, const Point &b) { return a.y < b.y; });
        const std::int64_t crossed =
            std::min<std::int64_t>(bottom->y, m_key.height) - std::max<std::int64_t>(top->y, 0);
        rows += std::size_t(std::max<std::int64_t>(crossed, 0));
        if (rows > kMaxKeptSpans)
            return;
    }
    std::vector<Span> polygonSpans;
    std::vector<std::size_t> starts{0};
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < m_starts.size(); ++i) {
        evenOddSpans(m_points.data() + m_starts[i], m_counts[i], &m_counts[i], 1, m_key.width,
                     m_key.height, polygonSpans);
        // Past the span limit nothing is kept, and renders scan-convert afresh.
        if (spans.size() + polygonSpans.size() > kMaxKeptSpans)
            return;
        spans.insert(spans.end(), polygonSpans.begin(), polygonSpans.end());
        // The running end after each polygon, so polygon i's spans run from starts[i] to starts[i
        // + 1].
        starts.push_back(spans.size());
    }
    // Each polygon's spans are apart within a row: any overlap in the
    // sorted whole is between two polygons.
    std::vector<Span> sorted(spans);
    std::sort(sorted.begin(), sorted.end(),
              [](const Span &a, const Span &b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // In one row, a span that begins before the previous one's x1 overlaps it: a span with x0
        // 3 and x1 8 followed by one with x0 6 means two polygons share pixels, so nothing is
        // kept.
        if (sorted[i].y == sorted[i - 1].y && sorted[i].x0 < sorted[i - 1].x1)
            return;
    }
    // The kept spans stay in polygon order; the sorted copy served only the overlap test.
    m_spans.swap(spans);
    m_spanStarts.swap(starts);
    m_composable = true;
}

void DisplayGeometry::collect(const std::vector<SignCell> &cells, PolygonList &lit,
                              PolygonList &unlit, std::string &shown) const
{
    lit.clear();
    unlit.clear();
    shown.clear();
    std::string cellStates;
    // Cells beyond those the geometry laid out have no polygons and are left out.
    const std::size_t laidOut = m_positions > 0 ? m_counts.size() / m_positions : 0;
    for (std::size_t k = 0; k < cells.size() && k < laidOut; ++k) {
        m_shapes.states(cells[k].signChar, cells[k].decimalPoint, cellStates);
        // A cell's states may be fewer or more than its positions; padding with kNotDrawn, or
        // cutting, keeps shown at exactly m_positions characters per cell.
        cellStates.resize(m_positions, SignShapeSet::kNotDrawn);
        shown += cellStates;
        for (std::size_t p = 0; p < m_positions; ++p) {
            const char state = cellStates[p];
            if (state == SignShapeSet::kNotDrawn)
                continue;
            // Cells were appended in order, so position p of cell k is polygon k * m_positions +
            // p.
            const std::size_t polygon = k * m_positions + p;
            PolygonList &list = state == SignShapeSet::kLit ? lit : unlit;
            const Point *first = m_points.data() + m_starts[polygon];
            list.points.insert(list.points.end(), first, m_points.data() + m_starts[polygon + 1]);
            list.counts.push_back(m_counts[polygon]);
            ++list.number;
        }
    }
}

std::size_t DisplayGeometry::bytes() const
{
    // Capacities, not sizes, since reserved memory is held too.
    return m_points.capacity() * sizeof(Point) + m_counts.capacity() * sizeof(std::int32_t)
           + m_starts.capacity() * sizeof(std::size_t) + m_spans.capacity() * sizeof(Span)
           + m_spanStarts.capacity() * sizeof(std::size_t);
}

} // namespace orvel
