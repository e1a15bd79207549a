// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

bool trayReportsNoDoubleClick()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // A blocking bus call; true whenever something owns the watcher's name, whether or not a host
    // has registered with it.
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}
