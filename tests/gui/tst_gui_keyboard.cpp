// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock from the keyboard on a real desktop: the menu opens where the
// window really is, closing a window gives the keyboard back to the clock,
// and the colour list keeps its keys to itself.
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "DisplayReader.h"
#include "Polling.h"
#include "WaylandSession.h"
#include "XSession.h"
#include "XWindows.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace ClockPoints;

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kActionTimeoutMs = ClockDriver::kActionTimeoutMs;
// The fault this guards against showed in about one start in six.
constexpr int kPlacementStarts = 20;
// Where the pointer waits, away from the clock and its menus.
constexpr QPoint kAway(XSession::kScreenWidth - 1, XSession::kScreenHeight - 1);

} // namespace

class tst_GuiKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuAndStoredPlaceFollowTheWindow();
    void closingAboutGivesTheKeyboardBack_data();
    void closingAboutGivesTheKeyboardBack();
    void colourListKeepsItsKeys_data();
    void colourListKeepsItsKeys();
    void mainWindowNamesNoUnmanagedParent();
    void secondStartWithATokenShowsTheClock();
    void nativeWaylandPaintsTheTransparency_data();
    void nativeWaylandPaintsTheTransparency();

private:
    ClockProcess &startClock(const QString &desktop = QString());
    // Opens the popup menu with Shift+F10 on the focused clock.
    std::optional<WindowId> openMenuByKeys(ClockProcess &clock);
    // Starts the clock at a known place and gives it the keyboard.
    std::optional<WindowId> startFocusedClock(ClockProcess &clock);
    // Whether the display changes within a few seconds.
    bool keepsTicking(WindowId window);

    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

void tst_GuiKeyboard::initTestCase()
{
    QString error;
    QVERIFY2(m_desktop.start(XSession::Options{true, true},
                             {"xdotool", "weston", "weston-screenshooter"}, &error),
             qPrintable(error));
}

void tst_GuiKeyboard::init()
{
    QVERIFY(m_desktop.startCase());
}

void tst_GuiKeyboard::cleanup()
{
    m_desktop.endCase();
}

ClockProcess &tst_GuiKeyboard::startClock(const QString &desktop)
{
    ClockProcess &clock = m_desktop.addClock();
    clock.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    if (!clock.start())
        qWarning("cannot start %s", HORVANE_CLOCK_PROGRAM);
    return clock;
}

std::optional<WindowId> tst_GuiKeyboard::openMenuByKeys(ClockProcess &clock)
{
    const XWindows windows(m_desktop.session());
    const QList<WindowId> before = clock.viewableWindows();
    if (!windows.movePointer(kAway) || !windows.keys({QStringLiteral("shift+F10")}))
        return std::nullopt;
    return clock.waitForNewWindow(before, kActionTimeoutMs);
}

std::optional<WindowId> tst_GuiKeyboard::startFocusedClock(ClockProcess &clock)
{
    const XWindows windows(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    if (!window || !windows.activate(*window)
        || !waitUntil([&] { return windows.focusWindow() == *window; }, kActionTimeoutMs))
        return std::nullopt;
    return window;
}

bool tst_GuiKeyboard::keepsTicking(WindowId window)
{
    const XWindows windows(m_desktop.session());
    const QImage first = windows.grab(window).copy(DisplayReader::kDisplayArea);
    return !first.isNull()
           && waitUntil(
               [&] {
                   const QImage now = windows.grab(window).copy(DisplayReader::kDisplayArea);
                   return !now.isNull() && now != first;
               },
               kStartTimeoutMs);
}

void tst_GuiKeyboard::menuAndStoredPlaceFollowTheWindow()
{
    const XWindows windows(m_desktop.session());
    const QPoint place(100, 100);
    // The window manager frames and places the window at a moment of its
    // own: only a run of starts meets the unlucky ones.
    for (int start = 1; start <= kPlacementStarts; ++start) {
        QVERIFY(m_desktop.home().storeSettings(place));
        ClockProcess &clock = startClock();
        const auto window = clock.waitForMainWindow(kStartTimeoutMs);
        QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
        QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == place; },
                          kActionTimeoutMs));
        QVERIFY(windows.activate(*window));

        const auto menu = openMenuByKeys(clock);
        QVERIFY2(menu, qPrintable(QStringLiteral("start %1: no menu opened").arg(start)));
        const QPoint menuPlace = windows.state(*menu).geometry.topLeft();
        QVERIFY2(menuPlace == place + kMenuButtonTopRight,
                 qPrintable(QStringLiteral("start %1: the menu opened at %2,%3")
                                .arg(start)
                                .arg(menuPlace.x())
                                .arg(menuPlace.y())));
        QVERIFY(windows.keys({QStringLiteral("Escape")}));
        QVERIFY(waitUntil([&] { return !windows.state(*menu).viewable; }, kActionTimeoutMs));

        QVERIFY(windows.click(*window, kCrossButton));
        QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
        const ClockHome &home = m_desktop.home();
        QVERIFY2(home.storedValue(QStringLiteral("PosLeft")) == ClockHome::dword(place.x())
                     && home.storedValue(QStringLiteral("PosTop")) == ClockHome::dword(place.y()),
                 qPrintable(QStringLiteral("start %1: stored %2, %3")
                                .arg(start)
                                .arg(home.storedValue(QStringLiteral("PosLeft")),
                                     home.storedValue(QStringLiteral("PosTop")))));
        m_desktop.stopClocks();
    }
}

