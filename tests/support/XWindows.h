// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Looks at and drives the windows of an X session through the command-line
// X tools, as a user or a desktop would.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>

class XSession;

using WindowId = quint32;

struct WindowState {
    QRect geometry; // screen coordinates of the window's inside; null if unknown
    bool viewable = false;
};

class XWindows
{
public:
    explicit XWindows(const XSession &session) : FSession(session) { }

    // The windows of a process (_NET_WM_PID), optionally only the mapped ones.
    QList<WindowId> ofProcess(qint64 pid, bool viewableOnly) const;
    // A window that cannot be asked about reads as unknown and not viewable.
    WindowState state(WindowId window) const;
    // The window with the window manager's frame around it (its
    // _NET_FRAME_EXTENTS); the window alone where it has none.
    QRect frame(WindowId window) const;
    // The window the window manager reports active; 0 if none.
    WindowId activeWindow() const;
    // The windows the window manager manages, from the bottom of the stack
    // to its top (_NET_CLIENT_LIST_STACKING); empty when unknown.
    QList<WindowId> stackingOrder() const;
    // The window that has the keyboard focus; 0 if none.
    WindowId focusWindow() const;
    // The parents of a window, nearest first, up to the root.
    QList<WindowId> ancestors(WindowId window) const;
    // xprop's text for one property; empty when the tool failed.
    QByteArray property(WindowId window, const QString &name) const;
    // The window's pixels as the server holds them; null on failure.
    QImage grab(WindowId window) const;

    bool click(WindowId window, QPoint at, int button = 1) const;
    bool doubleClick(WindowId window, QPoint at) const;
    // Asks the window manager to make the window the active one, with the
    // keyboard focus, as a click on a task switcher's entry does.
    bool activate(WindowId window) const;
    // Asks the window manager to minimise the window, as its title bar's
    // minimise button does.
    bool minimize(WindowId window) const;
    // Presses the left button at a point of the window, moves the pointer
    // by the offset in small steps and releases it.
    bool drag(WindowId window, QPoint from, QPoint offset) const;
    // Key names as xdotool spells them ("Down", "Return").
    bool keys(const QStringList &names) const;
    bool movePointer(QPoint screenPoint) const;
    // Where the pointer is on the screen; nothing when the tool failed.
    std::optional<QPoint> pointer() const;

private:
    const XSession &FSession;
};
