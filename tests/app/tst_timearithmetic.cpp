// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TimeArithmetic.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtTest/QtTest>

#include <cstdint>
#include <limits>
#include <string>

using namespace horvane;

namespace {

// Checks the date and timer arithmetic against Qt's own calendar and time formatting rather than
// hand-made tables. dayNumber is walked day by day from 1601 to 2400 and probed at the int32
// limits, where it must clamp to these two bounds. secondsBeforeNewYear is checked at chosen
// points, at noon on every day of four kinds of year, and at every second of 31 December. The
// stopwatch, countdown and New Year steppers each take the shown text and return the next, so the
// tests feed each result back in and also try malformed text.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Expected texts come from Qt's own time formatting, not from ours.
QString ClockText(int Seconds)
{
    // QTime wraps past midnight, so this matches the clock text only for counts below 86400; the
    // callers stay within ten hours. Hours carry no leading zero, as in "0:00:01".
    return QTime(0, 0).addSecs(Seconds).toString(QStringLiteral("H:mm:ss"));
}

bool IsGregorianLeapYear(int Year)
{
    // 1900 and 2100 are common years, 2000 and 2400 leap; the range 1601 to 2400 covers both
    // century cases.
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

} // namespace

class tst_TimeArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void dayNumberStepsByOneEveryDay();
    void dayNumberYearLengths();
    void dayNumberSaturates_data();
    void dayNumberSaturates();

    void secondsBeforeNewYear_data();
    void secondsBeforeNewYear();
    void secondsBeforeNewYearEveryDayOfTheYear_data();
    void secondsBeforeNewYearEveryDayOfTheYear();
    void secondsBeforeNewYearEverySecondOfTheLastDay();

    void stopWatchStep_data();
    void stopWatchStep();
    void stopWatchRunsToTenHoursAndStartsOver();

    void countDownRun_data();
    void countDownRun();
    void countDownStep_data();
    void countDownStep();

    void newYearStep_data();
    void newYearStep();
};

void tst_TimeArithmetic::dayNumberStepsByOneEveryDay()
{
    // Qt's calendar walks the dates; each must be one day number above the last.
    const QDate First(1601, 1, 1);
    const QDate Last(2400, 12, 31);
    // The first day's number is the base, and each later date is compared only with its neighbour,
    // so a failure names the exact date where the count jumps.
    std::int32_t Previous = dayNumber(First.day(), First.month(), First.year());
    for (QDate Date = First.addDays(1); Date <= Last; Date = Date.addDays(1)) {
        const std::int32_t Current = dayNumber(Date.day(), Date.month(), Date.year());
        if (Current - Previous != 1)
            QFAIL(qPrintable(QStringLiteral("%1 follows its previous day by %2")
                                 .arg(Date.toString(Qt::ISODate))
                                 .arg(Current - Previous)));
        Previous = Current;
    }
    // The last number minus the first must also equal Qt's day count; the cast makes both sides
    // 64-bit like QDate::daysTo.
    QCOMPARE(std::int64_t(Previous) - dayNumber(1, 1, 1601), First.daysTo(Last));
}

void tst_TimeArithmetic::dayNumberYearLengths()
{
    for (int Year = 1601; Year <= 2400; ++Year) {
        // A year's length is the gap between consecutive 1 January numbers: 2024 gives 366, 2023
        // gives 365.
        const int Length = dayNumber(1, 1, Year + 1) - dayNumber(1, 1, Year);
        QVERIFY2(Length == (IsGregorianLeapYear(Year) ? 366 : 365),
                 qPrintable(QString::number(Year)));
    }
}

void tst_TimeArithmetic::dayNumberSaturates_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");

    // Inputs out of range clamp instead of wrapping: month 0 and huge month, year or day give
    // Int32Max, while the smallest year gives Int32Min.
    QTest::newRow("month 0") << 1 << 0 << 2024 << Int32Max;
    QTest::newRow("largest month") << 1 << Int32Max << 2024 << Int32Max;
    QTest::newRow("largest year") << 1 << 1 << Int32Max << Int32Max;
    QTest::newRow("smallest year") << 1 << 1 << Int32Min << Int32Min;
    QTest::newRow("largest day") << Int32Max << 6 << 2024 << Int32Max;
    // 1 January of year 1 is day number 0: one below the smallest value.
    QTest::newRow("just below the range") << Int32Min << 1 << 1 << Int32Min;
}

void tst_TimeArithmetic::dayNumberSaturates()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, expected);
    QCOMPARE(dayNumber(day, month, year), expected);
}

