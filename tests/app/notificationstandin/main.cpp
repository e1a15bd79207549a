// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A stand-in for the desktop's notification server, on the bus that
// DBUS_SESSION_BUS_ADDRESS names.
//   notificationstandin answer: records each call as one line of JSON on
//     stdout; the line "invoke" on stdin invokes the first action of the
//     last notification, as a user's click does.
//   notificationstandin held: the same, holding the answers to Notify until
//     the line "answer" on stdin.
//   notificationstandin silent: owns the name and never answers.
// Either prints "ready" once it owns the name. A notification not asked to
// stay until dismissed expires as soon as it is answered, as a server's
// own default time ends it; its action is then gone.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace {

const QString kName = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printJson(const QJsonObject &object)
{
    printLine(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class NotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationServer(bool held) : m_held(held) { }

    void invokeLastAction()
    {
        if (m_lastId != 0 && !m_lastAction.isEmpty())
            emit ActionInvoked(m_lastId, m_lastAction);
    }

    void answerHeld()
    {
        for (const HeldAnswer &held : std::exchange(m_heldAnswers, {}))
            answer(held);
    }

public slots:
    QStringList GetCapabilities() { return {"actions", "body", "sound"}; }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Horvane tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notificationstandin");
    }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        // Each hint with its D-Bus type, which servers read strictly.
        QJsonObject hintObject;
        for (auto hint = hints.begin(); hint != hints.end(); ++hint) {
            const QVariant &value = hint.value();
            const bool text = value.metaType().id() == QMetaType::QString;
            hintObject.insert(
                hint.key(),
                QJsonObject{
                    {"type", QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()))},
                    {"value", text ? value.toString() : QString::number(value.toLongLong())}});
        }
        const uint id = replacesId != 0 ? replacesId : ++m_count;
        printJson({{"call", "Notify"},
                   {"id", qint64(id)},
                   {"app_name", appName},
                   {"replaces_id", qint64(replacesId)},
                   {"app_icon", appIcon},
                   {"summary", summary},
                   {"body", body},
                   {"actions", QJsonArray::fromStringList(actions)},
                   {"hints", hintObject},
                   {"expire_timeout", expireTimeout}});
        m_lastId = id;
        m_lastAction = actions.value(0);
        // Answered here, so that an expiry follows its answer.
        setDelayedReply(true);
        const HeldAnswer held{message().createReply(id), id, expireTimeout != 0};
        if (m_held)
            m_heldAnswers << held;
        else
            answer(held);
        return id;
    }

    void CloseNotification(uint id)
    {
        printJson({{"call", "CloseNotification"}, {"id", qint64(id)}});
        // 3: closed by a call to CloseNotification.
        emit NotificationClosed(id, 3);
    }

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    struct HeldAnswer {
        QDBusMessage reply;
        uint id;
        bool expires;
    };

    void answer(const HeldAnswer &held)
    {
        QDBusConnection::sessionBus().send(held.reply);
        if (!held.expires)
            return;
        if (held.id == m_lastId)
            m_lastAction.clear();
        // 1: expired.
        emit NotificationClosed(held.id, 1);
    }

    bool m_held = false;
    QList<HeldAnswer> m_heldAnswers;
    uint m_count = 0;
    uint m_lastId = 0;
    QString m_lastAction;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QStringList modes{"answer", "held", "silent"};
    if (!bus.isConnected() || !modes.contains(mode))
        return 2;
    NotificationServer server(mode == QLatin1String("held"));
    if (mode != QLatin1String("silent")
        && !bus.registerObject(kPath, &server,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return 1;
    if (!bus.registerService(kName))
        return 1;
    printLine("ready");
    if (mode == QLatin1String("silent")) {
        // Never back to the event loop: calls queue up unanswered.
        for (;;)
            ::pause();
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &server, [&server, &input] {
        char line[64];
        const ssize_t count = ::read(STDIN_FILENO, line, sizeof line);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        const QByteArray commands(line, count);
        if (commands.contains("invoke"))
            server.invokeLastAction();
        if (commands.contains("answer"))
            server.answerHeld();
    });
    return QCoreApplication::exec();
}

#include "main.moc"
