// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Rotation.h"
#include "Rotation_p.h"
#include "Saturating.h"

#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <cmath>

using orvel::Point;
using orvel::PointList;
using Outline = std::array<Point, 4>;

namespace orvel {
// Tests orvel's integer rotation helpers: turning point lists about the origin or a centre,
// offsetting points, sizing and placing a turned display inside its control, and rounding doubles
// to int. Angles are in tenths of a degree, and 900 turns (10, 0) to (0, -10), anticlockwise on a
// screen whose y grows downward. Several tests pit the public turn against the private
// quarter-turn and trigonometric paths on SamplePoints, a fixed-seed set of edge and random
// coordinates. This holds the fast path to the trigonometric results, saturation at the int limits
// included. toString lets QCOMPARE print a failing Point.
char *toString(const Point &p)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}
} // namespace orvel

// Registers Point so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(orvel::Point)

namespace {

// The int limits, the 16-bit limits and the values around zero, where overflow and sign handling
// change.
constexpr int kCoordinateEdges[] = {INT_MIN, INT_MIN + 1, -32768, -32767,      -1,     0,
                                    1,       32767,       32768,  INT_MAX - 1, INT_MAX};

// Every pair of edge coordinates, plus random points at three scales: the
// display's own, the largest whose squared distance fits 32 bits, and the
// whole 32-bit range.
PointList SamplePoints()
{
    PointList points;
    for (int x : kCoordinateEdges)
        for (int y : kCoordinateEdges)
            points.push_back({x, y});
    // A fixed seed, so the sample is the same on every run.
    QRandomGenerator random(20240611);
    // For 32767, the squared distance 2*32767² = 2147352578 still fits a signed 32-bit int, while
    // 32768 would give 2^31.
    for (int scale : {1000, 32767, INT_MAX}) {
        for (int i = 0; i < 400; ++i) {
            const auto coordinate = [&] {
                // bounded's upper limit is exclusive, so each draw lies in -scale-1..scale. For
                // INT_MAX that is the full INT_MIN..INT_MAX range.
                return int(random.bounded(-qint64(scale) - 1, qint64(scale) + 1));
            };
            points.push_back({coordinate(), coordinate()});
            // Points on each axis too, where one coordinate is exactly zero.
            points.push_back({0, coordinate()});
            points.push_back({coordinate(), 0});
        }
    }
    return points;
}

// Builds an Outline from four points, so a data row can list them with braces.
Outline Corners(Point a, Point b, Point c, Point d)
{
    return {a, b, c, d};
}

} // namespace

// Registers Outline so it can be a data column.
Q_DECLARE_METATYPE(Outline)

class tst_Rotation : public QObject
{
    Q_OBJECT

private slots:
    void rotateAboutOrigin_data();
    void rotateAboutOrigin();
    void centreAtOriginIsTurnAboutOrigin();
    void quarterTurnsMatchTrigonometry_data();
    void quarterTurnsMatchTrigonometry();
    void hugeAnglesKeepTrigonometricRounding();
    void offsetPoints();
    void rotatedSize_data();
    void rotatedSize();
    void windowOutline_data();
    void windowOutline();
    void roundsHalvesToEvenAndSaturates();
};

