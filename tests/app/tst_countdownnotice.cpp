// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The desktop notification at a countdown's end, through the real timer
// and event loop: a stand-in notification server on a private bus records
// what arrives and clicks the notification; a server that never answers
// and a missing bus leave the clock as it was.
#include "ConfigHome.h"
#include "CountdownBox.h"
#include "DrivenClock.h"
#include "OrvelLiquidIndicator.h"
#include "PrivateBus.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The session bus of this test program: a socket no daemon listens on.
constexpr char kNoBus[] = "unix:path=/nonexistent/horvane-tests/no-bus";
// Far below the 25 seconds a call to the bus waits for its answer, far above
// what the clock takes on a loaded machine: a clock that waited for the
// bus overruns it.
constexpr int kUnblockedMs = 5000;

// The notification server stand-in, in one mode, on one bus.
class ServerStandIn
{
public:
    ServerStandIn(const QString &busAddress, const QString &mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(HORVANE_NOTIFICATION_STANDIN), {mode});
    }
    ~ServerStandIn()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool waitUntilReady()
    {
        return QTest::qWaitFor([this] { return m_output.contains("ready\n"); }, 10000);
    }
    // The calls recorded so far, of one method.
    QList<QJsonObject> calls(const QString &method) const
    {
        QList<QJsonObject> found;
        for (const QByteArray &line : m_output.split('\n')) {
            const QJsonObject call = QJsonDocument::fromJson(line).object();
            if (call.value(QStringLiteral("call")).toString() == method)
                found << call;
        }
        return found;
    }
    void invokeAction() { m_process.write("invoke\n"); }
    void answerHeld() { m_process.write("answer\n"); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// A clock whose time the test sets, counting down its last two seconds on
// the real timer, made fast.
struct EndingClock {
    DrivenClock clock;
    QDateTime time = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0));

    EndingClock()
    {
        clock.window.setTimeSource([this] { return time; });
    }

    QByteArray shown() const { return clock.window.display()->indicatorstring(); }
    // The wall-clock time since endCountdown(); Qt's waits count their own
    // steps and miss a loop that stood still.
    qint64 sinceEnd() const { return sinceEndTimer.elapsed(); }
    void endCountdown()
    {
        sinceEndTimer.start();
        clock.item("countdown5minAction")->trigger();
        clock.window.setDisplayText("0:00:02");
        clock.window.findChild<QTimer *>(QStringLiteral("tickTimer"))->start(kFastTickMs);
    }

    QElapsedTimer sinceEndTimer;
};

QStringList messages;

// What the program says, less the offscreen platform's notes on what it
// cannot do with windows, which a real desktop never prints.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        messages << message;
}

} // namespace

class tst_CountdownNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notifiesAndItsActionBringsTheClockBack();
    void boxesDismissedBeforeTheServerAnswers_data();
    void boxesDismissedBeforeTheServerAnswers();
    void aServerThatNeverAnswersLeavesTheClockTicking();
    void withoutABusNothingChanges();

private:
    ConfigHome m_configHome;
    std::unique_ptr<PrivateBus> m_bus;
};

void tst_CountdownNotice::initTestCase()
{
    QVERIFY(m_configHome.isValid());
    m_bus = std::make_unique<PrivateBus>();
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
}

