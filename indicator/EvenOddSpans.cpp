// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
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
    std::vector<std::uint32_t> order; // edge indices by first row
    std::vector<std::uint32_t> rowStarts;
    std::vector<std::uint32_t> starting; // edge indices entering at the current row
    std::vector<std::uint32_t> active;   // edge indices by x
    std::vector<std::uint32_t> merged;
};

// Reused between calls so the typical repaint allocates nothing.
Scratch &scratchForThisThread()
{
    thread_local Scratch scratch;
    return scratch;
}

void addEdge(Point a, Point b, std::int32_t clipHeight, std::vector<Edge> &edges)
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
    edge.x = a.x;
    if (const std::int64_t k = firstRow - a.y) {
        // Starts above the clip. k < dy and r < dy, both below 2^32, so
        // k * r + dy - 1 fits an unsigned 64-bit; |k * q| <= |dx| + dy.
        const std::uint64_t kr = std::uint64_t(k) * std::uint64_t(edge.r);
        const std::uint64_t carries = (kr + std::uint64_t(edge.dy) - 1) / std::uint64_t(edge.dy);
        edge.rest = std::int64_t(carries * std::uint64_t(edge.dy) - kr);
        edge.x += k * edge.q + std::int64_t(carries);
    }
    edge.firstRow = std::int32_t(firstRow);
    edge.endRow = std::int32_t(endRow);
    edges.push_back(edge);
}

struct PolygonRun {
    const Point *vertex = nullptr;
    int size = 0;
    std::uint64_t hash = 0;
};

// A polygon changes the parity only of pixels minX <= x < maxX in rows
// minY <= y < maxY (its crossings pair up left and right of them), so one
// with no such pixel inside the clip covers nothing and moves no other.
bool canReachAPixel(const Point *vertex, int size, std::int32_t clipWidth, std::int32_t clipHeight)
{
    std::int32_t minX = vertex[0].x, maxX = vertex[0].x;
    std::int32_t minY = vertex[0].y, maxY = vertex[0].y;
    for (int i = 1; i < size; ++i) {
        minX = std::min(minX, vertex[i].x);
        maxX = std::max(maxX, vertex[i].x);
        minY = std::min(minY, vertex[i].y);
        maxY = std::max(maxY, vertex[i].y);
    }
    return minX < maxX && minY < maxY && maxX > 0 && minX < clipWidth && maxY > 0
           && minY < clipHeight;
}

std::uint64_t hashOf(const Point *vertex, int size)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < size; ++i) {
        hash = (hash ^ std::uint32_t(vertex[i].x)) * 1099511628211ull;
        hash = (hash ^ std::uint32_t(vertex[i].y)) * 1099511628211ull;
    }
    return hash;
}

bool samePolygon(const PolygonRun &a, const PolygonRun &b)
{
    return a.size == b.size && std::equal(a.vertex, a.vertex + a.size, b.vertex);
}

// Two equal polygons give every pixel two equal crossings: under the
// even-odd rule they cancel. Cells piled up on one spot (a display with
// more cells than pixels) are mostly such pairs, so only one of each odd
// set of equal polygons is kept.
void cancelEqualPairs(std::vector<PolygonRun> &runs)
{
    for (PolygonRun &run : runs)
        run.hash = hashOf(run.vertex, run.size);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const PolygonRun &a, const PolygonRun &b) { return a.hash < b.hash; });
    std::vector<PolygonRun> kept;
    std::vector<std::pair<PolygonRun, bool>> group; // distinct polygons, odd count
    for (std::size_t i = 0; i < runs.size();) {
        std::size_t end = i;
        group.clear();
        for (; end < runs.size() && runs[end].hash == runs[i].hash; ++end) {
            auto same = std::find_if(group.begin(), group.end(), [&](const auto &entry) {
                return samePolygon(entry.first, runs[end]);
            });
            if (same == group.end())
                group.emplace_back(runs[end], true);
            else
                same->second = !same->second;
        }
        for (const auto &[run, odd] : group) {
            if (odd)
                kept.push_back(run);
        }
        i = end;
    }
    runs.swap(kept);
}

// Below this many polygons looking for equal ones costs more than it saves.
constexpr std::size_t kPairSearchThreshold = 256;

void collectEdges(const Point *points, int pointCount, const std::int32_t *counts, int polygonCount,
                  std::int32_t clipWidth, std::int32_t clipHeight, std::vector<Edge> &edges)
{
    if (!points || !counts)
        return;
    thread_local std::vector<PolygonRun> runs;
    runs.clear();
    int used = 0;
    for (int polygon = 0; polygon < polygonCount && used < pointCount; ++polygon) {
        const int size = std::clamp<std::int32_t>(counts[polygon], 0, pointCount - used);
        const Point *vertex = points + used;
        used += size;
        // Fewer than three vertices enclose nothing.
        if (size >= 3 && canReachAPixel(vertex, size, clipWidth, clipHeight))
            runs.push_back(PolygonRun{vertex, size, 0});
    }
    if (runs.size() > kPairSearchThreshold)
        cancelEqualPairs(runs);
    for (const PolygonRun &run : runs) {
        for (int i = 0; i < run.size; ++i)
            addEdge(run.vertex[i == 0 ? run.size - 1 : i - 1], run.vertex[i], clipHeight, edges);
    }
}

