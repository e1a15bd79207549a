// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock on the desktops people use: a Wayland session with its X
// server, a desktop without a tray, a window manager that moves windows for
// the clock, stored places off every screen, and the end of a session.
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "DisplayReader.h"
#include "Polling.h"
#include "TestFiles.h"
#include "WaylandSession.h"
#include "XSession.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <vector>

using namespace ClockPoints;

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kActionTimeoutMs = ClockDriver::kActionTimeoutMs;

// As many idle connections to the channel at `path` as it takes within the
// time, up to `count`: a same-user client hoarding the clock's descriptors.
std::vector<int> floodChannel(const QString &path, int count, int forMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    std::vector<int> opened;
    QElapsedTimer clock;
    clock.start();
    while (int(opened.size()) < count && clock.elapsed() < forMs) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            opened.push_back(fd);
        } else {
            ::close(fd);
            QThread::msleep(1);
        }
    }
    return opened;
}

void closeAll(std::vector<int> &descriptors)
{
    for (int fd : descriptors)
        ::close(fd);
    descriptors.clear();
}

// The processor time a process has used, in milliseconds (/proc/PID/stat).
qint64 processorTimeMs(qint64 pid)
{
    const QByteArray stat = contentsOf(QStringLiteral("/proc/%1/stat").arg(pid));
    // After the command name: state is the first field, utime the 12th.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

} // namespace

class tst_GuiDesktops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void waylandSessionShowsTheClockOnItsXServer();
    void nativeWaylandStartsQuietlyAndKeepsTheStoredPlace();
    void hidingWithoutATrayKeepsTheWindow();
    void secondStartBringsBackTheHiddenWindow_data();
    void secondStartBringsBackTheHiddenWindow();
    void channelFloodLeavesTheClockResponsive();
    void alwaysOnTopKeepsTheOtherStates_data();
    void alwaysOnTopKeepsTheOtherStates();
    void dragFromARestoredPlaceNeverJumps();
    void placeOffEveryScreenComesBack();
    void terminationSavesTheSettings_data();
    void terminationSavesTheSettings();

private:
    // Writes a complete settings file, the place and transparency given.
    void storeSettings(QPoint place, const QString &transparency = QStringLiteral("N100"));

    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

void tst_GuiDesktops::initTestCase()
{
    QString error;
    QVERIFY2(m_desktop.start(XSession::Options{true, true}, {"xdotool", "weston"}, &error),
             qPrintable(error));
}

void tst_GuiDesktops::init()
{
    QVERIFY(m_desktop.startCase());
}

void tst_GuiDesktops::cleanup()
{
    m_desktop.endCase();
}

void tst_GuiDesktops::storeSettings(QPoint place, const QString &transparency)
{
    QVERIFY(m_desktop.home().storeSettings(place, transparency));
}

void tst_GuiDesktops::waylandSessionShowsTheClockOnItsXServer()
{
    WaylandSession wayland;
    QString error;
    QVERIFY2(wayland.start(&error), qPrintable(error));

    // As a GNOME or KDE Wayland session starts programs: both displays
    // named, no platform chosen.
    ClockProcess &clock = m_desktop.addClock();
    clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), wayland.socketPath());
    clock.setEnvironment(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QString());
    storeSettings(QPoint(60, 70));
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // There the stored place and the taskbar state take effect.
    const XWindows windows(m_desktop.session());
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == QPoint(60, 70); },
                      kActionTimeoutMs));
    QVERIFY(windows.property(*window, QStringLiteral("_NET_WM_STATE"))
                .contains("_NET_WM_STATE_SKIP_TASKBAR"));
}

void tst_GuiDesktops::nativeWaylandStartsQuietlyAndKeepsTheStoredPlace()
{
    WaylandSession wayland;
    QString error;
    QVERIFY2(wayland.start(&error), qPrintable(error));

    storeSettings(QPoint(60, 70), QStringLiteral("N50"));
    ClockProcess &clock = m_desktop.addClock();
    clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), wayland.socketPath());
    clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    QVERIFY(clock.start());
    // Nothing of it shows on the X server; it runs on the compositor.
    QTest::qWait(3000);
    QVERIFY2(clock.isRunning(), qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(clock.viewableWindows().isEmpty());

    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    QVERIFY2(clock.output().isEmpty(), clock.output().constData());
    // The compositor never told the clock where it put the window.
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(60));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(70));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
             QStringLiteral("\"N50\""));
}

