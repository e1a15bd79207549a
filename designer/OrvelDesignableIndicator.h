// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// TOrvelLiquidIndicator for Qt Designer forms: the class the designer plugin
// places on forms and uic and QUiLoader create. The control publishes its
// properties itself, in the types Designer edits.
#pragma once

#include "OrvelLiquidIndicator.h"

class OrvelDesignableIndicator : public TOrvelLiquidIndicator
{
    Q_OBJECT

public:
    explicit OrvelDesignableIndicator(QWidget *parent = nullptr);

    // Forms that Designer wrote before the enumerations had a namespace of
    // their own name the values through this class; uic's code for them
    // still compiles.
    static constexpr Orvel::TOVColorScheme csSilver = Orvel::csSilver,
                                           csInvSilver = Orvel::csInvSilver,
                                           csWhite = Orvel::csWhite, csBlack = Orvel::csBlack,
                                           csPlasma = Orvel::csPlasma,
                                           csInvPlasma = Orvel::csInvPlasma,
                                           csZENTA = Orvel::csZENTA;
    static constexpr Orvel::TOVIndicatorKind ik7segment = Orvel::ik7segment,
                                             ik5x7matrix = Orvel::ik5x7matrix,
                                             ik9segment = Orvel::ik9segment;
    static constexpr Orvel::TOVBevelKind bkUP = Orvel::bkUP, bkDown = Orvel::bkDown,
                                         bkNone = Orvel::bkNone;
    static constexpr Orvel::TOVIndicatorStyle isThin = Orvel::isThin, isNormal = Orvel::isNormal,
                                              isThick = Orvel::isThick;
    static constexpr Orvel::TOVMouseAction maNone = Orvel::maNone, maColor = Orvel::maColor,
                                           maWidth = Orvel::maWidth, maBoth = Orvel::maBoth;
    static constexpr Orvel::TOVTransparentMode tmNone = Orvel::tmNone,
                                               tmBackOnly = Orvel::tmBackOnly, tmAll = Orvel::tmAll;
    static constexpr Orvel::TOVMaterialShadowMode msmDark = Orvel::msmDark,
                                                  msmLight = Orvel::msmLight,
                                                  msmNone = Orvel::msmNone;
    static constexpr Orvel::TOVMaterialMode mmStretch = Orvel::mmStretch, mmTile = Orvel::mmTile;
};
