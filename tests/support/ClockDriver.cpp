// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockDriver.h"

#include "ClockProcess.h"
#include "Polling.h"
#include "XSession.h"

ClockDriver::ClockDriver(const XSession &session, ClockProcess &clock, WindowId window)
    : FWindows(session), FClock(clock), FWindow(window)
{ }

std::optional<WindowId> ClockDriver::openPopupMenu()
{
    // The windows already shown are noted first, so the menu is recognised as the first viewable
    // window of the clock that was not among them.
    const QList<WindowId> before = FClock.viewableWindows();
    if (!FWindows.click(FWindow, ClockPoints::kMenuButton))
        return std::nullopt;
    return FClock.waitForNewWindow(before, kActionTimeoutMs);
}

bool ClockDriver::keysToMenu(WindowId menu, const QStringList &keys)
{
    const QRect area = FWindows.state(menu).geometry;
    // With no geometry for the menu, no keys are sent.
    if (area.isNull())
        return false;
    // A corner of the screen that the menu does not cover.
    const QPoint away = area.contains(QPoint(XSession::kScreenWidth - 1, 0))
                            ? QPoint(0, XSession::kScreenHeight - 1)
                            : QPoint(XSession::kScreenWidth - 1, 0);
    // The pointer leaves the menu before any key, so that no item is under it; when the menu
    // covers the top-right corner, the bottom-left one is used.
    return FWindows.movePointer(away) && (keys.isEmpty() || FWindows.keys(keys));
}

bool ClockDriver::pickFormColor(int entry)
{
    const auto menu = openPopupMenu();
    // Twelve Downs reach Form BackColor and Return opens the colour picker, which counts as open
    // once the window is 95 pixels high.
    if (!menu
        || !keysToMenu(*menu, repeated(QStringLiteral("Down"), kFormBackColorItem)
                                  << QStringLiteral("Return"))
        || !waitUntil(
            [&] { return FWindows.state(FWindow).geometry.height() == kColorPickerHeight; },
            kActionTimeoutMs))
        return false;
    // A fresh snapshot before the colour list is clicked, so that its drop-down shows up as the
    // new window.
    const QList<WindowId> before = FClock.viewableWindows();
    if (!FWindows.click(FWindow, ClockPoints::kColorList))
        return false;
    const auto list = FClock.waitForNewWindow(before, kActionTimeoutMs);
    // For kRedEntry this is ten Downs and Return; the picker has closed once the window is back to
    // the clock's normal height.
    return list
           && keysToMenu(*list, repeated(QStringLiteral("Down"), entry) << QStringLiteral("Return"))
           && waitUntil(
               [&] { return FWindows.state(FWindow).geometry.height() == ClockProcess::kHeight; },
               kActionTimeoutMs);
}

bool ClockDriver::pickTransparency(int choice)
{
    const auto menu = openPopupMenu();
    // Right opens the Transparency submenu; the last keys go to it without moving the pointer
    // again, and nothing waits for the change to show.
    return menu
           && keysToMenu(*menu, repeated(QStringLiteral("Down"), kTransparencyItem)
                                    << QStringLiteral("Right"))
           && FWindows.keys(repeated(QStringLiteral("Down"), choice) << QStringLiteral("Return"));
}

QStringList ClockDriver::repeated(const QString &key, int count)
{
    QStringList keys;
    // A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i)
        keys << key;
    return keys;
}
