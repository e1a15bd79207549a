// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DisplayGeometry.h"

#include <QTest>

using namespace Orvel;

using orvel::DisplayGeometry;
using orvel::GeometryKey;

namespace {

// The clock's display: 153 x 29, eight thin nine-segment cells, 1-pixel bevels.
GeometryKey clockDisplay()
{
    GeometryKey key;
    key.frame = {153, 29, 2, 8, bkUP, bkDown, 1, 1};
    key.shape = {ik9segment, isThin, false};
    key.width = 153;
    key.height = 29;
    return key;
}

} // namespace

class tst_DisplayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void clockDisplayKeepsItsPixelsInLittleMemory();
    void overlappingCellsAreScanConvertedWhole_data();
    void overlappingCellsAreScanConvertedWhole();
    void memoryGoesBackWhenTheGeometryShrinks();
    void onlyAChangedKeyRebuilds();
};

void tst_DisplayGeometry::clockDisplayKeepsItsPixelsInLittleMemory()
{
    DisplayGeometry geometry;
    // update returns true when it rebuilds, which the first key always causes.
    QVERIFY(geometry.update(clockDisplay()));
    QVERIFY(geometry.composable());
    qInfo("the clock's display keeps %zu bytes of geometry", geometry.bytes());
    QVERIFY(geometry.bytes() < 64 * 1024);
    // Every position of every cell has pixels of its own.
    for (std::size_t polygon = 0; polygon < 8 * 10; ++polygon)
        QVERIFY(geometry.spansEnd(polygon) > geometry.spansBegin(polygon));
}

void tst_DisplayGeometry::overlappingCellsAreScanConvertedWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("signs");
    QTest::addColumn<bool>("drawn");
    // Every row, whatever its reason, must leave the geometry not composable.
    QTest::newRow("cells thinner than their strokes") << 40 << 20 << true;
    QTest::newRow("more polygons than are kept") << 2000 << 250 << true;
    QTest::newRow("no picture") << 153 << 8 << false;
}

void tst_DisplayGeometry::overlappingCellsAreScanConvertedWhole()
{
    QFETCH(int, width);
    QFETCH(int, signs);
    QFETCH(bool, drawn);
    GeometryKey key = clockDisplay();
    key.frame.indicatorWidth = key.width = width;
    key.frame.signNumber = signs;
    // With drawn false there is no picture, which by itself makes the geometry not composable.
    key.drawn = drawn;
    DisplayGeometry geometry;
    geometry.update(key);
    QVERIFY(!geometry.composable());
}

void tst_DisplayGeometry::memoryGoesBackWhenTheGeometryShrinks()
{
    GeometryKey large = clockDisplay();
    large.frame = {1900, 500, 2, 200, bkUP, bkDown, 1, 1};
    // This overrides the 200 cells set just above, giving 4000 matrix cells over 1900 x 500.
    large.frame.signNumber = 4000;
    large.shape.kind = ik5x7matrix;
    large.width = 1900;
    large.height = 500;
    DisplayGeometry geometry;
    geometry.update(large);
    const std::size_t largeBytes = geometry.bytes();
    QVERIFY(largeBytes > 1024 * 1024);
    // Going back to the small key must return memory, bringing the bytes back under 64 KiB, rather
    // than keeping the large buffers for reuse.
    geometry.update(clockDisplay());
    QVERIFY(geometry.bytes() < 64 * 1024);
}

void tst_DisplayGeometry::onlyAChangedKeyRebuilds()
{
    DisplayGeometry geometry;
    QVERIFY(geometry.update(clockDisplay()));
    // The same key again gives false, so no rebuild is done.
    QVERIFY(!geometry.update(clockDisplay()));
    GeometryKey turned = clockDisplay();
    // A change of angle alone rebuilds.
    turned.angle = 300;
    QVERIFY(geometry.update(turned));
    GeometryKey hovered = turned;
    // A change to hoveredWidths alone also rebuilds.
    hovered.shape.hoveredWidths = true;
    QVERIFY(geometry.update(hovered));
}

QTEST_APPLESS_MAIN(tst_DisplayGeometry)
#include "tst_displaygeometry.moc"
