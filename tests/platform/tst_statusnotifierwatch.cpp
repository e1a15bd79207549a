// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Following a StatusNotifierWatcher on a private session bus, through the
// real event loop: a stand-in watcher holds its answers while a host's
// registration signals pour in, and counts the calls it gets.
#include "PrivateBus.h"
#include "StatusNotifierWatch.h"

#include <QProcess>
#include <QTest>

#include <memory>

namespace {

constexpr int kReadyTimeoutMs = 10000;
// Room for a loaded machine to carry thousands of signals across the bus.
constexpr int kSettleTimeoutMs = 60000;

class WatcherStandIn
{
public:
    explicit WatcherStandIn(const QString &busAddress)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(HORVANE_HELD_WATCHER_STAND_IN), {});
    }
    ~WatcherStandIn()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool waitUntilReady()
    {
        return QTest::qWaitFor([this] { return m_output.startsWith("ready\n"); }, kReadyTimeoutMs);
    }
    // The members of the calls received so far, in order.
    QByteArrayList calls() const
    {
        QByteArrayList members;
        for (const QByteArray &line : m_output.split('\n')) {
            if (line.startsWith("call "))
                members << line.mid(5);
        }
        return members;
    }
    void tell(const QByteArray &line) { m_process.write(line + '\n'); }

private:
    QProcess m_process;
    QByteArray m_output;
};

using State = StatusNotifierWatch::State;

} // namespace

class tst_StatusNotifierWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newsWhileAProbeWaitsAsksOnceMoreAfterIt_data();
    void newsWhileAProbeWaitsAsksOnceMoreAfterIt();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void tst_StatusNotifierWatch::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    // Before anything in the program looks for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
}

void tst_StatusNotifierWatch::newsWhileAProbeWaitsAsksOnceMoreAfterIt_data()
{
    QTest::addColumn<int>("signalCount");
    QTest::newRow("one signal") << 1;
    QTest::newRow("a flood") << 20000;
}

// A host registers while the watcher keeps the first probe waiting: one
// more probe after it brings the news, and no signal adds a call while a
// probe waits.
void tst_StatusNotifierWatch::newsWhileAProbeWaitsAsksOnceMoreAfterIt()
{
    QFETCH(int, signalCount);
    WatcherStandIn watcher(m_bus->address());
    QVERIFY(watcher.waitUntilReady());
    StatusNotifierWatch watch;
    const QByteArrayList probe{"Introspect", "Get"};
    QTRY_COMPARE(watcher.calls(), probe);
    QCOMPARE(watch.state(), State::Unanswered);

    watcher.tell("flood " + QByteArray::number(signalCount));
    // Sent after the signals: the watch has seen them all before it reads
    // the first answer.
    watcher.tell("answer");
    QTRY_COMPARE_WITH_TIMEOUT(watch.state(), State::Hosting, kSettleTimeoutMs);
    QCOMPARE(watcher.calls(), probe + probe);
}

QTEST_GUILESS_MAIN(tst_StatusNotifierWatch)
#include "tst_statusnotifierwatch.moc"
