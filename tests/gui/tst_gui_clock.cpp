// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock as a user meets it: real windows on a private X server with a
// window manager and a tray host, driven with the pointer and the keyboard.
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "DisplayReader.h"
#include "Polling.h"
#include "XSession.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

#include <memory>
#include <unistd.h>
#include <vector>

using namespace ClockPoints;

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kActionTimeoutMs = ClockDriver::kActionTimeoutMs;
// A command shows at the clock's next tick, within a second; the rest is
// for the screenshot tool on a loaded machine.
constexpr int kCommandFollowsMs = 2000;
// The window's height with the stop-watch's buttons.
constexpr int kStopWatchHeight = 95;

// The popup menu's "Stop-watch" item as the Down key reaches it from an
// unselected menu (separators are skipped).
constexpr int kStopWatchItem = 5;
// "75%" in the Transparency submenu: "Visible", "10%", "20%", "25%", "50%", "75%".
constexpr int kSeventyFivePercentItem = 5;

// _MOTIF_WM_HINTS: which fields are given, and the minimise bits in them.
constexpr quint32 kMotifFunctionsGiven = 0x1;
constexpr quint32 kMotifDecorationsGiven = 0x2;
constexpr quint32 kMotifAll = 0x1;
constexpr quint32 kMotifMinimizeFunction = 0x8;
constexpr quint32 kMotifMinimizeDecoration = 0x20;

// _NET_WM_WINDOW_OPACITY for opacity 63 of 255: 63 x 0x01010101.
constexpr quint32 kOpacity63 = 0x3F3F3F3F;

const QStringList kClockDisplaySettings = {
    QStringLiteral("SignNumber=8"),
    QStringLiteral("IndicatorWidth=153"),
    QStringLiteral("IndicatorHeight=29"),
    QStringLiteral("IndicatorKind=ik9segment"),
    QStringLiteral("InnerBevelWidth=1"),
    QStringLiteral("OuterBevelWidth=1"),
    QStringLiteral("BevelColor=0x800000"),
    QStringLiteral("BackColor=0x48BFFF"),
    QStringLiteral("NumberForeColor=0"),
    QStringLiteral("NumberForeColor1=0x2747FC"),
    QStringLiteral("NumberBackColor=0x57A3F7"),
    QStringLiteral("IndicatorStyle=isThin"),
    QStringLiteral("MaterialShadowMode=msmLight"),
};

// The numbers of an xprop answer ("_MOTIF_WM_HINTS(...) = 0x3, 0x26, 0x1e, 0x0, 0x0").
QList<quint32> propertyNumbers(const QByteArray &answer)
{
    QList<quint32> numbers;
    const qsizetype equals = answer.indexOf('=');
    if (equals < 0)
        return numbers;
    for (const QByteArray &field : answer.mid(equals + 1).split(','))
        numbers << field.trimmed().toUInt(nullptr, 0);
    return numbers;
}

