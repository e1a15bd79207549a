// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A message bus of the test's own: a dbus-daemon on a socket in a private
// folder, with no services to start, ended with the fixture.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the daemon and waits for its address; on failure, says why.
    bool start(QString *error);
    // What DBUS_SESSION_BUS_ADDRESS holds for a client of this bus.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};
