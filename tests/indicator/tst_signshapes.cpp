// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "GlyphTables.h"
#include "SignShapes.h"

#include <QtTest>

#include <limits>

using namespace orvel;

// These registrations let the enum types and PointList serve as QTest data columns.
Q_DECLARE_METATYPE(TOVIndicatorKind)
Q_DECLARE_METATYPE(TOVIndicatorStyle)
Q_DECLARE_METATYPE(orvel::PointList)

namespace {

// The 32-bit coordinate extremes, used for the cells in absurdCellsSaturate that sit at or span
// the ends of the range.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The cell most examples use: 18 x 21 pixels at the origin.
const Rect kCell{0, 0, 18, 21};

// Renders a polygon as space-separated (x,y) pairs, so comparisons are made on strings and a
// failure prints both shapes readably; an empty list gives an empty string.
QString describe(const PointList &points)
{
    QStringList parts;
    for (const Point &p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
    return parts.join(QLatin1Char(' '));
}

// Starts from an empty list on each call, because getSegmentPolygon keeps points already in the
// list (see positionsAKindLacks), so the result holds only what the call writes.
PointList segment(const SignShapeStyle &shape, const Rect &rect, int position)
{
    PointList polygon;
    getSegmentPolygon(shape, rect, position, polygon);
    return polygon;
}

// Does the same as segment for one 5x7 dot; rows run 1 to 7 and columns 1 to 5 from the top left.
PointList dot(const SignShapeStyle &shape, const Rect &rect, int row, int column)
{
    PointList polygon;
    getMatrixDotPolygon(shape, rect, row, column, polygon);
    return polygon;
}

// Gives the total number of polygons one sign builds, lit plus unlit: seven bars and a point for
// 7-segment, two colon dots more for 9-segment, and 5 x 7 = 35 dots for any other kind.
int positionsOf(TOVIndicatorKind kind)
{
    switch (kind) {
    case ik7segment:
        return 8;
    case ik9segment:
        return 10;
    default:
        return 35;
    }
}

// The structural promises every built cell keeps.
void verifyWellFormed(const PolygonList &list, int vertices)
{
    // number must match counts, every polygon must have the given vertex count, and points must
    // hold them end to end with nothing extra. Segments have 6 vertices and matrix dots 4.
    QCOMPARE(list.number, int(list.counts.size()));
    for (const std::int32_t count : list.counts)
        QCOMPARE(count, vertices);
    QCOMPARE(int(list.points.size()), list.number * vertices);
}

} // namespace

class tst_SignShapes : public QObject
{
    Q_OBJECT

private slots:
    void strokeThickness_data();
    void strokeThickness();
    void segmentPolygon_data();
    void segmentPolygon();
    void positionsAKindLacks_data();
    void positionsAKindLacks();
    void matrixBarsAreTheSegmentBars();
    void matrixDot_data();
    void matrixDot();
    void appendPolygonKeepsWhatIsThere();
    void buildSplitsByPattern_data();
    void buildSplitsByPattern();
    void buildKeepsPositionOrder();
    void buildMovesToTheCellCorner();
    void buildReplacesPreviousContents();
    void absurdCellsSaturate();
};

// Thin divides the cell by 8 and normal by 6, taking the smaller of the width and height
// quotients; the result is raised to a per-style lower bound. So 18 / 8 = 2.25, a 60 x 30 normal
// cell gives 10 and 5 and so 5, and a 4 x 4 thin cell gives 0.5, raised to 2. Hovering thickens
// the stroke: normal becomes 18 / 5 = 3.6.
void tst_SignShapes::strokeThickness_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<double>("thickness");

    QTest::newRow("thin") << 18 << 21 << isThin << false << 2.25;
    QTest::newRow("thin hovered") << 18 << 21 << isThin << true << 3.0;
    QTest::newRow("normal") << 18 << 21 << isNormal << false << 3.0;
    QTest::newRow("normal hovered") << 18 << 21 << isNormal << true << 3.6;
    QTest::newRow("thick raised to bound") << 18 << 21 << isThick << false << 4.0;
    QTest::newRow("thick hovered") << 18 << 21 << isThick << true << 4.0;
    QTest::newRow("height is the smaller quotient") << 60 << 30 << isNormal << false << 5.0;
    QTest::newRow("thick hovered divides by 4.5") << 90 << 90 << isThick << true << 20.0;
    QTest::newRow("tiny thin cell at bound") << 4 << 4 << isThin << false << 2.0;
    // A negative cell gives negative quotients, which the row expects lifted to the bound of 3.
    QTest::newRow("negative cell at bound") << -18 << -21 << isNormal << false << 3.0;
}

