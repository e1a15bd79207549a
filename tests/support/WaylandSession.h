// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A private Wayland compositor, as a Wayland desktop runs beside its X
// server: headless, or nested in an X session whose pointer and keyboard
// then reach the compositor's clients.
#pragma once

#include "XWindows.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XSession;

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
    // The same, as a window of the host's X server, which runs no window
    // manager: the host's input (XWindows::click, keys) drives the clients.
    bool startNested(const XSession &host, QString *error);
    // The compositor's window on its host; 0 when it is headless.
    WindowId hostWindow() const { return FHostWindow; }
    // The compositor dies at once, as in a shell crash.
    void kill();

    // What WAYLAND_DISPLAY names: the compositor's socket, a full path, so
    // that clients find it whatever their runtime folder.
    QString socketPath() const;

    // What the compositor shows, as its screenshot tool takes it; null when
    // the tool failed.
    QImage screenshot() const;
    // A screenshot once the shell has drawn its background and nothing has
    // moved for a second (the background fades in); null when that does not
    // come in time.
    QImage settledScreenshot(int timeoutMs) const;
    // The smallest rectangle holding every pixel that differs between two
    // screenshots below the shell's panel.
    static QRect changedArea(const QImage &before, const QImage &after);

private:
    bool launch(QStringList arguments, const QString &display, QString *error);

    QTemporaryDir FRuntime;
    QProcess FCompositor;
    WindowId FHostWindow = 0;
};
