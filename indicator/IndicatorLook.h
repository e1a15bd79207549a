// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What a display looks like: the values of the indicator's published
// properties that a render draws from, with the same defaults.
#pragma once

#include "IndicatorTypes.h"

#include <QByteArray>
#include <QImage>

namespace orvel {

struct IndicatorLook {
    int signNumber = 10;
    int indicatorWidth = 172;
    int indicatorHeight = 36;
    int indicatorAngle = 0;
    int indicatorGap = 2;
    QByteArray indicatorstring;
    TOVIndicatorKind indicatorKind = ik7segment;
    TOVBevelKind innerBevel = bkDown;
    TOVBevelKind outerBevel = bkUP;
    int innerBevelWidth = 2;
    int outerBevelWidth = 2;
    TColor bevelColor = 0xDDDDDD;
    TColor backColor = 0xDDDDDD;
    TColor numberForeColor = 0x363636;
    TColor numberBackColor = 0xD3D3D3;
    TOVIndicatorStyle indicatorStyle = isNormal;
    TColor numberForeColor1 = 0x0000FF;
    TOVMouseAction mouseAction = maNone;
    TOVTransparentMode transparentMode = tmNone;
    TOVColorScheme colorScheme = csSilver;
    QImage backMaterial;
    QImage foreMaterial;
    TOVMaterialShadowMode materialShadowMode = msmDark;
    TOVMaterialMode materialMode = mmStretch;
    TOVMaterialMode foreMaterialMode = mmStretch;
};

} // namespace orvel
