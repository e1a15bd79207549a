// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The part of a render that depends only on a display's geometry: every
// position of every laid-out cell as a turned, placed polygon and, where it
// pays and is exact, each polygon's pixels. A new text only changes which
// of them are lit, so renders reuse these until the geometry changes.
#pragma once

#include "CellLayout.h"
#include "EvenOddSpans.h"
#include "SignShapes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvel {

// Everything the placed polygons depend on.
struct GeometryKey {
    FrameParams frame;
    SignShapeStyle shape;
    int angle = 0;
    int width = 0; // the control's, which the polygons are centred in
    int height = 0;
    bool drawn = true; // a picture is drawn: only then are pixels kept
};

bool operator==(const GeometryKey &a, const GeometryKey &b);
inline bool operator!=(const GeometryKey &a, const GeometryKey &b)
{
    return !(a == b);
}

class DisplayGeometry
{
public:
    // Pixels are kept for at most this many polygons and spans (12 bytes
    // each); a larger display is scan-converted afresh by every render.
    static constexpr std::size_t kMaxKeptPolygons = 2048;
    static constexpr std::size_t kMaxKeptSpans = std::size_t(1) << 17;

    // Rebuilds everything when the key changed; true when it did.
    bool update(const GeometryKey &key);

    // The lit and unlit lists of a text laid out in cells, as the cells'
    // own polygons would give them, and what each polygon shows
    // (SignShapeSet's kLit, kUnlit, kNotDrawn), cell after cell.
    void collect(const std::vector<SignCell> &cells, PolygonList &lit, PolygonList &unlit,
                 std::string &shown) const;

    // Each polygon's pixels are kept and no two polygons share one: then
    // the even-odd fill of any list of them is the union of their pixels.
    bool composable() const { return m_composable; }
    const Span *spansBegin(std::size_t polygon) const
    {
        return m_spans.data() + m_spanStarts[polygon];
    }
    const Span *spansEnd(std::size_t polygon) const
    {
        return m_spans.data() + m_spanStarts[polygon + 1];
    }

    // Bytes held, for the record of what the cache costs.
    std::size_t bytes() const;

private:
    void keepSpans();

    GeometryKey m_key;
    bool m_valid = false;
    SignShapeSet m_shapes;
    std::vector<std::int32_t> m_cellLeft; // by cell: where its rectangle starts
    std::int32_t m_cellWidth = 0;
    std::size_t m_positions = 0;
    PointList m_points; // every position of every cell, placed in the control
    IntegerList m_counts;
    std::vector<std::size_t> m_starts; // by polygon: its first point
    bool m_composable = false;
    std::vector<Span> m_spans;
    std::vector<std::size_t> m_spanStarts; // by polygon, and one past the last
};

} // namespace orvel
