// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TimeText.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <string>

using namespace horvane;

namespace {

// Turns a count of seconds into a fraction of a day, the unit timeToStr and strToTime work in:
// 43200 seconds is 0.5.
double Seconds(double Count)
{
    return Count / 86400;
}

} // namespace

class tst_TimeText : public QObject
{
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void parsing_data();
    void parsing();
    void rejectsNonTimes_data();
    void rejectsNonTimes();
    void everySecondOfTheDayRoundTrips();
};

void tst_TimeText::formatting_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("text");

    // Non-finite inputs format as midnight.
    const double Inf = std::numeric_limits<double>::infinity();
    QTest::newRow("midnight") << 0.0 << "0:00:00";
    QTest::newRow("no leading zero") << Seconds(9 * 3600 + 5 * 60 + 7) << "9:05:07";
    QTest::newRow("last second") << Seconds(86399) << "23:59:59";
    QTest::newRow("two-digit hours") << Seconds(36000) << "10:00:00";
    // Any rounding error in this sum must not pull 10:00:00 down to 9:59:59. Yet 5.999 seconds, a
    // few rows down, still truncates to 5.
    QTest::newRow("sum carries binary noise") << Seconds(35999) + Seconds(1) << "10:00:00";
    QTest::newRow("difference carries binary noise")
        << Seconds(86399) - Seconds(43200) << "11:59:59";
    QTest::newRow("milliseconds dropped") << Seconds(5.999) << "0:00:05";
    QTest::newRow("one day") << 1.0 << "0:00:00";
    // Whole days are dropped and only the time of day is shown: 3 days plus 5 seconds shows
    // 0:00:05.
    QTest::newRow("days dropped") << 3.0 + Seconds(5) << "0:00:05";
    QTest::newRow("one second below zero") << Seconds(-1) << "23:59:59";
    // Half a second before midnight rounds down to 23:59:59, not toward zero, which would give
    // 0:00:00.
    QTest::newRow("milliseconds below zero") << Seconds(-0.5) << "23:59:59";
    // -1.5 days is half a day before a midnight, which is 12:00:00.
    QTest::newRow("a day and a half below zero") << -1.5 << "12:00:00";
    QTest::newRow("not a number") << std::nan("") << "0:00:00";
    QTest::newRow("infinity") << Inf << "0:00:00";
    QTest::newRow("minus infinity") << -Inf << "0:00:00";
    // 1e305 days times 86400 seconds gives about 8.6e309, beyond the largest double, so it formats
    // like infinity.
    QTest::newRow("overflows to infinity") << 1e305 << "0:00:00";
}

void tst_TimeText::formatting()
{
    QFETCH(double, time);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(timeToStr(time)), text);
}

void tst_TimeText::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");

    QTest::newRow("midnight") << "0:00:00" << 0;
    QTest::newRow("one-digit hours") << "9:05:07" << 9 * 3600 + 5 * 60 + 7;
    QTest::newRow("two-digit hours") << "10:00:00" << 36000;
    QTest::newRow("leading zero") << "00:05:01" << 301;
    QTest::newRow("leading zero, one hour") << "01:00:01" << 3601;
    QTest::newRow("last second") << "23:59:59" << 86399;
}

void tst_TimeText::parsing()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    const std::optional<double> Time = strToTime(text.toStdString());
    QVERIFY(Time);
    // The result is a fraction of a day, compared against the seconds divided by 86400.
    QCOMPARE(*Time, seconds / 86400.0);
}

void tst_TimeText::rejectsNonTimes_data()
{
    QTest::addColumn<QString>("text");

    // Only h:mm:ss or hh:mm:ss is accepted. Hours run from 0 to 23, minutes and seconds are
    // exactly two digits each from 00 to 59, and nothing comes before or after.
    QTest::newRow("empty") << "";
    QTest::newRow("hour 24") << "24:00:00";
    QTest::newRow("minute 60") << "0:60:00";
    QTest::newRow("second 60") << "0:00:60";
    QTest::newRow("one-digit minutes") << "0:5:01";
    QTest::newRow("three-digit hours") << "100:00:00";
    QTest::newRow("no hours") << ":00:00";
    QTest::newRow("no seconds") << "0:00";
    QTest::newRow("milliseconds") << "0:00:00.5";
    QTest::newRow("leading space") << " 0:00:00";
    QTest::newRow("trailing space") << "0:00:00 ";
    QTest::newRow("signed") << "-1:00:00";
    QTest::newRow("plus sign") << "+1:00:00";
    QTest::newRow("letters") << "a:bc:de";
    QTest::newRow("other separator") << "0.00.00";
    QTest::newRow("New Year count") << "43199";
}

void tst_TimeText::rejectsNonTimes()
{
    QFETCH(QString, text);
    QVERIFY(!strToTime(text.toStdString()));
}

void tst_TimeText::everySecondOfTheDayRoundTrips()
{
    // Every whole second from 0 to 86399 is formatted, parsed back, and rounded to the nearest
    // second. It must come back as the second it started from.
    for (int Second = 0; Second < 86400; ++Second) {
        const std::string Text = timeToStr(Second / 86400.0);
        const std::optional<double> Time = strToTime(Text);
        // The formatted text serves as the failure message, so a failure names the time that
        // broke.
        QVERIFY2(Time, Text.c_str());
        QVERIFY2(std::lround(*Time * 86400) == Second, Text.c_str());
    }
}

QTEST_APPLESS_MAIN(tst_TimeText)
#include "tst_timetext.moc"