// The desktops whose themes differ in what Return does to a focused button:
// on GNOME's it presses the button, as Space does everywhere.
static void addDesktopRows(const char *what)
{
    QTest::newRow(qPrintable(QStringLiteral("%1, no desktop named").arg(QLatin1String(what))))
        << QString();
    QTest::newRow(qPrintable(QStringLiteral("%1, GNOME").arg(QLatin1String(what))))
        << QStringLiteral("GNOME");
}

void tst_GuiKeyboard::closingAboutGivesTheKeyboardBack_data()
{
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP
    addDesktopRows("About");
}

void tst_GuiKeyboard::closingAboutGivesTheKeyboardBack()
{
    QFETCH(QString, desktop);
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(desktop);
    const auto window = startFocusedClock(clock);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // Shift+F10, A: the About window, in place of the clock.
    const auto menu = openMenuByKeys(clock);
    QVERIFY2(menu, "no menu opened");
    const QList<WindowId> before = clock.viewableWindows();
    QVERIFY(windows.keys({QStringLiteral("a")}));
    const auto about = clock.waitForNewWindow(before, kActionTimeoutMs);
    QVERIFY2(about, "the About window did not open");
    QVERIFY(waitUntil([&] { return windows.focusWindow() == *about; }, kActionTimeoutMs));

    QVERIFY(windows.keys({QStringLiteral("Escape")}));
    QVERIFY(waitUntil([&] { return !windows.state(*about).viewable; }, kActionTimeoutMs));
    WindowId focus = 0;
    QVERIFY2(
        waitUntil([&] { return (focus = windows.focusWindow()) == *window; }, kActionTimeoutMs),
        qPrintable(QStringLiteral("the focus is on window %1").arg(focus)));
    // The keyboard reaches the clock again: its menu opens, and its letter
    // for Exit ends the program.
    QVERIFY2(openMenuByKeys(clock), "no menu opened after About closed");
    QVERIFY(windows.keys({QStringLiteral("x")}));
    QVERIFY2(clock.waitForCleanExit(kActionTimeoutMs), qPrintable(clock.exitDescription()));
}

void tst_GuiKeyboard::colourListKeepsItsKeys_data()
{
    QTest::addColumn<QString>("desktop");      // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("lastKey");      // as xdotool names it
    QTest::addColumn<QString>("storedColour"); // "NumberForeColor" after the close

    // "Number ForeColor" is black; two entries down is green (0x008000).
    const QString green = ClockHome::dword(0x008000);
    const QString black = ClockHome::dword(0);
    for (const auto &[desktop, name] :
         {std::pair(QString(), "no desktop named"), std::pair(QStringLiteral("GNOME"), "GNOME")}) {
        QTest::newRow(qPrintable(QStringLiteral("Return picks, %1").arg(QLatin1String(name))))
            << desktop << QStringLiteral("Return") << green;
        QTest::newRow(qPrintable(QStringLiteral("Escape cancels, %1").arg(QLatin1String(name))))
            << desktop << QStringLiteral("Escape") << black;
    }
}

void tst_GuiKeyboard::colourListKeepsItsKeys()
{
    QFETCH(QString, desktop);
    QFETCH(QString, lastKey);
    QFETCH(QString, storedColour);
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(desktop);
    const auto window = startFocusedClock(clock);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // Shift+F10, F ("Number ForeColor"): the colour list opens below the display.
    QVERIFY2(openMenuByKeys(clock), "no menu opened");
    QVERIFY(windows.keys({QStringLiteral("f")}));
    QVERIFY(waitUntil(
        [&] { return windows.state(*window).geometry.height() == ClockDriver::kColorPickerHeight; },
        kActionTimeoutMs));
    // The arrows move within the list: it stays open.
    QVERIFY(windows.keys({QStringLiteral("Down"), QStringLiteral("Down")}));
    QTest::qWait(500);
    QCOMPARE(windows.state(*window).geometry.height(), ClockDriver::kColorPickerHeight);

    QVERIFY(windows.keys({lastKey}));
    QVERIFY(
        waitUntil([&] { return windows.state(*window).geometry.height() == ClockProcess::kHeight; },
                  kActionTimeoutMs));
    QVERIFY2(clock.isRunning(), "the clock ended");
    QCOMPARE(windows.focusWindow(), *window);
    QVERIFY2(keepsTicking(*window), "the display stands still");
    // Nothing under the focus takes a key meant for the list: another Return
    // closes nothing, and the menu still opens from the keyboard.
    QVERIFY(windows.keys({QStringLiteral("Return")}));
    QTest::qWait(500);
    QVERIFY2(clock.isRunning(), "the clock ended");
    const auto menu = openMenuByKeys(clock);
    QVERIFY2(menu, "no menu opened after the colour list");
    QVERIFY(windows.keys({QStringLiteral("Escape")}));
    QVERIFY(waitUntil([&] { return !windows.state(*menu).viewable; }, kActionTimeoutMs));

    QVERIFY(windows.click(*window, kCrossButton));
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("NumberForeColor")), storedColour);
}