// Whether two rectangles share their centre, give or take a pixel.
bool sameCentre(const QRect &a, const QRect &b)
{
    // Twice the centre, to stay in whole numbers.
    const QPoint twiceA = a.topLeft() * 2 + QPoint(a.width(), a.height());
    const QPoint twiceB = b.topLeft() * 2 + QPoint(b.width(), b.height());
    return qAbs(twiceA.x() - twiceB.x()) <= 2 && qAbs(twiceA.y() - twiceB.y()) <= 2;
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class tst_GuiClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsBorderlessWithoutTaskbarButton();
    void showsTheTimeOfDay();
    void showsATrueTwiceScaleDisplay();
    void secondCopyEndsAtOnce();
    void twentyClocksAtOnceLeaveOne();
    void draggingTheDisplayMovesTheWindow_data();
    void draggingTheDisplayMovesTheWindow();
    void crossButtonEndsTheProgram();
    void staleTemporariesGoAtStart_data();
    void staleTemporariesGoAtStart();
    void runsUnguardedWhenNoLockCanBeHad();
    void colourOpacityAndPlaceSurviveARestart();
    void trayMenuExitSavesWhileHidden();
    void aboutWindowHasNoTaskbarButton();
    void aboutWindowFrameCentredOnTheClock();
    void minimisedAboutWindowComesBackFromTheTray();
    void keysOpenTheMenuAtItsButton_data();
    void keysOpenTheMenuAtItsButton();
    void menuSpeaksTheUsersLanguage_data();
    void menuSpeaksTheUsersLanguage();
    void laterStartSwitchesTheRunningClock();
    void startsInTheModeTheCommandAsks();

private:
    ClockProcess &startClock(const XSession &session,
                             const QList<std::pair<QString, QString>> &environment = {},
                             const QStringList &arguments = {});
    // Opens the About window from the popup menu; nothing if it did not open.
    std::optional<WindowId> openAboutWindow(ClockProcess &clock, const XWindows &windows,
                                            WindowId window);
    // The popup menu as it shows, check marks and all, with no item under
    // the pointer; closed again. A null picture if it did not open.
    QImage menuPicture(ClockProcess &clock, const XWindows &windows, WindowId window);

    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

void tst_GuiClock::initTestCase()
{
    QString error;
    QVERIFY2(m_desktop.start(XSession::Options{true, true}, {"xdotool", "import"}, &error),
             qPrintable(error));
}

void tst_GuiClock::init()
{
    // Own settings, lock and home for every case.
    QVERIFY(m_desktop.startCase());
}

void tst_GuiClock::cleanup()
{
    m_desktop.endCase();
}

ClockProcess &tst_GuiClock::startClock(const XSession &session,
                                       const QList<std::pair<QString, QString>> &environment,
                                       const QStringList &arguments)
{
    ClockProcess &clock = m_desktop.addClock(session);
    for (const auto &[name, value] : environment)
        clock.setEnvironment(name, value);
    clock.setArguments(arguments);
    if (!clock.start())
        qWarning("cannot start %s", HORVANE_CLOCK_PROGRAM);
    return clock;
}

QImage tst_GuiClock::menuPicture(ClockProcess &clock, const XWindows &windows, WindowId window)
{
    ClockDriver driver(m_desktop.session(), clock, window);
    const auto menu = driver.openPopupMenu();
    if (!menu || !driver.keysToMenu(*menu, {}))
        return {};
    // Time for the item the pointer left to lose its highlight.
    QTest::qWait(300);
    const QImage picture = windows.grab(*menu);
    windows.keys({QStringLiteral("Escape")});
    waitUntil([&] { return !windows.state(*menu).viewable; }, kActionTimeoutMs);
    return picture;
}

void tst_GuiClock::startsBorderlessWithoutTaskbarButton()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    QCOMPARE(windows.state(*window).geometry.size(),
             QSize(ClockProcess::kWidth, ClockProcess::kHeight));
    // The window manager draws no frame around it.
    QVERIFY2(
        windows.property(*window, QStringLiteral("_NET_FRAME_EXTENTS")).contains("= 0, 0, 0, 0"),
        windows.property(*window, QStringLiteral("_NET_FRAME_EXTENTS")).constData());
    const QByteArray wmState = windows.property(*window, QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(wmState.contains("_NET_WM_STATE_SKIP_TASKBAR"), wmState.constData());
    // First start, nothing stored: fully opaque, so no opacity is asked for.
    QVERIFY(
        windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY")).contains("not found"));
}

void tst_GuiClock::showsTheTimeOfDay()
{
    const XWindows windows(m_desktop.session());
    DisplayReader reader(QStringLiteral(HORVANE_RENDER_PROGRAM), kClockDisplaySettings);
    // Rendered before the clock starts, so the two-second limit measures the clock.
    for (const QString &text : DisplayReader::clockTextsAround(QTime::currentTime().addSecs(2)))
        QVERIFY2(!reader.render(text).isNull(), qPrintable(reader.lastError()));

    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // Within two seconds of the window showing, the display shows the time of
    // day; a later picture shows another second: the clock ticks. readClock
    // gives the text shown, or nothing when no time near now matches.
    const auto readClock = [&] {
        const QImage picture = windows.grab(*window);
        const QTime taken = QTime::currentTime();
        return reader.matchingText(picture, DisplayReader::clockTextsAround(taken))
            .value_or(QString());
    };
    QString first;
    QVERIFY2(waitUntil([&] { return !(first = readClock()).isEmpty(); }, 2000),
             "the display did not show the time of day within two seconds");
    QString later;
    QVERIFY2(waitUntil([&] { return !(later = readClock()).isEmpty() && later != first; }, 2000),
             qPrintable(QStringLiteral("the display stayed at ") + first));
}

// At 200 % the window is twice its size in screen pixels and its display is
// what the render command draws at scale 2: drawn at that size, pixel for
// pixel, not the 1x picture enlarged.
void tst_GuiClock::showsATrueTwiceScaleDisplay()
{
    const XWindows windows(m_desktop.session());
    DisplayReader reader(QStringLiteral(HORVANE_RENDER_PROGRAM), kClockDisplaySettings, 2);
    for (const QString &text : DisplayReader::clockTextsAround(QTime::currentTime().addSecs(2)))
        QVERIFY2(!reader.render(text).isNull(), qPrintable(reader.lastError()));

    ClockProcess &clock =
        startClock(m_desktop.session(), {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
    const auto window = clock.waitForMainWindow(kStartTimeoutMs, 2);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QImage picture;
    QString shown;
    const bool matched = waitUntil(
        [&] {
            picture = windows.grab(*window);
            const QStringList texts = DisplayReader::clockTextsAround(QTime::currentTime());
            shown = reader.matchingText(picture, texts).value_or(QString());
            return !shown.isEmpty();
        },
        3000);
    QCOMPARE(picture.size(), QSize(342, 146));
    QVERIFY2(matched, "the display differs from the render at scale 2");

    // The title's logo and name are the picture drawn at 2x.
    QImage title(QStringLiteral(HORVANE_PICTURES "/background@2x.png"));
    title.setDevicePixelRatio(1); // compared pixel for pixel
    const QRect logoAndName(QPoint(12, 8), QPoint(237, 39));
    for (int y = logoAndName.top(); y <= logoAndName.bottom(); ++y)
        for (int x = logoAndName.left(); x <= logoAndName.right(); ++x)
            QVERIFY2((picture.pixel(x, y) & 0xFFFFFF) == (title.pixel(x, y) & 0xFFFFFF),
                     qPrintable(QStringLiteral("the title differs at %1,%2").arg(x).arg(y)));
}

void tst_GuiClock::secondCopyEndsAtOnce()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &first = startClock(m_desktop.session());
    const auto window = first.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(first.exitDescription() + ' ' + first.output()));

    ClockProcess &second = startClock(m_desktop.session());
    QVERIFY2(second.waitForCleanExit(1000), qPrintable(second.exitDescription()));

    QVERIFY(first.isRunning());
    QVERIFY(windows.state(*window).viewable);
}

void tst_GuiClock::twentyClocksAtOnceLeaveOne()
{
    std::vector<ClockProcess *> clocks;
    for (int i = 0; i < 20; ++i)
        clocks.push_back(&startClock(m_desktop.session()));
    const auto running = [&] {
        return int(std::count_if(clocks.begin(), clocks.end(),
                                 [](ClockProcess *clock) { return clock->isRunning(); }));
    };
    QTRY_VERIFY_WITH_TIMEOUT(running() <= 1, kStartTimeoutMs);
    QCOMPARE(running(), 1);
    ClockProcess *survivor = *std::find_if(clocks.begin(), clocks.end(),
                                           [](ClockProcess *clock) { return clock->isRunning(); });
    QVERIFY2(survivor->waitForMainWindow(kStartTimeoutMs), qPrintable(survivor->output()));
    for (ClockProcess *clock : clocks) {
        if (clock != survivor)
            QVERIFY2(clock->waitForCleanExit(0), qPrintable(clock->exitDescription()));
    }

    // Killed with no chance to clean up, the survivor leaves no lock behind.
    QCOMPARE(::kill(pid_t(survivor->pid()), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!survivor->isRunning(), 5000);
    ClockProcess &next = startClock(m_desktop.session());
    QVERIFY2(next.waitForMainWindow(kStartTimeoutMs),
             qPrintable(next.exitDescription() + ' ' + next.output()));
}

void tst_GuiClock::draggingTheDisplayMovesTheWindow_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("with a window manager") << true;
    QTest::newRow("without a window manager") << false;
}

void tst_GuiClock::draggingTheDisplayMovesTheWindow()
{
    QFETCH(bool, windowManager);
    QString error;
    // The desktop without a window manager is started at its first use.
    const XSession *chosen = windowManager
                                 ? &m_desktop.session()
                                 : m_desktop.otherSession(XSession::Options{false, false}, &error);
    QVERIFY2(chosen, qPrintable(error));
    const XSession &session = *chosen;
    const XWindows windows(session);
    ClockProcess &clock = startClock(session);
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const QRect start = windows.state(*window).geometry;
    QVERIFY(!start.isNull());
    const QPoint before = start.topLeft();

    const QPoint offset(90, 70);
    QVERIFY(windows.drag(*window, kOnDisplay, offset));
    QPoint after;
    waitUntil(
        [&] {
            after = windows.state(*window).geometry.topLeft();
            return after == before + offset;
        },
        kActionTimeoutMs);
    QCOMPARE(after, before + offset);
}

void tst_GuiClock::crossButtonEndsTheProgram()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const QPoint place = windows.state(*window).geometry.topLeft();
    QVERIFY(!QFile::exists(m_desktop.home().settingsFile()));

    QVERIFY(windows.click(*window, kCrossButton));
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    // Closing is the way out that saves.
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(place.x()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(place.y()));
}

void tst_GuiClock::staleTemporariesGoAtStart_data()
{
    QTest::addColumn<QString>("folder"); // below the configuration folder
    QTest::addColumn<QStringList>("stale");
    QTest::addColumn<QStringList>("kept");
    // What saves killed midway leave, and a user's files, which only look alike.
    QTest::newRow("beside the settings")
        << "horvane" << QStringList{".registry.reg.horvane-save-Ab12Cd"}
        << QStringList{"registry.reg.2024Q1", "registry.reg.Ab12Cd.bak", "registry.reg.backup",
                       "registry.reg.keep", "registry.reg.old123"};
    QTest::newRow("beside the autostart entry")
        << "autostart" << QStringList{".Sandrix.desktop.horvane-save-000000"}
        << QStringList{"Sandrix.desktop.backup", "Sandrix.desktop.old123"};
}

void tst_GuiClock::staleTemporariesGoAtStart()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, stale);
    QFETCH(QStringList, kept);
    const QString path = m_desktop.home().path() + QLatin1String("/config/") + folder;
    QVERIFY(QDir().mkpath(path));
    for (const QString &name : stale + kept) {
        QFile file(path + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden), kept);
}

