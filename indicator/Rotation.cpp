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

std::uint64_t SquaredDistance(std::int32_t x, std::int32_t y)
{
    // Unsigned: (-2^31)^2 + (-2^31)^2 is 2^63, one past the signed range.
    return std::uint64_t(std::int64_t(x) * x) + std::uint64_t(std::int64_t(y) * y);
}

// The direction of (x, y) in a frame whose y axis points up, turned by theta.
double TurnedDirection(std::int32_t x, std::int32_t y, double theta)
{
    if (x != 0)
        return std::atan2(-double(y) / 1000.0, double(x) / 1000.0) + theta;
    return y > 0 ? theta - kPi / 2 : theta + kPi / 2;
}

void OffsetRun(TPoint *Points, std::size_t count, int DX, int DY)
{
    for (std::size_t i = 0; i < count; ++i) {
        Points[i].x = SaturatingAdd(Points[i].x, DX);
        Points[i].y = SaturatingAdd(Points[i].y, DY);
    }
}

int QuarterTurns(int Angle)
{
    return ((Angle / 900) % 4 + 4) % 4;
}

// (x, y) turned counter-clockwise on screen by the given quarters, unclamped.
void TurnByQuarters(std::int64_t x, std::int64_t y, int quarters, std::int64_t &tx,
                    std::int64_t &ty)
{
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

double AngleInRadians(int Angle)
{
    return Angle * kPi / 1800.0;
}

namespace RotationPrivate {

bool IsExactQuarterTurn(int Angle)
{
    return Angle % 900 == 0 && Angle >= -kExactQuarterTurnLimit && Angle <= kExactQuarterTurnLimit;
}

void RotateAboutOriginByTrigonometry(Tpoints &Points, int Angle)
{
    const double theta = AngleInRadians(Angle);
    for (TPoint &p : Points) {
        const std::uint64_t squared = SquaredDistance(p.x, p.y);
        // The square root of a positive integer is at least 1, so only the
        // origin has a distance that rounds to 0.
        if (squared == 0)
            continue;
        const double r = std::sqrt(double(squared));
        const double phi = TurnedDirection(p.x, p.y, theta);
        p.x = RoundToInt32(r * std::cos(phi));
        p.y = RoundToInt32(-std::nearbyint(r * std::sin(phi)));
    }
}

void RotateByTrigonometry(Tpoints &Points, int CenterX, int CenterY, int Angle)
{
    RotateAboutOriginByTrigonometry(Points, Angle);
    const std::uint64_t squared = SquaredDistance(CenterX, CenterY);
    if (squared == 0)
        return;
    const double d = std::sqrt(double(squared));
    const double phi = TurnedDirection(CenterX, CenterY, AngleInRadians(Angle));
    const std::int32_t ex = RoundToInt32(CenterX - d * std::cos(phi));
    const std::int32_t ey = RoundToInt32(d * std::sin(phi) + CenterY);
    OffsetRun(Points.data(), Points.size(), ex, ey);
}

void RotateAboutOriginByQuarters(Tpoints &Points, int Angle)
{
    const int quarters = QuarterTurns(Angle);
    if (quarters == 0)
        return;
    for (TPoint &p : Points) {
        std::int64_t tx, ty;
        TurnByQuarters(p.x, p.y, quarters, tx, ty);
        p.x = SaturateToInt32(tx);
        p.y = SaturateToInt32(ty);
    }
}

void RotateByQuarters(Tpoints &Points, int CenterX, int CenterY, int Angle)
{
    const int quarters = QuarterTurns(Angle);
    if (quarters == 0)
        return;
    RotateAboutOriginByQuarters(Points, Angle);
    std::int64_t tx, ty;
    TurnByQuarters(CenterX, CenterY, quarters, tx, ty);
    OffsetRun(Points.data(), Points.size(), SaturateToInt32(CenterX - tx),
              SaturateToInt32(CenterY - ty));
}

} // namespace RotationPrivate

void RotatePointsAboutOrigin(Tpoints &Points, int Angle)
{
    if (RotationPrivate::IsExactQuarterTurn(Angle))
        RotationPrivate::RotateAboutOriginByQuarters(Points, Angle);
    else
        RotationPrivate::RotateAboutOriginByTrigonometry(Points, Angle);
}

void RotatePoints(Tpoints &Points, int CenterX, int CenterY, int Angle)
{
    if (RotationPrivate::IsExactQuarterTurn(Angle))
        RotationPrivate::RotateByQuarters(Points, CenterX, CenterY, Angle);
    else
        RotationPrivate::RotateByTrigonometry(Points, CenterX, CenterY, Angle);
}

void OffsetPoints(TPoint *Points, int LastIndex, int DX, int DY)
{
    if (LastIndex < 0)
        return;
    OffsetRun(Points, std::size_t(LastIndex) + 1, DX, DY);
}

DisplayAxis AxisOf(int Angle)
{
    const double theta = AngleInRadians(Angle);
    if (std::fabs(std::sin(theta)) < 0.0001)
        return DisplayAxis::Level;
    if (std::fabs(std::cos(theta)) < 0.0001)
        return DisplayAxis::Upright;
    return DisplayAxis::Oblique;
}

TSize GetRotatedSize(int IndicatorWidth, int IndicatorHeight, int Angle)
{
    // Extended precision, so that the bounding size of an axis-aligned turn
    // comes out exact.
    const long double theta = Angle * kPiExtended / 1800.0L;
    const long double c = std::cos(theta);
    const long double s = std::sin(theta);
    const long double width = std::fabs(c * IndicatorWidth) + std::fabs(s * IndicatorHeight);
    const long double height = std::fabs(s * IndicatorWidth) + std::fabs(c * IndicatorHeight);
    return TSize{RoundToInt32(width), RoundToInt32(height)};
}

void PlaceInControl(Tpoints &Points, int IndicatorWidth, int IndicatorHeight, int Angle, int Width,
                    int Height)
{
    RotatePoints(Points, IndicatorWidth / 2, IndicatorHeight / 2, Angle);
    // Halving a 64-bit difference of two 32-bit values always fits 32 bits.
    const int dx = int((std::int64_t(Width) - IndicatorWidth) / 2);
    const int dy = int((std::int64_t(Height) - IndicatorHeight) / 2);
    OffsetRun(Points.data(), Points.size(), dx, dy);
}

std::array<TPoint, 4> WindowOutline(int IndicatorWidth, int IndicatorHeight, int Angle, int Width,
                                    int Height)
{
    Tpoints corners{
            {0, 0}, {IndicatorWidth, 0}, {IndicatorWidth, IndicatorHeight}, {0, IndicatorHeight}};
    PlaceInControl(corners, IndicatorWidth, IndicatorHeight, Angle, Width, Height);
    return {corners[0], corners[1], corners[2], corners[3]};
}

} // namespace orvel
