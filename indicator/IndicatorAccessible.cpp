// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "IndicatorAccessible.h"

#include "OrvelLiquidIndicator.h"

namespace orvel {

namespace {

QAccessibleInterface *indicatorInterface(const QString &, QObject *object)
{
    // Also for classes derived from the widget, whose own name comes first.
    auto *indicator = qobject_cast<TOrvelLiquidIndicator *>(object);
    return indicator ? new IndicatorAccessible(indicator) : nullptr;
}

} // namespace

IndicatorAccessible::IndicatorAccessible(TOrvelLiquidIndicator *indicator)
    : QAccessibleWidget(indicator, QAccessible::StaticText)
{ }

QString IndicatorAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    // A name the program gave the widget stands, as with Qt's own labels.
    const QString given = widget()->accessibleName();
    if (!given.isEmpty())
        return given;
    return QString::fromLatin1(static_cast<TOrvelLiquidIndicator *>(widget())->indicatorstring());
}

QAccessible::State IndicatorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Disabling the widget only stops its reaction to the pointer (a program
    // does it to let presses fall through); the text it shows is still there
    // to read.
    state.disabled = false;
    return state;
}

void IndicatorAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&indicatorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void IndicatorAccessible::notifyTextChanged(TOrvelLiquidIndicator *indicator)
{
    if (!indicator->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(indicator, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace orvel
