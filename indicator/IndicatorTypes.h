// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Plain value types shared by the indicator's pure geometry and its widget.
// Besides the standard library only Qt's meta-object macros, which make the
// enumerations' names known to properties, forms and scripts.
#pragma once

#include <QtCore/qobjectdefs.h>

#include <cstdint>
#include <vector>

// The indicator's enumerations, its colour type and named colours, as a
// stored layout names them; old code reaches them with one line:
// `using namespace Orvel;`.
namespace Orvel {
Q_NAMESPACE

// 0x00BBGGRR for plain colours; 0x80000000 + index for system colours.
using TColor = std::uint32_t;

enum TOVIndicatorKind : std::uint8_t { ik7segment, ik5x7matrix, ik9segment };
Q_ENUM_NS(TOVIndicatorKind)
enum TOVBevelKind : std::uint8_t { bkUP, bkDown, bkNone };
Q_ENUM_NS(TOVBevelKind)
enum TOVIndicatorStyle : std::uint8_t { isThin, isNormal, isThick };
Q_ENUM_NS(TOVIndicatorStyle)
enum TOVMouseAction : std::uint8_t { maNone, maColor, maWidth, maBoth };
Q_ENUM_NS(TOVMouseAction)
enum TOVTransparentMode : std::uint8_t { tmNone, tmBackOnly, tmAll };
Q_ENUM_NS(TOVTransparentMode)
enum TOVColorScheme : std::uint8_t {
    csSilver,
    csInvSilver,
    csWhite,
    csBlack,
    csPlasma,
    csInvPlasma,
    csZENTA
};
Q_ENUM_NS(TOVColorScheme)
enum TOVMaterialShadowMode : std::uint8_t { msmDark, msmLight, msmNone };
Q_ENUM_NS(TOVMaterialShadowMode)
enum TOVMaterialMode : std::uint8_t { mmStretch, mmTile };
Q_ENUM_NS(TOVMaterialMode)

} // namespace Orvel

// The indicator's own code, which names the enumerations as its own.
namespace orvel {

using namespace Orvel;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point &a, const Point &b) { return !(a == b); }
};

using PointList = std::vector<Point>;
using IntegerList = std::vector<std::int32_t>;

// Any number of polygons: their vertices one polygon after another, the
// vertex count of each, and how many there are (the counts' length).
struct PolygonList {
    PointList points;
    IntegerList counts;
    std::int32_t number = 0;

    void clear()
    {
        points.clear();
        counts.clear();
        number = 0;
    }
};

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const Size &a, const Size &b)
    {
        return a.width == b.width && a.height == b.height;
    }
};

} // namespace orvel
