// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the clock is doing: one value per main window, read and changed by
// its tick and its commands.
#pragma once

#include <QByteArray>

struct ClockState {
    enum class Mode { None, Clock, StopWatch, Countdown, NewYear };
    // Which colour the colour list edits while it is open.
    enum class ColorTarget { None, Window, DisplayBack, UnlitSegments, LitSegments };

    // The text the counting modes count on from, one step per tick.
    QByteArray displayText;
    Mode mode = Mode::None;
    bool stopWatchPaused = false;
    ColorTarget colorTarget = ColorTarget::None;
    bool hiddenToTray = false;
    // The stored settings are read when the window is shown the first time.
    bool firstShow = true;
    // What the first frame does without (the tray icon) has been done.
    bool startFinished = false;
    // The window's place as the X server has it is taken over at the first
    // frame after each show.
    bool placeAdopted = false;
};
