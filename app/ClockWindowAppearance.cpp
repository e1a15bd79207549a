// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The popup menu's appearance commands, the title buttons, the tray icon
// and the About window.
#include "ClockWindow.h"

#include "AboutWindow.h"
#include "ColorBox.h"
#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"
#include "WindowStates.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QPixmapCache>
#include <QToolButton>

using namespace Orvel;

void ClockWindow::popUpMenuBesideCursor()
{
    m_contextMenu->popup(QCursor::pos() + QPoint(5, 5));
}

void ClockWindow::popUpMenuAtMenuButton()
{
    // Out to the right of the button, the way a submenu opens beside its item.
    m_contextMenu->popup(m_menuButton->mapToGlobal(QPoint(m_menuButton->width(), 0)));
}

TColor ClockWindow::windowColor() const
{
    return toTColor(palette().color(QPalette::Window));
}

void ClockWindow::setWindowColor(TColor color)
{
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, toQColor(color));
    setPalette(framePalette);
}

void ClockWindow::openColorPicker(ClockState::ColorTarget target, TColor current)
{
    m_clockState.colorTarget = target;
    ColorBox *list = colorPicker();
    if (focusWidget() != list)
        m_focusBeforeColorPicker = focusWidget();
    list->setSelectedColor(current);
    setClientHeight(kStripHeight);
    list->show();
    showStopWatchButtons(false);
    // Picked from the keyboard too: the arrows and Return, or Space.
    list->setFocus(Qt::OtherFocusReason);
}

void ClockWindow::pickWindowColor()
{
    openColorPicker(ClockState::ColorTarget::Window, windowColor());
}

void ClockWindow::pickDisplayBackColor()
{
    openColorPicker(ClockState::ColorTarget::DisplayBack, m_indicator->backColor());
}

void ClockWindow::pickUnlitSegmentColor()
{
    openColorPicker(ClockState::ColorTarget::UnlitSegments, m_indicator->numberBackColor());
}

void ClockWindow::pickLitSegmentColor()
{
    openColorPicker(ClockState::ColorTarget::LitSegments, m_indicator->numberForeColor());
}

void ClockWindow::applyPickedColor()
{
    ClockSettings picked = m_inForce;
    const TColor color = colorPicker()->selectedColor();
    ClockSettings::Fields field;
    switch (m_clockState.colorTarget) {
    case ClockState::ColorTarget::Window:
        picked.windowColor = color;
        field = ClockSettings::WindowColor;
        break;
    case ClockState::ColorTarget::DisplayBack:
        picked.displayBackColor = color;
        field = ClockSettings::DisplayBackColor;
        break;
    case ClockState::ColorTarget::UnlitSegments:
        picked.unlitSegmentColor = color;
        field = ClockSettings::UnlitSegmentColor;
        break;
    case ClockState::ColorTarget::LitSegments:
        picked.litSegmentColor = color;
        field = ClockSettings::LitSegmentColor;
        break;
    default:
        break;
    }
    applySettings(picked, field);
    closeColorPicker();
}

void ClockWindow::closeColorPicker()
{
    // The focus goes back where it was, not on to the next button, where
    // Return (on some desktops) would press it.
    if (focusWidget() == m_colorList) {
        if (m_focusBeforeColorPicker && m_focusBeforeColorPicker->isVisible())
            m_focusBeforeColorPicker->setFocus(Qt::OtherFocusReason);
        else
            m_colorList->clearFocus();
    }
    if (m_stopWatchAction->isChecked()) {
        setClientHeight(kStripHeight);
        m_colorList->hide();
        showStopWatchButtons(true);
    } else {
        setClientHeight(kClockHeight);
    }
}

void ClockWindow::showStopWatchButtons(bool shown)
{
    for (QToolButton *button : {m_playButton, m_stopButton, m_pauseButton})
        button->setVisible(shown);
}

