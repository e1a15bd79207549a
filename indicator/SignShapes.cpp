// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SignShapes.h"

#include "GlyphTables.h"
#include "Saturating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvel {
namespace {

// trunc(value) + adjustment: the adjustment comes after the truncation.
// Users may give the control absurd sizes: saturate instead of overflowing.
std::int32_t truncPlus(double value, int adjustment = 0)
{
    // The adjustment is added after truncating, in double, and then clamped. With value 13.7 and
    // adjustment -1 the result is 12; -0.5 truncates to 0; NaN gives 0.
    return clampToInt32(std::trunc(value) + adjustment);
}

Point vertex(double x, double y, int dx = 0, int dy = 0)
{
    // dx and dy nudge single vertices by one pixel after truncation, which pulls segment ends in.
    return {truncPlus(x, dx), truncPlus(y, dy)};
}

// In 64 bits so that Right - Left cannot overflow.
double cellWidth(const Rect &rect)
{
    return static_cast<double>(std::int64_t(rect.right) - rect.left);
}

double cellHeight(const Rect &rect)
{
    return static_cast<double>(std::int64_t(rect.bottom) - rect.top);
}

// T is min(w,h)/divisor, raised to the style's floor. For a 48x64 normal cell, 48/6 gives 8; a
// thin 12-wide cell gives 12/8=1.5, which is raised to 2. Hovering uses a smaller divisor, so
// strokes get thicker. Any style other than thin or normal is sized as thick.
double exactStrokeThickness(double w, double h, TOVIndicatorStyle style, bool hovered)
{
    double divisor = 0;
    double lowerBound = 0;
    switch (style) {
    case isThin:
        divisor = hovered ? 6 : 8;
        lowerBound = 2;
        break;
    case isNormal:
        divisor = hovered ? 5 : 6;
        lowerBound = 3;
        break;
    case isThick:
    default:
        divisor = hovered ? 4.5 : 5;
        lowerBound = 4;
        break;
    }
    const double t = std::min(w / divisor, h / divisor);
    return t < lowerBound ? lowerBound : t;
}

bool isDecimalPoint(TOVIndicatorKind kind, int segment)
{
    // A 7-segment kind has its decimal point at position 8, and a 9-segment kind has it at 10,
    // with 8 and 9 as the colon dots.
    return (kind == ik7segment && segment == 8) || (kind == ik9segment && segment == 10);
}

bool isColonDot(TOVIndicatorKind kind, int segment)
{
    return kind == ik9segment && (segment == 8 || segment == 9);
}

} // namespace

double strokeThickness(int w, int h, TOVIndicatorStyle style, bool hovered)
{
    return exactStrokeThickness(w, h, style, hovered);
}

