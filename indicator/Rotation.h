// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Turning and shifting point lists; the bounding size and outline of the
// turned display. Angles are tenths of a degree, counter-clockwise on screen.
#pragma once

#include "IndicatorTypes.h"

#include <array>

namespace orvel {

double angleInRadians(int Angle);

void rotatePointsAboutOrigin(PointList &Points, int Angle);
void rotatePoints(PointList &Points, int CenterX, int CenterY, int Angle);
// Adds (DX, DY) to Points[0..LastIndex]; nothing when LastIndex < 0.
void offsetPoints(Point *Points, int LastIndex, int DX, int DY);

// Where the display lies: along the control's width (a multiple of 180
// degrees), along its height (an odd multiple of 90) or neither.
enum class DisplayAxis { Level, Upright, Oblique };
DisplayAxis axisOf(int Angle);

// W' x H': the bounding size of the display turned by Angle.
Size getRotatedSize(int IndicatorWidth, int IndicatorHeight, int Angle);

// Turns Points about the display's centre and centres them in the control,
// as every layer of the picture and the window outline are placed.
void placeInControl(PointList &Points, int IndicatorWidth, int IndicatorHeight, int Angle,
                    int Width, int Height);

// The four corners of the turned display in control coordinates.
std::array<Point, 4> turnedDisplayCorners(int IndicatorWidth, int IndicatorHeight, int Angle,
                                          int Width, int Height);

} // namespace orvel