void tst_SignShapes::strokeThickness()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(TOVIndicatorStyle, style);
    QFETCH(bool, hovered);
    QFETCH(double, thickness);

    QCOMPARE(orvel::strokeThickness(w, h, style, hovered), thickness);
}

void tst_SignShapes::segmentPolygon_data()
{
    QTest::addColumn<TOVIndicatorKind>("kind");
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<Rect>("rect");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("polygon");

    // 18 x 21, thin: T = 2.25, a = 1.125.
    QTest::newRow("middle bar") << ik7segment << isThin << false << kCell << 7
                                << "(4,10) (5,9) (11,9) (12,10) (11,11) (5,11)";
    QTest::newRow("top bar") << ik7segment << isThin << false << kCell << 3
                             << "(5,1) (6,1) (12,1) (13,1) (12,3) (6,3)";
    QTest::newRow("lower left") << ik7segment << isThin << false << kCell << 1
                                << "(2,18) (1,16) (2,11) (3,10) (4,11) (3,16)";
    // The fourth vertex's x is 11U + 3T/2 with U = 18 / 16 = 1.125: 12.375 + 3.375 = 15.75,
    // truncated to 15.
    QTest::newRow("decimal point, 7") << ik7segment << isThin << false << kCell << 8
                                      << "(13,18) (14,17) (15,17) (15,18) (15,19) (14,19)";
    // The 9-segment kind numbers its decimal point 10, after its two colon dots, yet draws it
    // exactly where the 7-segment kind draws position 8.
    QTest::newRow("decimal point, 9") << ik9segment << isThin << false << kCell << 10
                                      << "(13,18) (14,17) (15,17) (15,18) (15,19) (14,19)";
    // Positions 8 and 9 of the 9-segment kind are the colon's two small hexagons, upper then
    // lower.
    QTest::newRow("upper colon dot")
        << ik9segment << isThin << false << kCell << 8 << "(8,8) (7,6) (8,5) (9,5) (10,6) (9,8)";
    // Centre (7.875, 14.4375), T/3 = 0.75.
    QTest::newRow("lower colon dot") << ik9segment << isThin << false << kCell << 9
                                     << "(7,15) (6,14) (7,12) (8,12) (9,14) (8,15)";
    // Hovering thickens the strokes: T = 3, a = 1.5.
    QTest::newRow("middle bar hovered") << ik7segment << isThin << true << kCell << 7
                                        << "(4,10) (5,9) (11,9) (12,10) (11,12) (5,12)";
    // 4 x 16 thin: U = 0.25, a = 1, so 2U - a = -0.5 and 3U - a = -0.25,
    // which truncate to 0 (flooring would give -1).
    QTest::newRow("negative terms truncate toward zero")
        << ik7segment << isThin << false << Rect{0, 0, 4, 16} << 1
        << "(0,14) (0,12) (0,9) (0,8) (1,9) (1,12)";
}

void tst_SignShapes::segmentPolygon()
{
    QFETCH(TOVIndicatorKind, kind);
    QFETCH(TOVIndicatorStyle, style);
    QFETCH(bool, hovered);
    QFETCH(Rect, rect);
    QFETCH(int, position);
    QFETCH(QString, polygon);

    const SignShapeStyle shape{kind, style, hovered};
    QCOMPARE(describe(segment(shape, rect, position)), polygon);
}

// These positions fall outside each kind's range: 7-segment has 1 to 8, 9-segment 1 to 10, and 5x7
// only the bars 1 to 7 through this function.
void tst_SignShapes::positionsAKindLacks_data()
{
    QTest::addColumn<TOVIndicatorKind>("kind");
    QTest::addColumn<int>("position");

    QTest::newRow("7: 0") << ik7segment << 0;
    QTest::newRow("7: 9") << ik7segment << 9;
    QTest::newRow("7: 10") << ik7segment << 10;
    QTest::newRow("9: 0") << ik9segment << 0;
    QTest::newRow("9: 11") << ik9segment << 11;
    QTest::newRow("9: -1") << ik9segment << -1;
    QTest::newRow("5x7: 8") << ik5x7matrix << 8;
    QTest::newRow("5x7: 9") << ik5x7matrix << 9;
    QTest::newRow("5x7: 10") << ik5x7matrix << 10;
}

