// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock with the window managers that guard the focus: openbox on Xvfb,
// and GNOME's and KDE's compositors, headless, with their X servers and
// natively. Brought forward when asked for again, the focus at a start by
// the user but not at login.
#include "BusyProgram.h"
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "Polling.h"
#include "XSession.h"
#include "XWindows.h"

#include <QTest>

#include <csignal>

#include <memory>

namespace {

// Bounds each wait for a clock to show its main window, to exit after a repeated start, or to exit
// cleanly after SIGTERM.
constexpr int kStartTimeoutMs = 20000;
// Bounds each waitUntil poll that follows a single action, such as a key press, a click or a
// second start.
constexpr int kActionTimeoutMs = 5000;
// The window managers draw a new window within this; a clock that would
// take the focus has asked for it by then.
constexpr int kSettleMs = 1500;

using Desktop = XSession::Desktop;

// Whether `upper` lies above `lower` in the window manager's stack.
bool isAbove(const XWindows &windows, WindowId upper, WindowId lower)
{
    // A higher index counts as higher in the stack: with order [a, b, c], isAbove(c, a) gives 2 >
    // 0, true.
    const QList<WindowId> order = windows.stackingOrder();
    // A missing `lower` gives false; a missing `upper` has index -1, which is never above a
    // present window.
    return order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
}

} // namespace

// Lets QTest::addColumn<Desktop> and QFETCH carry the desktop enum through the data rows.
Q_DECLARE_METATYPE(XSession::Desktop)

class tst_GuiCompositors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void askingAgainBringsTheClockForward_data();
    void askingAgainBringsTheClockForward();
    void nativeWaylandPassesOnTheLaunchersToken_data();
    void nativeWaylandPassesOnTheLaunchersToken();
    void focusAtAUsersStartOnly_data();
    void focusAtAUsersStartOnly();
    void aboutAfterAWindowManagerMoveKeepsThePlace();
    void storedPlaceStaysAtAnotherScale_data();
    void storedPlaceStaysAtAnotherScale();

private:
    // Returns nullptr after printing a warning when the tools are missing or the session cannot be
    // had; callers QVERIFY the result, so such a row fails rather than skips.
    XSession *session(Desktop desktop);
    ClockProcess &startClock(XSession &session);

    // Shared by every row; built from the program path given by HORVANE_CLOCK_PROGRAM.
    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

void tst_GuiCompositors::initTestCase()
{
    QString error;
    // A failure here is reported from initTestCase, so QtTest runs none of the test functions.
    QVERIFY2(m_desktop.start(XSession::Options{true, false}, {"xdotool"}, &error),
             qPrintable(error));
}

// Runs before each data row, so every row starts from the stored place (60, 70) with "N100" unless
// the row stores its own.
void tst_GuiCompositors::init()
{
    QVERIFY(m_desktop.startCase());
    // Away from the other window's corner, which it covers.
    QVERIFY(m_desktop.home().storeSettings(QPoint(60, 70), QStringLiteral("N100")));
}

void tst_GuiCompositors::cleanup()
{
    // QtTest calls this after each row, including rows whose checks failed.
    m_desktop.endCase();
}