void tst_GuiClock::runsUnguardedWhenNoLockCanBeHad()
{
    // No runtime folder, and a link where the private folder would be.
    const QDir home(m_desktop.home().path());
    QVERIFY(home.rmdir(QStringLiteral("runtime")));
    QVERIFY(home.mkdir(QStringLiteral("tmp")));
    QVERIFY(
        QFile::link(home.path(), home.filePath(QStringLiteral("tmp/horvane-%1").arg(::geteuid()))));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&oldTemp] {
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    });
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));

    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QByteArrayList said;
    for (const QByteArray &line : clock.output().split('\n')) {
        if (line.startsWith("horvane:"))
            said << line;
    }
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains("unguarded"), said.first().constData());
}

void tst_GuiClock::colourOpacityAndPlaceSurviveARestart()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // A place of the user's, away from where the window manager puts it.
    const QPoint offset(-150, -120);
    const QPoint place = windows.state(*window).geometry.topLeft() + offset;
    QVERIFY(windows.drag(*window, kOnDisplay, offset));
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.topLeft() == place; },
                      kActionTimeoutMs));

    QVERIFY(windows.grab(*window).pixelColor(kMargin) != QColor(Qt::red));
    // "Form BackColor" opens the colour list below the display.
    ClockDriver driver(m_desktop.session(), clock, *window);
    QVERIFY2(driver.pickFormColor(ClockDriver::kRedEntry), "the colour list did not work");
    QCOMPARE(windows.grab(*window).pixelColor(kMargin), QColor(Qt::red));

    // Transparency 75%. Without a compositor the screen shows no blending;
    // what the window asks of the desktop is its opacity property.
    const QByteArray opacity = QByteArray::number(kOpacity63);
    QVERIFY2(driver.pickTransparency(kSeventyFivePercentItem), "the submenu did not work");
    QVERIFY(waitUntil(
        [&] {
            return windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                .contains(opacity);
        },
        kActionTimeoutMs));

    QVERIFY(windows.click(*window, kCrossButton));
    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("BackGroundColor")),
             QStringLiteral("dword:000000ff"));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
             QStringLiteral("\"N25\""));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(place.x()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(place.y()));

    ClockProcess &again = startClock(m_desktop.session());
    window = again.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(again.exitDescription() + ' ' + again.output()));
    QCOMPARE(windows.state(*window).geometry.topLeft(), place);
    QVERIFY(windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY")).contains(opacity));
    QCOMPARE(windows.grab(*window).pixelColor(kMargin), QColor(Qt::red));
}