void tst_SignShapes::positionsAKindLacks()
{
    QFETCH(TOVIndicatorKind, kind);
    QFETCH(int, position);

    // Six vertices, none of them written: what was there stays.
    PointList polygon{{7, 8}, {9, 10}};
    // For a missing position the list is resized to six points but none are written: the two old
    // points stay first and the four added come out as (0,0).
    getSegmentPolygon({kind, isNormal, false}, kCell, position, polygon);
    QCOMPARE(describe(polygon), QStringLiteral("(7,8) (9,10) (0,0) (0,0) (0,0) (0,0)"));
}

// Bars 1 to 7 have the same geometry for every kind, so the 5x7 and 9-segment results are compared
// with the 7-segment one rather than with fixed points.
void tst_SignShapes::matrixBarsAreTheSegmentBars()
{
    // Positions 1 to 7 do not depend on the kind.
    for (int position = 1; position <= 7; ++position) {
        QCOMPARE(describe(segment({ik5x7matrix, isNormal, false}, kCell, position)),
                 describe(segment({ik7segment, isNormal, false}, kCell, position)));
        QCOMPARE(describe(segment({ik9segment, isNormal, false}, kCell, position)),
                 describe(segment({ik7segment, isNormal, false}, kCell, position)));
    }
}

// The dot grid is inset from the left only, with column width CW = (W - 2 * inset) / 5 and row
// height RH = H / 7. For 18 x 21 that is (18 - 4) / 5 = 2.8 and 21 / 7 = 3, so dot (7, 5) starts
// at x = 2 + 4 * 2.8 = 13.2 and y = 6 * 3 = 18, truncated to (13, 18).
void tst_SignShapes::matrixDot_data()
{
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<Rect>("rect");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("polygon");

    // 18 x 21: inset 2, CW = 2.8, RH = 3.
    QTest::newRow("thin, first dot 1x1")
        << isThin << false << kCell << 1 << 1 << "(2,0) (3,0) (3,1) (2,1)";
    QTest::newRow("thin, last dot 1x1")
        << isThin << false << kCell << 7 << 5 << "(13,18) (14,18) (14,19) (13,19)";
    // Row 4, column 3 starts at (2 + 2 * 2.8, 3 * 3) = (7.6, 9), truncated to (7, 9); at this cell
    // size the thick dot's size is raised to 3.5, which after truncation spans 3 pixels each way.
    QTest::newRow("thick raised to 3.5")
        << isThick << false << kCell << 4 << 3 << "(7,9) (10,9) (10,12) (7,12)";
    // 60 x 70: inset 4, CW = 10.4, RH = 10; hovering shrinks the dots.
    QTest::newRow("thick") << isThick << false << Rect{0, 0, 60, 70} << 2 << 2
                           << "(14,10) (23,10) (23,19) (14,19)";
    QTest::newRow("thick hovered")
        << isThick << true << Rect{0, 0, 60, 70} << 2 << 2 << "(14,10) (20,10) (20,16) (14,16)";
    QTest::newRow("normal") << isNormal << false << Rect{0, 0, 60, 70} << 1 << 1
                            << "(4,0) (10,0) (10,6) (4,6)";
    QTest::newRow("normal hovered")
        << isNormal << true << Rect{0, 0, 60, 70} << 1 << 1 << "(4,0) (9,0) (9,5) (4,5)";
    // Width and height are raised to the bound separately.
    QTest::newRow("only the width raised")
        << isThick << false << Rect{0, 0, 18, 70} << 1 << 1 << "(2,0) (5,0) (5,9) (2,9)";
}

void tst_SignShapes::matrixDot()
{
    QFETCH(TOVIndicatorStyle, style);
    QFETCH(bool, hovered);
    QFETCH(Rect, rect);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, polygon);

    QCOMPARE(describe(dot({ik5x7matrix, style, hovered}, rect, row, column)), polygon);
}

// appendPolygon adds after the existing points and pushes one count per call, equal to the number
// of points it added, here 3.
void tst_SignShapes::appendPolygonKeepsWhatIsThere()
{
    PointList points{{1, 2}};
    IntegerList counts{1};
    appendPolygon(points, counts, {{3, 4}, {5, 6}, {7, 8}});
    QCOMPARE(describe(points), QStringLiteral("(1,2) (3,4) (5,6) (7,8)"));
    QCOMPARE(counts, (IntegerList{1, 3}));
}

