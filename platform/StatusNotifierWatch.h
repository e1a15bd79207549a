// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Follows the StatusNotifierWatcher on the session bus without ever waiting
// for it: its owner comes from the bus's signals, and whether it answers
// from calls whose replies arrive as events. A watcher that has not answered
// counts as no tray, so Qt's tray code, which calls it synchronously, never
// meets a hung one.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCall;

class StatusNotifierWatch : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Absent,     // no session bus, or no watcher on it
        Unanswered, // a watcher that has not answered yet, or never will
        WithoutHost,
        Hosting, // answered, and a tray host has registered with it
    };
    Q_ENUM(State)

    explicit StatusNotifierWatch(QObject *parent = nullptr);

    State state() const { return m_state; }

signals:
    void stateChanged(StatusNotifierWatch::State state);

private slots:
    void hostsChanged();

private:
    void ownerIs(const QString &owner);
    void probe();
    void probeAnswered(const QDBusPendingCall &call, quint64 probe, bool readsHosts);
    void setState(State state);

    QDBusConnection m_bus;
    QString m_owner;
    State m_state = State::Unanswered;
    // Replies about an earlier owner are stale.
    quint64 m_probe = 0;
    // One probe at a time: news that comes while it waits asks for one
    // more after it, however much news there is.
    int m_answersMissing = 0;
    bool m_probeAgain = false;
    bool m_probeUnanswered = false;
    bool m_hostRegistered = false;
    bool m_probeRefused = false;
    bool m_ownerKnown = false;
};