void tst_GuiClock::trayMenuExitSavesWhileHidden()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const QPoint place = windows.state(*window).geometry.topLeft();

    const auto icon = clock.waitForTrayIcon(kStartTimeoutMs);
    QVERIFY2(icon, "no tray icon appeared");
    const QByteArray trayHost =
        m_desktop.session()
            .run(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("trayer")})
            .value_or(QByteArray());
    bool embedded = false;
    for (WindowId ancestor : windows.ancestors(*icon))
        embedded = embedded || trayHost.split('\n').contains(QByteArray::number(ancestor));
    QVERIFY2(embedded, "the tray icon is not inside trayer");

    // Hidden by the hide button; the icon stays and still reaches the menu.
    QVERIFY(windows.click(*window, kHideButton));
    QVERIFY(waitUntil([&] { return !windows.state(*window).viewable; }, kActionTimeoutMs));
    QVERIFY(!QFile::exists(m_desktop.home().settingsFile()));

    const QList<WindowId> before = clock.viewableWindows();
    const QRect iconArea = windows.state(*icon).geometry;
    QVERIFY(windows.click(*icon, QPoint(iconArea.width() / 2, iconArea.height() / 2), 3));
    const auto menu = clock.waitForNewWindow(before, kActionTimeoutMs);
    QVERIFY2(menu, "the tray icon's menu did not open");
    // Exit is the menu's last item: Up from no selection reaches it.
    ClockDriver driver(m_desktop.session(), clock, *window);
    QVERIFY(driver.keysToMenu(*menu, {QStringLiteral("Up"), QStringLiteral("Return")}));

    QVERIFY2(clock.waitForCleanExit(kStartTimeoutMs), qPrintable(clock.exitDescription()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(place.x()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(place.y()));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
             QStringLiteral("\"N100\""));
}

