// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Rotation.h"

#include "Rotation_p.h"
#include "Saturating.h"

#include <cmath>
#include <cstddef>

namespace orvel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;

std::uint64_t squaredDistance(std::int32_t x, std::int32_t y)
{
    // Unsigned: (-2^31)^2 + (-2^31)^2 is 2^63, one past the signed range.
    return std::uint64_t(std::int64_t(x) * x) + std::uint64_t(std::int64_t(y) * y);
}

// The direction of (x, y) in a frame whose y axis points up, turned by theta.
double turnedDirection(std::int32_t x, std::int32_t y, double theta)
{
    // Negating y converts screen coordinates, where y grows downward, to the upward frame. A zero
    // x is handled apart, so a point straight below the origin (y > 0) points at -pi/2 before
    // turning.
    if (x != 0)
        return std::atan2(-double(y) / 1000.0, double(x) / 1000.0) + theta;
    return y > 0 ? theta - kPi / 2 : theta + kPi / 2;
}

void offsetRun(Point *Points, std::size_t count, int DX, int DY)
{
    for (std::size_t i = 0; i < count; ++i) {
        Points[i].x = saturatingAdd(Points[i].x, DX);
        Points[i].y = saturatingAdd(Points[i].y, DY);
    }
}

// Angle is in tenths of a degree, and the double modulo keeps negative turns in 0..3; for example,
// -900 gives (-1 % 4 + 4) % 4 = 3, and 4500 gives 1.
int quarterTurns(int Angle)
{
    return ((Angle / 900) % 4 + 4) % 4;
}

// (x, y) turned counter-clockwise on screen by the given quarters, unclamped.
void turnByQuarters(std::int64_t x, std::int64_t y, int quarters, std::int64_t &tx,
                    std::int64_t &ty)
{
    // Case 1 maps (1, 0), right of the origin, to (0, -1), above it on screen, which is a
    // counter-clockwise turn as drawn.
    switch (quarters) {
    case 0:
        tx = x;
        ty = y;
        break;
    case 1:
        tx = y;
        ty = -x;
        break;
    case 2:
        tx = -x;
        ty = -y;
        break;
    default:
        tx = -y;
        ty = x;
        break;
    }
}

} // namespace

double angleInRadians(int Angle)
{
    return Angle * kPi / 1800.0;
}

namespace RotationPrivate {

// Only multiples of 900 within ±kExactQuarterTurnLimit take the integer path. Every other angle,
// including larger multiples of 900, goes through trigonometry.
bool isExactQuarterTurn(int Angle)
{
    return Angle % 900 == 0 && Angle >= -kExactQuarterTurnLimit && Angle <= kExactQuarterTurnLimit;
}

void rotateAboutOriginByTrigonometry(PointList &Points, int Angle)
{
    // Each point is turned in polar form: its radius is kept, its direction is advanced by theta,
    // and the result is converted back with y negated to screen orientation. For example, Angle
    // 450 takes (10, 0) to (7, -7).
    const double theta = angleInRadians(Angle);
    for (Point &p : Points) {
        const std::uint64_t squared = squaredDistance(p.x, p.y);
        // The square root of a positive integer is at least 1, so only the
        // origin has a distance that rounds to 0.
        if (squared == 0)
            continue;
        const double r = std::sqrt(double(squared));
        const double phi = turnedDirection(p.x, p.y, theta);
        p.x = roundToInt32(r * std::cos(phi));
        p.y = roundToInt32(-std::nearbyint(r * std::sin(phi)));
    }
}

// Turning about a centre C equals turning about the origin and then shifting by C minus the turned
// C. When C is the origin, that shift is zero and is skipped.
void rotateByTrigonometry(PointList &Points, int CenterX, int CenterY, int Angle)
{
    rotateAboutOriginByTrigonometry(Points, Angle);
    const std::uint64_t squared = squaredDistance(CenterX, CenterY);
    if (squared == 0)
        return;
    const double d = std::sqrt(double(squared));
    const double phi = turnedDirection(CenterX, CenterY, angleInRadians(Angle));
    const std::int32_t ex = roundToInt32(CenterX - d * std::cos(phi));
    // The turned centre's screen y is -d*sin(phi), so subtracting it from CenterY adds d*sin(phi).
    const std::int32_t ey = roundToInt32(d * std::sin(phi) + CenterY);
    offsetRun(Points.data(), Points.size(), ex, ey);
}

void rotateAboutOriginByQuarters(PointList &Points, int Angle)
{
    const int quarters = quarterTurns(Angle);
    if (quarters == 0)
        return;
    for (Point &p : Points) {
        std::int64_t tx, ty;
        turnByQuarters(p.x, p.y, quarters, tx, ty);
        p.x = saturateToInt32(tx);
        p.y = saturateToInt32(ty);
    }
}

void rotateByQuarters(PointList &Points, int CenterX, int CenterY, int Angle)
{
    const int quarters = quarterTurns(Angle);
    if (quarters == 0)
        return;
    // The same quarter turn is applied to the centre, so that the shift by the centre minus the
    // turned centre keeps the centre fixed.
    rotateAboutOriginByQuarters(Points, Angle);
    std::int64_t tx, ty;
    turnByQuarters(CenterX, CenterY, quarters, tx, ty);
    offsetRun(Points.data(), Points.size(), saturateToInt32(CenterX - tx),
              saturateToInt32(CenterY - ty));
}

} // namespace RotationPrivate

