// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The two ways of turning point lists behind Rotation.h: the general one by
// trigonometry, and the exact integer one for quarter turns, which gives the
// very same points and is used where that has been shown to hold.
#pragma once

#include "IndicatorTypes.h"

namespace orvel::RotationPrivate {

// Up to ten full turns either way: there the trigonometric rounding errs by far
// less than half a pixel even for points at the ends of the 32-bit range, so
// its nearest integers are the exact turned coordinates.
constexpr int kExactQuarterTurnLimit = 36000;

bool isExactQuarterTurn(int Angle);

void rotateAboutOriginByTrigonometry(PointList &Points, int Angle);
void rotateByTrigonometry(PointList &Points, int CenterX, int CenterY, int Angle);

void rotateAboutOriginByQuarters(PointList &Points, int Angle);
void rotateByQuarters(PointList &Points, int CenterX, int CenterY, int Angle);

} // namespace orvel::RotationPrivate