std::optional<WindowId> tst_GuiClock::openAboutWindow(ClockProcess &clock, const XWindows &windows,
                                                      WindowId window)
{
    ClockDriver driver(m_desktop.session(), clock, window);
    const auto menu = driver.openPopupMenu();
    if (!menu)
        return std::nullopt;
    const QList<WindowId> before = clock.viewableWindows();
    // "About" is the menu's first item.
    if (!driver.keysToMenu(*menu, {QStringLiteral("Down"), QStringLiteral("Return")}))
        return std::nullopt;
    const auto about = clock.waitForNewWindow(before, kActionTimeoutMs);
    // The clock hides while the About window is open.
    if (!about || !waitUntil([&] { return !windows.state(window).viewable; }, kActionTimeoutMs))
        return std::nullopt;
    return about;
}

void tst_GuiClock::aboutWindowHasNoTaskbarButton()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const auto about = openAboutWindow(clock, windows, *window);
    QVERIFY2(about, "the About window did not open");
    const QByteArray wmState = windows.property(*about, QStringLiteral("_NET_WM_STATE"));
    QVERIFY2(wmState.contains("_NET_WM_STATE_SKIP_TASKBAR"), wmState.constData());
}

void tst_GuiClock::aboutWindowFrameCentredOnTheClock()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const QRect clockFrame = windows.frame(*window);
    const auto about = openAboutWindow(clock, windows, *window);
    QVERIFY2(about, "the About window did not open");

    // The window manager's frame, title bar and all, not the inside alone.
    QRect aboutFrame;
    QVERIFY2(waitUntil([&] { return sameCentre(aboutFrame = windows.frame(*about), clockFrame); },
                       kActionTimeoutMs),
             qPrintable(QStringLiteral("About frame ") + rectText(aboutFrame)
                        + QStringLiteral(", clock ") + rectText(clockFrame)));
    QVERIFY(aboutFrame.height() > windows.state(*about).geometry.height());
}