// Orders edge indices by first row: a counting sort over the rows when they
// are few (the usual small picture), a comparison sort otherwise.
void orderByFirstRow(const std::vector<Edge> &edges, Scratch &scratch)
{
    std::vector<std::uint32_t> &order = scratch.order;
    order.resize(edges.size());
    std::int32_t lowest = INT32_MAX;
    std::int32_t highest = INT32_MIN;
    for (const Edge &edge : edges) {
        lowest = std::min(lowest, edge.firstRow);
        highest = std::max(highest, edge.firstRow);
    }
    const std::int64_t rows = std::int64_t(highest) - lowest + 1;
    if (rows > std::int64_t(edges.size()) * 4 + 256) {
        for (std::uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&edges](std::uint32_t a, std::uint32_t b) {
            return edges[a].firstRow < edges[b].firstRow;
        });
        return;
    }
    std::vector<std::uint32_t> &starts = scratch.rowStarts;
    starts.assign(std::size_t(rows) + 1, 0);
    for (const Edge &edge : edges)
        ++starts[std::size_t(edge.firstRow - lowest) + 1];
    for (std::size_t row = 1; row < starts.size(); ++row)
        starts[row] += starts[row - 1];
    for (std::uint32_t i = 0; i < edges.size(); ++i)
        order[starts[std::size_t(edges[i].firstRow - lowest)]++] = i;
}

// Insertion sort by x: from one row to the next the order barely changes.
// Where it changes a lot (thousands of cells piled up) the quadratic worst
// case would hang the render: past a budget of moves it sorts afresh.
void sortByX(const std::vector<Edge> &edges, std::uint32_t *first, std::uint32_t *last)
{
    std::int64_t budget = 4 * (last - first) + 64;
    for (std::uint32_t *i = first; i != last; ++i) {
        const std::uint32_t index = *i;
        const std::int64_t x = edges[index].x;
        std::uint32_t *j = i;
        for (; j != first && edges[*(j - 1)].x > x; --j) {
            *j = *(j - 1);
            --budget;
        }
        *j = index;
        if (budget < 0) {
            std::sort(first, last, [&edges](std::uint32_t a, std::uint32_t b) {
                return edges[a].x < edges[b].x;
            });
            return;
        }
    }
}

// Writes the fields in place: a Span built on the stack from three 32-bit
// stores and copied as a whole stalls the store forwarding of the copy.
void appendSpan(std::vector<Span> &out, std::int32_t y, std::int32_t x0, std::int32_t x1)
{
    Span &span = out.emplace_back();
    span.y = y;
    span.x0 = x0;
    span.x1 = x1;
}

void emitRow(std::int32_t y, const std::vector<Edge> &edges,
             const std::vector<std::uint32_t> &active, std::int32_t clipWidth,
             std::vector<Span> &out)
{
    for (std::size_t i = 0; i + 1 < active.size(); i += 2) {
        // Clamping keeps the order, so each pair is its span cut to the clip.
        const auto x0 = std::int32_t(std::clamp<std::int64_t>(edges[active[i]].x, 0, clipWidth));
        const auto x1 =
            std::int32_t(std::clamp<std::int64_t>(edges[active[i + 1]].x, 0, clipWidth));
        if (x0 == x1)
            continue;
        if (!out.empty() && out.back().y == y && out.back().x1 == x0)
            out.back().x1 = x1;
        else
            appendSpan(out, y, x0, x1);
    }
}

} // namespace

void evenOddSpans(const Point *points, int pointCount, const std::int32_t *counts, int polygonCount,
                  int clipWidth, int clipHeight, std::vector<Span> &out)
{
    out.clear();
    if (clipWidth <= 0 || clipHeight <= 0)
        return;

    Scratch &scratch = scratchForThisThread();
    std::vector<Edge> &edges = scratch.edges;
    std::vector<std::uint32_t> &active = scratch.active;
    std::vector<std::uint32_t> &starting = scratch.starting;
    std::vector<std::uint32_t> &merged = scratch.merged;
    edges.clear();
    active.clear();

    // The XOR of even-odd polygons is the even-odd fill of all their edges
    // together: a pixel's crossing counts simply add up.
    collectEdges(points, pointCount, counts, polygonCount, clipWidth, clipHeight, edges);
    if (edges.empty())
        return;
    orderByFirstRow(edges, scratch);
    const std::vector<std::uint32_t> &order = scratch.order;

    std::size_t next = 0;
    std::int32_t y = 0;
    while (next < order.size() || !active.empty()) {
        if (active.empty())
            y = edges[order[next]].firstRow; // skip rows no edge reaches
        const std::size_t batch = next;
        while (next < order.size() && edges[order[next]].firstRow == y)
            ++next;
        if (next > batch) {
            // Sort the edges entering here and merge them into the active ones.
            starting.assign(order.begin() + std::ptrdiff_t(batch),
                            order.begin() + std::ptrdiff_t(next));
            sortByX(edges, starting.data(), starting.data() + starting.size());
            merged.resize(active.size() + starting.size());
            std::merge(
                active.begin(), active.end(), starting.begin(), starting.end(), merged.begin(),
                [&edges](std::uint32_t a, std::uint32_t b) { return edges[a].x < edges[b].x; });
            active.swap(merged);
        }

        emitRow(y, edges, active, clipWidth, out);

        ++y;
        std::size_t kept = 0;
        for (std::uint32_t index : active) {
            if (edges[index].endRow > y) {
                edges[index].step();
                active[kept++] = index;
            }
        }
        active.resize(kept);
        sortByX(edges, active.data(), active.data() + active.size());
    }
}

} // namespace orvel
