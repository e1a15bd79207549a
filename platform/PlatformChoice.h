// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Which windowing platform the clock asks Qt for.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

namespace horvane {

// The platform to ask Qt for, or empty to leave the choice to Qt. The user's
// own choice (QT_QPA_PLATFORM, -platform) always stands. Otherwise a reachable
// X server wins over native Wayland: there the compositor ignores the clock's
// position, opacity, stay-on-top and taskbar wishes, and under XWayland all of
// them work. xServerReachable is asked only when the answer matters.
QByteArray preferredPlatform(const QStringList &arguments, const QByteArray &qpaPlatformVariable,
                             const QByteArray &displayVariable,
                             const std::function<bool()> &xServerReachable);

// True when the X server named by DISPLAY accepts a connection.
bool xServerReachable();

// The program's arguments with "-platform NAME" added after the program's
// name, for QApplication, which keeps pointers into them for its lifetime.
class PlatformArguments
{
public:
    PlatformArguments(int argc, char **argv, const QByteArray &platform);
    PlatformArguments(const PlatformArguments &) = delete;
    PlatformArguments &operator=(const PlatformArguments &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_strings;
    std::vector<char *> m_pointers;
    int m_argc = 0;
};

} // namespace horvane
