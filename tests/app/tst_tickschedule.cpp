// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TickSchedule.h"

#include <QDateTime>
#include <QTest>

#include <cmath>

using namespace horvane;

namespace {

qint64 utcMs(int year, int month, int day, int hour, int minute, int second, int ms)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC)
        .toMSecsSinceEpoch();
}

// The tick of 12:00:00 on 14 March 2026, and where the wall clock may be
// when the next one is set: on time, late, or after the clock was stepped.
const qint64 kTick = utcMs(2026, 3, 14, 12, 0, 0, 1);

} // namespace

class tst_TickSchedule : public QObject
{
    Q_OBJECT

private slots:
    void waitsForJustAfterTheNextSecond_data();
    void waitsForJustAfterTheNextSecond();
};

void tst_TickSchedule::waitsForJustAfterTheNextSecond_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("wait");
    const int margin = kTickLandingMs;
    QTest::newRow("on time") << kTick << 999 + margin;
    QTest::newRow("exactly on the second") << kTick - 1 << 1000 + margin;
    QTest::newRow("late by a third") << kTick + 333 << 666 + margin;
    QTest::newRow("in the last millisecond") << kTick + 998 << 1 + margin;
    QTest::newRow("stepped forward an hour and a quarter second")
        << kTick + 3600 * 1000 + 250 << 749 + margin;
    QTest::newRow("stepped back 10.7 s") << kTick - 10700 << 699 + margin;
    QTest::newRow("stepped back into the last second") << kTick - 2 << 1 + margin;
    QTest::newRow("a day ahead") << kTick + 86400 * 1000 << 999 + margin;
    QTest::newRow("last millisecond of a year")
        << utcMs(2026, 12, 31, 23, 59, 59, 999) << 1 + margin;
    QTest::newRow("leap day") << utcMs(2028, 2, 29, 0, 0, 0, 500) << 500 + margin;
    QTest::newRow("the epoch") << qint64(0) << 1000 + margin;
    QTest::newRow("before 1970") << qint64(-1) << 1 + margin;
    QTest::newRow("before 1970, mid-second") << qint64(-86400 * 1000 - 300) << 300 + margin;
}

void tst_TickSchedule::waitsForJustAfterTheNextSecond()
{
    QFETCH(qint64, now);
    QFETCH(int, wait);
    QCOMPARE(msToNextTick(now), wait);
    // The tick lands in the second after the one it was set in, never later.
    const qint64 landing = now + msToNextTick(now);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(landing, Qt::UTC).time().msec(), kTickLandingMs);
    const auto second = [](qint64 ms) { return qint64(std::floor(double(ms) / 1000)); };
    QCOMPARE(second(landing), second(now) + 1);
}

QTEST_APPLESS_MAIN(tst_TickSchedule)
#include "tst_tickschedule.moc"