void tst_TimeArithmetic::secondsBeforeNewYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("expected");

    // Counts are the seconds left once the given second ends: none at 23:59:59 on 31 December, and
    // 43199 from noon, that is 86400 / 2 - 1.
    QTest::newRow("noon on 31 December") << 2023 << 12 << 31 << 12 << 0 << 0 << 43199;
    QTest::newRow("last second of the year") << 2023 << 12 << 31 << 23 << 59 << 59 << 0;
    QTest::newRow("midnight on 31 December") << 2023 << 12 << 31 << 0 << 0 << 0 << 86399;
    QTest::newRow("last second of a day, 200 days before")
        << 2023 << 6 << 15 << 23 << 59 << 59 << 199 * 86400;
    // From its first second a leap year has 366 * 86400 - 1 = 31622399 left, a common year 365 *
    // 86400 - 1 = 31535999.
    QTest::newRow("1 January of a leap year") << 2024 << 1 << 1 << 0 << 0 << 0 << 31622399;
    QTest::newRow("1 January of a common year") << 2023 << 1 << 1 << 0 << 0 << 0 << 31535999;
    // After 29 February come 306 whole days (31 + 30 + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 31 for
    // March to December), plus 43199 seconds left from that day's noon.
    QTest::newRow("29 February") << 2024 << 2 << 29 << 12 << 0 << 0 << 306 * 86400 + 43199;
    // Hour 25 is not carried into the next day: it counts as 1:00:00 of the same day, leaving
    // 22:59:59.
    QTest::newRow("hour past the day counts from its time of day")
        << 2023 << 12 << 31 << 25 << 0 << 0 << 22 * 3600 + 59 * 60 + 59;
    // The result is an int32, so a day far out of range gives a count that is wrapped into 32 bits
    // rather than clamped.
    QTest::newRow("count beyond 32 bits wraps around")
        << 2024 << 1 << -30000 << 0 << 0 << 0 << -1671258497;
}

void tst_TimeArithmetic::secondsBeforeNewYear()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, expected);
    QCOMPARE(horvane::secondsBeforeNewYear(year, month, day, hour, minute, second), expected);
}

void tst_TimeArithmetic::secondsBeforeNewYearEveryDayOfTheYear_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("common year") << 2023;
    QTest::newRow("leap year") << 2024;
    QTest::newRow("century, common") << 2100;
    QTest::newRow("fourth century, leap") << 2000;
}

void tst_TimeArithmetic::secondsBeforeNewYearEveryDayOfTheYear()
{
    QFETCH(int, year);
    const QDate NewYear(year + 1, 1, 1);
    for (QDate Date(year, 1, 1); Date < NewYear; Date = Date.addDays(1)) {
        // Whole days after the date until New Year times 86400, plus 43199 from its noon; for 31
        // December daysTo is 1, leaving just 43199.
        const std::int64_t Expected = (Date.daysTo(NewYear) - 1) * 86400 + 43199;
        QCOMPARE(horvane::secondsBeforeNewYear(year, Date.month(), Date.day(), 12, 0, 0), Expected);
    }
}

void tst_TimeArithmetic::secondsBeforeNewYearEverySecondOfTheLastDay()
{
    for (int Second = 0; Second < 86400; ++Second) {
        // The second of the day splits into hour, minute and second: 3725 gives 1, 2, 5, and must
        // leave 86399 - 3725 = 82674.
        const std::int32_t Count = horvane::secondsBeforeNewYear(2023, 12, 31, Second / 3600,
                                                                 Second / 60 % 60, Second % 60);
        QVERIFY2(Count == 86399 - Second, qPrintable(ClockText(Second)));
    }
}

void tst_TimeArithmetic::stopWatchStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");

    // The starting text has two-digit hours, but every result drops the leading zero.
    QTest::newRow("start text") << "00:00:00"
                                << "0:00:01";
    QTest::newRow("after stop") << "0:00:00"
                                << "0:00:01";
    QTest::newRow("minute carry") << "0:00:59"
                                  << "0:01:00";
    QTest::newRow("hour carry") << "0:59:59"
                                << "1:00:00";
    QTest::newRow("nine hours") << "9:59:59"
                                << "10:00:00";
    // The step after 10:00:00 gives 0:00:01, the same as a fresh start.
    QTest::newRow("ten hours start over") << "10:00:00"
                                          << "0:00:01";
    // Text that is not a full time is treated as a fresh start, giving 0:00:01.
    QTest::newRow("empty") << ""
                           << "0:00:01";
    QTest::newRow("one character") << "5"
                                   << "0:00:01";
    QTest::newRow("not a time") << "5:xx:00"
                                << "0:00:01";
    QTest::newRow("colon, then nothing") << "5:"
                                         << "0:00:01";
}

void tst_TimeArithmetic::stopWatchStep()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QCOMPARE(QString::fromStdString(horvane::stopWatchStep(text.toStdString())), next);
}

void tst_TimeArithmetic::stopWatchRunsToTenHoursAndStartsOver()
{
    // 36000 steps, each result fed back in and compared with Qt's formatting of the same count,
    // then one more step must start over.
    std::string Text = "00:00:00";
    for (int Second = 1; Second <= 10 * 3600; ++Second) {
        Text = horvane::stopWatchStep(Text);
        QCOMPARE(QString::fromStdString(Text), ClockText(Second));
    }
    QCOMPARE(horvane::stopWatchStep(Text), std::string("0:00:01"));
}

