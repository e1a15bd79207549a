// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ScreenPlacement.h"

#include <QtTest/QtTest>

using namespace horvane;

class tst_ScreenPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
};

// Each row moves a 171 x 73 frame to a stored top-left corner and gives the expected corner. The
// grip is the frame's top 22 rows. Moving the stored corner moves the grip with it, so "sliver"
// and "enough" differ only by how much of the grip lies on a screen.
void tst_ScreenPlacement::placement_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QRect>>("available");
    QTest::addColumn<QPoint>("expected");

    // The clock: 171 x 73, dragged by its 22-pixel title box.
    const QRect laptop(0, 0, 1366, 740); // a panel takes the bottom 28 rows
    // The second monitor starts where the laptop ends, at x 1366, so the two rectangles touch
    // without overlapping.
    const QRect monitor(1366, 0, 1920, 1080);
    const QList<QRect> one{laptop};
    const QList<QRect> two{laptop, monitor};

    QTest::newRow("on the screen") << QPoint(50, 50) << one << QPoint(50, 50);
    QTest::newRow("at the origin") << QPoint(0, 0) << one << QPoint(0, 0);
    QTest::newRow("on the second monitor") << QPoint(2000, 500) << two << QPoint(2000, 500);
    // With only the laptop left, x is clamped so the frame's right edge meets 1366: 1366 - 171 =
    // 1195.
    QTest::newRow("second monitor unplugged") << QPoint(2000, 500) << one << QPoint(1195, 500);
    QTest::newRow("far right") << QPoint(5000, 100) << one << QPoint(1195, 100);
    QTest::newRow("far left") << QPoint(-5000, 100) << one << QPoint(0, 100);
    QTest::newRow("above the screen") << QPoint(100, -60) << one << QPoint(100, 0);
    // The frame's bottom edge is clamped to 740, above the panel: 740 - 73 = 667.
    QTest::newRow("under the panel") << QPoint(100, 730) << one << QPoint(100, 667);
    QTest::newRow("far away both ways") << QPoint(-9999, 9999) << one << QPoint(0, 667);
    // At x 1349, only 17 of the grip's 171 columns lie on the laptop, so the frame is pulled in to
    // 1195. At x 1300, in the next row, 66 columns show and the position is kept.
    QTest::newRow("a sliver of the title shows") << QPoint(1349, 100) << one << QPoint(1195, 100);
    QTest::newRow("enough of the title to drag") << QPoint(1300, 100) << one << QPoint(1300, 100);
    QTest::newRow("body off the bottom, title on") << QPoint(100, 700) << one << QPoint(100, 700);
    QTest::newRow("title spans the two monitors") << QPoint(1300, 100) << two << QPoint(1300, 100);
    // At y 900 the grip lies below the 768-row laptop and left of the monitor. The expected y of
    // 667 comes from the primary rectangle's 740 rows, not from the laptop's 768 (768 - 73 would
    // be 695).
    QTest::newRow("in the gap of unequal monitors")
        << QPoint(100, 900) << QList<QRect>{QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)}
        << QPoint(100, 667);
    // With no screens, the frame is clamped to the primary rectangle alone, giving the
    // bottom-right corner (1195, 667).
    QTest::newRow("no screens known") << QPoint(5000, 5000) << QList<QRect>() << QPoint(1195, 667);
    // These coordinates lie near the int limits and must still clamp to the laptop, at x 1195 and
    // y 0.
    QTest::newRow("extreme values")
        << QPoint(INT_MAX - 200, INT_MIN + 200) << one << QPoint(1195, 0);
}

void tst_ScreenPlacement::placement()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, available);
    QFETCH(QPoint, expected);

    // The frame is rebuilt at the stored corner. The grip stays relative to the frame's own
    // top-left corner.
    const QRect frame(stored, QSize(171, 73));
    const QRect grip(0, 0, 171, 22);
    // The primary rectangle matches the laptop, so rows without a matching screen fall back to the
    // laptop's bounds.
    const QRect primary(0, 0, 1366, 740);
    QCOMPARE(reachablePosition(frame, grip, available, primary), expected);
}

QTEST_GUILESS_MAIN(tst_ScreenPlacement)
#include "tst_screenplacement.moc"
