// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelDesignableIndicator.h"

OrvelDesignableIndicator::OrvelDesignableIndicator(QWidget *parent) : TOrvelLiquidIndicator(parent)
{ }

bool OrvelDesignableIndicator::event(QEvent *e)
{
    // A form assigns every property right after creating the control and
    // before anything polishes it: the moment a stored form is loaded.
    if (e->type() == QEvent::Polish && !m_polished) {
        m_polished = true;
        Loaded();
    }
    return TOrvelLiquidIndicator::event(e);
}

void OrvelDesignableIndicator::setFormColorScheme(TOVColorScheme value)
{
    setColorScheme(::TOVColorScheme(value));
    emit colorSchemeApplied();
}
