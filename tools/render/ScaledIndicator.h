// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The display as a screen of a given scale shows it: the control draws its
// picture at its device's pixel ratio, which this one reports.
#pragma once

#include "OrvelLiquidIndicator.h"

class ScaledIndicator : public TOrvelLiquidIndicator
{
public:
    ScaledIndicator(qreal ratio, QWidget *parent);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    qreal m_ratio;
};
