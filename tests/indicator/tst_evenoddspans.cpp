// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Our scan conversion must give exactly the pixels of the XOR of Qt's odd-even
// polygon regions, cut to the picture.
#include "EvenOddSpans.h"

#include <QPolygon>
#include <QRegion>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

using orvel::evenOddSpans;
using orvel::Point;
using orvel::Span;

namespace {

// Holds every polygon's vertices end to end in points, with counts[i] telling how many of them
// belong to polygon i, in order. This is the flat layout that evenOddSpans takes, so a set can be
// passed straight to it.
struct PolygonSet {
    std::vector<Point> points;
    std::vector<std::int32_t> counts;

    void add(std::initializer_list<Point> polygon)
    {
        points.insert(points.end(), polygon);
        // The count comes from the list's own size, so a polygon added through add always matches
        // the points appended for it.
        counts.push_back(std::int32_t(polygon.size()));
    }
    void add(const std::vector<Point> &polygon)
    {
        points.insert(points.end(), polygon.begin(), polygon.end());
        counts.push_back(std::int32_t(polygon.size()));
    }
};

// Returns the spans exactly as evenOddSpans produced them, with no sorting or joining. The random
// tests compare this vector directly with a Normalized one, so they require the output to be
// sorted by row and left end, with touching pieces already joined.
std::vector<Span> Scan(const PolygonSet &set, int width, int height)
{
    std::vector<Span> spans;
    evenOddSpans(set.points.data(), int(set.points.size()), set.counts.data(),
                 int(set.counts.size()), width, height, spans);
    return spans;
}

// Sorted, with touching or overlapping pieces of a row joined.
std::vector<Span> Normalized(std::vector<Span> spans)
{
    // Orders by row, then by left end. After this, any piece that can join the previous one
    // follows it directly.
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::vector<Span> joined;
    for (const Span &span : spans) {
        // A piece joins the previous one when both are in the same row and the previous end
        // reaches its start. So [0,2) and [2,4) become [0,4). The max keeps a longer previous
        // piece whole: [0,5) followed by [1,3) stays [0,5).
        if (!joined.empty() && joined.back().y == span.y && joined.back().x1 >= span.x0)
            joined.back().x1 = std::max(joined.back().x1, span.x1);
        else
            joined.push_back(span);
    }
    return joined;
}

std::vector<Span> SpansOfRegion(const QRegion &region)
{
    std::vector<Span> spans;
    // QRect's right() and bottom() are inclusive. Rows therefore run up to and including bottom(),
    // and x1 = right() + 1 gives a half-open span.
    for (const QRect &rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            spans.push_back(Span{y, rect.left(), rect.right() + 1});
    }
    // A region's rectangles can split one row into adjacent pieces, so they are joined here to
    // compare equal to the other sources.
    return Normalized(spans);
}

// Each polygon becomes its own odd-even QRegion, XORed into the running region, so an area covered
// by an even number of polygons drops out. The result is then cut to the rectangle [0,width) x
// [0,height).
std::vector<Span> ReferenceSpans(const PolygonSet &set, int width, int height)
{
    QRegion region;
    std::size_t first = 0;
    for (std::int32_t count : set.counts) {
        QPolygon polygon;
        for (std::int32_t i = 0; i < count; ++i)
            polygon << QPoint(set.points[first + i].x, set.points[first + i].y);
        // first moves past this polygon's vertices. The counts must add up to no more than
        // points.size(), since nothing here checks the bounds.
        first += count;
        region ^= QRegion(polygon, Qt::OddEvenFill);
    }
    return SpansOfRegion(region & QRect(0, 0, width, height));
}

// Pixel (x, y) is covered when an odd number of edges cross its row at or
// left of x; a row belongs to an edge from its top end up to, not including,
// its bottom end. Checked pixel by pixel with exact arithmetic, so it also
// stands in for Qt where Qt itself cannot go (coordinates near 2^31, or
// polygons taller than the 100000 rows Qt's region accepts).
bool CoveredByModel(const PolygonSet &set, std::int64_t x, std::int64_t y)
{
    // covered is flipped once for every edge crossing that counts, so the final parity decides the
    // pixel.
    bool covered = false;
    std::size_t first = 0;
    for (std::int32_t count : set.counts) {
        // A polygon with fewer than three vertices adds no edges. Edge i runs from the previous
        // vertex to vertex i, and i = 0 pairs with count - 1, which closes the polygon.
        for (std::int32_t i = 0; count >= 3 && i < count; ++i) {
            Point a = set.points[first + (i + count - 1) % count];
            Point b = set.points[first + i];
            // Orienting every edge upward makes dy = b.y - a.y >= 0. A horizontal edge (dy = 0)
            // then fails the next test for every y, so it is skipped.
            if (a.y > b.y)
                std::swap(a, b);
            // The row range is half-open. An edge from (0,0) to (4,4) counts in rows 0 to 3 but
            // not row 4, so a vertex shared by two edges is counted once.
            if (y < a.y || y >= b.y)
                continue;
            // x_edge(y) <= x, multiplied out by dy > 0.
            const __int128 lhs = __int128(y - a.y) * (std::int64_t(b.x) - a.x);
            const __int128 rhs = __int128(x - a.x) * (std::int64_t(b.y) - a.y);
            if (lhs <= rhs)
                covered = !covered;
        }
        first += count;
    }
    return covered;
}

// Tests every pixel of the clip against every edge. The cost is width x height x edges, which is
// why it is only used on small pictures.
std::vector<Span> ModelSpans(const PolygonSet &set, int width, int height)
{
    std::vector<Span> spans;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (CoveredByModel(set, x, y))
                spans.push_back(Span{y, x, x + 1});
        }
    }
    // The one-pixel spans are joined into runs so that they compare with the other sources.
    return Normalized(spans);
}