void tst_GuiClock::minimisedAboutWindowComesBackFromTheTray()
{
    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const auto icon = clock.waitForTrayIcon(kStartTimeoutMs);
    QVERIFY2(icon, "no tray icon appeared");
    const auto about = openAboutWindow(clock, windows, *window);
    QVERIFY2(about, "the About window did not open");

    // No minimise button asked for. openbox ignores these bits and draws one
    // all the same, hence the rest of the test.
    const QByteArray motif = windows.property(*about, QStringLiteral("_MOTIF_WM_HINTS"));
    const QList<quint32> hints = propertyNumbers(motif);
    QVERIFY2(hints.size() >= 3, motif.constData());
    QVERIFY2((hints[0] & kMotifFunctionsGiven) && !(hints[1] & kMotifAll)
                 && !(hints[1] & kMotifMinimizeFunction),
             motif.constData());
    QVERIFY2((hints[0] & kMotifDecorationsGiven) && !(hints[2] & kMotifAll)
                 && !(hints[2] & kMotifMinimizeDecoration),
             motif.constData());

    // Minimised, the About window leaves nothing on screen but the tray
    // icon; a double-click on it brings the About window back, in front.
    QVERIFY(windows.minimize(*about));
    QVERIFY(waitUntil([&] { return !windows.state(*about).viewable; }, kActionTimeoutMs));
    const QRect iconArea = windows.state(*icon).geometry;
    QVERIFY(windows.doubleClick(*icon, QPoint(iconArea.width() / 2, iconArea.height() / 2)));
    QVERIFY2(waitUntil(
                 [&] { return windows.state(*about).viewable && windows.activeWindow() == *about; },
                 kActionTimeoutMs),
             "the About window did not come back to the front");
    QVERIFY(windows.state(*window).viewable);

    // Closing it leaves the clock on screen.
    QVERIFY(windows.keys({QStringLiteral("Escape")}));
    QVERIFY(waitUntil([&] { return !windows.state(*about).viewable; }, kActionTimeoutMs));
    QVERIFY(windows.state(*window).viewable);
    QVERIFY(clock.isRunning());
}

void tst_GuiClock::keysOpenTheMenuAtItsButton_data()
{
    QTest::addColumn<QString>("key"); // as xdotool names it

    QTest::newRow("Shift+F10") << QStringLiteral("shift+F10");
    QTest::newRow("Menu key") << QStringLiteral("Menu");
}

void tst_GuiClock::keysOpenTheMenuAtItsButton()
{
    QFETCH(QString, key);

    const XWindows windows(m_desktop.session());
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(windows.activate(*window));
    // The pointer far from the window, where a menu following it would open.
    QVERIFY(windows.movePointer(QPoint(XSession::kScreenWidth - 1, XSession::kScreenHeight - 1)));

    const QList<WindowId> before = clock.viewableWindows();
    QVERIFY(windows.keys({key}));
    const auto menu = clock.waitForNewWindow(before, kActionTimeoutMs);
    QVERIFY2(menu, "no menu opened");
    // Out to the right of the menu button, level with its top unless that
    // would take it past the screen's bottom.
    const QRect menuArea = windows.state(*menu).geometry;
    const QPoint buttonTopRight = windows.state(*window).geometry.topLeft() + kMenuButtonTopRight;
    QCOMPARE(menuArea.left(), buttonTopRight.x());
    QCOMPARE(menuArea.top(), qMin(buttonTopRight.y(), XSession::kScreenHeight - menuArea.height()));

    // The keyboard is the menu's: its letter for "Exit" ends the program.
    QVERIFY(windows.keys({QStringLiteral("x")}));
    QVERIFY2(clock.waitForCleanExit(kActionTimeoutMs), qPrintable(clock.exitDescription()));
}

void tst_GuiClock::menuSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("languages"); // LANGUAGE
    QTest::addColumn<QString>("exitLetter");

    QTest::newRow("German: Beenden") << QStringLiteral("de") << QStringLiteral("b");
    QTest::newRow("French: Quitter") << QStringLiteral("fr") << QStringLiteral("q");
    QTest::newRow("Japanese: (X)") << QStringLiteral("ja") << QStringLiteral("x");
    QTest::newRow("Dutch: English") << QStringLiteral("nl") << QStringLiteral("x");
}

// The installed translations reach the running clock's menu: its letter for
// Exit in the user's language ends the program. (Pressed in English, the
// German and French letters open other items.)
void tst_GuiClock::menuSpeaksTheUsersLanguage()
{
    QFETCH(QString, languages);
    QFETCH(QString, exitLetter);

    const XWindows windows(m_desktop.session());
    ClockProcess &clock =
        startClock(m_desktop.session(), {{QStringLiteral("LANGUAGE"), languages}});
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(windows.activate(*window));
    const QList<WindowId> before = clock.viewableWindows();
    QVERIFY(windows.keys({QStringLiteral("shift+F10")}));
    QVERIFY2(clock.waitForNewWindow(before, kActionTimeoutMs), "no menu opened");
    QVERIFY(windows.keys({exitLetter}));
    QVERIFY2(clock.waitForCleanExit(kActionTimeoutMs), qPrintable(clock.exitDescription()));
}