XSession *tst_GuiCompositors::session(Desktop desktop)
{
    // Openbox is the main session from initTestCase and needs no tool check.
    if (desktop == Desktop::Openbox)
        return &m_desktop.session();
    const XSession::Options options{true, false, desktop};
    QString error;
    // An empty extra tool list: only what the options themselves need is checked.
    if (!ClockDesktop::haveTools(options, {}, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    XSession *found = m_desktop.otherSession(options, &error);
    if (!found)
        qWarning("%s", qPrintable(error));
    return found;
}

void tst_GuiCompositors::askingAgainBringsTheClockForward_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QStringList>("arguments");
    // Two rows per desktop, six in all: a plain second start and a second start with --show.
    const std::pair<const char *, Desktop> desktops[] = {
        {"openbox", Desktop::Openbox},
        {"mutter XWayland", Desktop::Mutter},
        {"KWin XWayland", Desktop::KWin},
    };
    for (const auto &[name, desktop] : desktops) {
        QTest::addRow("%s, second start", name) << desktop << QStringList();
        QTest::addRow("%s, --show", name) << desktop << QStringList{QStringLiteral("--show")};
    }
}

void tst_GuiCompositors::askingAgainBringsTheClockForward()
{
    QFETCH(Desktop, desktop);
    QFETCH(QStringList, arguments);
    XSession *desk = session(desktop);
    QVERIFY(desk);
    const XWindows windows(*desk);
    ClockProcess &clock = m_desktop.addClock(*desk);
    // The first clock; its main window is the one that must come back to the front.
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    BusyProgram other(*desk);
    QVERIFY(other.startAndUse());
    // Makes sure the later isAbove check shows a raise and not a window that was already on top.
    QVERIFY(isAbove(windows, other.window(), *window));

    ClockProcess &again = m_desktop.addClock(*desk);
    again.setArguments(arguments);
    QVERIFY(again.start());
    // The repeated start must end by itself with code 0 rather than open a clock of its own.
    QCOMPARE(again.waitForExitCode(kStartTimeoutMs), std::optional<int>(0));
    // Success means the first clock's window, not a new one, becomes active; the failure message
    // names the window that is active instead.
    QVERIFY2(waitUntil([&] { return windows.activeWindow() == *window; }, kActionTimeoutMs),
             qPrintable(QStringLiteral("active: %1").arg(windows.activeWindow())));
    QVERIFY(isAbove(windows, *window, other.window()));
}

void tst_GuiCompositors::nativeWaylandPassesOnTheLaunchersToken_data()
{
    QTest::addColumn<Desktop>("desktop");
    // Only the two compositors get rows here; each runs the clock on its Wayland socket rather
    // than through X.
    QTest::newRow("mutter") << Desktop::Mutter;
    QTest::newRow("KWin") << Desktop::KWin;
}

void tst_GuiCompositors::nativeWaylandPassesOnTheLaunchersToken()
{
    QFETCH(Desktop, desktop);
    XSession *desk = session(desktop);
    QVERIFY(desk);
    ClockProcess &clock = m_desktop.addClock(*desk);
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY together make Qt speak Wayland to this compositor's
    // socket.
    clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), desk->waylandSocket());
    // The clock's requests to the compositor, as it sends them.
    clock.setEnvironment(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    QVERIFY(clock.start());
    // WAYLAND_DEBUG logs an xdg_toplevel object once the clock has made its window, so the first
    // clock is up before the second start.
    QVERIFY2(waitUntil([&] { return clock.output().contains("xdg_toplevel@"); }, kStartTimeoutMs),
             qPrintable(clock.exitDescription()));

    // As a launcher starts the program: with a token from the compositor.
    const QByteArray token = "horvane-test-launch-4711";
    ClockProcess &again = m_desktop.addClock(*desk);
    again.setEnvironment(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
    QVERIFY(again.start());
    // The second start must exit with code 0 after receiving the token.
    QCOMPARE(again.waitForExitCode(kStartTimeoutMs), std::optional<int>(0));
    // The token is checked in the first clock's log: it must create an xdg_activation_v1 object
    // and send activate with the same token and one of its surfaces.
    QVERIFY2(waitUntil(
                 [&] {
                     const QByteArray log = clock.output();
                     return log.contains("xdg_activation_v1@")
                            && log.contains(".activate(\"" + token + "\", wl_surface@");
                 },
                 kActionTimeoutMs),
             clock.output().right(2000).constData());
}

void tst_GuiCompositors::focusAtAUsersStartOnly_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<bool>("atLogin");
    // Two rows per desktop, six in all: a start from a launcher and a start at login.
    const std::pair<const char *, Desktop> desktops[] = {
        {"openbox", Desktop::Openbox},
        {"mutter XWayland", Desktop::Mutter},
        {"KWin XWayland", Desktop::KWin},
    };
    for (const auto &[name, desktop] : desktops) {
        QTest::addRow("%s, from a launcher", name) << desktop << false;
        QTest::addRow("%s, at login", name) << desktop << true;
    }
}

void tst_GuiCompositors::focusAtAUsersStartOnly()
{
    QFETCH(Desktop, desktop);
    QFETCH(bool, atLogin);
    XSession *desk = session(desktop);
    QVERIFY(desk);
    const XWindows windows(*desk);
    // The user is busy with another program as the clock starts.
    BusyProgram other(*desk);
    // Started before the clock, so it holds the focus the clock would take.
    QVERIFY(other.startAndUse());

    ClockProcess &clock = m_desktop.addClock(*desk);
    // What the autostart entry sets.
    if (atLogin)
        clock.setEnvironment(QStringLiteral("HORVANE_STARTED_AT_LOGIN"), QStringLiteral("1"));
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // Nothing shows that the focus was refused, so the login case waits kSettleMs and then
    // requires the focus to still be on the other program.
    if (atLogin) {
        QTest::qWait(kSettleMs);
        QCOMPARE(windows.activeWindow(), other.window());
    } else {
        QVERIFY2(waitUntil([&] { return windows.activeWindow() == *window; }, kActionTimeoutMs),
                 qPrintable(QStringLiteral("active: %1").arg(windows.activeWindow())));
        // The keyboard reaches it: the menu opens from Shift+F10.
        const QList<WindowId> before = clock.viewableWindows();
        QVERIFY(windows.keys({QStringLiteral("shift+F10")}));
        QVERIFY(clock.waitForNewWindow(before, kActionTimeoutMs));
    }
}

