// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockWindow.h"
#include "ConfigHome.h"
#include "CountdownBox.h"
#include "OrvelLiquidIndicator.h"
#include "WallClockSteps.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Orvel;

namespace {

// A main window whose clock the test sets.
struct Clock {
    // Declared before time, so the window outlives the member its time source reads; the source is
    // only installed in the constructor body, after both members exist.
    ClockWindow window{DesktopAbilities()};
    // Every test starts from this instant. Tests change it by assigning the member or calling
    // setTime on it, and the next tick sees the change, because the time source reads the member
    // on each call.
    QDateTime time = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0));

    // The lambda holds this, so the window reads this Clock's own time for as long as the Clock
    // lives.
    Clock()
    {
        window.setTimeSource([this] { return time; });
    }

    // Looks the action up by object name. The result is null when no QAction child has that name,
    // and callers call through it at once, so every name used must match the window's.
    QAction *item(const char *name) const
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }
    // Same lookup as item(), for the window's tool buttons.
    QToolButton *button(const char *name) const
    {
        return window.findChild<QToolButton *>(QLatin1String(name));
    }
    QByteArray shown() const { return window.display()->indicatorstring(); }
    // Calls the tick handler directly rather than through the timer, so a test can step one tick
    // at a time even while the timer is stopped. It returns the text shown after that tick.
    QByteArray tick()
    {
        window.onTick();
        return shown();
    }
    // A tick by hand; a countdown's end box that it opens is closed at once.
    QByteArray tickClosingTheBox();
    // The window's own tick timer, found by its object name; tests stop it, start it at a fast
    // interval or spy on its timeouts.
    QTimer *tickTimer() const { return window.findChild<QTimer *>(QStringLiteral("tickTimer")); }
    // The checked mode items, in this fixed order, so the lists compared against it must use the
    // same order. For example, a 5-minute countdown gives countdownMenuAction followed by
    // countdown5minAction.
    QStringList checkedModeItems() const
    {
        QStringList names;
        for (const char *name :
             {"clockAction", "countdownMenuAction", "stopWatchAction", "newYearAction",
              "countdown5minAction", "countdown10minAction", "countdown15minAction",
              "countdown30minAction", "countdown1hourAction", "countdown2hourAction"}) {
            if (item(name)->isChecked())
                names << QLatin1String(name);
        }
        return names;
    }
};

// Used where a countdown may reach its end on this tick, so the test does not hang on the box.
// When openBox() gives no box, the queued lambda does nothing.
QByteArray Clock::tickClosingTheBox()
{
    tick();
    // Queued after the box's opening, so it runs inside the box's loop.
    QTimer::singleShot(0, [] {
        if (QMessageBox *box = openBox())
            box->accept();
    });
    // Runs the events queued so far, the zero-time single shot among them. Without this call the
    // lambda would wait for some later event loop.
    QCoreApplication::processEvents();
    return shown();
}

} // namespace

// Each test function builds its own Clock, so no mode, pause or display text carries over from one
// test to the next.
class tst_ClockModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInClockModeWithTheSplash();
    void clockShowsTheTimeOfDay_data();
    void clockShowsTheTimeOfDay();
    void countdownsStartOneSecondAboveTheirLength_data();
    void countdownsStartOneSecondAboveTheirLength();
    void countdownEndsWithTheBoxWhileTheClockGoesOn();
    void countdownBoxClosedBeforeAnyTickShowsZero();
    void countdownBoxLeavesTheRestOfTheDesktopReachable();
    void stopWatchCountsPausesAndStops();
    void stopWatchChosenAgainWhilePaused();
    void stopWatchWrapsAfterTenHours();
    void newYearCountGoesOnBelowZero();
    void newYearInTheLastSecondOfADay();
    void oddDisplayTextsNeverCrash_data();
    void oddDisplayTextsNeverCrash();
    void twoWindowsKeepTheirOwnModes();
    void eachTickWaitsForTheWallClocksNextSecond();
    void wallClockStepMovesTheTickWithoutAStep_data();
    void wallClockStepMovesTheTickWithoutAStep();

private:
    // Lives as long as the test object, and initTestCase checks it before any test builds a
    // window.
    ConfigHome configHome;
};

