// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the clock's painting costs: threads, renders of the display, and the
// area each tick repaints.
#include "ClockWindow.h"
#include "OrvelLiquidIndicator.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                       .size());
}

} // namespace

class TestClockPainting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paintingStartsNoThreads();

private:
    QTemporaryDir configHome;
};

void TestClockPainting::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
}

// Qt's raster engine may hand large fills to a pool of threads, which then
// idle for half a minute; the clock's few pixels are drawn where it paints.
void TestClockPainting::paintingStartsNoThreads()
{
    ClockWindow window;
    window.setTrayAvailability([] { return false; });
    QCoreApplication::processEvents();
    const int before = threadsOfThisProcess();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int height : {ClockWindow::kStripHeight, ClockWindow::kClockHeight}) {
        window.resize(ClockWindow::kClientWidth, height);
        window.repaint();
    }
    QCOMPARE(threadsOfThisProcess(), before);
}

QTEST_MAIN(TestClockPainting)
#include "tst_clockpainting.moc"