void tst_Rotation::rotateAboutOrigin_data()
{
    QTest::addColumn<Point>("point");
    QTest::addColumn<int>("angle");
    QTest::addColumn<Point>("expected");

    // With y downward, a positive quarter turn takes +x to -y and +y to +x.
    QTest::newRow("(10,0) at 900") << Point{10, 0} << 900 << Point{0, -10};
    QTest::newRow("(0,10) at 900") << Point{0, 10} << 900 << Point{10, 0};
    QTest::newRow("(-10,0) at 900") << Point{-10, 0} << 900 << Point{0, 10};
    QTest::newRow("(0,-10) at 900") << Point{0, -10} << 900 << Point{-10, 0};
    QTest::newRow("(3,4) at -900") << Point{3, 4} << -900 << Point{-4, 3};
    QTest::newRow("(3,4) at 1800") << Point{3, 4} << 1800 << Point{-3, -4};
    QTest::newRow("(3,4) at 0") << Point{3, 4} << 0 << Point{3, 4};
    // 30 degrees of (10, 0) is (8.66, -5), rounding to (9, -5). 45 degrees of (100, 0) is (70.71,
    // -70.71), rounding to (71, -71).
    QTest::newRow("(10,0) at 300") << Point{10, 0} << 300 << Point{9, -5};
    QTest::newRow("(100,0) at 450") << Point{100, 0} << 450 << Point{71, -71};
    QTest::newRow("(0,100) at -450") << Point{0, 100} << -450 << Point{-71, 71};
    QTest::newRow("origin at 300") << Point{0, 0} << 300 << Point{0, 0};
    QTest::newRow("origin at -450") << Point{0, 0} << -450 << Point{0, 0};
    QTest::newRow("origin at 1234567") << Point{0, 0} << 1234567 << Point{0, 0};
    // -INT_MIN does not fit an int, so the half turn saturates it to INT_MAX.
    QTest::newRow("lowest x at 1800 saturates") << Point{INT_MIN, 0} << 1800 << Point{INT_MAX, 0};
    QTest::newRow("lowest corner at 900 saturates")
        << Point{INT_MIN, INT_MIN} << 900 << Point{INT_MIN, INT_MAX};
    // At 45 degrees x becomes about 1.414*INT_MAX and is clamped to INT_MAX, while y comes out
    // exactly 0.
    QTest::newRow("highest corner at 450 saturates")
        << Point{INT_MAX, INT_MAX} << 450 << Point{INT_MAX, 0};
}

void tst_Rotation::rotateAboutOrigin()
{
    QFETCH(Point, point);
    QFETCH(int, angle);
    QFETCH(Point, expected);

    // A one-element list, since the rotation works in place on whole lists.
    PointList points{point};
    orvel::rotatePointsAboutOrigin(points, angle);
    QCOMPARE(points.front(), expected);
}

void tst_Rotation::centreAtOriginIsTurnAboutOrigin()
{
    const PointList sample = SamplePoints();
    // Angles past a full turn and both int limits are included too.
    for (int angle : {0, 1, 300, 450, 900, -450, 1799, 2700, 3600, 40000, INT_MIN, INT_MAX}) {
        PointList aboutOrigin = sample;
        PointList aboutCentre = sample;
        orvel::rotatePointsAboutOrigin(aboutOrigin, angle);
        orvel::rotatePoints(aboutCentre, 0, 0, angle);
        // A centre of (0, 0) must give exactly the origin-only result for every sample point. The
        // angle is printed on failure.
        QVERIFY2(aboutOrigin == aboutCentre, qPrintable(QString::number(angle)));
    }
}

void tst_Rotation::quarterTurnsMatchTrigonometry_data()
{
    QTest::addColumn<int>("angle");
    const int limit = orvel::RotationPrivate::kExactQuarterTurnLimit;
    // One row per 900 step from -kExactQuarterTurnLimit up to the limit.
    for (int angle = -limit; angle <= limit; angle += 900)
        QTest::newRow(qPrintable(QString::number(angle))) << angle;
}

// The exact integer turn is used for these angles only because it gives the
// same points as the trigonometric rounding, to the last pixel and through
// the saturation at the ends of the range.
void tst_Rotation::quarterTurnsMatchTrigonometry()
{
    QFETCH(int, angle);
    namespace rp = orvel::RotationPrivate;
    // Every row's angle must be one the fast path accepts.
    QVERIFY(rp::isExactQuarterTurn(angle));

    const PointList sample = SamplePoints();
    PointList exact = sample;
    PointList trigonometric = sample;
    rp::rotateAboutOriginByQuarters(exact, angle);
    rp::rotateAboutOriginByTrigonometry(trigonometric, angle);
    for (std::size_t i = 0; i < sample.size(); ++i)
        QCOMPARE(exact[i], trigonometric[i]);

    // A 172x36 display's corners, and centres at its middle, on its edges, off it and at the int
    // limits, so shifting to the centre and back is checked near overflow.
    const PointList corners{{0, 0}, {172, 0}, {172, 36}, {0, 36}};
    PointList centres = {{86, 18}, {0, 0}, {0, 18}, {86, 0}, {-5, 7}};
    for (int x : {INT_MIN, -1, INT_MAX})
        for (int y : {INT_MIN, 0, INT_MAX})
            centres.push_back({x, y});
    for (const Point &centre : centres) {
        for (const PointList &points : {corners, sample}) {
            PointList byQuarters = points;
            PointList byTrigonometry = points;
            orvel::rotatePoints(byQuarters, centre.x, centre.y, angle);
            rp::rotateByTrigonometry(byTrigonometry, centre.x, centre.y, angle);
            for (std::size_t i = 0; i < points.size(); ++i)
                QCOMPARE(byQuarters[i], byTrigonometry[i]);
        }
    }
}

