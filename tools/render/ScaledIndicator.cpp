// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ScaledIndicator.h"

#include <QtMath>

ScaledIndicator::ScaledIndicator(qreal ratio, QWidget *parent)
    : TOrvelLiquidIndicator(parent), FRatio(ratio)
{
}

int ScaledIndicator::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDevicePixelRatio: return qCeil(FRatio);
    case PdmDevicePixelRatioScaled: return qRound(FRatio * devicePixelRatioFScale());
    default: return TOrvelLiquidIndicator::metric(metric);
    }
}
