// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock beside tray hosts that come, go and hang: an X11 tray that
// starts late or ends with the window in it, and a StatusNotifierWatcher on
// a private session bus that answers, never answers, stops answering or
// starts after the clock. The clock never waits for any of them.
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "DisplayReader.h"
#include "Polling.h"
#include "SessionBus.h"
#include "XSession.h"
#include "XWindows.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <vector>

using namespace ClockPoints;

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kActionTimeoutMs = ClockDriver::kActionTimeoutMs;
// A clock that waits for a hung watcher shows its window only when Qt's
// call gives up, after 25 s.
constexpr int kUpAtOnceMs = 5000;
// The display turns every second; a little more is the most it may stand.
constexpr qint64 kLongestStillMs = 1200;
// Long enough for several rounds of anything the clock does by itself.
constexpr int kWatchMs = 7000;

enum class WatcherStop { Never, BeforeTheClock, AfterTheIcon };

} // namespace

Q_DECLARE_METATYPE(WatcherStop)

class tst_GuiTrayHosts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void watcherNeverStallsTheClock_data();
    void watcherNeverStallsTheClock();
    void watcherStartingAfterTheClockIsNoticedAndEnding();
    void xTrayStartingAfterTheClockIsNoticed();
    void xTrayEndingBringsTheWindowBack();

private:
    ClockProcess &startClock(const QString &busAddress = QString());
    // The longest time the window's display certainly stood still, watched
    // for durationMs: from the end of one screenshot to the start of the
    // last one showing the same picture.
    qint64 longestStill(WindowId window, int durationMs) const;
    // Clicks the hide button, with the pointer first moved away so that the
    // click is a fresh one.
    bool clickHideButton(WindowId window) const;

    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

void tst_GuiTrayHosts::initTestCase()
{
    QString error;
    // The tray comes and goes as each case wants.
    QVERIFY2(m_desktop.start(XSession::Options{true, false},
                             {"trayer", "xdotool", "import", "dbus-daemon"}, &error),
             qPrintable(error));
}

void tst_GuiTrayHosts::init()
{
    QVERIFY(m_desktop.startCase());
}

void tst_GuiTrayHosts::cleanup()
{
    m_desktop.endCase();
    m_desktop.session().stopTrayHost();
}

ClockProcess &tst_GuiTrayHosts::startClock(const QString &busAddress)
{
    ClockProcess &clock = m_desktop.addClock();
    if (!busAddress.isEmpty())
        clock.setEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    return clock;
}

qint64 tst_GuiTrayHosts::longestStill(WindowId window, int durationMs) const
{
    const XWindows windows(m_desktop.session());
    QElapsedTimer clock;
    clock.start();
    QImage shown;
    qint64 shownSince = 0;
    qint64 longest = 0;
    while (clock.elapsed() < durationMs) {
        const qint64 grabStarted = clock.elapsed();
        const QImage picture = windows.grab(window).copy(DisplayReader::kDisplayArea);
        if (picture.isNull())
            continue;
        if (picture != shown) {
            shown = picture;
            shownSince = clock.elapsed();
        } else {
            longest = qMax(longest, grabStarted - shownSince);
        }
    }
    return longest;
}

bool tst_GuiTrayHosts::clickHideButton(WindowId window) const
{
    const XWindows windows(m_desktop.session());
    return windows.movePointer(QPoint(0, XSession::kScreenHeight - 1))
           && windows.click(window, kHideButton);
}

void tst_GuiTrayHosts::watcherNeverStallsTheClock_data()
{
    QTest::addColumn<WatcherStop>("stop");
    QTest::newRow("answers") << WatcherStop::Never;
    QTest::newRow("never answers") << WatcherStop::BeforeTheClock;
    QTest::newRow("stops answering") << WatcherStop::AfterTheIcon;
}

void tst_GuiTrayHosts::watcherNeverStallsTheClock()
{
    QFETCH(WatcherStop, stop);
    SessionBus bus;
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    QVERIFY2(bus.startTrayWatcher(&error), qPrintable(error));
    if (stop == WatcherStop::BeforeTheClock)
        bus.pauseTrayWatcher();

    ClockProcess &clock = startClock(bus.address());
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kUpAtOnceMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    if (stop != WatcherStop::BeforeTheClock) {
        // A watcher that answers gets the clock's icon.
        QVERIFY2(waitUntil([&] { return !bus.registeredItems().isEmpty(); }, kActionTimeoutMs),
                 "no icon registered with the watcher");
    }
    if (stop == WatcherStop::AfterTheIcon)
        bus.pauseTrayWatcher();

    const qint64 still = longestStill(*window, kWatchMs);
    QVERIFY2(still <= kLongestStillMs,
             qPrintable(QStringLiteral("the display stood still for %1 ms").arg(still)));

    if (stop == WatcherStop::BeforeTheClock) {
        // A watcher that never answered is no tray: the window stays.
        QVERIFY(bus.registeredItems().isEmpty());
        const XWindows windows(m_desktop.session());
        QVERIFY(clickHideButton(*window));
        QTest::qWait(1000);
        QVERIFY(windows.state(*window).viewable);
    }
    QVERIFY(clock.isRunning());
}

void tst_GuiTrayHosts::watcherStartingAfterTheClockIsNoticedAndEnding()
{
    SessionBus bus;
    QString error;
    QVERIFY2(bus.start(&error), qPrintable(error));
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(bus.address());
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // No tray yet: the window does not hide.
    QVERIFY(clickHideButton(*window));
    QTest::qWait(1000);
    QVERIFY(windows.state(*window).viewable);

    // The panel comes up after the clock, as at a login.
    QVERIFY2(bus.startTrayWatcher(&error), qPrintable(error));
    QVERIFY2(waitUntil([&] { return !bus.registeredItems().isEmpty(); }, kActionTimeoutMs),
             "the clock's icon never registered with the watcher");
    QVERIFY(clickHideButton(*window));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));

    // The panel quits with the window in it: nothing else could bring it back.
    bus.stopTrayWatcher();
    QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(clock.isRunning());
}

void tst_GuiTrayHosts::xTrayStartingAfterTheClockIsNoticed()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(clickHideButton(*window));
    QTest::qWait(1000);
    QVERIFY(windows.state(*window).viewable);

    QString error;
    QVERIFY2(m_desktop.session().startTrayHost(&error), qPrintable(error));
    // The icon comes to it, and the window can hide there.
    QVERIFY2(clock.waitForTrayIcon(kStartTimeoutMs), "no tray icon appeared");
    QVERIFY(clickHideButton(*window));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(clock.isRunning());
}

void tst_GuiTrayHosts::xTrayEndingBringsTheWindowBack()
{
    QString error;
    QVERIFY2(m_desktop.session().startTrayHost(&error), qPrintable(error));
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY2(clock.waitForTrayIcon(kStartTimeoutMs), "no tray icon appeared");
    QVERIFY(clickHideButton(*window));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));

    // Nothing else could bring the window back.
    m_desktop.session().stopTrayHost();
    QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(clock.isRunning());
}

QTEST_GUILESS_MAIN(tst_GuiTrayHosts)
#include "tst_gui_trayhosts.moc"