void tst_Rotation::hugeAnglesKeepTrigonometricRounding()
{
    // So far from zero the angle in radians has lost enough bits that the
    // rounded turn of a far point is no longer the exact quarter turn; the
    // public turn must still give the trigonometric result there.
    const int angle = 2147482800; // 2386092 quarter turns
    const PointList points{{2000000000, 7}, {INT_MIN, INT_MIN}, {10, 0}};
    PointList turned = points;
    PointList trigonometric = points;
    PointList exact = points;
    orvel::rotatePointsAboutOrigin(turned, angle);
    orvel::RotationPrivate::rotateAboutOriginByTrigonometry(trigonometric, angle);
    orvel::RotationPrivate::rotateAboutOriginByQuarters(exact, angle);
    QVERIFY(turned == trigonometric);
    // Confirms the quarter-turn path really differs at this angle, so the first check tests
    // something.
    QVERIFY(exact != trigonometric);
    // The quarter count is a multiple of four, so a near point such as (10, 0) comes back to
    // itself.
    QCOMPARE(turned[2], (Point{10, 0}));
}

void tst_Rotation::offsetPoints()
{
    const PointList original{{1, 2}, {3, 4}, {5, 6}, {7, 8}};

    PointList points = original;
    // The second argument is the last index offset, inclusive, so -1 leaves the list unchanged.
    orvel::offsetPoints(points.data(), -1, 100, 200);
    QVERIFY(points == original);

    orvel::offsetPoints(points.data(), 0, 100, 200);
    QVERIFY(points == (PointList{{101, 202}, {3, 4}, {5, 6}, {7, 8}}));

    points = original;
    // Starting at element 1 with last index 1 offsets elements 1 and 2 only.
    orvel::offsetPoints(points.data() + 1, 1, -3, -4);
    QVERIFY(points == (PointList{{1, 2}, {0, 0}, {2, 2}, {7, 8}}));

    PointList edge{{INT_MAX - 1, INT_MIN + 1}};
    orvel::offsetPoints(edge.data(), 0, 5, -5);
    // Offsets saturate: INT_MAX-1 plus 5 stops at INT_MAX, and INT_MIN+1 minus 5 stops at INT_MIN.
    QCOMPARE(edge.front(), (Point{INT_MAX, INT_MIN}));
}

void tst_Rotation::rotatedSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");

    QTest::newRow("0") << 172 << 36 << 0 << 172 << 36;
    // The size is the turned rectangle's bounding box. At 30 degrees, 172*0.866+36*0.5 = 166.96
    // gives 167, and 172*0.5+36*0.866 = 117.18 gives 117.
    QTest::newRow("300") << 172 << 36 << 300 << 167 << 117;
    // (172+36)*0.7071 = 147.08 in both directions gives 147.
    QTest::newRow("450") << 172 << 36 << 450 << 147 << 147;
    QTest::newRow("-450") << 172 << 36 << -450 << 147 << 147;
    QTest::newRow("900") << 172 << 36 << 900 << 36 << 172;
    QTest::newRow("1800") << 172 << 36 << 1800 << 172 << 36;
    QTest::newRow("-2700") << 171 << 35 << -2700 << 35 << 171;
    // 36900 is ten full turns plus a quarter turn, so it sizes like 900.
    QTest::newRow("36900") << 172 << 36 << 36900 << 36 << 172;
    QTest::newRow("largest at 450 saturates") << INT_MAX << INT_MAX << 450 << INT_MAX << INT_MAX;
}

void tst_Rotation::rotatedSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, angle);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);

    const orvel::Size size = orvel::getRotatedSize(width, height, angle);
    QCOMPARE(size.width, expectedWidth);
    QCOMPARE(size.height, expectedHeight);
}

