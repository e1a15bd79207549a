// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WallClockSteps.h"

#include <QtTest/QtTest>

#include <cerrno>
#include <ctime>

using namespace horvane;

class tst_WallClockSteps : public QObject
{
    Q_OBJECT

private slots:
    void eachSettingOfTheClockIsReported();
};

// Sets the wall clock to the time it shows: the clock does not move, but
// the system counts it as set. False where this process may not set it.
static bool setWallClockToItself()
{
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return ::clock_settime(CLOCK_REALTIME, &now) == 0;
}

void tst_WallClockSteps::eachSettingOfTheClockIsReported()
{
    WallClockSteps steps;
    QVERIFY(steps.isWatching());
    QSignalSpy spy(&steps, &WallClockSteps::stepped);
    for (int setting = 1; setting <= 2; ++setting) {
        if (!setWallClockToItself()) {
            QVERIFY2(errno == EPERM, strerror(errno));
            QSKIP("Setting the wall clock needs CAP_SYS_TIME, which this process lacks.");
        }
        QCOMPARE(spy.count(), setting - 1); // nothing runs before the event loop
        QVERIFY(spy.wait(5000));
        // One report per setting, and none while the clock just runs on.
        QTest::qWait(200);
        QCOMPARE(spy.count(), setting);
    }
}

QTEST_GUILESS_MAIN(tst_WallClockSteps)
#include "tst_wallclocksteps.moc"
