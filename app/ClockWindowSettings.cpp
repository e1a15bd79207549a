// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings that survive a restart: read at the first show, written at
// the close, kept in between as one value that every change updates.
#include "ClockWindow.h"

#include "ClockSettingsStore.h"
#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QMoveEvent>

using namespace Orvel;

ClockSettings ClockWindow::settings() const
{
    ClockSettings shown = m_inForce;
    // A desktop that places windows itself never says where it put this
    // one: the place stays what was loaded, so that a save leaves it as it was.
    // The stored place counts the screen's pixels, as the X server does; Qt
    // places in pixels scaled by the desktop's factor. A window not moved
    // since the load keeps the stored numbers, which a scale could round.
    if (m_abilities.canPlaceWindows && pos() != m_placeAsLoaded) {
        const qreal ratio = devicePixelRatioF();
        shown.left = qRound(x() * ratio);
        shown.top = qRound(y() * ratio);
    }
    return shown;
}

void ClockWindow::applySettings(const ClockSettings &settings, ClockSettings::Fields fields)
{
    if (fields & ClockSettings::WindowColor) {
        m_inForce.windowColor = colorToRgb(settings.windowColor);
        setWindowColor(m_inForce.windowColor);
        // The display's frame takes the window's colour once one is chosen.
        m_indicator->setBevelColor(m_inForce.windowColor);
    }
    if (fields & ClockSettings::DisplayBackColor) {
        m_inForce.displayBackColor = colorToRgb(settings.displayBackColor);
        m_indicator->setBackColor(m_inForce.displayBackColor);
    }
    if (fields & ClockSettings::UnlitSegmentColor) {
        m_inForce.unlitSegmentColor = colorToRgb(settings.unlitSegmentColor);
        m_indicator->setNumberBackColor(m_inForce.unlitSegmentColor);
    }
    if (fields & ClockSettings::LitSegmentColor) {
        m_inForce.litSegmentColor = colorToRgb(settings.litSegmentColor);
        m_indicator->setNumberForeColor(m_inForce.litSegmentColor);
    }
    // The style's check marks are the style command's alone (setStyle()).
    if (fields & ClockSettings::Style) {
        m_inForce.style = settings.style;
        m_indicator->setIndicatorStyle(m_inForce.style);
    }
    if (fields & ClockSettings::Transparency) {
        m_inForce.transparency = settings.transparency;
        const qreal opacity = kTransparencyChoices[m_inForce.transparency].opacity / 255.0;
        // Where the desktop has no window opacity, the window's pixels carry it.
        if (m_abilities.canSetOpacity) {
            setWindowOpacity(opacity);
        } else {
            m_contentOpacity->setOpacity(opacity);
            // Fully opaque needs no off-screen pass.
            m_contentOpacity->setEnabled(opacity < 1.0);
        }
        for (QAction *item : m_opacityActions)
            item->setChecked(item == m_opacityActions[m_inForce.transparency]);
    }
    if (fields & ClockSettings::Autorun) {
        m_inForce.autorun = settings.autorun;
        m_autorunAction->setChecked(m_inForce.autorun);
    }
    if (fields & (ClockSettings::Left | ClockSettings::Top)) {
        if (fields & ClockSettings::Left)
            m_inForce.left = settings.left;
        if (fields & ClockSettings::Top)
            m_inForce.top = settings.top;
        // Elsewhere the desktop chooses the place, and the stored one is only
        // kept for the next save.
        if (m_abilities.canPlaceWindows) {
            const qreal ratio = devicePixelRatioF();
            const qreal left =
                (fields & ClockSettings::Left) && settings.left ? *settings.left / ratio : x();
            const qreal top =
                (fields & ClockSettings::Top) && settings.top ? *settings.top / ratio : y();
            move(QPointF(left, top).toPoint());
            m_placeAsLoaded = pos();
        }
    }
    emit settingsChanged(this->settings());
}

bool ClockWindow::saveSettings()
{
    return ClockSettingsStore::save(settings());
}

bool ClockWindow::loadSettings()
{
    ClockSettings loaded = settings();
    ClockSettings::Fields taken;
    const bool complete = ClockSettingsStore::load(loaded, &taken);
    applySettings(loaded, taken);
    // Added to the marks already there, as the style command is not run; at
    // the first show no style carries a mark yet.
    if (taken & ClockSettings::Style)
        styleItem(loaded.style)->setChecked(true);
    return complete;
}

void ClockWindow::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    // Not before the load: the settings kept until then are not the user's.
    if (!m_clockState.firstShow && m_abilities.canPlaceWindows)
        emit settingsChanged(settings());
}

void ClockWindow::toggleAutorun()
{
    ClockSettings changed = m_inForce;
    changed.autorun = !m_inForce.autorun;
    applySettings(changed, ClockSettings::Autorun);
}

// Colours and style only; the style's mark, the transparency, the autostart
// choice and the place stay as they are.
void ClockWindow::restoreDefaults()
{
    applySettings(m_inForce.withDefaultsRestored(), ClockSettings::restoredFields());
}
