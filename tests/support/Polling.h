// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Waiting for a condition on another process: poll briefly, never sleep long.
#pragma once

#include <QElapsedTimer>
#include <QThread>

// Polls every 20 ms until the condition holds or the time is up; the last
// answer decides, so a condition that becomes true at the deadline counts.
template<typename Condition>
bool waitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= timeoutMs)
            return condition();
        QThread::msleep(20);
    }
    return true;
}
