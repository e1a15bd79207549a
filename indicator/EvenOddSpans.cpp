#include "EvenOddSpans.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orvel {

namespace {

// One non-horizontal polygon edge, walked down the rows it covers inside the
// clip. Row y (top <= y < bottom) is crossed at ceil(xTop + (y - top) * dx / dy):
// a pixel is covered when an odd number of crossings lie at or left of it,
// which keeps left and top edges and drops right and bottom ones.
// With dx = q * dy + r (0 <= r < dy), the crossing at step k is
// xTop + k * q + ceil(k * r / dy); rest = ceil(k * r / dy) * dy - k * r
// carries the exact fraction from row to row.
struct Edge {
    std::int64_t x = 0;
    std::int64_t q = 0;
    std::int64_t r = 0;
    std::int64_t dy = 0;
    std::int64_t rest = 0;
    std::int32_t firstRow = 0;
    std::int32_t endRow = 0;

    void step()
    {
        x += q;
        rest -= r;
        if (rest < 0) {
            rest += dy;
            ++x;
        }
    }
};

struct Scratch {
    std::vector<Edge> edges;
    std::vector<std::size_t> active;
    std::vector<std::int32_t> crossings;
};

// Reused between calls so the typical repaint allocates nothing.
Scratch &ScratchForThisThread()
{
    thread_local Scratch scratch;
    return scratch;
}

void AddEdge(TPoint a, TPoint b, std::int32_t clipHeight, std::vector<Edge> &edges)
{
    if (a.y == b.y)
        return;
    if (a.y > b.y)
        std::swap(a, b);
    const std::int64_t firstRow = std::max<std::int64_t>(a.y, 0);
    const std::int64_t endRow = std::min<std::int64_t>(b.y, clipHeight);
    if (firstRow >= endRow)
        return;

    Edge edge;
    edge.dy = std::int64_t(b.y) - a.y;
    const std::int64_t dx = std::int64_t(b.x) - a.x;
    edge.q = dx / edge.dy;
    edge.r = dx % edge.dy;
    if (edge.r < 0) {
        edge.r += edge.dy;
        --edge.q;
    }
    // k < dy and r < dy, both below 2^32: k * r + dy - 1 fits an unsigned 64-bit.
    const std::int64_t k = firstRow - a.y;
    const std::uint64_t kr = std::uint64_t(k) * std::uint64_t(edge.r);
    const std::uint64_t carries = (kr + std::uint64_t(edge.dy) - 1) / std::uint64_t(edge.dy);
    edge.rest = std::int64_t(carries * std::uint64_t(edge.dy) - kr);
    // |k * q| <= |dx| + dy, far inside the 64-bit range.
    edge.x = a.x + k * edge.q + std::int64_t(carries);
    edge.firstRow = std::int32_t(firstRow);
    edge.endRow = std::int32_t(endRow);
    edges.push_back(edge);
}

void CollectEdges(const TPoint *points, int pointCount, const std::int32_t *counts,
                  int polygonCount, std::int32_t clipHeight, std::vector<Edge> &edges)
{
    if (!points || !counts)
        return;
    int used = 0;
    for (int polygon = 0; polygon < polygonCount && used < pointCount; ++polygon) {
        const int size = std::clamp<std::int32_t>(counts[polygon], 0, pointCount - used);
        const TPoint *vertex = points + used;
        used += size;
        // Fewer than three vertices enclose nothing.
        if (size < 3)
            continue;
        for (int i = 0; i < size; ++i)
            AddEdge(vertex[i == 0 ? size - 1 : i - 1], vertex[i], clipHeight, edges);
    }
}

// Insertion sort: a row holds a handful of crossings, mostly in order already.
void SortSmall(std::vector<std::int32_t> &values)
{
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::int32_t value = values[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] > value; --j)
            values[j] = values[j - 1];
        values[j] = value;
    }
}

void EmitRow(std::int32_t y, const std::vector<std::int32_t> &crossings, std::vector<Span> &out)
{
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const std::int32_t x0 = crossings[i];
        const std::int32_t x1 = crossings[i + 1];
        if (x0 == x1)
            continue;
        if (!out.empty() && out.back().y == y && out.back().x1 == x0)
            out.back().x1 = x1;
        else
            out.push_back(Span{y, x0, x1});
    }
}

} // namespace

void EvenOddSpans(const TPoint *points, int pointCount, const std::int32_t *counts,
                  int polygonCount, int clipWidth, int clipHeight, std::vector<Span> &out)
{
    out.clear();
    if (clipWidth <= 0 || clipHeight <= 0)
        return;

    Scratch &scratch = ScratchForThisThread();
    std::vector<Edge> &edges = scratch.edges;
    std::vector<std::size_t> &active = scratch.active;
    std::vector<std::int32_t> &crossings = scratch.crossings;
    edges.clear();
    active.clear();

    // The XOR of even-odd polygons is the even-odd fill of all their edges
    // together: a pixel's crossing counts simply add up.
    CollectEdges(points, pointCount, counts, polygonCount, clipHeight, edges);
    std::sort(edges.begin(), edges.end(),
              [](const Edge &a, const Edge &b) { return a.firstRow < b.firstRow; });

    std::size_t next = 0;
    std::int32_t y = 0;
    while (next < edges.size() || !active.empty()) {
        if (active.empty())
            y = edges[next].firstRow; // skip rows no edge reaches
        for (; next < edges.size() && edges[next].firstRow == y; ++next)
            active.push_back(next);

        crossings.clear();
        for (std::size_t index : active) {
            // Clamping keeps the order, so each pair is its span cut to the clip.
            crossings.push_back(std::int32_t(std::clamp<std::int64_t>(edges[index].x, 0, clipWidth)));
        }
        SortSmall(crossings);
        EmitRow(y, crossings, out);

        ++y;
        std::size_t kept = 0;
        for (std::size_t index : active) {
            if (edges[index].endRow > y) {
                edges[index].step();
                active[kept++] = index;
            }
        }
        active.resize(kept);
    }
}

} // namespace orvel