void tst_GuiDesktops::hidingWithoutATrayKeepsTheWindow()
{
    QString error;
    // A desktop with a window manager but no tray, started at first use.
    const XSession *session = m_desktop.otherSession(XSession::Options{true, false}, &error);
    QVERIFY2(session, qPrintable(error));
    const XWindows windows(*session);
    ClockProcess &clock = m_desktop.addClock(*session);
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    QVERIFY(windows.click(*window, kHideButton));
    // Nothing could bring it back: it stays.
    QTest::qWait(1000);
    QVERIFY(windows.state(*window).viewable);
    QVERIFY(clock.isRunning());
    // Nothing to warn about: a desktop without a tray is an ordinary one.
    QVERIFY2(clock.output().isEmpty(), clock.output().constData());
}

void tst_GuiDesktops::secondStartBringsBackTheHiddenWindow_data()
{
    QTest::addColumn<int>("runtimeLength");
    QTest::newRow("usual runtime folder") << 0;
    // Longer than a socket address holds.
    QTest::newRow("runtime folder of 200 characters") << 200;
}

void tst_GuiDesktops::secondStartBringsBackTheHiddenWindow()
{
    QFETCH(int, runtimeLength);
    QString runtime;
    if (runtimeLength > 0) {
        runtime = m_desktop.home().path() + QLatin1String("/runtime/");
        runtime += QString(runtimeLength - runtime.size(), QLatin1Char('r'));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(runtime.size(), runtimeLength);
    }
    const XWindows windows(m_desktop.session());
    ClockProcess &first = m_desktop.addClock();
    if (!runtime.isEmpty())
        first.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QVERIFY(first.start());
    const auto window = first.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(first.exitDescription() + ' ' + first.output()));
    QVERIFY2(first.waitForTrayIcon(kStartTimeoutMs), "no tray icon appeared");

    // xdotool waits for a move; a pointer already on the button never moves.
    QVERIFY(windows.movePointer(QPoint(XSession::kScreenWidth - 1, 0)));
    QVERIFY(windows.click(*window, kHideButton));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));

    ClockProcess &second = m_desktop.addClock();
    if (!runtime.isEmpty())
        second.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QVERIFY(second.start());
    QVERIFY2(second.waitForCleanExit(kStartTimeoutMs), qPrintable(second.exitDescription()));
    QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(first.isRunning());
    // The first copy ran guarded, the lock where the runtime folder is.
    QVERIFY2(!first.output().contains("unguarded"), first.output().constData());
}

void tst_GuiDesktops::channelFloodLeavesTheClockResponsive()
{
    // The flood's own ends need more descriptors than the clock may have.
    rlimit own{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_max != RLIM_INFINITY && own.rlim_max < 2048)
        QSKIP("this test needs 2048 descriptors");
    own.rlim_cur = own.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &own), 0);

    const XWindows windows(m_desktop.session());
    ClockProcess &clock = m_desktop.addClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY2(clock.waitForTrayIcon(kStartTimeoutMs), "no tray icon appeared");
    // The usual limit of a desktop session.
    const rlimit usual{1024, 1024};
    QCOMPARE(::prlimit(pid_t(clock.pid()), RLIMIT_NOFILE, &usual, nullptr), 0);
    // The clock writes where its channel is into its lock file.
    QFile lockFile(m_desktop.home().path() + QLatin1String("/config/horvane/SandrixMutex.lock"));
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    const QString channel = QFile::decodeName(lockFile.readAll().trimmed());
    QVERIFY2(channel.startsWith(m_desktop.home().path() + QLatin1String("/runtime/")),
             qPrintable(channel));
    QVERIFY(QFile::exists(channel));

    std::vector<int> flood = floodChannel(channel, 1100, 3000);
    QVERIFY(!flood.empty());
    // Near idle (spinning on the queue took a whole core), and the display
    // goes on turning.
    const QRect display = DisplayReader::kDisplayArea;
    const QImage before = windows.grab(*window).copy(display);
    const qint64 usedBefore = processorTimeMs(clock.pid());
    QTest::qWait(5000);
    const qint64 used = processorTimeMs(clock.pid()) - usedBefore;
    QVERIFY2(used < 300, qPrintable(QStringLiteral("%1 ms of processor time in 5 s").arg(used)));
    QVERIFY(!before.isNull());
    QVERIFY(windows.grab(*window).copy(display) != before);

    // After the flood, a second start brings the hidden window back.
    QVERIFY(windows.movePointer(QPoint(XSession::kScreenWidth - 1, 0)));
    QVERIFY(windows.click(*window, kHideButton));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));
    closeAll(flood);
    ClockProcess &second = m_desktop.addClock();
    QVERIFY(second.start());
    QVERIFY2(second.waitForCleanExit(kStartTimeoutMs), qPrintable(second.exitDescription()));
    QVERIFY(waitUntil([&] { return windows.state(*window).viewable; }, kActionTimeoutMs));

    // In a flood, the end of the session still saves.
    flood = floodChannel(channel, 1100, 3000);
    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);
    const bool clean = clock.waitForCleanExit(kStartTimeoutMs);
    closeAll(flood);
    QVERIFY2(clean, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(!m_desktop.home().storedValue(QStringLiteral("PosLeft")).isEmpty());
}