void getSegmentPolygon(const SignShapeStyle &shape, const Rect &SignRect, int Segment,
                       PointList &Polygon)
{
    const double w = cellWidth(SignRect);
    const double h = cellHeight(SignRect);
    // The cell is laid on a 16x16 grid of units U by V, and a is half the stroke. For a 32x48
    // normal cell, U=2, V=3 and T=min(5.33,8)=5.33, so a=2.67. The top segment's first vertex (4U,
    // 2V-a, +1) then becomes (9, 3).
    const double U = w / 16;
    const double V = h / 16;
    const double T = exactStrokeThickness(w, h, shape.style, shape.hoveredWidths);
    const double a = T / 2;

    switch (Segment) {
    case 1: // lower left
        // Each segment is a hexagon with pointed ends and width 2a. The left strokes run from 4U
        // at the top through 3U to 2U at the bottom, so the digit slants right.
        Polygon = {vertex(2 * U, 14 * V + a, 0, -1), vertex(2 * U - a, 14 * V - a, 0, -1),
                   vertex(3 * U - a, 8 * V + a),     vertex(3 * U, 8 * V),
                   vertex(3 * U + a, 8 * V + a),     vertex(2 * U + a, 14 * V - a, 0, -1)};
        return;
    case 2: // upper left
        Polygon = {vertex(3 * U, 8 * V, 0, -1),  vertex(3 * U - a, 8 * V - a, 0, -1),
                   vertex(4 * U - a, 2 * V + a), vertex(4 * U, 2 * V - a),
                   vertex(4 * U + a, 2 * V + a), vertex(3 * U + a, 8 * V - a, 0, -1)};
        return;
    case 3: // top
        // The +1 and -1 on x pull the top stroke's ends in by a pixel on each side.
        Polygon = {vertex(4 * U, 2 * V - a, 1),       vertex(4 * U + a, 2 * V - a, 1),
                   vertex(13 * U - a, 2 * V - a, -1), vertex(13 * U, 2 * V - a, -1),
                   vertex(13 * U - a, 2 * V + a, -1), vertex(4 * U + a, 2 * V + a, 1)};
        return;
    case 4: // upper right
        Polygon = {vertex(13 * U, 2 * V - a),
                   vertex(13 * U + a, 2 * V + a),
                   vertex(12 * U + a, 8 * V - a, 0, -1),
                   vertex(12 * U, 8 * V, 0, -1),
                   vertex(12 * U - a, 8 * V - a, 0, -1),
                   vertex(13 * U - a, 2 * V + a)};
        return;
    case 5: // lower right
        Polygon = {vertex(12 * U, 8 * V),
                   vertex(12 * U + a, 8 * V + a),
                   vertex(11 * U + a, 14 * V - a, 0, -1),
                   vertex(11 * U, 14 * V + a, 0, -1),
                   vertex(11 * U - a, 14 * V - a, 0, -1),
                   vertex(12 * U - a, 8 * V + a)};
        return;
    case 6: // bottom
        Polygon = {vertex(2 * U, 14 * V + a, 1),       vertex(2 * U + a, 14 * V - a, 1),
                   vertex(11 * U - a, 14 * V - a, -1), vertex(11 * U, 14 * V + a, -1),
                   vertex(11 * U - a, 14 * V + a, -1), vertex(2 * U + a, 14 * V + a, 1)};
        return;
    case 7: // middle
        Polygon = {vertex(3 * U, 8 * V, 1),           vertex(3 * U + a, 8 * V - a, 1),
                   vertex(12 * U - a, 8 * V - a, -1), vertex(12 * U, 8 * V, -1),
                   vertex(12 * U - a, 8 * V + a, -1), vertex(3 * U + a, 8 * V + a, 1)};
        return;
    }

    if (isDecimalPoint(shape.kind, Segment)) {
        // The decimal point is a hexagon right of the bottom stroke's end at 11U, spanning T/4 to
        // 3T/2 across and 2a down.
        Polygon = {vertex(11 * U + T / 4, 14 * V, 1),      vertex(11 * U + T / 2, 14 * V - a, 1),
                   vertex(11 * U + 5 * T / 4, 14 * V - a), vertex(11 * U + 3 * T / 2, 14 * V),
                   vertex(11 * U + 5 * T / 4, 14 * V + a), vertex(11 * U + T / 2, 14 * V + a, 1)};
    } else if (isColonDot(shape.kind, Segment)) {
        const bool upper = Segment == 8;
        // The upper colon dot is centred at (8U,5V) and the lower at (7U,11V), one unit further
        // left, following the slant.
        const double cx = upper ? 8 * U : 7 * U;
        const double cy = upper ? 5 * V : 11 * V;
        Polygon = {vertex(cx - T / 3, cy + 2 * T / 3), vertex(cx - 2 * T / 3, cy),
                   vertex(cx - T / 3, cy - 2 * T / 3), vertex(cx + T / 3, cy - 2 * T / 3),
                   vertex(cx + 2 * T / 3, cy),         vertex(cx + T / 3, cy + 2 * T / 3)};
    } else {
        // A position the kind lacks: never drawn, only sized like the others.
        Polygon.resize(6);
    }
}

void getMatrixDotPolygon(const SignShapeStyle &shape, const Rect &SignRect, int Row, int Column,
                         PointList &Polygon)
{
    const double w = cellWidth(SignRect);
    const double h = cellHeight(SignRect);
    // Example for w=40, h=56: inset=trunc(2.5)+1=3, CW=(40-6)/5=6.8 and RH=8.
    const double inset = std::trunc((w / 8) / 2) + 1;
    const double CW = (w - 2 * inset) / 5;
    const double RH = h / 7;

    // Hovering shrinks the dots, where it thickens segment strokes.
    const bool hovered = shape.hoveredWidths;
    double DW = 0;
    double DH = 0;
    double lowerBound = 0;
    switch (shape.style) {
    case isThin:
        DW = hovered ? CW / 2 - 1 : 2 * CW / 3 - 1;
        DH = hovered ? RH / 2 - 1 : 2 * RH / 3 - 1;
        lowerBound = 1.5;
        break;
    case isNormal:
        DW = hovered ? 2 * CW / 3 - 1 : 3 * CW / 4 - 1;
        DH = hovered ? 2 * RH / 3 - 1 : 3 * RH / 4 - 1;
        lowerBound = 2.5;
        break;
    case isThick:
    default:
        // A thick, unhovered dot is one pixel short of its column: 6.8-1=5.8, which later
        // truncates to 5.
        DW = hovered ? 3 * CW / 4 - 1 : CW - 1;
        DH = hovered ? 3 * RH / 4 - 1 : RH - 1;
        lowerBound = 3.5;
        break;
    }
    // Tiny cells would give dots below the style's floor or even negative sizes; the floor keeps
    // them visible.
    DW = std::max(DW, lowerBound);
    DH = std::max(DH, lowerBound);

    // Continuing the example, column 1 starts at 3 and column 5 at trunc(4*6.8+3)=30, so a 5-wide
    // dot ends at 35.
    const double x0 = std::trunc((double(Column) - 1) * CW + inset);
    const double y0 = std::trunc((double(Row) - 1) * RH);
    const double dw = std::trunc(DW);
    const double dh = std::trunc(DH);
    Polygon = {vertex(x0, y0), vertex(x0 + dw, y0), vertex(x0 + dw, y0 + dh), vertex(x0, y0 + dh)};
}

