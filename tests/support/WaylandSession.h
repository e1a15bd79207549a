// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A private headless Wayland compositor, as a Wayland desktop runs beside
// its X server.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class WaylandSession
{
public:
    WaylandSession();
    ~WaylandSession();
    WaylandSession(const WaylandSession &) = delete;
    WaylandSession &operator=(const WaylandSession &) = delete;

    // Starts the compositor and waits until it takes clients. On failure,
    // says why and leaves nothing running.
    bool start(QString *error);
    // The compositor dies at once, as in a shell crash.
    void kill();

    // What WAYLAND_DISPLAY names: the compositor's socket, a full path, so
    // that clients find it whatever their runtime folder.
    QString socketPath() const;

    // What the compositor shows, as its screenshot tool takes it; null when
    // the tool failed.
    QImage screenshot() const;

private:
    QTemporaryDir FRuntime;
    QProcess FCompositor;
};
