// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Reads the desktop's font configuration and Qt's list of fonts on another
// core while the clock starts, so that the first frame's text does not wait
// for them: together they take longer than building the whole window.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class FontWarmUp
{
public:
    // Starts reading the font configuration; needs no application object.
    FontWarmUp();
    // Waits for the work: call it before the application object goes.
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // The application object exists: Qt's font list is filled next.
    void applicationReady();
    // Waits for the work, and drops what was not begun.
    void finish();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ready = false;
    bool m_finishing = false;
    std::thread m_worker;
};
