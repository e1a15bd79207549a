// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What a display looks like: the values of the indicator's published
// properties that a render draws from, with the same defaults.
#pragma once

#include "IndicatorTypes.h"

#include <QByteArray>
#include <QImage>

struct IndicatorLook {
    int SignNumber = 10;
    int IndicatorWidth = 172;
    int IndicatorHeight = 36;
    int IndicatorAngle = 0;
    int IndicatorGap = 2;
    QByteArray Indicatorstring;
    TOVIndicatorKind IndicatorKind = ik7segment;
    TOVBevelKind InnerBevel = bkDown;
    TOVBevelKind OuterBevel = bkUP;
    int InnerBevelWidth = 2;
    int OuterBevelWidth = 2;
    TColor BevelColor = 0xDDDDDD;
    TColor BackColor = 0xDDDDDD;
    TColor NumberForeColor = 0x363636;
    TColor NumberBackColor = 0xD3D3D3;
    TOVIndicatorStyle IndicatorStyle = isNormal;
    TColor NumberForeColor1 = 0x0000FF;
    TOVMouseAction MouseAction = maNone;
    TOVTransparentMode TransparentMode = tmNone;
    TOVColorScheme ColorScheme = csSilver;
    QImage BackMaterial;
    QImage ForeMaterial;
    TOVMaterialShadowMode MaterialShadowMode = msmDark;
    TOVMaterialMode MaterialMode = mmStretch;
    TOVMaterialMode ForeMaterialMode = mmStretch;
};