void tst_ClockModes::initTestCase()
{
    QVERIFY(configHome.isValid());
}

void tst_ClockModes::startsInClockModeWithTheSplash()
{
    Clock clock;
    QCOMPARE(clock.window.state().mode, ClockState::Mode::Clock);
    // Before the first tick the display holds a fixed splash text rather than a time; the tick at
    // the end replaces it with 12:00:00.
    QCOMPARE(clock.shown(), QByteArray(".s-DRIX."));
    // 73 is the height of every mode but the stop-watch, whose buttons make it 95.
    QCOMPARE(clock.window.size(), QSize(171, 73));
    QCOMPARE(clock.window.windowTitle(), QStringLiteral("Horvane"));
    QVERIFY(clock.window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!clock.window.display()->isEnabled());
    QCOMPARE(clock.window.display()->geometry(), QRect(5, 39, 153, 29));
    QCOMPARE(clock.window.display()->indicatorKind(), ik9segment);
    QCOMPARE(clock.checkedModeItems(), QStringList{"clockAction"});
    QVERIFY(clock.item("opaqueAction")->isChecked());
    QVERIFY(!clock.window.state().stopWatchPaused);
    QCOMPARE(clock.tick(), QByteArray("12:00:00"));
}

void tst_ClockModes::clockShowsTheTimeOfDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("text");
    // The 999 ms are dropped, not rounded, and hours are not zero-padded while minutes and seconds
    // are. Likewise 23:59:59.500 stays on 23:59:59.
    QTest::newRow("morning") << QTime(9, 5, 7, 999) << QByteArray("9:05:07");
    QTest::newRow("midnight") << QTime(0, 0, 0) << QByteArray("0:00:00");
    QTest::newRow("last second") << QTime(23, 59, 59, 500) << QByteArray("23:59:59");
}

void tst_ClockModes::clockShowsTheTimeOfDay()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, text);
    Clock clock;
    clock.time.setTime(time);
    QCOMPARE(clock.tick(), text);
    // The stored state's text mirrors what the display shows after a Clock-mode tick.
    QCOMPARE(clock.window.state().displayText, text);
}

void tst_ClockModes::countdownsStartOneSecondAboveTheirLength_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("5 min") << QByteArray("countdown5minAction") << QByteArray("0:05:00");
    QTest::newRow("10 min") << QByteArray("countdown10minAction") << QByteArray("0:10:00");
    QTest::newRow("15 min") << QByteArray("countdown15minAction") << QByteArray("0:15:00");
    QTest::newRow("30 min") << QByteArray("countdown30minAction") << QByteArray("0:30:00");
    QTest::newRow("1 hour") << QByteArray("countdown1hourAction") << QByteArray("1:00:00");
    QTest::newRow("2 hour") << QByteArray("countdown2hourAction") << QByteArray("2:00:00");
}

void tst_ClockModes::countdownsStartOneSecondAboveTheirLength()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, first);
    Clock clock;
    // Ticking first replaces the splash with 12:00:00, which gives the check that entering a
    // countdown changes nothing on screen something to compare against.
    clock.tick();
    // Passing through the stop-watch first enters the countdown from a counting mode, and shows
    // the height returning from 95 to 73.
    clock.item("stopWatchAction")->trigger();
    clock.item(item)->trigger();
    QCOMPARE(clock.window.height(), 73);
    QCOMPARE(clock.checkedModeItems(),
             QStringList({"countdownMenuAction", QString::fromLatin1(item)}));
    // Entering the mode does not show anything before the tick.
    QCOMPARE(clock.shown(), QByteArray("12:00:00"));
    QCOMPARE(clock.tick(), first);
}

