// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Drives one running clock as a user does: its buttons, its popup menu and
// its colour list, through the pointer and the keyboard.
#pragma once

#include "XWindows.h"

#include <QPoint>
#include <QStringList>

#include <optional>

class ClockProcess;
class XSession;

namespace ClockPoints {

// Points of the clock window, in window coordinates.
constexpr QPoint kOnDisplay(40, 52);
constexpr QPoint kOnTopButton(123 + 8, 4 + 8);
constexpr QPoint kHideButton(123 + 14 + 8, 4 + 8);
constexpr QPoint kCrossButton(123 + 28 + 8, 4 + 8);
constexpr QPoint kMenuButton(158 + 5, 39 + 14);
constexpr QPoint kMenuButtonTopRight(158 + 10, 39);
constexpr QPoint kColorList(85, 83);
constexpr QPoint kOnWebAddress(80, 31);
// The window's margin, where only the window's colour shows.
constexpr QPoint kMargin(0, 0);

} // namespace ClockPoints

class ClockDriver
{
public:
    static constexpr int kActionTimeoutMs = 3000;
    // The window's height while the colour list is on screen.
    static constexpr int kColorPickerHeight = 95;
    // The popup menu's items as the Down key reaches them from an unselected
    // menu (separators are skipped).
    static constexpr int kFormBackColorItem = 12;
    static constexpr int kTransparencyItem = 13;
    // "Red" in the colour list: after the custom entry and nine standard colours.
    static constexpr int kRedEntry = 10;

    ClockDriver(const XSession &session, ClockProcess &clock, WindowId window);

    // Opens the popup menu from the small button and returns the menu.
    std::optional<WindowId> openPopupMenu();
    // Keys to a menu or list, once no item is under the pointer; with no
    // keys, only the pointer moves away.
    bool keysToMenu(WindowId menu, const QStringList &keys);
    // "Form BackColor", then the colour list's entry; true once the list has
    // closed again.
    bool pickFormColor(int entry);
    // "Transparency", then its Choice'th item ("Visible" is 0); true once the
    // submenu took the key.
    bool pickTransparency(int choice);

    static QStringList repeated(const QString &key, int count);

private:
    const XWindows FWindows;
    ClockProcess &FClock;
    WindowId FWindow;
};