void tst_GuiKeyboard::mainWindowNamesNoUnmanagedParent()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock();
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // A parent named in WM_TRANSIENT_FOR must be a window the window manager
    // manages (one in its client list); the clock's has none to name.
    const QByteArray parent = windows.property(*window, QStringLiteral("WM_TRANSIENT_FOR"));
    QVERIFY2(parent.contains("not found"), parent.constData());
    // Still a small tool window, off the taskbar.
    const QByteArray type = windows.property(*window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
    QVERIFY2(type.contains("= _NET_WM_WINDOW_TYPE_UTILITY"), type.constData());
    const QByteArray state = windows.property(*window, QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), state.constData());
}

void tst_GuiKeyboard::secondStartWithATokenShowsTheClock()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &first = startClock();
    const auto window = first.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(first.exitDescription() + ' ' + first.output()));
    QVERIFY2(first.waitForTrayIcon(kStartTimeoutMs), "no tray icon appeared");
    QVERIFY(windows.click(*window, kHideButton));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));

    // Started by a Wayland launcher: the token goes along with the request.
    ClockProcess &second = m_desktop.addClock();
    second.setEnvironment(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-123"));
    QVERIFY(second.start());
    QVERIFY2(second.waitForCleanExit(kStartTimeoutMs), qPrintable(second.exitDescription()));
    QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(first.isRunning());
}

void tst_GuiKeyboard::nativeWaylandPaintsTheTransparency_data()
{
    QTest::addColumn<QString>("transparency"); // as stored
    QTest::addColumn<int>("opacity");          // of 255

    QTest::newRow("Visible") << QStringLiteral("N100") << 255;
    QTest::newRow("50%") << QStringLiteral("N50") << 127;
    QTest::newRow("75%") << QStringLiteral("N25") << 63;
}

void tst_GuiKeyboard::nativeWaylandPaintsTheTransparency()
{
    QFETCH(QString, transparency);
    QFETCH(int, opacity);
    WaylandSession wayland;
    QString error;
    QVERIFY2(wayland.start(&error), qPrintable(error));
    // The desktop as it is before the clock comes, once its shell has drawn.
    const QImage before = wayland.settledScreenshot(kStartTimeoutMs);
    QVERIFY(!before.isNull());

    // A navy window (as stored), on the compositor itself.
    QVERIFY(m_desktop.home().storeSettings(QPoint(60, 70), transparency));
    ClockProcess &clock = m_desktop.addClock();
    clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), wayland.socketPath());
    clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    QVERIFY(clock.start());
    QImage shot;
    QRect window;
    QVERIFY2(waitUntil(
                 [&] {
                     shot = wayland.screenshot();
                     window = WaylandSession::changedArea(before, shot);
                     return window.size() == QSize(ClockProcess::kWidth, ClockProcess::kHeight);
                 },
                 kStartTimeoutMs),
             qPrintable(QStringLiteral("the clock covers %1,%2 %3x%4; ")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())
                        + clock.output()));

    // The window's margin shows its colour blended over the desktop at the
    // chosen level.
    const QPoint margin = window.topLeft() + kMargin;
    const QColor desktop = before.pixelColor(margin);
    const QColor navy(0, 0, 128);
    const QColor shown = shot.pixelColor(margin);
    const auto blend = [opacity](int window, int desktop) {
        return (window * opacity + desktop * (255 - opacity)) / 255;
    };
    const auto near = [](int a, int b) { return qAbs(a - b) <= 3; };
    QVERIFY2(
        near(shown.red(), blend(navy.red(), desktop.red()))
            && near(shown.green(), blend(navy.green(), desktop.green()))
            && near(shown.blue(), blend(navy.blue(), desktop.blue())),
        qPrintable(QStringLiteral("shown %1 over desktop %2").arg(shown.name(), desktop.name())));
}

QTEST_GUILESS_MAIN(tst_GuiKeyboard)
#include "tst_gui_keyboard.moc"
