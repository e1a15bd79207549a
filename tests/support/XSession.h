// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A private X server on a free display, optionally with a window manager
// and an XEmbed tray host, and the X tools run against it. Or a headless
// Wayland desktop's compositor, which is its own window manager, and its
// X server (XWayland).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class XSession
{
public:
    // Xvfb with openbox, or a desktop's compositor with its XWayland.
    enum class Desktop { Openbox, Mutter, KWin };

    struct Options {
        bool windowManager = true;
        bool trayHost = true; // with Openbox only
        Desktop desktop = Desktop::Openbox;
    };

    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    explicit XSession(Options options);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Starts the server and the helpers and waits until each is ready.
    // On failure, says why and leaves nothing running.
    bool start(QString *error);
    // Which of the programs a suite runs are not installed, comma-separated;
    // empty when all are.
    static QString missingPrograms(const QStringList &programs);
    void stop();
    // The tray host alone, as a panel that starts late or ends; start()
    // starts it already when the options ask for one.
    bool startTrayHost(QString *error);
    void stopTrayHost();
    // The server dies at once, as at a logout that ends it before any
    // signal reaches its clients; the helpers go with their connection.
    void killServer();

    QString display() const { return FDisplay; }
    // The compositor's socket, a full path; empty on Xvfb.
    QString waylandSocket() const { return FWaylandSocket; }
    // What the compositor has logged so far; empty on Xvfb.
    QString compositorLog() const;
    // The programs a session with these options runs.
    static QStringList programs(Options options);
    // What a program started on this display gets: DISPLAY set, and no
    // session bus, so that nothing is auto-launched and Qt uses XEmbed.
    QProcessEnvironment environment() const;

    // Runs an X tool to its end; its output, or nothing when it failed.
    std::optional<QByteArray> run(const QString &program, const QStringList &arguments,
                                  int timeoutMs = 5000) const;

private:
    bool startServer(QString *error);
    bool startCompositor(QString *error);
    bool startHelper(const QString &program, const QStringList &arguments, QString *error);
    QString readyFile() const;
    bool windowManagerReady() const;
    bool trayHostReady() const;
    QString logFile(const QString &program) const;
    QString log(const QString &program) const;
    // Why the last helper started is not ready: whether it ended, and what it said.
    QString helperFailure(const QString &program) const;

    Options FOptions;
    QTemporaryDir FHome;
    QString FDisplay;
    std::unique_ptr<QProcess> FServer;
    // The compositor's process group: dbus-run-session, the compositor and
    // its X server.
    qint64 FCompositorGroup = 0;
    QString FWaylandSocket;
    QString FXAuthority;
    std::vector<std::unique_ptr<QProcess>> FHelpers;
    QProcess *FTrayHost = nullptr;
};
