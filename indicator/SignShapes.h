// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Outline polygons of the positions of one character cell.
#pragma once

#include "IndicatorTypes.h"

#include <string>
#include <vector>

namespace orvel {

// What, besides the cell rectangle, decides a cell's shapes.
struct SignShapeStyle {
    TOVIndicatorKind kind = ik7segment;
    TOVIndicatorStyle style = isNormal;
    bool hoveredWidths = false; // pointer over the control with maWidth or maBoth
};

// Stroke thickness T of a w x h cell, raised to the style's lower bound.
double strokeThickness(int w, int h, TOVIndicatorStyle style, bool hovered);

// Six vertices of segment position 1..10, relative to the cell's top-left
// corner. Positions the kind does not have get six unset vertices.
void getSegmentPolygon(const SignShapeStyle &shape, const Rect &SignRect, int Segment,
                       PointList &Polygon);

// Four vertices of the dot at Row 1..7, Column 1..5, relative to the cell.
void getMatrixDotPolygon(const SignShapeStyle &shape, const Rect &SignRect, int Row, int Column,
                         PointList &Polygon);

void appendPolygon(PointList &Points, IntegerList &Counts, const PointList &Polygon);

// Replaces lit and unlit with the cell's polygons, moved to SignRect's corner.
void buildSignPolygons(const SignShapeStyle &shape, const Rect &SignRect, unsigned char SignChar,
                       bool DecimalPoint, PolygonList &lit, PolygonList &unlit);

// The shapes of every position of a cell, made once for a size and style
// and moved to each cell: all cells of a display share their size, so a
// render shapes one cell instead of every one.
class SignShapeSet
{
public:
    // Shapes the positions for cells of SignRect's size, unless they already are.
    void prepare(const SignShapeStyle &shape, const Rect &SignRect);
    // What each position shows for a character: kLit, kUnlit or, for a
    // position its pattern leaves out, kNotDrawn.
    static constexpr char kLit = 'L';
    static constexpr char kUnlit = 'U';
    static constexpr char kNotDrawn = 'N';
    void states(unsigned char SignChar, bool DecimalPoint, std::string &out) const;
    // Every position's polygon, moved to SignRect's corner, in position order.
    void placeAll(const Rect &SignRect, PointList &points, IntegerList &counts) const;
    // What BuildSignPolygons gives for a cell of the prepared size.
    void build(const Rect &SignRect, unsigned char SignChar, bool DecimalPoint, PolygonList &lit,
               PolygonList &unlit) const;

private:
    SignShapeStyle m_shape;
    std::int64_t m_width = -1;
    std::int64_t m_height = -1;
    std::vector<PointList> m_polygons; // by position; dots row by row
};

} // namespace orvel
