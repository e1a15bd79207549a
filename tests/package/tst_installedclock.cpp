// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock as the package installs it, on an X desktop with a window
// manager: it starts from the system's program folder and shows its window,
// whose class is the one the installed launcher names, so that task
// managers match the two. Run by check_packages.sh while the packages are
// installed.
#include "ClockDesktop.h"
#include "TestFiles.h"
#include "XSession.h"
#include "XWindows.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int kStartTimeoutMs = 20000;

// The value of one key of the launcher's [Desktop Entry] group.
QString launcherValue(const QString &launcher, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(contentsOf(launcher))).captured(1).trimmed();
}

} // namespace

class tst_InstalledClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsItsWindowAsTheLauncherNamesIt();

private:
    ClockDesktop m_desktop{QStringLiteral(HORVANE_INSTALLED_CLOCK)};
};

void tst_InstalledClock::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(HORVANE_INSTALLED_CLOCK)),
             HORVANE_INSTALLED_CLOCK " is not installed");
    QString error;
    QVERIFY2(m_desktop.start(XSession::Options{true, false}, {}, &error), qPrintable(error));
}

void tst_InstalledClock::init()
{
    QVERIFY(m_desktop.startCase());
}

void tst_InstalledClock::cleanup()
{
    m_desktop.endCase();
}

void tst_InstalledClock::showsItsWindowAsTheLauncherNamesIt()
{
    const QString windowClass =
        launcherValue(QStringLiteral(HORVANE_INSTALLED_LAUNCHER), QStringLiteral("StartupWMClass"));
    QVERIFY2(!windowClass.isEmpty(), HORVANE_INSTALLED_LAUNCHER " names no window class");

    ClockProcess &clock = m_desktop.addClock();
    QVERIFY2(clock.start(), "cannot start " HORVANE_INSTALLED_CLOCK);
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, clock.output().constData());

    const XWindows windows(m_desktop.session());
    QCOMPARE(windows.state(*window).geometry.size(),
             QSize(ClockProcess::kWidth, ClockProcess::kHeight));
    // xprop: WM_CLASS(STRING) = "instance", "Class"
    const QByteArray classes = windows.property(*window, QStringLiteral("WM_CLASS")).trimmed();
    QVERIFY2(classes.endsWith(", \"" + windowClass.toUtf8() + '"'), classes.constData());
}

QTEST_GUILESS_MAIN(tst_InstalledClock)
#include "tst_installedclock.moc"
