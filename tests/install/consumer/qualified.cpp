// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The headers named with their folder, as <QtWidgets/QWidget> is.
#include <orvelindicator/OrvelDesignableIndicator.h>
#include <orvelindicator/OrvelLiquidIndicator.h>

QByteArray shownText(const TOrvelLiquidIndicator &indicator)
{
    return indicator.indicatorstring();
}
