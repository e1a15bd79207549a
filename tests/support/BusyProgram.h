// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Another program the user is busy in while the clock runs: its window is
// clicked and typed into, and so made the active one by the user's hand.
#pragma once

#include "XWindows.h"

#include <QProcess>

class XSession;

class BusyProgram
{
public:
    explicit BusyProgram(const XSession &session);
    ~BusyProgram();
    BusyProgram(const BusyProgram &) = delete;
    BusyProgram &operator=(const BusyProgram &) = delete;

    // Starts it, and clicks and types in its window; true once the window
    // manager reports that window active.
    bool startAndUse();
    // Its window; 0 before it shows.
    WindowId window() const { return m_window; }

private:
    const XSession &m_session;
    const XWindows m_windows;
    QProcess m_process;
    WindowId m_window = 0;
};
