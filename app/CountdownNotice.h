// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The desktop notification at the end of a countdown, for a user who does
// not see the clock's own box: sent to the desktop's notification server,
// staying until the box is dismissed and withdrawn with it. Every call to
// the bus is asynchronous; where no bus or no server answers, nothing
// happens, and a server's answer is kept however late it comes.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class CountdownNotice : public QObject
{
    Q_OBJECT

public:
    explicit CountdownNotice(QObject *parent = nullptr);

    // The bus to use instead of the session bus.
    void setBus(const QDBusConnection &bus);

    // Puts up the notification, its body naming the countdown ("5 min").
    void announce(const QString &countdownName);
    // Takes it off the screen if it is still there.
    void withdraw();

signals:
    // The user chose the notification's action.
    void activated();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void connectSessionBus();
    void useBus(const QDBusConnection &bus);
    void send();
    void onNotifyAnswered(QDBusPendingCallWatcher *call);
    void close(uint id);

    std::optional<QDBusConnection> m_bus;
    bool m_connecting = false;
    // What waits for the bus: the body of a notification not yet sent.
    QString m_pendingBody;
    // The server's number for the notification on screen; 0 for none.
    uint m_shownId = 0;
    // The call whose answer numbers the notification meant to be on screen;
    // the answer to any other call numbers one to take off at once.
    QDBusPendingCallWatcher *m_currentNotify = nullptr;
};