void tst_ClockModes::countdownEndsWithTheBoxWhileTheClockGoesOn()
{
    Clock clock;
    // With the timer stopped, only the hand ticks below move the count.
    clock.tickTimer()->stop();
    clock.item("countdown5minAction")->trigger();
    QCOMPARE(clock.tick(), QByteArray("0:05:00"));
    QCOMPARE(clock.tick(), QByteArray("0:04:59"));
    // Counting from 0:05:00 at tick 1, tick n shows 300 - (n - 1) seconds, so after 2 + 296 = 298
    // ticks it shows 3 s, that is 0:00:03.
    for (int i = 0; i < 296; ++i)
        clock.tick();
    QCOMPARE(clock.shown(), QByteArray("0:00:03"));

    // The rest runs on the real timer, made fast.
    bool sawBox = false;
    whenBoxOpens(&clock.window, [&](QMessageBox *box) {
        sawBox = true;
        QCOMPARE(box->text(), QStringLiteral("BOOOOOOOOM"));
        // Inside the box the mode has already gone back to Clock, while the display and the marks
        // still show the countdown.
        QCOMPARE(clock.window.state().mode, ClockState::Mode::Clock);
        // 0:00:00 is never shown before the box; the marks move after it.
        QCOMPARE(clock.shown(), QByteArray("0:00:01"));
        QCOMPARE(clock.checkedModeItems(),
                 QStringList({"countdownMenuAction", "countdown5minAction"}));
        // The timer keeps firing inside the box's loop, in Clock mode.
        QTRY_COMPARE(clock.shown(), QByteArray("12:00:00"));
        // A time change while the box is open shows at the next fast tick, so ticks read the time
        // source afresh each time.
        clock.time.setTime(QTime(12, 5, 1));
        QTRY_COMPARE(clock.shown(), QByteArray("12:05:01"));
    });
    // From 0:00:03 the fast ticks show 0:00:02 and 0:00:01, and the next one ends the countdown
    // and opens the box.
    clock.tickTimer()->start(kFastTickMs);
    QTRY_VERIFY_WITH_TIMEOUT(sawBox, 10000);
    QCOMPARE(clock.checkedModeItems(), QStringList{"clockAction"});
    QCOMPARE(clock.shown(), QByteArray("12:05:01"));
    QCOMPARE(clock.window.height(), 73);
}

void tst_ClockModes::countdownBoxClosedBeforeAnyTickShowsZero()
{
    Clock clock;
    clock.item("countdown5minAction")->trigger();
    // Starting one second from the end means the single tick allowed below is the one that ends
    // the countdown.
    clock.window.setDisplayText("0:00:01");
    bool sawBox = false;
    whenBoxOpens(&clock.window, [&sawBox](QMessageBox *) { sawBox = true; });
    // One tick only: none comes while the box is open.
    QObject::connect(clock.tickTimer(), &QTimer::timeout, clock.tickTimer(), &QTimer::stop);
    clock.tickTimer()->start(kFastTickMs);
    QTRY_VERIFY(sawBox);
    // Unlike the previous test, no tick ran while the box was open, so the 0:00:00 the box leaves
    // behind is still shown.
    QCOMPARE(clock.shown(), QByteArray("0:00:00"));
    QCOMPARE(clock.window.state().mode, ClockState::Mode::Clock);
    QCOMPARE(clock.checkedModeItems(), QStringList{"clockAction"});
    // A hand tick still shows the time of day, so the mode really is Clock.
    QCOMPARE(clock.tick(), QByteArray("12:00:00"));
}