// litCount is how many positions the sign lights, and everything else must land in unlit. For 5x7
// the decimal-point flag is ignored both ways: '.' lights 4 dots without it, and a blank lights
// nothing with it.
void tst_SignShapes::buildSplitsByPattern_data()
{
    QTest::addColumn<TOVIndicatorKind>("kind");
    QTest::addColumn<char>("sign");
    QTest::addColumn<bool>("decimalPoint");
    QTest::addColumn<int>("litCount");

    QTest::newRow("7: 8 with point") << ik7segment << '8' << true << 8;
    QTest::newRow("7: blank") << ik7segment << ' ' << false << 0;
    QTest::newRow("7: 1") << ik7segment << '1' << false << 2;
    QTest::newRow("9: colon with point") << ik9segment << ':' << true << 3;
    QTest::newRow("9: 4") << ik9segment << '4' << false << 4;
    QTest::newRow("9: blank") << ik9segment << 'B' << false << 0;
    QTest::newRow("5x7: 8") << ik5x7matrix << '8' << false << 17;
    QTest::newRow("5x7: point ignores flag") << ik5x7matrix << '.' << false << 4;
    QTest::newRow("5x7: blank") << ik5x7matrix << ' ' << true << 0;
}

void tst_SignShapes::buildSplitsByPattern()
{
    QFETCH(TOVIndicatorKind, kind);
    QFETCH(char, sign);
    QFETCH(bool, decimalPoint);
    QFETCH(int, litCount);

    PolygonList lit;
    PolygonList unlit;
    // The char is widened through unsigned char, so a sign above 127 reaches the function as 128
    // to 255 rather than as a negative value.
    buildSignPolygons({kind, isNormal, false}, kCell, static_cast<unsigned char>(sign),
                      decimalPoint, lit, unlit);

    const int vertices = kind == ik5x7matrix ? 4 : 6;
    verifyWellFormed(lit, vertices);
    verifyWellFormed(unlit, vertices);
    QCOMPARE(lit.number, litCount);
    QCOMPARE(unlit.number, positionsOf(kind) - litCount);
}

// Within each list, polygons are expected in ascending position order, each exactly as segment()
// builds it alone; a trailing space is added to both sides so the joined strings line up.
void tst_SignShapes::buildKeepsPositionOrder()
{
    // "7" lights top, upper right and lower right; the rest stay unlit, in order.
    const SignShapeStyle seven{ik7segment, isThin, false};
    PolygonList lit;
    PolygonList unlit;
    buildSignPolygons(seven, kCell, '7', false, lit, unlit);

    QString expectedLit;
    for (int position : {3, 4, 5})
        expectedLit += describe(segment(seven, kCell, position)) + QLatin1Char(' ');
    QString expectedUnlit;
    for (int position : {1, 2, 6, 7, 8})
        expectedUnlit += describe(segment(seven, kCell, position)) + QLatin1Char(' ');
    QCOMPARE(describe(lit.points) + QLatin1Char(' '), expectedLit);
    QCOMPARE(describe(unlit.points) + QLatin1Char(' '), expectedUnlit);

    // A 5x7 "." lights rows 6 and 7, columns 3 and 4, row by row.
    const SignShapeStyle matrix{ik5x7matrix, isThin, false};
    // The same lists are reused, and the comparison holds only because a build replaces what the
    // lists held.
    buildSignPolygons(matrix, kCell, '.', true, lit, unlit);
    QCOMPARE(describe(lit.points), describe(dot(matrix, kCell, 6, 3)) + QLatin1Char(' ')
                                       + describe(dot(matrix, kCell, 6, 4)) + QLatin1Char(' ')
                                       + describe(dot(matrix, kCell, 7, 3)) + QLatin1Char(' ')
                                       + describe(dot(matrix, kCell, 7, 4)));
}