void appendPolygon(PointList &Points, IntegerList &Counts, const PointList &Polygon)
{
    // Points and Counts grow in step: each Counts entry says how many of the appended points form
    // one polygon.
    Points.insert(Points.end(), Polygon.begin(), Polygon.end());
    Counts.push_back(static_cast<std::int32_t>(Polygon.size()));
}

void buildSignPolygons(const SignShapeStyle &shape, const Rect &SignRect, unsigned char SignChar,
                       bool DecimalPoint, PolygonList &lit, PolygonList &unlit)
{
    SignShapeSet shapes;
    shapes.prepare(shape, SignRect);
    shapes.build(SignRect, SignChar, DecimalPoint, lit, unlit);
}

void SignShapeSet::prepare(const SignShapeStyle &shape, const Rect &SignRect)
{
    const std::int64_t w = std::int64_t(SignRect.right) - SignRect.left;
    const std::int64_t h = std::int64_t(SignRect.bottom) - SignRect.top;
    // The cache key is the cell's size plus kind, style and hover width, not its position. An
    // empty list forces the first build.
    if (!m_polygons.empty() && w == m_width && h == m_height && shape.kind == m_shape.kind
        && shape.style == m_shape.style && shape.hoveredWidths == m_shape.hoveredWidths)
        return;
    m_shape = shape;
    m_width = w;
    m_height = h;
    // The shapes depend on the cell's size only, not on where it lies.
    if (shape.kind == ik5x7matrix) {
        // There are 35 dots stored row-major at (row-1)*5+column-1; row 2, column 3 goes to index
        // 7.
        m_polygons.resize(35);
        for (int row = 1; row <= 7; ++row)
            for (int column = 1; column <= 5; ++column)
                getMatrixDotPolygon(shape, SignRect, row, column,
                                    m_polygons[size_t((row - 1) * 5 + column - 1)]);
    } else {
        // A 9-segment kind has ten positions and any other kind has eight; positions are 1-based
        // but stored 0-based.
        m_polygons.resize(shape.kind == ik9segment ? 10 : 8);
        for (int position = 1; position <= int(m_polygons.size()); ++position)
            getSegmentPolygon(shape, SignRect, position, m_polygons[size_t(position - 1)]);
    }
}

void SignShapeSet::states(unsigned char SignChar, bool DecimalPoint, std::string &out) const
{
    // Every position starts as kNotDrawn, so positions beyond a short pattern stay undrawn.
    out.assign(m_polygons.size(), kNotDrawn);
    if (m_shape.kind == ik5x7matrix) {
        const MatrixGlyph &rows = matrixRows(SignChar);
        for (size_t dot = 0; dot < m_polygons.size(); ++dot)
            out[dot] = rows[dot / 5][dot % 5] == '1' ? kLit : kUnlit;
        return;
    }
    const std::string pattern = segmentPattern(m_shape.kind, SignChar, DecimalPoint);
    // Any pattern character other than '1' counts as unlit.
    for (size_t position = 0; position < m_polygons.size() && position < pattern.size(); ++position)
        out[position] = pattern[position] == '1' ? kLit : kUnlit;
}

void SignShapeSet::placeAll(const Rect &SignRect, PointList &points, IntegerList &counts) const
{
    for (const PointList &polygon : m_polygons) {
        const size_t first = points.size();
        appendPolygon(points, counts, polygon);
        for (size_t i = first; i < points.size(); ++i) {
            // Polygons are stored relative to the cell, so each render adds the cell's corner,
            // saturating at the int range.
            points[i].x = saturatingAdd(points[i].x, SignRect.left);
            points[i].y = saturatingAdd(points[i].y, SignRect.top);
        }
    }
}

void SignShapeSet::build(const Rect &SignRect, unsigned char SignChar, bool DecimalPoint,
                         PolygonList &lit, PolygonList &unlit) const
{
    lit.clear();
    unlit.clear();
    std::string shown;
    states(SignChar, DecimalPoint, shown);
    PointList points;
    IntegerList counts;
    placeAll(SignRect, points, counts);
    // The pointer advances by every position's count, drawn or not, so it always stays at that
    // position's first vertex.
    const Point *polygon = points.data();
    for (size_t position = 0; position < shown.size(); ++position) {
        const std::int32_t count = counts[position];
        if (shown[position] != kNotDrawn) {
            PolygonList &list = shown[position] == kLit ? lit : unlit;
            // Lit and unlit polygons are split into two lists; number counts the polygons in each.
            list.points.insert(list.points.end(), polygon, polygon + count);
            list.counts.push_back(count);
            ++list.number;
        }
        polygon += count;
    }
}

} // namespace orvel