void tst_TimeArithmetic::countDownRun_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");

    // Each start is one second above the length, so the first step shows the length itself:
    // "00:05:01" first shows "0:05:00".
    QTest::newRow("5 min") << "00:05:01" << 5 * 60;
    QTest::newRow("10 min") << "00:10:01" << 10 * 60;
    QTest::newRow("15 min") << "00:15:01" << 15 * 60;
    QTest::newRow("30 min") << "00:30:01" << 30 * 60;
    QTest::newRow("1 hour") << "01:00:01" << 3600;
    QTest::newRow("2 hour") << "02:00:01" << 2 * 3600;
}

void tst_TimeArithmetic::countDownRun()
{
    QFETCH(QString, start);
    QFETCH(int, length);

    // The first tick shows the length itself, the last before the end 0:00:01.
    std::string Text = start.toStdString();
    // Left runs from the length down to 1, and none of these steps may report finished.
    for (int Left = length; Left >= 1; --Left) {
        const CountDownStepResult Step = horvane::countDownStep(Text);
        QCOMPARE(QString::fromStdString(Step.displayText), ClockText(Left));
        QVERIFY(!Step.finished);
        Text = Step.displayText;
    }
    // Only the step from 0:00:01 to 0:00:00 reports finished.
    const CountDownStepResult End = horvane::countDownStep(Text);
    QCOMPARE(End.displayText, std::string("0:00:00"));
    QVERIFY(End.finished);
}

void tst_TimeArithmetic::countDownStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("finished");

    QTest::newRow("last second") << "0:00:01"
                                 << "0:00:00" << true;
    QTest::newRow("last second, two-digit hours") << "00:00:01"
                                                  << "0:00:00" << true;
    QTest::newRow("hour borrow") << "10:00:00"
                                 << "9:59:59" << false;
    QTest::newRow("end of day") << "23:59:59"
                                << "23:59:58" << false;
    // At zero, on empty or malformed text and on hour 24 the countdown stays at 0:00:00 and
    // reports finished; 23:59:59 is still accepted.
    QTest::newRow("already at zero stays there") << "0:00:00"
                                                 << "0:00:00" << true;
    QTest::newRow("two-digit zero") << "00:00:00"
                                    << "0:00:00" << true;
    QTest::newRow("empty") << ""
                           << "0:00:00" << true;
    QTest::newRow("not a time") << "BOOM"
                                << "0:00:00" << true;
    QTest::newRow("hour 24") << "24:00:00"
                             << "0:00:00" << true;
}

void tst_TimeArithmetic::countDownStep()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QFETCH(bool, finished);
    const CountDownStepResult Step = horvane::countDownStep(text.toStdString());
    QCOMPARE(QString::fromStdString(Step.displayText), next);
    QCOMPARE(Step.finished, finished);
}

void tst_TimeArithmetic::newYearStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");

    // The text is a signed decimal count stepped down by one, and it may go below zero.
    QTest::newRow("count") << "43199"
                           << "43198";
    QTest::newRow("to zero") << "1"
                             << "0";
    QTest::newRow("below zero") << "0"
                                << "-1";
    QTest::newRow("further below") << "-1"
                                   << "-2";
    // Leading zeros are accepted on input, but the result is written without them.
    QTest::newRow("leading zeros dropped") << "007"
                                           << "6";
    QTest::newRow("largest") << "2147483647"
                             << "2147483646";
    QTest::newRow("to smallest") << "-2147483647"
                                 << "-2147483648";
    // Only the int32 minimum wraps, to the maximum.
    QTest::newRow("smallest wraps around") << "-2147483648"
                                           << "2147483647";
    // A value outside the int32 range, however large, is not stepped and comes back as given.
    QTest::newRow("above 32 bits kept") << "2147483648"
                                        << "2147483648";
    QTest::newRow("below 32 bits kept") << "-2147483649"
                                        << "-2147483649";
    QTest::newRow("far beyond 64 bits kept") << "99999999999999999999999"
                                             << "99999999999999999999999";
    // Empty text, a bare sign, trailing letters, a clock text and a leading space are not numbers
    // here and also come back unchanged.
    QTest::newRow("empty kept") << ""
                                << "";
    QTest::newRow("sign only kept") << "-"
                                    << "-";
    QTest::newRow("letters kept") << "12a"
                                  << "12a";
    QTest::newRow("time text kept") << "0:00:01"
                                    << "0:00:01";
    QTest::newRow("space kept") << " 5"
                                << " 5";
}

void tst_TimeArithmetic::newYearStep()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QCOMPARE(QString::fromStdString(horvane::newYearStep(text.toStdString())), next);
}

QTEST_APPLESS_MAIN(tst_TimeArithmetic)
#include "tst_timearithmetic.moc"
