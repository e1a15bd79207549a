// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Ordinary user code beside the indicator's public headers: names a
// program may well have of its own (isNormal, clRed, csPlasma...) are its
// own, and the indicator's are one qualification or `using` line away.
// Compiling this file is most of the test.
#include <ColorConversion.h>
#include <IndicatorTypes.h>
#include <MaterialFile.h>
#include <OrvelLiquidIndicator.h>

#include <QTest>

#include <cmath>

// At global scope, where a program's own helpers live.
static bool isNormal(double value)
{
    return std::isnormal(value);
}

const char *const clRed = "red";

enum Palette { csSilver, csPlasma };

struct Point {
    int x = 0;
};

static bool toQColor(int)
{
    return true;
}

class tst_UserNames : public QObject
{
    Q_OBJECT

private slots:
    void ownNamesBesideTheIndicator();
};

void tst_UserNames::ownNamesBesideTheIndicator()
{
    QVERIFY(isNormal(1.5));
    QVERIFY(!isNormal(0.0));
    QCOMPARE(clRed, "red");
    QCOMPARE(int(csPlasma), 1);
    QCOMPARE(Point{3}.x, 3);
    QVERIFY(toQColor(0));

    TOrvelLiquidIndicator indicator;
    indicator.setColorScheme(Orvel::csPlasma);
    indicator.setNumberForeColor(Orvel::clRed);
    indicator.setIndicatorStyle(Orvel::isNormal);
    QCOMPARE(indicator.property("NumberForeColor").value<QColor>(), QColor(Qt::red));
    QCOMPARE(indicator.colorScheme(), Orvel::csPlasma);
}

QTEST_MAIN(tst_UserNames)
#include "tst_usernames.moc"
