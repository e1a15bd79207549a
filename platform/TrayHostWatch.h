// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Which tray host the desktop offers, told as hosts come and go: from the
// X server's selection events and the session bus's signals and answers,
// never by asking again on a timer, and never waiting for either.
#pragma once

#include "TrayHost.h"

#include <QObject>

class StatusNotifierWatch;
class XTraySelection;

class TrayHostWatch : public QObject
{
    Q_OBJECT

public:
    explicit TrayHostWatch(QObject *parent = nullptr);

    TrayHost host() const { return m_host; }

signals:
    void hostChanged(TrayHost host);

private:
    void update();

    XTraySelection *m_xTray = nullptr;
    StatusNotifierWatch *m_statusNotifier = nullptr;
    TrayHost m_host = TrayHost::None;
};
