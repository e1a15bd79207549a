// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A StatusNotifierWatcher on the bus that DBUS_SESSION_BUS_ADDRESS names,
// which holds its answers until the test lets them go. It prints "ready"
// once it owns the watcher's name, then "call MEMBER" for each call it
// receives. Lines on stdin:
//   flood N  a host registers: N StatusNotifierHostRegistered signals
//   answer   sends the answers held so far, and answers at once from then on
// Each answer tells of the watcher as it was when the call came: without a
// host before the first flood, with one after.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kPath = QStringLiteral("/StatusNotifierWatcher");

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

class HeldWatcher : public QDBusVirtualObject
{
public:
    explicit HeldWatcher(const QDBusConnection &bus) : m_bus(bus) { }

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"org.kde.StatusNotifierWatcher\">"
                              "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" "
                              "access=\"read\"/>"
                              "<signal name=\"StatusNotifierHostRegistered\"/>"
                              "</interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        printLine("call " + message.member().toUtf8());
        const QDBusMessage reply = answerTo(message);
        if (m_holding)
            m_held << reply;
        else
            m_bus.send(reply);
        return true;
    }

    void flood(int signalCount)
    {
        m_hostRegistered = true;
        const QDBusMessage registered = QDBusMessage::createSignal(
            kPath, kService, QStringLiteral("StatusNotifierHostRegistered"));
        for (int i = 0; i < signalCount; ++i)
            m_bus.send(registered);
    }

    void answerHeld()
    {
        m_holding = false;
        for (const QDBusMessage &reply : std::exchange(m_held, {}))
            m_bus.send(reply);
    }

private:
    QDBusMessage answerTo(const QDBusMessage &message) const
    {
        if (message.member() == QLatin1String("Introspect")) {
            return message.createReply(
                QStringLiteral("<!DOCTYPE node PUBLIC "
                               "\"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\" "
                               "\"http://www.freedesktop.org/standards/dbus/1.0/"
                               "introspect.dtd\"><node>")
                + introspect(kPath) + QStringLiteral("</node>"));
        }
        if (message.member() == QLatin1String("Get")
            && message.arguments().value(1).toString()
                   == QLatin1String("IsStatusNotifierHostRegistered")) {
            return message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant(m_hostRegistered))));
        }
        return message.createErrorReply(QDBusError::UnknownMethod, message.member());
    }

    QDBusConnection m_bus;
    bool m_hostRegistered = false;
    bool m_holding = true;
    QList<QDBusMessage> m_held;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    HeldWatcher watcher(bus);
    if (!bus.registerVirtualObject(kPath, &watcher) || !bus.registerService(kService))
        return 1;
    printLine("ready");

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            if (words.value(0) == "flood")
                watcher.flood(words.value(1).toInt());
            else if (words.value(0) == "answer")
                watcher.answerHeld();
        }
    });
    return QCoreApplication::exec();
}