// Writes spans as "y:[x0,x1)" text, so a failed QCOMPARE shows readable lists instead of a bare
// mismatch.
QString Describe(const std::vector<Span> &spans)
{
    QStringList parts;
    for (const Span &span : spans)
        parts << QStringLiteral("y%1:[%2,%3)").arg(span.y).arg(span.x0).arg(span.x1);
    return parts.join(QLatin1Char(' '));
}

// Vertices of one polygon are separated by spaces and polygons by " | ". The failure messages use
// this text, so a failing set can be copied back into a test.
QString Describe(const PolygonSet &set)
{
    QStringList parts;
    std::size_t first = 0;
    for (std::int32_t count : set.counts) {
        QStringList vertices;
        for (std::int32_t i = 0; i < count; ++i)
            vertices << QStringLiteral("(%1,%2)")
                            .arg(set.points[first + i].x)
                            .arg(set.points[first + i].y);
        first += count;
        parts << vertices.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

// Shapes like the widget's: segments drawn as long hexagons and bevel sides
// as quadrilaterals, turned by any angle and rounded to whole pixels.
std::vector<Point> Turned(const std::vector<std::pair<double, double>> &shape, double cx, double cy,
                          double angle)
{
    // Each shape point is turned by angle radians about the origin, moved to (cx, cy) and rounded
    // to the nearest integer. Rounding can make neighbouring vertices coincide or edges turn back.
    std::vector<Point> points;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (const auto &[x, y] : shape) {
        points.push_back(Point{std::int32_t(std::lround(cx + x * c - y * s)),
                               std::int32_t(std::lround(cy + x * s + y * c))});
    }
    return points;
}

std::vector<Point> Hexagon(std::mt19937 &rng, double cx, double cy)
{
    std::uniform_real_distribution<double> length(2, 30), width(1, 8), angle(0, 6.2832);
    // l and w are half the length and half the width. The points at ±(l + w) on the axis give the
    // long hexagon its pointed ends.
    const double l = length(rng) / 2;
    const double w = width(rng) / 2;
    return Turned({{-l - w, 0}, {-l, -w}, {l, -w}, {l + w, 0}, {l, w}, {-l, w}}, cx, cy,
                  angle(rng));
}

std::vector<Point> Rectangle(std::mt19937 &rng, double cx, double cy, double maxSide)
{
    // A side can be 0, which yields flat or single-point rectangles that cover nothing.
    std::uniform_real_distribution<double> side(0, maxSide), angle(0, 6.2832);
    const double w = side(rng) / 2;
    const double h = side(rng) / 2;
    return Turned({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, cx, cy, angle(rng));
}

std::vector<Point> RandomPolygon(std::mt19937 &rng, std::int64_t low, std::int64_t high)
{
    std::uniform_int_distribution<std::int64_t> coordinate(low, high);
    std::uniform_int_distribution<int> size(0, 8);
    // From 0 to 8 vertices, so empty, one-point and two-point polygons also occur.
    std::vector<Point> points(std::size_t(size(rng)));
    for (Point &point : points)
        point = Point{std::int32_t(coordinate(rng)), std::int32_t(coordinate(rng))};
    // Repeated vertices and back-tracking edges are what real rounding produces.
    if (points.size() > 2 && rng() % 4 == 0)
        points[1] = points[0];
    return points;
}

// Chooses RandomSet's generator. It travels through the QTest data as an int.
enum class Kind { Small, Negative, Hexagons, TurnedRectangles, Wide, Mixed, Piles };

// Hundreds of polygons drawn from a few, as cells piled up on one spot give:
// equal ones in odd and even numbers, flat ones, ones shifted by a pixel.
PolygonSet PiledSet(std::mt19937 &rng)
{
    // Six base shapes, rectangles at even i and hexagons at odd i, are reused many times, so
    // repeats come in both odd and even numbers.
    std::uniform_real_distribution<double> centreX(-20, 170), centreY(-15, 45);
    std::vector<std::vector<Point>> pool;
    for (int i = 0; i < 6; ++i)
        pool.push_back(i % 2 ? Hexagon(rng, centreX(rng), centreY(rng))
                             : Rectangle(rng, centreX(rng), centreY(rng), 40));
    // This copy of pool[0] has every x set to its first vertex's x, so it has no area.
    std::vector<Point> flat = pool[0];
    for (Point &point : flat)
        point.x = flat[0].x;
    pool.push_back(flat);
    PolygonSet set;
    // number starts above 256. pick covers all seven pool entries, including the flat one.
    std::uniform_int_distribution<int> number(257, 600), pick(0, int(pool.size()) - 1);
    for (int i = number(rng); i > 0; --i) {
        std::vector<Point> polygon = pool[std::size_t(pick(rng))];
        // About one in eight copies is moved right by a pixel, so it only nearly cancels its
        // equals.
        if (rng() % 8 == 0)
            for (Point &point : polygon)
                point.x += 1;
        set.add(polygon);
    }
    return set;
}

PolygonSet RandomSet(Kind kind, std::mt19937 &rng)
{
    if (kind == Kind::Piles)
        return PiledSet(rng);
    PolygonSet set;
    // Every kind but Piles draws 1 to 6 polygons.
    std::uniform_int_distribution<int> polygons(1, 6);
    std::uniform_real_distribution<double> centreX(-20, 170), centreY(-15, 45);
    const int number = polygons(rng);
    for (int i = 0; i < number; ++i) {
        switch (kind) {
        case Kind::Small:
            set.add(RandomPolygon(rng, -5, 40));
            break;
        case Kind::Negative:
            set.add(RandomPolygon(rng, -1500, 30));
            break;
        case Kind::Hexagons:
            set.add(Hexagon(rng, centreX(rng), centreY(rng)));
            break;
        case Kind::TurnedRectangles:
            set.add(Rectangle(rng, centreX(rng), centreY(rng), 60));
            break;
        case Kind::Wide: {
            // Far-reaching in x; few rows, as Qt's regions get slow when tall.
            std::vector<Point> polygon = RandomPolygon(rng, -1500, 1500);
            // x is drawn from ±2^28 while y stays in the narrow range, so the polygons are wide
            // but few rows tall.
            std::uniform_int_distribution<std::int32_t> farX(-(1 << 28), 1 << 28);
            for (Point &point : polygon)
                point.x = farX(rng);
            set.add(polygon);
            break;
        }
        case Kind::Piles: // whole sets, made above
            break;
        case Kind::Mixed:
            set.add(rng() % 2 ? Hexagon(rng, centreX(rng), centreY(rng))
                              : Rectangle(rng, centreX(rng), centreY(rng), 200));
            break;
        }
    }
    // Overlap on purpose: the same polygon twice, or shifted by a pixel.
    if (!set.counts.empty() && rng() % 5 == 0) {
        // The last polygon is its final counts.back() points. Shifting by 0, 1 or 2 pixels means a
        // shift of 0 gives an exact duplicate, which XOR cancels.
        const std::vector<Point> copy(set.points.end() - set.counts.back(), set.points.end());
        std::vector<Point> shifted = copy;
        for (Point &point : shifted)
            point.x += std::int32_t(rng() % 3);
        set.add(shifted);
    }
    return set;
}

// Huge polygons through the picture: most vertices anywhere in the 32-bit
// range, one near the picture so edges actually cross it.
PolygonSet HugeSet(std::mt19937 &rng)
{
    // Draws 1 to 3 polygons of 3 to 7 vertices, with x and y taken anywhere in the full int32
    // range.
    PolygonSet set;
    std::uniform_int_distribution<std::int64_t> anywhere(INT_MIN, INT_MAX), near(-10, 50);
    std::uniform_int_distribution<int> polygons(1, 3), size(3, 7);
    const int number = polygons(rng);
    for (int i = 0; i < number; ++i) {
        std::vector<Point> polygon(std::size_t(size(rng)));
        for (Point &point : polygon)
            point = Point{std::int32_t(anywhere(rng)), std::int32_t(anywhere(rng))};
        // Vertex 0 is placed within [-10, 50], so its two edges reach the 40x29 clip.
        polygon[0] = Point{std::int32_t(near(rng)), std::int32_t(near(rng))};
        if (rng() % 3 == 0)
            polygon[1] = Point{INT_MAX * (rng() % 2 ? 1 : -1), INT_MIN};
        set.add(polygon);
    }
    return set;
}

// Shorthand that keeps the hand-made vertex lists short.
Point P(std::int32_t x, std::int32_t y)
{
    return Point{x, y};
}

} // namespace

// These declarations let PolygonSet and span vectors be carried in QTest data columns.
Q_DECLARE_METATYPE(PolygonSet)
Q_DECLARE_METATYPE(std::vector<Span>)

class tst_EvenOddSpans : public QObject
{
    Q_OBJECT

private slots:
    void handMadeCases_data();
    void handMadeCases();
    void matchesQRegionForRandomLists_data();
    void matchesQRegionForRandomLists();
    void modelMatchesQRegion();
    void hugeCoordinatesMatchModel();
    void emptyClipGivesNothing_data();
    void emptyClipGivesNothing();
    void countsBeyondPointsAreCut();
    void reusedOutputIsReplaced();
};

void tst_EvenOddSpans::handMadeCases_data()
{
    QTest::addColumn<PolygonSet>("set");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<Span>>("expected");

    // Rows 1 and 2 lie in the half-open range [1,3), and x runs over [1,4). The top and left edges
    // are included; the bottom and right are not.
    PolygonSet rectangle;
    rectangle.add({P(1, 1), P(4, 1), P(4, 3), P(1, 3)});
    QTest::newRow("rectangle keeps left and top, drops right and bottom")
        << rectangle << 10 << 10 << std::vector<Span>{{1, 1, 4}, {2, 1, 4}};

    // Row 0 is empty because the left edge and the diagonal both cross at x = 0 and cancel. In row
    // y the diagonal crosses at x = y, leaving [0, y).
    PolygonSet triangle;
    triangle.add({P(0, 0), P(4, 4), P(0, 4)});
    QTest::newRow("sloped right edge rounds up")
        << triangle << 10 << 10 << std::vector<Span>{{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};

    // Edge (1,0)-(3,3) crosses row 1 at x = 5/3. Pixel 1 lies left of that crossing and stays
    // covered, so the row ends at 2, the crossing rounded up.
    PolygonSet thirds;
    thirds.add({P(0, 0), P(1, 0), P(3, 3), P(0, 3)});
    QTest::newRow("fractional crossings round up")
        << thirds << 10 << 10 << std::vector<Span>{{0, 0, 1}, {1, 0, 2}, {2, 0, 3}};

    // The squares overlap over x in [2,4). That band is covered twice, so it drops out.
    PolygonSet overlap;
    overlap.add({P(0, 0), P(4, 0), P(4, 2), P(0, 2)});
    overlap.add({P(2, 0), P(6, 0), P(6, 2), P(2, 2)});
    QTest::newRow("overlap cancelled by even-odd")
        << overlap << 10 << 10 << std::vector<Span>{{0, 0, 2}, {0, 4, 6}, {1, 0, 2}, {1, 4, 6}};

    PolygonSet twice;
    twice.add({P(0, 0), P(5, 1), P(3, 6)});
    twice.add({P(0, 0), P(5, 1), P(3, 6)});
    QTest::newRow("same polygon twice cancels") << twice << 10 << 10 << std::vector<Span>{};

    PolygonSet touching;
    touching.add({P(0, 0), P(2, 0), P(2, 1), P(0, 1)});
    touching.add({P(2, 0), P(4, 0), P(4, 1), P(2, 1)});
    QTest::newRow("touching spans join") << touching << 10 << 10 << std::vector<Span>{{0, 0, 4}};

    // In row 2 both diagonals cross at x = 2. Pixel 2 sees three toggles (0, 2, 2) and stays
    // covered, so the whole row [0,4) is lit.
    PolygonSet bowTie;
    bowTie.add({P(0, 0), P(4, 4), P(4, 0), P(0, 4)});
    QTest::newRow("self-intersecting bow tie")
        << bowTie << 10 << 10
        << std::vector<Span>{{1, 0, 1}, {1, 3, 4}, {2, 0, 4}, {3, 0, 1}, {3, 3, 4}};

    // The polygon reaches past every side of the 4x2 picture, so only the picture itself remains.
    PolygonSet edge;
    edge.add({P(-3, -2), P(5, -2), P(5, 3), P(-3, 3)});
    QTest::newRow("clipped at the picture edge")
        << edge << 4 << 2 << std::vector<Span>{{0, 0, 4}, {1, 0, 4}};

    // The vertices are about ±2^30, far outside any picture, yet the result must still be two full
    // rows.
    PolygonSet huge;
    huge.add({P(-(1 << 30), -(1 << 30)), P((1 << 30) - 1, -(1 << 30)),
              P((1 << 30) - 1, (1 << 30) - 1), P(-(1 << 30), (1 << 30) - 1)});
    QTest::newRow("huge rectangle covers the picture")
        << huge << 3 << 2 << std::vector<Span>{{0, 0, 3}, {1, 0, 3}};

    // A two-point polygon, a point repeated, a collinear triangle, a zero-height line and a
    // zero-width retraced line: none has area.
    PolygonSet degenerate;
    degenerate.add({P(1, 1), P(8, 5)});
    degenerate.add({P(3, 3), P(3, 3), P(3, 3), P(3, 3)});
    degenerate.add({P(0, 0), P(6, 6), P(3, 3)});
    degenerate.add({P(2, 0), P(2, 0), P(7, 0), P(7, 0)});
    degenerate.add({P(1, 2), P(1, 9), P(1, 9), P(1, 2)});
    QTest::newRow("degenerate polygons cover nothing")
        << degenerate << 10 << 10 << std::vector<Span>{};
}

void tst_EvenOddSpans::handMadeCases()
{
    QFETCH(PolygonSet, set);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::vector<Span>, expected);

    // The table may list spans in any order. Both Qt's reference and Scan are checked against it,
    // so the table itself is confirmed by Qt.
    const std::vector<Span> normalized = Normalized(expected);
    QCOMPARE(Describe(ReferenceSpans(set, width, height)), Describe(normalized));
    QCOMPARE(Describe(Scan(set, width, height)), Describe(normalized));
}

void tst_EvenOddSpans::matchesQRegionForRandomLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("lists");

    QTest::newRow("small") << int(Kind::Small) << 11 << 1500;
    QTest::newRow("negative") << int(Kind::Negative) << 12 << 500;
    QTest::newRow("hexagons") << int(Kind::Hexagons) << 13 << 1500;
    QTest::newRow("turned rectangles") << int(Kind::TurnedRectangles) << 14 << 1500;
    QTest::newRow("wide") << int(Kind::Wide) << 15 << 300;
    QTest::newRow("hexagons and rectangles") << int(Kind::Mixed) << 16 << 1000;
    QTest::newRow("piled up") << int(Kind::Piles) << 17 << 150;
}

void tst_EvenOddSpans::matchesQRegionForRandomLists()
{
    QFETCH(int, kind);
    QFETCH(int, seed);
    QFETCH(int, lists);

    // Each row has a fixed seed, so the index "list" in a failure message reproduces the exact
    // set.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> width(1, 160), height(1, 40);
    for (int list = 0; list < lists; ++list) {
        const PolygonSet set = RandomSet(Kind(kind), rng);
        // Mostly the widget's picture, sometimes a smaller one that cuts shapes.
        const bool picture = rng() % 2 == 0;
        // Half the time the 153x29 picture is used, otherwise a random size from 1x1 to 160x40.
        const int w = picture ? 153 : width(rng);
        const int h = picture ? 29 : height(rng);
        const std::vector<Span> actual = Scan(set, w, h);
        const std::vector<Span> expected = ReferenceSpans(set, w, h);
        // The comparison is vector inequality, not Describe text, so the spans must match exactly,
        // including their order.
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("list %1 in %2x%3: %4\n   got: %5\n  want: %6")
                                 .arg(list)
                                 .arg(w)
                                 .arg(h)
                                 .arg(Describe(set), Describe(actual), Describe(expected))));
        }
    }
}

