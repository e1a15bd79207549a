// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Window-manager states that Qt does not keep for us: out of the taskbar,
// and above other windows without re-creating the window (Qt's own way, a
// window flag, hides and re-creates it and drops the other states), and
// moves that the window manager carries out.
#pragma once

class QByteArray;
class QPoint;
class QWidget;

// Marks the top-level window as one the taskbar and the pager do not list.
// Call it before every show: window managers drop the state when a window
// is hidden. Does nothing off X11.
void hideFromTaskbar(QWidget *window);

// Marks the top-level window, made as an ordinary window, as a small tool
// window (kept out of window switchers). A window made as Qt's tool window
// names Qt's hidden leader window as its parent, one no window manager
// manages (mutter says so at every start). Call before the first show.
// Does nothing off X11.
void markAsToolWindow(QWidget *window);

// Keeps the top-level window above others, or lets it go. Call it again
// before every show, for the same reason. Does nothing off X11.
void setStaysOnTop(QWidget *window, bool onTop);

// Hands a drag of the window, begun by a left-button press now in
// progress, to the window manager or compositor. False where none takes
// it: the caller then moves the window itself.
bool startSystemMove(QWidget *window);

// Makes Qt's idea of a frameless top-level window's place agree with the
// X server's. A window manager that reparents a window into a frame and
// only then moves the frame to the window's place sends no event for that
// move; a Qt that looked the window up in between keeps the frame's interim
// place. Call once the window shows after being mapped (its first frame).
// Does nothing off X11.
void adoptServerPlace(QWidget *window);

// Puts an unmapped top-level window at the place, on the server too: a
// window manager that lets a window go may leave it elsewhere than Qt
// believes, and Qt maps it where the server has it. Call before it maps.
void restatePlace(QWidget *window, const QPoint &place);

// Brings the shown top-level window to the front with the keyboard focus.
// On X11 it asks as pagers and task switchers do, with the time of the
// request: window managers that keep programs from taking the focus
// themselves honour that. launchId: the startup id or Wayland activation
// token the user's launcher gave the start that asked for it; empty when
// there was none. Call once the window shows after being mapped.
void bringForward(QWidget *window, const QByteArray &launchId);
