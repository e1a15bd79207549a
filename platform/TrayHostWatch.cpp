// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TrayHostWatch.h"

#include "StatusNotifierWatch.h"
#include "XTraySelection.h"

TrayHostWatch::TrayHostWatch(QObject *parent)
    : QObject(parent), m_xTray(new XTraySelection(this)),
      m_statusNotifier(new StatusNotifierWatch(this))
{
    connect(m_xTray, &XTraySelection::ownerChanged, this, &TrayHostWatch::update);
    connect(m_statusNotifier, &StatusNotifierWatch::stateChanged, this, &TrayHostWatch::update);
    update();
}

void TrayHostWatch::update()
{
    using State = StatusNotifierWatch::State;
    const State watcher = m_statusNotifier->state();
    TrayHost host = TrayHost::None;
    // Qt's tray code prefers the watcher and asks it synchronously whenever
    // one is on the bus: an X11 tray is usable only where no watcher is, or
    // where the one there has answered.
    if (watcher == State::Hosting)
        host = TrayHost::StatusNotifier;
    else if (m_xTray->isOwned() && (watcher == State::Absent || watcher == State::WithoutHost))
        host = TrayHost::XEmbed;
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged(host);
}