void tst_Rotation::windowOutline_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("controlWidth");
    QTest::addColumn<int>("controlHeight");
    QTest::addColumn<Outline>("expected");

    QTest::newRow("0") << 0 << 172 << 36 << 172 << 36
                       << Corners({0, 0}, {172, 0}, {172, 36}, {0, 36});
    QTest::newRow("300") << 300 << 172 << 36 << 167 << 117
                         << Corners({1, 85}, {150, -1}, {168, 30}, {19, 116});
    QTest::newRow("450") << 450 << 172 << 36 << 147 << 147
                         << Corners({0, 121}, {122, -1}, {147, 25}, {25, 146});
    QTest::newRow("-450") << -450 << 172 << 36 << 147 << 147
                          << Corners({26, -1}, {148, 121}, {122, 146}, {1, 24});
    // A half turn swaps opposite corners: the first corner, (0, 0), ends at (172, 36).
    QTest::newRow("1800") << 1800 << 172 << 36 << 172 << 36
                          << Corners({172, 36}, {0, 36}, {0, 0}, {172, 0});
    QTest::newRow("1800 odd size")
        << 1800 << 171 << 35 << 171 << 35 << Corners({170, 34}, {-1, 34}, {-1, -1}, {170, -1});
    QTest::newRow("900") << 900 << 172 << 36 << 36 << 172
                         << Corners({0, 172}, {0, 0}, {36, 0}, {36, 172});
    // Centred in the largest control, the offset is half the spare room with the .5 dropped:
    // (INT_MAX-172)/2 gives 1073741737, and (INT_MAX-36)/2 gives 1073741805.
    QTest::newRow("0 in the largest control")
        << 0 << 172 << 36 << INT_MAX << INT_MAX
        << Corners({1073741737, 1073741805}, {1073741909, 1073741805}, {1073741909, 1073741841},
                   {1073741737, 1073741841});
}

void tst_Rotation::windowOutline()
{
    QFETCH(int, angle);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, controlWidth);
    QFETCH(int, controlHeight);
    QFETCH(Outline, expected);

    const auto outline =
        orvel::turnedDisplayCorners(width, height, angle, controlWidth, controlHeight);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(outline[i], expected[i]);

    // Every layer of the picture is placed the same way as the outline.
    PointList placed{{0, 0}, {width, 0}, {width, height}, {0, height}};
    // Fed the unturned rectangle's corners, placeInControl must give the same four points as
    // turnedDisplayCorners.
    orvel::placeInControl(placed, width, height, angle, controlWidth, controlHeight);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(placed[i], expected[i]);
}

void tst_Rotation::roundsHalvesToEvenAndSaturates()
{
    // Halves go to the even neighbour, so 0.5 and -0.5 give 0 and 2.5 gives 2.
    QCOMPARE(orvel::roundToInt32(0.5), 0);
    QCOMPARE(orvel::roundToInt32(1.5), 2);
    QCOMPARE(orvel::roundToInt32(2.5), 2);
    QCOMPARE(orvel::roundToInt32(-0.5), 0);
    QCOMPARE(orvel::roundToInt32(-2.5), -2);
    QCOMPARE(orvel::roundToInt32(2.4999), 2);
    // A long double argument is accepted and rounds the same way.
    QCOMPARE(orvel::roundToInt32(166.5L), 166);
    // Values beyond the int range clamp to INT_MAX or INT_MIN, infinity included.
    QCOMPARE(orvel::roundToInt32(2147483647.4), INT_MAX);
    QCOMPARE(orvel::roundToInt32(2147483647.5), INT_MAX);
    QCOMPARE(orvel::roundToInt32(-2147483648.5), INT_MIN);
    QCOMPARE(orvel::roundToInt32(1e300), INT_MAX);
    QCOMPARE(orvel::roundToInt32(-HUGE_VAL), INT_MIN);
    // NaN gives 0.
    QCOMPARE(orvel::roundToInt32(std::nan("")), 0);
}

// Runs without an application object, since these tests create no widgets and send no events.
QTEST_APPLESS_MAIN(tst_Rotation)
#include "tst_rotation.moc"
