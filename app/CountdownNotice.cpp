// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CountdownNotice.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QThread>
#include <QVariantMap>

#include <limits>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification itself runs.
const QString kShowAction = QStringLiteral("default");
// An alarm stays until the user dismisses it: the box withdraws it.
constexpr int kNeverExpires = 0;
// A busy server may answer long after the bus's usual 25 s; its answer
// still names the notification to withdraw.
constexpr int kNoGiveUp = std::numeric_limits<int>::max();
// "normal" in the notification protocol's urgency levels.
constexpr uchar kNormalUrgency = 1;

} // namespace

CountdownNotice::CountdownNotice(QObject *parent) : QObject(parent) { }

void CountdownNotice::setBus(const QDBusConnection &bus)
{
    useBus(bus);
}

void CountdownNotice::announce(const QString &countdownName)
{
    m_pendingBody = tr("%1 countdown finished").arg(countdownName);
    if (m_bus)
        send();
    else
        connectSessionBus();
}

// Connecting asks the bus daemon and waits for its answer: done on a thread
// of its own, so that a stuck daemon never stops the clock.
void CountdownNotice::connectSessionBus()
{
    if (m_connecting)
        return;
    m_connecting = true;
    QThread *connecting = QThread::create([] { QDBusConnection::sessionBus(); });
    connect(connecting, &QThread::finished, this, [this] {
        m_connecting = false;
        // Made by the thread: handed out at once now.
        useBus(QDBusConnection::sessionBus());
    });
    connect(connecting, &QThread::finished, connecting, &QObject::deleteLater);
    connecting->start();
}

void CountdownNotice::useBus(const QDBusConnection &bus)
{
    m_bus = bus;
    if (!bus.isConnected())
        return;
    // Any sender: naming the server would make Qt look up its owner, waiting.
    // The numbers the signals carry pick out this notification.
    m_bus->connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    m_bus->connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                   SLOT(onClosed(uint, uint)));
    if (!m_pendingBody.isEmpty())
        send();
}

void CountdownNotice::send()
{
    const QString body = std::exchange(m_pendingBody, QString());
    if (!m_bus->isConnected())
        return;
    QDBusMessage notify =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral(HORVANE_DESKTOP_ID)},
        {QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed")},
        {QStringLiteral("category"), QStringLiteral("x-gnome.timer")},
        {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)},
    };
    notify << QStringLiteral("Horvane") << m_shownId << QStringLiteral(HORVANE_DESKTOP_ID)
           << QStringLiteral("Horvane") << body << QStringList{kShowAction, tr("Show the clock")}
           << hints << kNeverExpires;
    m_currentNotify = new QDBusPendingCallWatcher(m_bus->asyncCall(notify, kNoGiveUp), this);
    connect(m_currentNotify, &QDBusPendingCallWatcher::finished, this,
            &CountdownNotice::onNotifyAnswered);
}

void CountdownNotice::onNotifyAnswered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const bool current = call == m_currentNotify;
    if (current)
        m_currentNotify = nullptr;
    const QDBusPendingReply<uint> reply = *call;
    // No server, or one that failed: the box alone tells of the end.
    if (reply.isError())
        return;
    if (current)
        m_shownId = reply.value();
    else // its box dismissed, or its place taken, while the server took its time
        close(reply.value());
}

void CountdownNotice::withdraw()
{
    m_pendingBody.clear();
    m_currentNotify = nullptr;
    if (m_shownId != 0)
        close(std::exchange(m_shownId, 0u));
}

void CountdownNotice::close(uint id)
{
    QDBusMessage closing = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                          QStringLiteral("CloseNotification"));
    closing << id;
    // Nothing to do with the answer; not waited for.
    m_bus->send(closing);
}

void CountdownNotice::onActionInvoked(uint id, const QString &action)
{
    if (id != 0 && id == m_shownId && action == kShowAction)
        emit activated();
}

void CountdownNotice::onClosed(uint id, uint /*reason*/)
{
    if (id != 0 && id == m_shownId)
        m_shownId = 0;
}
