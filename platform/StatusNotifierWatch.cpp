// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "StatusNotifierWatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <utility>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// Qt's tray code introspects the watcher and reads this property, each time
// waiting for the answer; the probe makes the same two calls, asynchronously.
const QString kHostProperty = QStringLiteral("IsStatusNotifierHostRegistered");
// How long a probe's call waits for an answer before it is made again: a
// watcher stopped for a while is noticed once it answers, at little cost.
constexpr int kAnswerWaitMs = 5 * 60 * 1000;

} // namespace

StatusNotifierWatch::StatusNotifierWatch(QObject *parent)
    : QObject(parent), m_bus(QDBusConnection::sessionBus())
{
    if (!m_bus.isConnected()) {
        m_state = State::Absent;
        return;
    }
    auto *owners = new QDBusServiceWatcher(kWatcherService, m_bus,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                m_ownerKnown = true;
                ownerIs(owner);
            });
    // From any sender: naming the watcher's service here would make Qt look
    // up its owner synchronously.
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        m_bus.connect(QString(), kWatcherPath, kWatcherService, QLatin1String(signal), this,
                      SLOT(hostsChanged()));

    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << kWatcherService;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // The bus's change signal, when one came first, is the newer news.
        if (m_ownerKnown)
            return;
        const QDBusPendingReply<QString> reply = *call;
        ownerIs(reply.isValid() ? reply.value() : QString());
    });
}

void StatusNotifierWatch::ownerIs(const QString &owner)
{
    m_owner = owner;
    // Whatever the earlier owner still owes is of no use now.
    ++m_probe;
    m_answersMissing = 0;
    m_probeAgain = false;
    if (owner.isEmpty()) {
        setState(State::Absent);
        return;
    }
    setState(State::Unanswered);
    probe();
}

void StatusNotifierWatch::hostsChanged()
{
    // Until the new answer comes, the last one stands.
    if (!m_owner.isEmpty())
        probe();
}

void StatusNotifierWatch::probe()
{
    // A watcher that answers slowly, or never, while its signals keep
    // coming would otherwise gather calls without end.
    if (m_answersMissing > 0) {
        m_probeAgain = true;
        return;
    }
    const quint64 probe = m_probe;
    m_answersMissing = 2;
    m_hostRegistered = false;
    m_probeRefused = false;
    m_probeUnanswered = false;
    // To the owner's own name: the answer is the owner's, and nothing is
    // started on the bus's behalf.
    const QDBusMessage introspect = QDBusMessage::createMethodCall(
        m_owner, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    QDBusMessage read = QDBusMessage::createMethodCall(
        m_owner, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    read << kWatcherService << kHostProperty;
    for (const QDBusMessage &message : {introspect, read}) {
        const bool readsHosts = message.member() == QLatin1String("Get");
        auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kAnswerWaitMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, probe, readsHosts](QDBusPendingCallWatcher *call) {
                    call->deleteLater();
                    probeAnswered(*call, probe, readsHosts);
                });
    }
}

void StatusNotifierWatch::probeAnswered(const QDBusPendingCall &call, quint64 probe,
                                        bool readsHosts)
{
    if (probe != m_probe)
        return;
    const QDBusError::ErrorType error = call.isError() ? call.error().type() : QDBusError::NoError;
    if (error == QDBusError::NoReply || error == QDBusError::Timeout)
        m_probeUnanswered = true;
    // An error answer is an answer, but one Qt's tray code cannot use either.
    else if (error != QDBusError::NoError)
        m_probeRefused = true;
    else if (readsHosts)
        m_hostRegistered = QDBusPendingReply<QDBusVariant>(call).value().variant().toBool();
    if (--m_answersMissing > 0)
        return;
    if (!m_probeUnanswered)
        setState(m_hostRegistered && !m_probeRefused ? State::Hosting : State::WithoutHost);
    // Asked again until it answers, and once more for news that came meanwhile.
    if (std::exchange(m_probeAgain, false) || m_probeUnanswered)
        this->probe();
}

void StatusNotifierWatch::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