// The exact model below stands in for Qt on huge input, so it must agree with
// Qt wherever Qt can answer.
void tst_EvenOddSpans::modelMatchesQRegion()
{
    // Alternates Small and Hexagons sets, on a 60x40 picture small enough for the pixel-by-pixel
    // model.
    std::mt19937 rng(21);
    for (int list = 0; list < 300; ++list) {
        const PolygonSet set = RandomSet(list % 2 ? Kind::Small : Kind::Hexagons, rng);
        QCOMPARE(Describe(ModelSpans(set, 60, 40)), Describe(ReferenceSpans(set, 60, 40)));
    }
}

void tst_EvenOddSpans::hugeCoordinatesMatchModel()
{
    std::mt19937 rng(22);
    for (int list = 0; list < 400; ++list) {
        const PolygonSet set = HugeSet(rng);
        // These coordinates are beyond what QRegion takes, so the exact model serves as the
        // reference.
        const std::vector<Span> actual = Scan(set, 40, 29);
        const std::vector<Span> expected = ModelSpans(set, 40, 29);
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("list %1: %2\n   got: %3\n  want: %4")
                                 .arg(list)
                                 .arg(Describe(set), Describe(actual), Describe(expected))));
        }
    }

    // The square spanning the whole int32 range must cover every pixel of a 3x2 picture.
    PolygonSet extreme;
    extreme.add(
        {P(INT_MIN, INT_MIN), P(INT_MAX, INT_MIN), P(INT_MAX, INT_MAX), P(INT_MIN, INT_MAX)});
    QCOMPARE(Describe(Scan(extreme, 3, 2)), Describe(std::vector<Span>{{0, 0, 3}, {1, 0, 3}}));

    // A clip as tall as the coordinate range: only rows with edges cost time.
    PolygonSet sliver;
    sliver.add({P(0, INT_MAX - 2), P(2, INT_MAX - 2), P(2, INT_MAX), P(0, INT_MAX)});
    // Row INT_MAX is the bottom end of the square and is excluded, leaving rows INT_MAX - 2 and
    // INT_MAX - 1.
    QCOMPARE(Describe(Scan(sliver, INT_MAX, INT_MAX)),
             Describe(std::vector<Span>{{INT_MAX - 2, 0, 2}, {INT_MAX - 1, 0, 2}}));
}

