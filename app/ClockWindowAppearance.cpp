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

void ClockWindow::popUpMenuBesideCursor()
{
    contextMenu->popup(QCursor::pos() + QPoint(5, 5));
}

void ClockWindow::popUpMenuAtMenuButton()
{
    // Out to the right of the button, the way a submenu opens beside its item.
    contextMenu->popup(menuButton->mapToGlobal(QPoint(menuButton->width(), 0)));
}

TColor ClockWindow::windowColor() const
{
    return QColorToTColor(palette().color(QPalette::Window));
}

void ClockWindow::setWindowColor(TColor color)
{
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, TColorToQColor(color));
    setPalette(framePalette);
}

void ClockWindow::openColorPicker(ClockState::ColorTarget target, TColor current)
{
    clockState.colorTarget = target;
    TColorBox *list = colorPicker();
    if (focusWidget() != list)
        focusBeforeColorPicker = focusWidget();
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
    openColorPicker(ClockState::ColorTarget::DisplayBack, indicator->backColor());
}

void ClockWindow::pickUnlitSegmentColor()
{
    openColorPicker(ClockState::ColorTarget::UnlitSegments, indicator->numberBackColor());
}

void ClockWindow::pickLitSegmentColor()
{
    openColorPicker(ClockState::ColorTarget::LitSegments, indicator->numberForeColor());
}

void ClockWindow::applyPickedColor()
{
    ClockSettings picked = inForce;
    const TColor color = colorPicker()->selectedColor();
    ClockSettings::Fields field;
    switch (clockState.colorTarget) {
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
    default: break;
    }
    applySettings(picked, field);
    closeColorPicker();
}

void ClockWindow::closeColorPicker()
{
    // The focus goes back where it was, not on to the next button, where
    // Return (on some desktops) would press it.
    if (focusWidget() == colorList) {
        if (focusBeforeColorPicker && focusBeforeColorPicker->isVisible())
            focusBeforeColorPicker->setFocus(Qt::OtherFocusReason);
        else
            colorList->clearFocus();
    }
    if (stopWatchAction->isChecked()) {
        setClientHeight(kStripHeight);
        colorList->hide();
        showStopWatchButtons(true);
    } else {
        setClientHeight(kClockHeight);
    }
}

void ClockWindow::showStopWatchButtons(bool shown)
{
    for (QToolButton *button : {playButton, stopButton, pauseButton})
        button->setVisible(shown);
}

void ClockWindow::setStyle(TOVIndicatorStyle style, QAction *item)
{
    ClockSettings chosen = inForce;
    chosen.style = style;
    applySettings(chosen, ClockSettings::Style);
    for (QAction *styleItem : {thinStyleAction, normalStyleAction, thickStyleAction})
        styleItem->setChecked(styleItem == item);
}

QAction *ClockWindow::styleItem(TOVIndicatorStyle style) const
{
    return style == isThick ? thickStyleAction : style == isNormal ? normalStyleAction
                                                                  : thinStyleAction;
}

// A desktop without window opacity (Wayland) still composites a window's
// pixels with their alpha: the window is made translucent and its content,
// moved under one widget, painted through an opacity effect. The display's own outline mask
// stays as it is.
void ClockWindow::carryTransparencyInPixels()
{
    setAttribute(Qt::WA_TranslucentBackground);
    translucentContent = new QWidget(this);
    translucentContent->setObjectName(QStringLiteral("translucentContent"));
    translucentContent->setGeometry(0, 0, kClientWidth, kStripHeight);
    // The window colour is the content's to paint, under the effect.
    translucentContent->setAutoFillBackground(true);
    setAutoFillBackground(false);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == translucentContent)
            continue;
        const bool shown = !child->isHidden();
        child->setParent(translucentContent);
        child->setVisible(shown);
    }
    contentOpacity = new QGraphicsOpacityEffect(translucentContent);
    contentOpacity->setEnabled(false);
    translucentContent->setGraphicsEffect(contentOpacity);
}

void ClockWindow::setTransparency(int choice)
{
    ClockSettings chosen = inForce;
    chosen.transparency = choice;
    applySettings(chosen, ClockSettings::Transparency);
}

void ClockWindow::toggleAlwaysOnTop()
{
    // Not through Qt's window flag: that re-creates the window and drops its
    // other states (taskbar, place).
    setStaysOnTop(this, onTopButton->isChecked());
}

void ClockWindow::toggleHiddenToTray()
{
    if (clockState.hiddenToTray) {
        show();
        hideToTrayAction->setText(tr("&Hide to tray"));
        clockState.hiddenToTray = false;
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
    hide();
    hideToTrayAction->setText(tr("Show &Program"));
    clockState.hiddenToTray = true;
    // Nothing is painted while hidden, but Qt's cache of the buttons' and
    // icons' pictures would wake the clock every 10 to 30 s to age them out.
    QPixmapCache::clear();
}

void ClockWindow::showFromTray()
{
    // Also out of a window manager's minimised state, which show() leaves.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    hideToTrayAction->setText(tr("&Hide To Tray"));
    clockState.hiddenToTray = false;
    // An open About window or countdown box blocks the clock: it comes to
    // the front in its place, even from minimised.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->show();
        modal->raise();
        modal->activateWindow();
    }
}

void ClockWindow::showAbout()
{
    hide();
    if (!aboutWindow)
        aboutWindow = std::make_unique<AboutWindow>(this);
    aboutWindow->showModally();
}