// Moving the cell by (36, 5) without changing its size must shift every vertex by exactly that
// amount and leave the counts alone. Rect holds left, top, right and bottom, so {36, 5, 54, 26} is
// 18 x 21 like kCell.
void tst_SignShapes::buildMovesToTheCellCorner()
{
    for (const TOVIndicatorKind kind : {ik7segment, ik9segment, ik5x7matrix}) {
        const SignShapeStyle shape{kind, isThin, false};
        PolygonList atOrigin;
        PolygonList atOriginUnlit;
        buildSignPolygons(shape, kCell, '8', true, atOrigin, atOriginUnlit);

        // The cell at Left 36 (and Top 5): same size, every vertex shifted.
        PolygonList moved;
        PolygonList movedUnlit;
        buildSignPolygons(shape, Rect{36, 5, 54, 26}, '8', true, moved, movedUnlit);

        QCOMPARE(moved.counts, atOrigin.counts);
        QCOMPARE(movedUnlit.counts, atOriginUnlit.counts);
        QCOMPARE(moved.points.size(), atOrigin.points.size());
        for (std::size_t i = 0; i < moved.points.size(); ++i) {
            QCOMPARE(moved.points[i].x, atOrigin.points[i].x + 36);
            QCOMPARE(moved.points[i].y, atOrigin.points[i].y + 5);
        }
        for (std::size_t i = 0; i < movedUnlit.points.size(); ++i) {
            QCOMPARE(movedUnlit.points[i].x, atOriginUnlit.points[i].x + 36);
            QCOMPARE(movedUnlit.points[i].y, atOriginUnlit.points[i].y + 5);
        }
    }

    // The cell at Left 36 of the worked example: the middle bar moves right only.
    PolygonList lit;
    PolygonList unlit;
    // '-' lights only the middle bar, so the lit list is the thin middle bar from
    // segmentPolygon_data shifted 36 to the right: (4,10) becomes (40,10).
    buildSignPolygons({ik7segment, isThin, false}, Rect{36, 0, 54, 21}, '-', false, lit, unlit);
    QCOMPARE(describe(lit.points), QStringLiteral("(40,10) (41,9) (47,9) (48,10) (47,11) (41,11)"));
}

// A build clears both lists first: after a 35-polygon 5x7 build, a 7-segment '1' leaves exactly 2
// lit and 6 unlit polygons, with nothing left over.
void tst_SignShapes::buildReplacesPreviousContents()
{
    PolygonList lit;
    PolygonList unlit;
    buildSignPolygons({ik5x7matrix, isNormal, false}, kCell, '8', false, lit, unlit);
    QCOMPARE(lit.number + unlit.number, 35);

    buildSignPolygons({ik7segment, isNormal, false}, kCell, '1', false, lit, unlit);
    verifyWellFormed(lit, 6);
    verifyWellFormed(unlit, 6);
    QCOMPARE(lit.number, 2);
    QCOMPARE(unlit.number, 6);
}

// Adding the cell's left or top to a vertex offset here would pass INT_MAX. A wrapped coordinate
// would come out hugely negative and fail the 16-pixel bound below, so the test expects values
// held near the corner.
void tst_SignShapes::absurdCellsSaturate()
{
    // Near the top of the coordinate range the move must not wrap around.
    const Rect edge{kMax - 5, kMax - 5, kMax, kMax};
    for (const TOVIndicatorKind kind : {ik7segment, ik9segment, ik5x7matrix}) {
        PolygonList lit;
        PolygonList unlit;
        buildSignPolygons({kind, isThick, true}, edge, '8', true, lit, unlit);
        QCOMPARE(lit.number + unlit.number, positionsOf(kind));
        for (const PolygonList *list : {&lit, &unlit}) {
            // A few pixels left of or above the corner at most, never wrapped.
            for (const Point &p : list->points) {
                QVERIFY(p.x >= edge.left - 16);
                QVERIFY(p.y >= edge.top - 16);
            }
        }
    }

    // A cell spanning the whole range: its width does not fit in 32 bits.
    const Rect huge{kMin, kMin, kMax, kMax};
    PolygonList lit;
    PolygonList unlit;
    // The width kMax - kMin is 2^32 - 1, which does not fit in int32, yet '8' with a point is
    // still expected to give eight well-formed lit hexagons.
    buildSignPolygons({ik7segment, isThick, true}, huge, '8', true, lit, unlit);
    verifyWellFormed(lit, 6);
    QCOMPARE(lit.number, 8);

    // A full-range cell at the origin: 11U + 3T/2 passes the largest coordinate.
    PointList point;
    // For the thick hovered style in a full-range cell at the origin, 11U + 3T/2 exceeds INT_MAX,
    // and the test expects that vertex clamped to it.
    getSegmentPolygon({ik7segment, isThick, true}, Rect{0, 0, kMax, kMax}, 8, point);
    QCOMPARE(point[3].x, kMax);

    // Inverted cells give minimum-size shapes rather than failing.
    buildSignPolygons({ik9segment, isThin, false}, Rect{0, 0, -18, -21}, '8', false, lit, unlit);
    // An inverted cell is still expected to give all ten 9-segment positions; lit and unlit are
    // reused from the huge build, which the new build replaces.
    QCOMPARE(lit.number + unlit.number, 10);
}

// No QApplication is created, since the shape functions only compute points.
QTEST_APPLESS_MAIN(tst_SignShapes)
#include "tst_signshapes.moc"