void tst_EvenOddSpans::emptyClipGivesNothing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A zero width or height, or both negative, makes the clip empty.
    QTest::newRow("zero width") << 0 << 10;
    QTest::newRow("zero height") << 10 << 0;
    QTest::newRow("negative") << -5 << -5;
}

void tst_EvenOddSpans::emptyClipGivesNothing()
{
    QFETCH(int, width);
    QFETCH(int, height);
    PolygonSet set;
    set.add({P(-5, -5), P(20, -5), P(20, 20), P(-5, 20)});
    // The square covers the whole picture, so any output here would come from ignoring the clip.
    QVERIFY(Scan(set, width, height).empty());
}

void tst_EvenOddSpans::countsBeyondPointsAreCut()
{
    // Two triangles' worth of points, but counts claim more: the first
    // polygon takes what exists, later ones get nothing, nothing is read past.
    const std::vector<Point> points{P(0, 0), P(6, 0), P(0, 6), P(1, 1), P(5, 1), P(1, 5)};
    PolygonSet whole;
    whole.add({P(0, 0), P(6, 0), P(0, 6), P(1, 1), P(5, 1), P(1, 5)});

    std::vector<Span> spans;
    const std::int32_t tooMany[] = {9, 3};
    evenOddSpans(points.data(), int(points.size()), tooMany, 2, 10, 10, spans);
    QCOMPARE(Describe(spans), Describe(Scan(whole, 10, 10)));

    PolygonSet two;
    two.add({P(0, 0), P(6, 0), P(0, 6)});
    two.add({P(1, 1), P(5, 1), P(1, 5)});
    // The result must equal two separate triangles. So the polygon with count -4 adds nothing and
    // uses up no points.
    const std::int32_t negativeFirst[] = {-4, 3, 3};
    evenOddSpans(points.data(), int(points.size()), negativeFirst, 3, 10, 10, spans);
    QCOMPARE(Describe(spans), Describe(Scan(two, 10, 10)));
    // Guards against both sides being equally empty.
    QVERIFY(!spans.empty());

    // spans is still full from the call above. Null points, null counts and a negative point count
    // must each give an empty result, and must also clear the old spans.
    evenOddSpans(nullptr, 6, negativeFirst, 3, 10, 10, spans);
    QVERIFY(spans.empty());
    evenOddSpans(points.data(), int(points.size()), nullptr, 3, 10, 10, spans);
    QVERIFY(spans.empty());
    evenOddSpans(points.data(), -1, negativeFirst, 3, 10, 10, spans);
    QVERIFY(spans.empty());
}

void tst_EvenOddSpans::reusedOutputIsReplaced()
{
    PolygonSet set;
    set.add({P(1, 1), P(3, 1), P(3, 2), P(1, 2)});
    // The vector starts with stale spans that are outside the square's rows. Only the square's
    // span may remain afterwards.
    std::vector<Span> spans{{7, 7, 9}, {8, 0, 1}};
    evenOddSpans(set.points.data(), int(set.points.size()), set.counts.data(), 1, 5, 5, spans);
    QCOMPARE(Describe(spans), Describe(std::vector<Span>{{1, 1, 3}}));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(tst_EvenOddSpans)
#include "tst_evenoddspans.moc"
