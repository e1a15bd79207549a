// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What assistive technology learns of a TOrvelLiquidIndicator: a label whose
// name is the text the display shows.
#pragma once

#include <QAccessibleWidget>

class TOrvelLiquidIndicator;

namespace orvel {

class IndicatorAccessible : public QAccessibleWidget
{
public:
    explicit IndicatorAccessible(TOrvelLiquidIndicator *indicator);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Lets every indicator of the program answer through this class; calling
    // it again changes nothing.
    static void install();
    // Tells screen readers that the shown text, and so the name, changed.
    static void notifyTextChanged(TOrvelLiquidIndicator *indicator);
};

} // namespace orvel