void tst_CountdownNotice::notifiesAndItsActionBringsTheClockBack()
{
    ServerStandIn server(m_bus->address(), QStringLiteral("answer"));
    QVERIFY(server.waitUntilReady());
    EndingClock ending;
    ClockWindow &window = ending.clock.window;
    window.setNotificationBus(QDBusConnection::connectToBus(m_bus->address(), "answering"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Out of sight in the tray, and another window in front.
    window.hideToTray();
    QVERIFY(!window.isVisible());
    QPushButton other(QStringLiteral("another program"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    bool sawBox = false;
    uint shownId = 0;
    whenBoxOpens(&window, [&](QMessageBox *box) {
        QTRY_COMPARE_WITH_TIMEOUT(server.calls("Notify").size(), 1, 5000);
        const QJsonObject notify = server.calls("Notify").first();
        QCOMPARE(notify["app_name"].toString(), QStringLiteral("Horvane"));
        QCOMPARE(notify["summary"].toString(), QStringLiteral("Horvane"));
        QCOMPARE(notify["body"].toString(), QStringLiteral("5 min countdown finished"));
        QCOMPARE(notify["app_icon"].toString(), QStringLiteral(HORVANE_DESKTOP_ID));
        QCOMPARE(notify["replaces_id"].toInt(), 0);
        // Until dismissed: a server's own default would end it, and its action.
        QCOMPARE(notify["expire_timeout"].toInt(), 0);
        // One action: its key and its label.
        QCOMPARE(notify["actions"].toArray().size(), 2);
        QCOMPARE(notify["actions"].toArray().at(0).toString(), QStringLiteral("default"));
        const QJsonObject hints = notify["hints"].toObject();
        const auto hint = [&hints](const char *name) {
            const QJsonObject entry = hints[QLatin1String(name)].toObject();
            return entry["type"].toString() + ':' + entry["value"].toString();
        };
        QCOMPARE(hints.size(), 4);
        QCOMPARE(hint("desktop-entry"), QStringLiteral("s:" HORVANE_DESKTOP_ID));
        QCOMPARE(hint("sound-name"), QStringLiteral("s:alarm-clock-elapsed"));
        QCOMPARE(hint("category"), QStringLiteral("s:x-gnome.timer"));
        QCOMPARE(hint("urgency"), QStringLiteral("y:1"));
        shownId = uint(notify["id"].toInteger());

        // The click on the notification: the clock and its box come to the front.
        QVERIFY(!window.isVisible());
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        server.invokeAction();
        QTRY_COMPARE(QApplication::activeWindow(), box);
        QVERIFY(window.isVisible());
        QVERIFY(server.calls("CloseNotification").isEmpty());
        sawBox = true;
    });
    ending.endCountdown();
    QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
    // The box dismissed: the notification goes too.
    QTRY_COMPARE_WITH_TIMEOUT(server.calls("CloseNotification").size(), 1, 5000);
    QCOMPARE(uint(server.calls("CloseNotification").first()["id"].toInteger()), shownId);
    QCOMPARE(server.calls("Notify").size(), 1);
}

// The user closes each box at once, before a slow server says which number
// it gave; however late the numbers come, each notification is withdrawn
// then.
void tst_CountdownNotice::boxesDismissedBeforeTheServerAnswers_data()
{
    QTest::addColumn<int>("countdowns");
    QTest::newRow("one countdown") << 1;
    QTest::newRow("a second countdown ending before the first answer") << 2;
}

void tst_CountdownNotice::boxesDismissedBeforeTheServerAnswers()
{
    QFETCH(int, countdowns);
    ServerStandIn server(m_bus->address(), QStringLiteral("held"));
    QVERIFY(server.waitUntilReady());
    EndingClock ending;
    ending.clock.window.setNotificationBus(QDBusConnection::connectToBus(m_bus->address(), "held"));
    for (int countdown = 1; countdown <= countdowns; ++countdown) {
        bool sawBox = false;
        whenBoxOpens(&ending.clock.window, [&](QMessageBox *) {
            QTRY_COMPARE_WITH_TIMEOUT(server.calls("Notify").size(), countdown, 5000);
            sawBox = true;
        });
        ending.endCountdown();
        QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
        QTRY_VERIFY(!openBox());
    }
    QVERIFY(server.calls("CloseNotification").isEmpty());

    server.answerHeld();
    QTRY_COMPARE_WITH_TIMEOUT(server.calls("CloseNotification").size(), countdowns, 5000);
    QSet<qint64> shown;
    QSet<qint64> withdrawn;
    for (const QJsonObject &notify : server.calls("Notify"))
        shown << notify["id"].toInteger();
    for (const QJsonObject &close : server.calls("CloseNotification"))
        withdrawn << close["id"].toInteger();
    QCOMPARE(shown.size(), countdowns);
    QCOMPARE(withdrawn, shown);
}

void tst_CountdownNotice::aServerThatNeverAnswersLeavesTheClockTicking()
{
    ServerStandIn server(m_bus->address(), QStringLiteral("silent"));
    QVERIFY(server.waitUntilReady());
    EndingClock ending;
    ending.clock.window.setNotificationBus(
        QDBusConnection::connectToBus(m_bus->address(), "silent"));

    bool sawBox = false;
    whenBoxOpens(&ending.clock.window, [&](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("BOOOOOOOOM"));
        QTRY_COMPARE(ending.shown(), QByteArray("12:00:00"));
        ending.time.setTime(QTime(12, 0, 7));
        QTRY_COMPARE(ending.shown(), QByteArray("12:00:07"));
        QVERIFY2(ending.sinceEnd() < kUnblockedMs, qPrintable(QString::number(ending.sinceEnd())));
        sawBox = true;
    });
    ending.endCountdown();
    QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
    // Withdrawing what was never answered waits for nothing either.
    ending.time.setTime(QTime(12, 0, 9));
    QTRY_COMPARE(ending.shown(), QByteArray("12:00:09"));
    QVERIFY2(ending.sinceEnd() < kUnblockedMs, qPrintable(QString::number(ending.sinceEnd())));
}

void tst_CountdownNotice::withoutABusNothingChanges()
{
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(kNoBus));
    EndingClock ending;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    bool sawBox = false;
    whenBoxOpens(&ending.clock.window, [&](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("BOOOOOOOOM"));
        QTRY_COMPARE(ending.shown(), QByteArray("12:00:00"));
        // Long enough for the attempt to reach the bus to fail.
        QTest::qWait(500);
        sawBox = true;
    });
    ending.endCountdown();
    QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
    ending.time.setTime(QTime(12, 0, 9));
    QTRY_COMPARE(ending.shown(), QByteArray("12:00:09"));
    qInstallMessageHandler(previous);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(ending.clock.checked({"clockAction"}), QStringList{"clockAction"});
}

int main(int argc, char *argv[])
{
    // Before anything in the program looks for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
    QApplication app(argc, argv);
    tst_CountdownNotice test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_countdownnotice.moc"