void ClockWindow::setStyle(TOVIndicatorStyle style, QAction *item)
{
    ClockSettings chosen = m_inForce;
    chosen.style = style;
    applySettings(chosen, ClockSettings::Style);
    for (QAction *styleItem : {m_thinStyleAction, m_normalStyleAction, m_thickStyleAction})
        styleItem->setChecked(styleItem == item);
}

QAction *ClockWindow::styleItem(TOVIndicatorStyle style) const
{
    return style == isThick    ? m_thickStyleAction
           : style == isNormal ? m_normalStyleAction
                               : m_thinStyleAction;
}

// A desktop without window opacity (Wayland) still composites a window's
// pixels with their alpha: the window is made translucent and its content,
// moved under one widget, painted through an opacity effect. The display's own outline mask
// stays as it is.
void ClockWindow::carryTransparencyInPixels()
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_translucentContent = new QWidget(this);
    m_translucentContent->setObjectName(QStringLiteral("translucentContent"));
    m_translucentContent->setGeometry(0, 0, kClientWidth, kStripHeight);
    // The window colour is the content's to paint, under the effect.
    m_translucentContent->setAutoFillBackground(true);
    setAutoFillBackground(false);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == m_translucentContent)
            continue;
        const bool shown = !child->isHidden();
        child->setParent(m_translucentContent);
        child->setVisible(shown);
    }
    m_contentOpacity = new QGraphicsOpacityEffect(m_translucentContent);
    m_contentOpacity->setEnabled(false);
    m_translucentContent->setGraphicsEffect(m_contentOpacity);
}

void ClockWindow::setTransparency(int choice)
{
    ClockSettings chosen = m_inForce;
    chosen.transparency = choice;
    applySettings(chosen, ClockSettings::Transparency);
}

void ClockWindow::toggleAlwaysOnTop()
{
    // Not through Qt's window flag: that re-creates the window and drops its
    // other states (taskbar, place).
    setStaysOnTop(this, m_onTopButton->isChecked());
}

void ClockWindow::toggleHiddenToTray()
{
    if (m_clockState.hiddenToTray) {
        show();
        m_hideToTrayAction->setText(tr("&Hide to tray"));
        m_clockState.hiddenToTray = false;
    } else {
        hideToTray();
    }
}

void ClockWindow::hideToTray()
{
    // Asked before the first frame came (a test, a fast hand): the icon first.
    finishStart();
    // With no tray to bring it back from, a hidden clock would be lost.
    if (!canHideToTray())
        return;
    keepPlaceWhileHidden();
    hide();
    m_hideToTrayAction->setText(tr("Show &Program"));
    m_clockState.hiddenToTray = true;
    // Nothing is painted while hidden, but Qt's cache of the buttons' and
    // icons' pictures would wake the clock every 10 to 30 s to age them out.
    QPixmapCache::clear();
}

// Shown again where it is now, whoever moved it last: a window manager's own
// move may have left Qt's record of the place behind, and a window manager
// that lets the window go may leave Qt another.
void ClockWindow::keepPlaceWhileHidden()
{
    adoptServerPlace(this);
    m_placeWhileHidden = pos();
}

void ClockWindow::showFromTray()
{
    bringToFront(QByteArray());
}

void ClockWindow::bringToFront(const QByteArray &launchId)
{
    const bool mapped = isVisible() && !isMinimized();
    // Also out of a window manager's minimised state, which show() leaves.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    m_hideToTrayAction->setText(tr("&Hide To Tray"));
    m_clockState.hiddenToTray = false;
    // An open About window or countdown box blocks the clock: it comes out
    // too, even from minimised.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->show();
        modal->raise();
    }
    m_forwardAtNextFrame = launchId;
    if (mapped)
        update();
}

void ClockWindow::showAbout()
{
    keepPlaceWhileHidden();
    hide();
    if (!m_aboutWindow)
        m_aboutWindow = std::make_unique<AboutWindow>(this);
    m_aboutWindow->showModally();
}