void tst_ClockModes::countdownBoxLeavesTheRestOfTheDesktopReachable()
{
    Clock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Another window of the program, as the tray icon's own window is.
    QPushButton standIn(QStringLiteral("tray"));
    standIn.show();
    QVERIFY(QTest::qWaitForWindowExposed(&standIn));
    QSignalSpy clicks(&standIn, &QPushButton::clicked);
    clock.window.setTrayHost(TrayHost::XEmbed);
    QSystemTrayIcon *trayIcon = nullptr;
    // The tray icon may only appear later, hence the retry; the doubled parentheses mark the
    // assignment inside the condition as intended.
    QTRY_VERIFY((trayIcon = clock.window.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon"))));

    clock.item("countdown5minAction")->trigger();
    clock.window.setDisplayText("0:00:01");
    bool sawBox = false;
    whenBoxOpens(&clock.window, [&](QMessageBox *box) {
        sawBox = true;
        // A caption and a close button: minimising it would take the clock along.
        QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(box->windowFlags() & Qt::CustomizeWindowHint);
        // The box blocks the clock, not the program's other windows.
        QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        // The tray icon's double-click brings the box back to the front.
        standIn.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &standIn);
        // The signal is emitted by hand, as there is no real tray to double-click.
        emit trayIcon->activated(QSystemTrayIcon::DoubleClick);
        QTRY_COMPARE(QApplication::activeWindow(), box);
    });
    clock.tickTimer()->start(kFastTickMs);
    QTRY_VERIFY(sawBox);
}

void tst_ClockModes::stopWatchCountsPausesAndStops()
{
    Clock clock;
    clock.tick();
    clock.item("stopWatchAction")->trigger();
    QCOMPARE(clock.window.height(), 95);
    QCOMPARE(clock.checkedModeItems(), QStringList{"stopWatchAction"});
    for (const char *name : {"playButton", "stopButton", "pauseButton"})
        QVERIFY(clock.button(name)->isVisibleTo(&clock.window));
    const auto *colorList = clock.window.findChild<QWidget *>("colorList");
    // Passes whether the colour list is absent or only hidden.
    QVERIFY(!colorList || !colorList->isVisibleTo(&clock.window));

    // The stop-watch counts from zero, so its first tick shows one second.
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
    for (int i = 0; i < 4; ++i)
        clock.tick();
    QCOMPARE(clock.shown(), QByteArray("0:00:05"));
    clock.button("pauseButton")->click(); // pause
    QCOMPARE(clock.tick(), QByteArray("0:00:05"));
    QCOMPARE(clock.tick(), QByteArray("0:00:05"));
    clock.button("pauseButton")->click(); // resume
    QCOMPARE(clock.tick(), QByteArray("0:00:06"));

    clock.button("playButton")->click(); // play while counting: nothing
    QVERIFY(!clock.window.state().stopWatchPaused);
    clock.button("stopButton")->click(); // stop
    // Stop resets the display at once, without waiting for a tick, and leaves the watch paused.
    QCOMPARE(clock.shown(), QByteArray("0:00:00"));
    QVERIFY(clock.window.state().stopWatchPaused);
    // The pause button only pauses or resumes a running count; at zero it leaves the watch paused.
    clock.button("pauseButton")->click(); // pause at zero: nothing
    QVERIFY(clock.window.state().stopWatchPaused);
    QCOMPARE(clock.tick(), QByteArray("0:00:00"));
    clock.button("playButton")->click(); // play
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));

    clock.item("clockAction")->trigger();
    QCOMPARE(clock.window.height(), 73);
}

void tst_ClockModes::stopWatchChosenAgainWhilePaused()
{
    Clock clock;
    clock.item("stopWatchAction")->trigger();
    clock.tick();
    clock.tick();
    clock.button("pauseButton")->click();
    QVERIFY(clock.window.state().stopWatchPaused);
    clock.item("stopWatchAction")->trigger();
    // Choosing the stop-watch again resets the stored text, with two-digit hours, while the tick
    // below still shows 0:00:02 because the watch stays paused.
    QCOMPARE(clock.window.state().displayText, QByteArray("00:00:00"));
    QCOMPARE(clock.tick(), QByteArray("0:00:02"));
    clock.button("playButton")->click(); // not "0:00:00": nothing
    QVERIFY(clock.window.state().stopWatchPaused);
    clock.button("pauseButton")->click();
    // Resuming counts from the reset text, so it shows 0:00:01, not 0:00:03.
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
}

void tst_ClockModes::stopWatchWrapsAfterTenHours()
{
    Clock clock;
    clock.item("stopWatchAction")->trigger();
    clock.window.setDisplayText("9:59:59");
    // 10:00:00 is shown once, and the next step wraps to 0:00:01 rather than 0:00:00.
    QCOMPARE(clock.tick(), QByteArray("10:00:00"));
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
}

void tst_ClockModes::newYearCountGoesOnBelowZero()
{
    Clock clock;
    // From 12:00:00.300 to midnight is 43199.7 s, and the count keeps only the whole 43199.
    clock.time = QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0, 300));
    clock.item("newYearAction")->trigger();
    QCOMPARE(clock.checkedModeItems(), QStringList{"newYearAction"});
    QCOMPARE(clock.window.state().displayText, QByteArray("43199"));
    // The first tick repeats the number set on entry, and only later ticks take one off. The same
    // holds for the "0" set by hand below.
    QCOMPARE(clock.tick(), QByteArray("43199"));
    QCOMPARE(clock.tick(), QByteArray("43198"));
    clock.window.setDisplayText("0");
    QCOMPARE(clock.tick(), QByteArray("0"));
    // Past the New Year the count goes negative with a leading minus sign.
    QCOMPARE(clock.tick(), QByteArray("-1"));
    QCOMPARE(clock.tick(), QByteArray("-2"));
}