void tst_GuiDesktops::alwaysOnTopKeepsTheOtherStates_data()
{
    QTest::addColumn<int>("toggles");
    QTest::newRow("on") << 1;
    QTest::newRow("on and off") << 2;
    QTest::newRow("on, off and on") << 3;
}

void tst_GuiDesktops::alwaysOnTopKeepsTheOtherStates()
{
    QFETCH(int, toggles);
    const XWindows windows(m_desktop.session());
    const QPoint place(60, 70);
    storeSettings(place, QStringLiteral("N50"));
    ClockProcess &clock = m_desktop.addClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == place; },
                      kActionTimeoutMs));
    const QByteArray opacity = windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
    QVERIFY2(!opacity.contains("not found"), opacity.constData());

    for (int toggle = 1; toggle <= toggles; ++toggle) {
        // xdotool waits for a move; a pointer already on the button never moves.
        QVERIFY(windows.movePointer(QPoint(0, XSession::kScreenHeight - 1)));
        QVERIFY(windows.click(*window, kOnTopButton));
        const bool above = toggle % 2 == 1;
        QByteArray state;
        QVERIFY2(waitUntil(
                     [&] {
                         state = windows.property(*window, QStringLiteral("_NET_WM_STATE"));
                         return state.contains("_NET_WM_STATE_ABOVE") == above;
                     },
                     kActionTimeoutMs),
                 state.constData());
    }
    // The same window, where it was, as transparent, still off the taskbar.
    QVERIFY(windows.state(*window).viewable);
    QCOMPARE(windows.state(*window).geometry.topLeft(), place);
    QCOMPARE(windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY")), opacity);
    const QByteArray state = windows.property(*window, QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), state.constData());
}

void tst_GuiDesktops::dragFromARestoredPlaceNeverJumps()
{
    const XWindows windows(m_desktop.session());
    const QPoint place(50, 50);
    const QPoint offset(60, 40);
    // The window manager's view of the window settles at a moment of its
    // own after the restore: several starts catch a race.
    for (int start = 0; start < 4; ++start) {
        storeSettings(place);
        ClockProcess &clock = m_desktop.addClock();
        QVERIFY(clock.start());
        const auto window = clock.waitForMainWindow(kStartTimeoutMs);
        QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
        QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == place; },
                          kActionTimeoutMs));
        QTest::qWait(1000);

        QVERIFY(windows.drag(*window, kOnDisplay, offset));
        QPoint after;
        waitUntil(
            [&] {
                after = windows.state(*window).geometry.topLeft();
                return after == place + offset;
            },
            kActionTimeoutMs);
        QCOMPARE(after, place + offset);
        m_desktop.stopClocks();
    }
}

void tst_GuiDesktops::placeOffEveryScreenComesBack()
{
    const XWindows windows(m_desktop.session());
    // Stored when a second monitor stood to the right.
    storeSettings(QPoint(5000, 100));
    ClockProcess &clock = m_desktop.addClock();
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    const QRect screen(0, 0, XSession::kScreenWidth, XSession::kScreenHeight);
    const QRect expected(QPoint(XSession::kScreenWidth - ClockProcess::kWidth, 100),
                         QSize(ClockProcess::kWidth, ClockProcess::kHeight));
    QRect geometry;
    waitUntil(
        [&] {
            geometry = windows.state(*window).geometry;
            return geometry == expected;
        },
        kActionTimeoutMs);
    QCOMPARE(geometry, expected);
    QVERIFY(screen.contains(geometry));
}

void tst_GuiDesktops::terminationSavesTheSettings_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_GuiDesktops::terminationSavesTheSettings()
{
    QFETCH(int, signalNumber);
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = m_desktop.addClock();
    QVERIFY(clock.start());
    auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    ClockDriver driver(m_desktop.session(), clock, *window);
    QVERIFY2(driver.pickFormColor(ClockDriver::kRedEntry), "the colour list did not work");
    QCOMPARE(windows.grab(*window).pixelColor(kMargin), QColor(Qt::red));

    QCOMPARE(::kill(pid_t(clock.pid()), signalNumber), 0);
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("BackGroundColor")),
             QStringLiteral("dword:000000ff"));

    ClockProcess &again = m_desktop.addClock();
    QVERIFY(again.start());
    window = again.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(again.exitDescription() + ' ' + again.output()));
    QVERIFY(waitUntil([&] { return windows.grab(*window).pixelColor(kMargin) == QColor(Qt::red); },
                      kActionTimeoutMs));
}

QTEST_GUILESS_MAIN(tst_GuiDesktops)
#include "tst_gui_desktops.moc"
