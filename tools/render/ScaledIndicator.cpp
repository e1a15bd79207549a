// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ScaledIndicator.h"

#include <QtMath>

ScaledIndicator::ScaledIndicator(qreal ratio, QWidget *parent)
    : TOrvelLiquidIndicator(parent), m_ratio(ratio)
{ }

int ScaledIndicator::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDevicePixelRatio:
        // This metric is an integer, so the ratio is rounded up: 1.5 reports 2.
        return qCeil(m_ratio);
    case PdmDevicePixelRatioScaled:
        // Reported in devicePixelRatioFScale steps, which keeps a fractional ratio.
        return qRound(m_ratio * devicePixelRatioFScale());
    default:
        return TOrvelLiquidIndicator::metric(metric);
    }
}