void tst_ClockModes::newYearInTheLastSecondOfADay()
{
    Clock clock;
    clock.time = QDateTime(QDate(2026, 12, 29), QTime(23, 59, 59, 900));
    clock.item("newYearAction")->trigger();
    // From 23:59:59.900 on the 29th to the New Year is 172800.1 s, truncated to two whole days;
    // the count is set when the item is chosen, before any tick.
    QCOMPARE(clock.window.state().displayText, QByteArray::number(2 * 86400));
}

void tst_ClockModes::oddDisplayTextsNeverCrash_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("text");
    // Each counting mode gets an empty text, letters, out-of-range fields, the lowest 32-bit int
    // and a 100000-digit number.
    for (const char *mode : {"stopWatchAction", "countdown5minAction", "newYearAction"}) {
        QTest::addRow("%s empty", mode) << QByteArray(mode) << QByteArray();
        QTest::addRow("%s letters", mode) << QByteArray(mode) << QByteArray("BOOM");
        QTest::addRow("%s huge", mode) << QByteArray(mode) << QByteArray("99999999999:99:99");
        QTest::addRow("%s lowest", mode) << QByteArray(mode) << QByteArray("-2147483648");
        QTest::addRow("%s long", mode) << QByteArray(mode) << QByteArray(100000, '7');
    }
}

void tst_ClockModes::oddDisplayTextsNeverCrash()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, text);
    Clock clock;
    clock.item(mode)->trigger();
    clock.window.setDisplayText(text);
    // Closing the box too, since a countdown given such a text may end on this very tick.
    clock.tickClosingTheBox();
    // The counting modes always show a time; the New Year count keeps a
    // text that is no number as it is.
    if (mode == "newYearAction")
        QCOMPARE(clock.shown(), text);
    else
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d$"))
                     .match(QString::fromLatin1(clock.shown()))
                     .hasMatch(),
                 clock.shown().constData());
}

void tst_ClockModes::twoWindowsKeepTheirOwnModes()
{
    Clock counting;
    Clock telling;
    counting.item("stopWatchAction")->trigger();
    counting.button("pauseButton")->click();
    // State belongs to each window: pausing one stop-watch leaves the other window in Clock mode
    // and unpaused.
    QCOMPARE(telling.window.state().mode, ClockState::Mode::Clock);
    QVERIFY(!telling.window.state().stopWatchPaused);
    QCOMPARE(telling.tick(), QByteArray("12:00:00"));
    counting.button("pauseButton")->click();
    QCOMPARE(counting.tick(), QByteArray("0:00:01"));
    QCOMPARE(telling.tick(), QByteArray("12:00:00"));
}

// The real timer, with the clock stepped between ticks: each tick shows the
// clock as it then stands and sets the next for just after its next second,
// while a counting mode steps once a tick whatever the clock does.
void tst_ClockModes::eachTickWaitsForTheWallClocksNextSecond()
{
    Clock clock;
    QTimer *timer = clock.tickTimer();
    QVERIFY(timer->isActive());
    // Single-shot, so each tick must re-arm the timer itself; the checks below read the interval
    // it chose.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QSignalSpy ticks(timer, &QTimer::timeout);
    const struct {
        QDateTime at; // where the clock stands when the tick comes
        QByteArray shown;
        int next; // ms to the next tick
    } steps[] = {
        {QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0, 250)), "12:00:00", 751},
        {QDateTime(QDate(2026, 3, 15), QTime(3, 0, 7, 900)), "3:00:07", 101}, // forward
        {QDateTime(QDate(2026, 3, 15), QTime(2, 59, 59, 999)), "2:59:59", 2}, // back
        {QDateTime(QDate(2026, 3, 16), QTime(0, 0, 0, 1)), "0:00:00", 1000},  // a day on
    };
    for (const auto &step : steps) {
        clock.time = step.at;
        const int before = ticks.count();
        // The time was set before this real tick fires, so the tick reads it and arms the next
        // interval from it.
        QVERIFY(ticks.wait(5000));
        QCOMPARE(ticks.count(), before + 1);
        QCOMPARE(clock.shown(), step.shown);
        QCOMPARE(timer->interval(), step.next);
        QVERIFY(timer->isActive());
    }

    clock.item("stopWatchAction")->trigger();
    for (const QByteArray &shown : {QByteArray("0:00:01"), QByteArray("0:00:02")}) {
        // Stepping back a day and 400 ms makes no difference to the stop-watch, which adds one
        // second per tick.
        clock.time = clock.time.addDays(-1).addMSecs(-400); // stepped back again
        QVERIFY(ticks.wait(5000));
        QCOMPARE(clock.shown(), shown);
    }
}