void tst_GuiCompositors::aboutAfterAWindowManagerMoveKeepsThePlace()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = m_desktop.addClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // The stored place from init must be applied before the first move, so each round moves away
    // from a known point.
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == QPoint(60, 70); },
                      kActionTimeoutMs));
    // Two rounds: the second starts from the place the first one left and the About dialog showed
    // at.
    for (int round = 1; round <= 2; ++round) {
        // A click with no hold hands the window to the window manager's
        // move, which follows the pointer until the next click.
        const QPoint from = windows.state(*window).geometry.topLeft();
        QVERIFY(windows.click(*window, ClockPoints::kOnDisplay));
        // The click's screen point: the window's top-left plus the offset inside the window where
        // the click landed.
        const QPoint grip = from + ClockPoints::kOnDisplay;
        // Five steps of (10, 8) leave the pointer at grip + (50, 40).
        for (int step = 1; step <= 5; ++step)
            QVERIFY(windows.movePointer(grip + QPoint(10 * step, 8 * step)));
        // Where the pointer is: the window came along with it.
        QVERIFY(m_desktop.session().run(QStringLiteral("xdotool"),
                                        {QStringLiteral("click"), QStringLiteral("1")}));
        // Kept outside the lambda for the failure message and for the final comparison.
        QPoint moved;
        QVERIFY2(
            waitUntil(
                [&] {
                    moved = windows.state(*window).geometry.topLeft();
                    return moved != from;
                },
                kActionTimeoutMs),
            qPrintable(
                QStringLiteral("round %1 at %2, %3").arg(round).arg(moved.x()).arg(moved.y())));

        ClockDriver driver(m_desktop.session(), clock, *window);
        const auto menu = driver.openPopupMenu();
        QVERIFY(menu);
        const QList<WindowId> before = clock.viewableWindows();
        // Down then Return picks a menu item; the new window it opens is taken as the About
        // dialog.
        QVERIFY(driver.keysToMenu(*menu, {QStringLiteral("Down"), QStringLiteral("Return")}));
        const auto about = clock.waitForNewWindow(before, kActionTimeoutMs);
        QVERIFY(about);
        QVERIFY(waitUntil([&] { return windows.activeWindow() == *about; }, kActionTimeoutMs));
        // Escape goes to the active About dialog.
        QVERIFY(windows.keys({QStringLiteral("Escape")}));
        QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));
        // Gives the window manager time to draw the main window again before its place is
        // compared.
        QTest::qWait(kSettleMs);
        // The window must still stand where the move put it, not at the place it had before the
        // move.
        QCOMPARE(windows.state(*window).geometry.topLeft(), moved);
    }
    // SIGTERM rather than a close, then a clean exit is required, so the stored place comes from
    // the clock's own shutdown.
    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    // After the moves the stored left edge must not be 0.
    QVERIFY(m_desktop.home().storedValue(QStringLiteral("PosLeft")) != ClockHome::dword(0));
}

void tst_GuiCompositors::storedPlaceStaysAtAnotherScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QPoint>("stored");
    QTest::newRow("2") << 2 << QPoint(300, 70);
    // Not a whole number of scaled pixels.
    QTest::newRow("3, rounded") << 3 << QPoint(151, 61);
}

void tst_GuiCompositors::storedPlaceStaysAtAnotherScale()
{
    QFETCH(int, scale);
    QFETCH(QPoint, stored);
    // Replaces the place init stored for this row.
    QVERIFY(m_desktop.home().storeSettings(stored, QStringLiteral("N100")));
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = m_desktop.addClock();
    // QT_SCALE_FACTOR makes Qt scale the clock's windows by the row's factor.
    clock.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs, scale);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // Where the stored place puts it on the screen, give or take the
    // scale's rounding.
    QVERIFY(waitUntil(
        [&] {
            const QPoint shown = windows.state(*window).geometry.topLeft();
            // Strictly less than the scale: at scale 3 and stored x 151, a shown x from 149 to 153
            // passes.
            return qAbs(shown.x() - stored.x()) < scale && qAbs(shown.y() - stored.y()) < scale;
        },
        kActionTimeoutMs));

    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    // Despite the rounding on screen, the stored values after a clean exit must be exactly the
    // ones put in.
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(stored.x()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(stored.y()));
}

// Runs the tests under a QCoreApplication; the clock and the other program run as separate
// processes.
QTEST_GUILESS_MAIN(tst_GuiCompositors)
#include "tst_gui_compositors.moc"