void rotatePointsAboutOrigin(PointList &Points, int Angle)
{
    if (RotationPrivate::isExactQuarterTurn(Angle))
        RotationPrivate::rotateAboutOriginByQuarters(Points, Angle);
    else
        RotationPrivate::rotateAboutOriginByTrigonometry(Points, Angle);
}

void rotatePoints(PointList &Points, int CenterX, int CenterY, int Angle)
{
    if (RotationPrivate::isExactQuarterTurn(Angle))
        RotationPrivate::rotateByQuarters(Points, CenterX, CenterY, Angle);
    else
        RotationPrivate::rotateByTrigonometry(Points, CenterX, CenterY, Angle);
}

// LastIndex is inclusive, so a negative value means there are no points and nothing moves.
void offsetPoints(Point *Points, int LastIndex, int DX, int DY)
{
    if (LastIndex < 0)
        return;
    offsetRun(Points, std::size_t(LastIndex) + 1, DX, DY);
}

DisplayAxis axisOf(int Angle)
{
    const double theta = angleInRadians(Angle);
    // The tolerance absorbs the rounding of kPi, since sin(angleInRadians(1800)) is about 1e-16
    // rather than zero.
    if (std::fabs(std::sin(theta)) < 0.0001)
        return DisplayAxis::Level;
    if (std::fabs(std::cos(theta)) < 0.0001)
        return DisplayAxis::Upright;
    return DisplayAxis::Oblique;
}

Size getRotatedSize(int IndicatorWidth, int IndicatorHeight, int Angle)
{
    // Extended precision, so that the bounding size of an axis-aligned turn
    // comes out exact.
    const long double theta = Angle * kPiExtended / 1800.0L;
    const long double c = std::cos(theta);
    const long double s = std::sin(theta);
    // This is the bounding box of the turned rectangle. A 172x36 display gives 36x172 at 900, and
    // about 147x147 at 450.
    const long double width = std::fabs(c * IndicatorWidth) + std::fabs(s * IndicatorHeight);
    const long double height = std::fabs(s * IndicatorWidth) + std::fabs(c * IndicatorHeight);
    return Size{roundToInt32(width), roundToInt32(height)};
}

void placeInControl(PointList &Points, int IndicatorWidth, int IndicatorHeight, int Angle,
                    int Width, int Height)
{
    // The display is turned about its own centre and then centred in the control. For 172x36 at
    // 450 in a 147x147 control, the shift is (-12, 55), because the integer division truncates
    // toward zero.
    rotatePoints(Points, IndicatorWidth / 2, IndicatorHeight / 2, Angle);
    // Halving a 64-bit difference of two 32-bit values always fits 32 bits.
    const int dx = int((std::int64_t(Width) - IndicatorWidth) / 2);
    const int dy = int((std::int64_t(Height) - IndicatorHeight) / 2);
    offsetRun(Points.data(), Points.size(), dx, dy);
}

std::array<Point, 4> turnedDisplayCorners(int IndicatorWidth, int IndicatorHeight, int Angle,
                                          int Width, int Height)
{
    // The corners are listed clockwise from the top left before turning, and they are returned in
    // that same order.
    PointList corners{
        {0, 0}, {IndicatorWidth, 0}, {IndicatorWidth, IndicatorHeight}, {0, IndicatorHeight}};
    placeInControl(corners, IndicatorWidth, IndicatorHeight, Angle, Width, Height);
    return {corners[0], corners[1], corners[2], corners[3]};
}

} // namespace orvel