// A second start of the program with a command drives the running clock:
// its display, height and menu become those the menu item gives.
void tst_GuiClock::laterStartSwitchesTheRunningClock()
{
    const XWindows windows(m_desktop.session());
    DisplayReader reader(QStringLiteral(HORVANE_RENDER_PROGRAM), kClockDisplaySettings);
    const QStringList countdownTexts{"0:05:00", "0:04:59", "0:04:58"};
    const QStringList stopWatchTexts{"0:00:01", "0:00:02", "0:00:03"};
    for (const QString &text : countdownTexts + stopWatchTexts)
        QVERIFY2(!reader.render(text).isNull(), qPrintable(reader.lastError()));
    ClockProcess &clock = startClock(m_desktop.session());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    const QImage clockMenu = menuPicture(clock, windows, *window);
    QVERIFY(!clockMenu.isNull());

    const auto command = [&](const QStringList &arguments) {
        ClockProcess &later = startClock(m_desktop.session(), {}, arguments);
        return later.waitForCleanExit(kStartTimeoutMs);
    };
    const auto shows = [&](const QStringList &texts) {
        return waitUntil(
            [&] { return reader.matchingText(windows.grab(*window), texts).has_value(); },
            kCommandFollowsMs);
    };

    QVERIFY(command({"--countdown", "5m"}));
    QVERIFY2(shows(countdownTexts), "the display did not turn to the countdown");
    QCOMPARE(windows.state(*window).geometry.height(), ClockProcess::kHeight);
    const QImage countdownMenu = menuPicture(clock, windows, *window);
    QVERIFY(!countdownMenu.isNull());
    QVERIFY2(countdownMenu != clockMenu, "the check marks stayed on Clock");

    QVERIFY(command({"--stop-watch"}));
    QVERIFY2(shows(stopWatchTexts), "the display did not turn to the stop-watch");
    QCOMPARE(windows.state(*window).geometry.height(), kStopWatchHeight);
    const QImage commandedMenu = menuPicture(clock, windows, *window);
    QVERIFY(!commandedMenu.isNull());

    // The same mode chosen from the menu shows the same check marks.
    QVERIFY(command({"--clock"}));
    QVERIFY(
        waitUntil([&] { return windows.state(*window).geometry.height() == ClockProcess::kHeight; },
                  kCommandFollowsMs));
    ClockDriver driver(m_desktop.session(), clock, *window);
    const auto menu = driver.openPopupMenu();
    QVERIFY2(menu, "no menu opened");
    QVERIFY(driver.keysToMenu(*menu, ClockDriver::repeated(QStringLiteral("Down"), kStopWatchItem)
                                         << QStringLiteral("Return")));
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.height() == kStopWatchHeight; },
                      kActionTimeoutMs));
    QCOMPARE(menuPicture(clock, windows, *window), commandedMenu);
    QVERIFY(clock.isRunning());
}

// With no clock running, the command starts one that way.
void tst_GuiClock::startsInTheModeTheCommandAsks()
{
    const XWindows windows(m_desktop.session());
    DisplayReader reader(QStringLiteral(HORVANE_RENDER_PROGRAM), kClockDisplaySettings);
    const QStringList firstTexts{"0:00:01", "0:00:02"};
    for (const QString &text : firstTexts)
        QVERIFY2(!reader.render(text).isNull(), qPrintable(reader.lastError()));

    ClockProcess &clock = startClock(m_desktop.session(), {}, {"--stop-watch"});
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY(waitUntil([&] { return windows.state(*window).geometry.height() == kStopWatchHeight; },
                      kActionTimeoutMs));
    QVERIFY2(waitUntil(
                 [&] { return reader.matchingText(windows.grab(*window), firstTexts).has_value(); },
                 kCommandFollowsMs),
             "the display did not start counting from the first tick");
}

QTEST_GUILESS_MAIN(tst_GuiClock)
#include "tst_gui_clock.moc"
