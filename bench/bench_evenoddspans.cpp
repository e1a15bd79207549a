// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Our even-odd scan conversion against the XOR of Qt's polygon regions it
// replaces, for a typical picture: 8 cells of 10 turned hexagons in 153 x 29.
#include "EvenOddSpans.h"

#include <QPolygon>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Picture bounds shared by both benchmarks; the Qt path clips its region to this same rectangle in
// BM_QRegionXor.
constexpr int kWidth = 153;
constexpr int kHeight = 29;

// Polygons packed flat: points holds every vertex back to back and counts gives each polygon's
// vertex count in order, so polygon k starts after the sum of the earlier counts.
struct Hexagons {
    std::vector<orvel::Point> points;
    std::vector<std::int32_t> counts;
};

// Seven-segment-like cells, slanted a little, so the edges are not axis-aligned.
Hexagons Cells()
{
    Hexagons result;
    const double slant = 0.12;
    for (int cell = 0; cell < 8; ++cell) {
        for (int segment = 0; segment < 10; ++segment) {
            // Cells step 19 pixels and segments 2.4 rows; for example, cell 2, segment 4 gives cx
            // = 10 + 38 + 3 = 51 and cy = 3 + 9.6 = 12.6. Cell 7 reaches cx = 149, so its lying
            // hexagons stretch to about x = 155, past kWidth.
            const double cx = 10 + cell * 19 + (segment % 3) * 3;
            const double cy = 3 + segment * 2.4;
            // Odd segments are turned by about π/2 (1.5708 rad) plus the slant, even ones by the
            // slant alone, so lying and standing hexagons alternate.
            const double angle = (segment % 2) ? 1.5708 + slant : slant;
            const double half = 5, w = 1.5;
            // An elongated hexagon centred on the origin: pointed ends at ±(half + w), flat sides
            // at ±w. It is rotated by angle, then moved to (cx, cy).
            const double shape[6][2] = {{-half - w, 0}, {-half, -w}, {half, -w},
                                        {half + w, 0},  {half, w},   {-half, w}};
            for (const auto &vertex : shape) {
                const double x = cx + vertex[0] * std::cos(angle) - vertex[1] * std::sin(angle);
                const double y = cy + vertex[0] * std::sin(angle) + vertex[1] * std::cos(angle);
                // Rounded to the nearest integer, since both paths take integer points.
                result.points.push_back(
                    {std::int32_t(std::lround(x)), std::int32_t(std::lround(y))});
            }
            // Six vertices per polygon: 8 × 10 = 80 polygons, 480 points.
            result.counts.push_back(6);
        }
    }
    return result;
}

void BM_EvenOddSpans(benchmark::State &state)
{
    // Built once, outside the timed loop, so only the conversion is measured.
    const Hexagons hexagons = Cells();
    // Declared outside the loop, so every call receives the same vector.
    std::vector<orvel::Span> spans;
    for (auto _ : state) {
        orvel::evenOddSpans(hexagons.points.data(), int(hexagons.points.size()),
                            hexagons.counts.data(), int(hexagons.counts.size()), kWidth, kHeight,
                            spans);
        benchmark::DoNotOptimize(spans.data());
    }
}
BENCHMARK(BM_EvenOddSpans);

void BM_QRegionXor(benchmark::State &state)
{
    const Hexagons hexagons = Cells();
    for (auto _ : state) {
        // A fresh region each iteration. XOR-ing each polygon's odd-even region gives even-odd
        // coverage where polygons overlap.
        QRegion region;
        std::size_t first = 0;
        for (std::int32_t count : hexagons.counts) {
            QPolygon polygon;
            for (std::int32_t i = 0; i < count; ++i)
                polygon << QPoint(hexagons.points[first + i].x, hexagons.points[first + i].y);
            // Advances to the next polygon's first point in the flat vector.
            first += count;
            region ^= QRegion(polygon, Qt::OddEvenFill);
        }
        // Clipped to the picture, the same area the span conversion is given.
        region &= QRect(0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_QRegionXor);

} // namespace

BENCHMARK_MAIN();
