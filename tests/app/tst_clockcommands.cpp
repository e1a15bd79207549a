// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A running clock driven by a later start of the program: the real program
// sends its command over the real channel, and the clock's display, check
// marks and height follow as if the menu item had been chosen.
#include "ConfigHome.h"
#include "CountdownBox.h"
#include "DrivenClock.h"
#include "InstanceChannel.h"
#include "OrvelLiquidIndicator.h"
#include "SingleInstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QStringList kModeItems{"clockAction",          "countdownMenuAction",  "stopWatchAction",
                             "newYearAction",        "countdown5minAction",  "countdown10minAction",
                             "countdown15minAction", "countdown30minAction", "countdown1hourAction",
                             "countdown2hourAction"};

// How long a command may take to show, from the sending program's end: the
// check marks at once, the display at the next tick.
constexpr int kFollowMs = 1000;
// A tick's lateness on a loaded machine, on top of that.
constexpr int kTickSlackMs = 500;

} // namespace

class tst_ClockCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void laterStartSwitchesTheMode_data();
    void laterStartSwitchesTheMode();
    void laterStartShowsAHiddenClock();
    void unknownRequestsChangeNothing();
    void modeAskedForWhileTheBoxIsOpenStays();

private:
    // Runs the program as a later start, to its end; its exit code.
    int sendFromLaterStart(const QStringList &arguments);

    ConfigHome m_configHome;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<horvane::SingleInstanceLock> m_lock;
    std::unique_ptr<horvane::InstanceChannel> m_channel;
    std::unique_ptr<DrivenClock> m_clock;
};

void tst_ClockCommands::initTestCase()
{
    QVERIFY(m_configHome.isValid());
}

// A clock as main() makes it: holding the lock beside its settings,
// listening in its runtime folder, and saying so in the lock file.
void tst_ClockCommands::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    m_lock = std::make_unique<horvane::SingleInstanceLock>(
        m_configHome.path() + QLatin1String("/horvane/SandrixMutex.lock"));
    QCOMPARE(m_lock->result(), horvane::SingleInstanceLock::Result::Acquired);
    const QString channel =
        horvane::InstanceChannel::pathFor(m_runtime->path(), m_lock->lockFile());
    m_channel = std::make_unique<horvane::InstanceChannel>(channel);
    QVERIFY(m_lock->recordChannel(channel));
    m_clock = std::make_unique<DrivenClock>();
    m_clock->window.setTimeSource([] { return QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0)); });
    m_clock->window.takeRequestsFrom(m_channel.get());
    m_clock->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_clock->window));
}

void tst_ClockCommands::cleanup()
{
    m_clock.reset();
    m_channel.reset();
    m_lock.reset();
    m_runtime.reset();
}

int tst_ClockCommands::sendFromLaterStart(const QStringList &arguments)
{
    QProcess later;
    later.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), arguments);
    if (!later.waitForFinished(30000)) {
        later.kill();
        later.waitForFinished();
        return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

void tst_ClockCommands::laterStartSwitchesTheMode_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("firstTexts");
    QTest::addColumn<int>("height");

    QTest::newRow("clock to 5 min") << QStringList{} << QStringList{"--countdown", "5m"}
                                    << QStringList{"countdownMenuAction", "countdown5minAction"}
                                    << QStringList{"0:05:00", "0:04:59"} << 73;
    QTest::newRow("clock to 2 hour") << QStringList{} << QStringList{"--countdown=2h"}
                                     << QStringList{"countdownMenuAction", "countdown2hourAction"}
                                     << QStringList{"2:00:00", "1:59:59"} << 73;
    QTest::newRow("countdown to stop-watch")
        << QStringList{"countdown10minAction"} << QStringList{"--stop-watch"}
        << QStringList{"stopWatchAction"} << QStringList{"0:00:01", "0:00:02"} << 95;
    QTest::newRow("stop-watch to clock")
        << QStringList{"stopWatchAction"} << QStringList{"--clock"} << QStringList{"clockAction"}
        << QStringList{"12:00:00"} << 73;
    // 2026-03-14 12:00:00 to the New Year: 292 days and 12 hours.
    QTest::newRow("clock to New Year")
        << QStringList{} << QStringList{"--new-year"} << QStringList{"newYearAction"}
        << QStringList{"25272000", "25271999"} << 73;
}

void tst_ClockCommands::laterStartSwitchesTheMode()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, firstTexts);
    QFETCH(int, height);

    DrivenClock &clock = *m_clock;
    for (const QString &item : before)
        clock.item(qPrintable(item))->trigger();
    QCOMPARE(sendFromLaterStart(arguments), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clock.checked(kModeItems), checked, kFollowMs);
    QCOMPARE(clock.window.height(), height);
    const auto shown = [&clock] {
        return QString::fromLatin1(clock.window.display()->indicatorstring());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(firstTexts.contains(shown()), qPrintable(shown()),
                              kFollowMs + kTickSlackMs);
}

void tst_ClockCommands::laterStartShowsAHiddenClock()
{
    DrivenClock &clock = *m_clock;
    clock.window.hideToTray();
    QVERIFY(!clock.window.isVisible());
    QCOMPARE(sendFromLaterStart({"--show"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(clock.window.isVisible(), kFollowMs);
    QCOMPARE(clock.checked(kModeItems), QStringList{"clockAction"});
}

// Requests this clock does not know, as another version might send: dropped.
void tst_ClockCommands::unknownRequestsChangeNothing()
{
    DrivenClock &clock = *m_clock;
    clock.item("stopWatchAction")->trigger();
    const QString channel = horvane::SingleInstanceLock::recordedChannel(m_lock->lockFile());
    for (const char *request : {"quit", "countdown 7m", "countdown", "clock now", "show 5m"})
        QVERIFY2(horvane::InstanceChannel::ask(channel, request), request);
    QTest::qWait(300);
    QCOMPARE(clock.checked(kModeItems), QStringList{"stopWatchAction"});
    QCOMPARE(clock.window.state().mode, ClockState::Mode::StopWatch);
    // The channel still takes a request it knows.
    QVERIFY(horvane::InstanceChannel::ask(channel, "clock"));
    QTRY_COMPARE_WITH_TIMEOUT(clock.checked(kModeItems), QStringList{"clockAction"}, kFollowMs);
}

// The shortcut pressed while the countdown's box is still open: the new
// mode keeps its marks and its text when the box goes.
void tst_ClockCommands::modeAskedForWhileTheBoxIsOpenStays()
{
    DrivenClock &clock = *m_clock;
    clock.item("countdown5minAction")->trigger();
    clock.window.setDisplayText("0:00:02");
    bool sawBox = false;
    whenBoxOpens(&clock.window, [&](QMessageBox *) {
        QCOMPARE(sendFromLaterStart({"--countdown", "10m"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(clock.checked(kModeItems),
                                  QStringList({"countdownMenuAction", "countdown10minAction"}),
                                  kFollowMs);
        sawBox = true;
    });
    clock.window.findChild<QTimer *>(QStringLiteral("tickTimer"))->start(kFastTickMs);
    QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
    QCOMPARE(clock.window.state().mode, ClockState::Mode::Countdown);
    QCOMPARE(clock.checked(kModeItems),
             QStringList({"countdownMenuAction", "countdown10minAction"}));
    const auto shown = [&clock] { return clock.window.display()->indicatorstring(); };
    QTRY_VERIFY2(shown().startsWith("0:10:00") || shown().startsWith("0:09:"), shown().constData());
}

QTEST_MAIN(tst_ClockCommands)
#include "tst_clockcommands.moc"