void tst_ClockModes::wallClockStepMovesTheTickWithoutAStep_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("first");       // at 12:00:00.250, by hand
    QTest::addColumn<QByteArrayList>("atSteps"); // at once after each step
    QTest::addColumn<QByteArray>("next");        // at the timer's tick after the steps
    // In Clock mode a step shows the new time at once; the counting modes keep their text until
    // the timer's next tick.
    QTest::newRow("clock") << QByteArray("clockAction") << QByteArray("12:00:00")
                           << QByteArrayList{"15:30:07", "9:10:11"} << QByteArray("9:10:11");
    QTest::newRow("countdown") << QByteArray("countdown5minAction") << QByteArray("0:05:00")
                               << QByteArrayList{"0:05:00", "0:05:00"} << QByteArray("0:04:59");
    QTest::newRow("stop-watch") << QByteArray("stopWatchAction") << QByteArray("0:00:01")
                                << QByteArrayList{"0:00:01", "0:00:01"} << QByteArray("0:00:02");
    QTest::newRow("New Year") << QByteArray("newYearAction") << QByteArray("43199")
                              << QByteArrayList{"43199", "43199"} << QByteArray("43198");
}

// A step of the wall clock moves the pending tick to the new clock's next
// second: Clock mode shows the new time at once, the counting modes neither
// gain nor lose a step.
void tst_ClockModes::wallClockStepMovesTheTickWithoutAStep()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, first);
    QFETCH(QByteArrayList, atSteps);
    QFETCH(QByteArray, next);
    Clock clock;
    // The window's step watcher. Its signal is emitted by hand below, as a real clock step would
    // emit it.
    auto *steps = clock.window.findChild<horvane::WallClockSteps *>();
    QVERIFY(steps);
    QTimer *timer = clock.tickTimer();
    QSignalSpy ticks(timer, &QTimer::timeout);
    clock.time = QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0, 250));
    clock.item(item)->trigger();
    // 12:00:00.250 is 11 h 59 m 59.75 s before the New Year, hence 43199.
    QCOMPARE(clock.tick(), first);

    const struct {
        QDateTime to;
        int next; // ms to the new clock's next second
    } stepsTaken[] = {
        {QDateTime(QDate(2026, 12, 31), QTime(15, 30, 7, 900)), 101}, // forward
        {QDateTime(QDate(2026, 12, 30), QTime(9, 10, 11, 600)), 401}, // back a day
    };
    for (int i = 0; i < 2; ++i) {
        clock.time = stepsTaken[i].to;
        // A step re-arms the timer from the new time without firing a tick, so the tick count
        // stays at zero.
        emit steps->stepped();
        QCOMPARE(clock.shown(), atSteps.at(i));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), stepsTaken[i].next);
    }
    QCOMPARE(ticks.count(), 0);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(ticks.count(), 1);
    // One tick, one step: the countdown reaches 0:04:59 and the New Year count 43198, although the
    // clock went back a day.
    QCOMPARE(clock.shown(), next);
    // The test's time stays at .600 ms, so the tick re-arms at 1000 - 600 + 1 = 401 again.
    QCOMPARE(timer->interval(), 401);
    QVERIFY(timer->isActive());
}

QTEST_MAIN(tst_ClockModes)
#include "tst_clockmodes.moc"
