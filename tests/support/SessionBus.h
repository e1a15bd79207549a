// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A private session bus (dbus-daemon) for a test, and a stand-in tray
// watcher on it that the test starts, stops and lets go on.
#pragma once

#include "PrivateBus.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class SessionBus
{
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    // Starts the bus and waits until it accepts clients; says why not.
    bool start(QString *error);
    // For DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return FBus.address(); }

    // Starts the stand-in watcher and waits until it owns the watcher's name.
    bool startTrayWatcher(QString *error);
    // SIGSTOP and SIGCONT: a watcher that keeps its name but no longer answers.
    void pauseTrayWatcher();
    void resumeTrayWatcher();
    // Ends it, as a panel that quits.
    void stopTrayWatcher();
    // The icons that registered with the stand-in watcher.
    QStringList registeredItems() const;

private:
    void signalTrayWatcher(int signalNumber);
    QString watcherLog() const;

    QTemporaryDir FFolder;
    PrivateBus FBus;
    std::unique_ptr<QProcess> FWatcher;
};
