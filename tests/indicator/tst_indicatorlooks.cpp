// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorConversion.h"
#include "EnumNames.h"
#include "MaterialLayer.h"
#include "OrvelLiquidIndicator.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace orvel;

namespace {

// Converts a TColor to the QRgb that the buffer holds, with alpha always 0xFF because
// QColor::rgb() is opaque. Comparing this value with buffer().pixel() therefore tests only the
// red, green and blue bytes.
QRgb pixelOf(TColor color)
{
    return toQColor(color).rgb();
}

// Gives each test a fresh indicator that has been loaded and rendered once. host is declared
// first, so it is built before the indicator that it parents and owns.
struct Fixture {
    QWidget host;
    TOrvelLiquidIndicator *indicator = new TOrvelLiquidIndicator(&host);

    // Loaded() comes before the posted events are flushed, so any render it queues has reached
    // buffer() when the constructor returns.
    explicit Fixture(bool load = true)
    {
        if (load)
            indicator->Loaded();
        QCoreApplication::sendPostedEvents();
    }

    // Delivers a synthetic enter event straight to the indicator and then flushes posted events.
    // Tests can read the hovered picture at once, without an event loop.
    void enter()
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(indicator, &e);
        QCoreApplication::sendPostedEvents();
    }
    // Mirrors enter(): after this returns, the buffer shows the unhovered picture again.
    void leave()
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(indicator, &e);
        QCoreApplication::sendPostedEvents();
    }
    // Counts the buffer pixels that exactly equal colour. Antialiased edges with blended values
    // are not counted, so tests compare these counts only against zero or against each other.
    int count(QRgb colour) const
    {
        const QImage &image = indicator->buffer();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

// A picture whose every pixel tells where in it it lies.
QImage positionCoded(int width, int height)
{
    // Red steps by 4 per column and green by 8 per row, both wrapping at 256. The pattern
    // therefore repeats every 64 columns and every 32 rows, and blue stays at 77.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 4 % 256, y * 8 % 256, 77));
    return image;
}

const QPoint kGap(86, 4); // background between the bevels and the cells

} // namespace

class tst_IndicatorLooks : public QObject
{
    Q_OBJECT

private slots:
    void schemesSetTheirFiveColours_data();
    void schemesSetTheirFiveColours();
    void schemeRendersOnlyWhenItsEventArrives();
    void schemeIsARecordOfTheLastAssignment();
    void hoverColourPaintsTheLitSegments_data();
    void hoverColourPaintsTheLitSegments();
    void hoveredWidthsThickenStrokesAndShrinkDots();
    void materialShadesSaturate_data();
    void materialShadesSaturate();
    void shadedMaterialTouchesOnlyPixelBytes();
    void tiledMaterialStartsAtTheCorner();
    void materialLayerMatchesThePainter_data();
    void materialLayerMatchesThePainter();
    void hugeStretchedMaterialsAreSampledWhereTheyLand_data();
    void hugeStretchedMaterialsAreSampledWhereTheyLand();
    void stretchedMaterialStaysUprightWhenTurned();
    void bevelsAndUnlitSegmentsUseTheShadedCopies();
    void foreMaterialGivesWayToTheHoverColour();
    void emptyMaterialsLeaveThePlainPicture();
};

// Builds one row per TOVColorScheme value from EnumNames. A value with no entry in the table gets
// zeroed colours and expected == false, so only its own row fails.
void tst_IndicatorLooks::schemesSetTheirFiveColours_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("bevel");
    QTest::addColumn<uint>("numberBack");
    QTest::addColumn<uint>("numberFore");
    QTest::addColumn<uint>("numberFore1");
    struct Colours {
        TOVColorScheme scheme;
        uint back, bevel, numberBack, numberFore, numberFore1;
    };
    static const Colours expected[] = {
        {csSilver, 0xDDDDDD, 0xDDDDDD, 0xD3D3D3, 0x363636, 0x0000FF},
        {csInvSilver, 0x000000, 0xDDDDDD, 0x363636, 0xDDDDDD, 0x0000FF},
        {csWhite, 0xFFFFFF, 0xDDDDDD, 0xFFFFFF, 0x000000, 0x0000FF},
        {csBlack, 0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x0080FF},
        {csPlasma, 0x000080, 0x000080, 0x400080, 0x48BFFF, 0x80FFFF},
        {csInvPlasma, 0x48BFFF, 0x48BFFF, 0x57A3F7, 0x000080, 0x2747FC},
        {csZENTA, 0xA00000, 0xA00000, 0x804000, 0xDAF376, 0x00FFFF},
    };
    // Every scheme there is, so that a new one without its row here fails.
    for (const EnumName<TOVColorScheme> &row : EnumNames<TOVColorScheme>::rows) {
        const auto colours =
            std::find_if(std::begin(expected), std::end(expected),
                         [&row](const Colours &c) { return c.scheme == row.value; });
        const bool known = colours != std::end(expected);
        // Colours{} value-initialises every field to zero, so a missing scheme still streams
        // defined numbers into the row.
        const Colours c = known ? *colours : Colours{};
        QTest::newRow(row.name) << int(row.value) << known << c.back << c.bevel << c.numberBack
                                << c.numberFore << c.numberFore1;
    }
}

// Sets a back colour, outer bevel and bevel width first, then applies the scheme. The test proves
// the scheme overwrites all five colours but leaves the bevel settings alone.
void tst_IndicatorLooks::schemesSetTheirFiveColours()
{
    QFETCH(int, scheme);
    QFETCH(bool, expected);
    QFETCH(uint, back);
    QFETCH(uint, bevel);
    QFETCH(uint, numberBack);
    QFETCH(uint, numberFore);
    QFETCH(uint, numberFore1);
    // Fails here with a clear message for an enum value that has no table entry, before any
    // rendering happens.
    QVERIFY2(expected, "the scheme's colours are missing from this test's table");
    Fixture f;
    f.indicator->setBackColor(0x010203);
    f.indicator->setOuterBevel(bkNone);
    f.indicator->setOuterBevelWidth(7);
    f.indicator->setColorScheme(TOVColorScheme(scheme));
    // The scheme's repaint arrives as a posted event. Without this flush, the pixel check at kGap
    // would still see the earlier back colour 0x010203.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.indicator->backColor(), back);
    QCOMPARE(f.indicator->bevelColor(), bevel);
    QCOMPARE(f.indicator->numberBackColor(), numberBack);
    QCOMPARE(f.indicator->numberForeColor(), numberFore);
    QCOMPARE(f.indicator->numberForeColor1(), numberFore1);
    // Nothing else is a scheme's business.
    QCOMPARE(f.indicator->outerBevel(), bkNone);
    QCOMPARE(f.indicator->outerBevelWidth(), 7);
    // kGap lies on the background, so the rendered pixel there must be the scheme's back colour.
    QCOMPARE(f.indicator->buffer().pixel(kGap), pixelOf(back));
}

// The properties change at once, but the picture stays the same until the posted event is
// delivered.
void tst_IndicatorLooks::schemeRendersOnlyWhenItsEventArrives()
{
    Fixture f;
    const QImage before = f.indicator->buffer();
    f.indicator->setColorScheme(csBlack);
    QCOMPARE(f.indicator->backColor(), TColor(0));
    QCOMPARE(f.indicator->buffer(), before);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.indicator->buffer().pixel(kGap), pixelOf(0x000000));
}

// colorScheme() keeps reporting csWhite after a single colour is changed by hand, so it only
// records which scheme was set last.
void tst_IndicatorLooks::schemeIsARecordOfTheLastAssignment()
{
    Fixture f;
    f.indicator->setColorScheme(csWhite);
    f.indicator->setNumberForeColor(0x0000FF);
    QCOMPARE(f.indicator->colorScheme(), csWhite);
    QCOMPARE(f.indicator->numberForeColor(), TColor(0x0000FF));
    // Assigning the same scheme again applies it again.
    f.indicator->setColorScheme(csWhite);
    // Setting csWhite a second time restores its numberFore of black and overwrites the manual
    // blue.
    QCOMPARE(f.indicator->numberForeColor(), TColor(0x000000));
}

// Only maColor and maBoth are expected to recolour the lit segments on hover. maWidth changes
// geometry alone.
void tst_IndicatorLooks::hoverColourPaintsTheLitSegments_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hoverColour");
    QTest::newRow("maNone") << int(maNone) << false;
    QTest::newRow("maColor") << int(maColor) << true;
    QTest::newRow("maWidth") << int(maWidth) << false;
    QTest::newRow("maBoth") << int(maBoth) << true;
}

void tst_IndicatorLooks::hoverColourPaintsTheLitSegments()
{
    QFETCH(int, action);
    QFETCH(bool, hoverColour);
    Fixture f;
    f.indicator->setIndicatorstring("88");
    f.indicator->setMouseAction(TOVMouseAction(action));
    // These values match csSilver's numberFore and numberFore1 in the table above. The test relies
    // on the fresh indicator using them for lit and hovered segments.
    const QRgb normal = pixelOf(0x363636);
    const QRgb hover = pixelOf(0x0000FF);
    QVERIFY(f.count(normal) > 0);
    QCOMPARE(f.count(hover), 0);
    f.enter();
    QCOMPARE(f.count(hover) > 0, hoverColour);
    // When the hover colour applies, no pixel keeps the normal colour; otherwise none turns blue.
    QCOMPARE(f.count(normal) > 0, !hoverColour);
    f.leave();
    QCOMPARE(f.count(hover), 0);
    QVERIFY(f.count(normal) > 0);
}

// Uses a large, thick, four-digit display so the width change moves many exact-colour pixels. Both
// kinds run in the same test because they react in opposite directions.
void tst_IndicatorLooks::hoveredWidthsThickenStrokesAndShrinkDots()
{
    for (TOVIndicatorKind kind : {ik7segment, ik5x7matrix}) {
        Fixture f;
        f.indicator->setIndicatorKind(kind);
        f.indicator->setIndicatorStyle(isThick);
        f.indicator->setIndicatorWidth(400);
        f.indicator->setIndicatorHeight(80);
        f.indicator->setSignNumber(4);
        f.indicator->setIndicatorstring("8888");
        f.indicator->setMouseAction(maWidth);
        const QRgb lit = pixelOf(0x363636);
        const int normal = f.count(lit);
        f.enter();
        const int hovered = f.count(lit);
        if (kind == ik7segment)
            QVERIFY2(hovered > normal, "seven-segment strokes thicken");
        else
            QVERIFY2(hovered < normal, "matrix dots shrink");
        f.leave();
        // After leave the count must equal the first count exactly, not just approximately, so
        // hovering leaves no residue.
        QCOMPARE(f.count(lit), normal);
    }
}

void tst_IndicatorLooks::materialShadesSaturate_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<QList<int>>("bytes");
    // Each channel of (50, 100, 230) moves by amount and clamps to 0..255. With -64 this gives 0
    // (clamped), 36, 166. With +64 it gives 114, 164 and 255, clamped from 294. With ±32 it gives
    // 18, 68, 198 or 82, 132 and 255, clamped from 262.
    QTest::newRow("dark copy") << -64 << QList<int>{0, 36, 166};
    QTest::newRow("light copy") << 64 << QList<int>{114, 164, 255};
    QTest::newRow("msmDark shadow") << -32 << QList<int>{18, 68, 198};
    QTest::newRow("msmLight shadow") << 32 << QList<int>{82, 132, 255};
}

void tst_IndicatorLooks::materialShadesSaturate()
{
    QFETCH(int, amount);
    QFETCH(QList<int>, bytes);
    QImage material(3, 2, QImage::Format_RGB888);
    material.fill(qRgb(50, 100, 230));
    const QImage shaded = shadedMaterial(material, amount);
    // The shaded copy must stay in 24-bit RGB888, the same format as its input.
    QCOMPARE(shaded.format(), QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(shaded.pixel(x, y), qRgb(bytes[0], bytes[1], bytes[2]));
}

// QImage pads each scanline to a multiple of 4 bytes. A 5-pixel RGB888 row uses bytes 0 to 14 and
// leaves byte 15 as padding, and shadedMaterial must not change that byte.
void tst_IndicatorLooks::shadedMaterialTouchesOnlyPixelBytes()
{
    // A 5-pixel row has 15 pixel bytes and one byte of padding.
    QImage material(5, 3, QImage::Format_RGB888);
    material.fill(qRgb(10, 20, 30));
    for (int y = 0; y < 3; ++y)
        material.scanLine(y)[15] = 0xAB;
    const QImage shaded = shadedMaterial(material, 64);
    for (int y = 0; y < 3; ++y) {
        QCOMPARE(int(shaded.constScanLine(y)[15]), 0xAB);
        // The last pixel still shifts, from (10, 20, 30) by 64 to (74, 84, 94).
        QCOMPARE(shaded.pixel(4, y), qRgb(74, 84, 94));
    }
}

void tst_IndicatorLooks::tiledMaterialStartsAtTheCorner()
{
    Fixture f;
    f.indicator->setIndicatorWidth(153);
    f.indicator->setIndicatorHeight(29);
    f.indicator->setOuterBevel(bkNone);
    f.indicator->setInnerBevel(bkNone);
    // The gap is wide enough that no cell fits in the 153-pixel width, so every pixel comes from
    // the tiled back material.
    f.indicator->setIndicatorGap(40); // no cells: the background alone
    f.indicator->setMaterialMode(mmTile);
    const QImage tile = positionCoded(10, 10);
    f.indicator->setBackMaterial(tile);
    const QImage &picture = f.indicator->buffer();
    QCOMPARE(picture.size(), QSize(153, 29));
    // Columns 0 to 15 and rows 0 to 2: the last ones cut by the edge.
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 153; ++x)
            QCOMPARE(picture.pixel(x, y), tile.pixel(x % 10, y % 10));
}

void tst_IndicatorLooks::materialLayerMatchesThePainter_data()
{
    QTest::addColumn<QSize>("material");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("mode");
    // The pairs cover heavy upscaling and downscaling, a 1x1 material, equal sizes, a 1x1 area,
    // and lengths of 32767 on either side.
    const QList<std::pair<QSize, QSize>> sizes = {
        {{16, 16}, {4096, 300}}, {{5792, 40}, {172, 36}}, {{3, 1000}, {999, 7}},
        {{1, 1}, {50, 50}},      {{153, 29}, {153, 29}},  {{153, 29}, {153, 200}},
        {{7, 5}, {1, 1}},        {{32767, 2}, {5000, 3}}, {{33, 9}, {32767, 2}},
    };
    for (const auto &[material, area] : sizes) {
        for (int mode : {int(mmStretch), int(mmTile)}) {
            const QString name = QStringLiteral("%1x%2 on %3x%4 %5")
                                     .arg(material.width())
                                     .arg(material.height())
                                     .arg(area.width())
                                     .arg(area.height())
                                     .arg(mode == mmTile ? "tiled" : "stretched");
            QTest::newRow(qPrintable(name)) << material << area << mode;
        }
    }
}

// The layer keeps only the samples that land on the picture; every pixel
// must still be the one the painter lays, shaded or not.
void tst_IndicatorLooks::materialLayerMatchesThePainter()
{
    QFETCH(QSize, material);
    QFETCH(QSize, area);
    QFETCH(int, mode);
    // The layer receives this ARGB32 picture directly, while the painter receives its RGB32
    // conversion. The one translucent pixel at (0, 0) checks that the layer treats alpha the way
    // that conversion does.
    QImage picture =
        positionCoded(material.width(), material.height()).convertToFormat(QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 250, 30, 40));
    QImage expected(area, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    drawMaterial(painter, picture.convertToFormat(QImage::Format_RGB32), TOVMaterialMode(mode),
                 area);
    painter.end();
    QImage expectedShaded(area, QImage::Format_RGB32);
    expectedShaded.fill(Qt::black);
    painter.begin(&expectedShaded);
    // The reference for the shaded path goes through RGB888 and shadedMaterial(-64), which is the
    // route Depth::Through24Bits must copy.
    drawMaterial(painter,
                 shadedMaterial(picture.convertToFormat(QImage::Format_RGB888), -64)
                     .convertToFormat(QImage::Format_RGB32),
                 TOVMaterialMode(mode), area);
    painter.end();

    MaterialLayer layer;
    layer.update(picture, TOVMaterialMode(mode), area, MaterialLayer::Depth::AsGiven);
    MaterialLayer shadeBase;
    shadeBase.update(picture, TOVMaterialMode(mode), area, MaterialLayer::Depth::Through24Bits);
    const ColourShift darker(-64);
    QImage laid(area, QImage::Format_RGB32);
    QImage shaded(area, QImage::Format_RGB32);
    // The layer hands out one full-width row at a time into each image's scanline. Both layers are
    // filled row by row so they can be compared to the painter's output as whole images.
    for (int y = 0; y < area.height(); ++y) {
        layer.copyRow(y, 0, area.width(), reinterpret_cast<QRgb *>(laid.scanLine(y)));
        shadeBase.copyShiftedRow(y, 0, area.width(), darker,
                                 reinterpret_cast<QRgb *>(shaded.scanLine(y)));
    }
    QCOMPARE(laid, expected);
    QCOMPARE(shaded, expectedShaded);
}

void tst_IndicatorLooks::hugeStretchedMaterialsAreSampledWhereTheyLand_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("alongX");
    for (int length : {65536, 65537, 200000, 1000000, 20000000})
        for (bool alongX : {true, false})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(length).arg(alongX ? "wide" : "tall")))
                << length << alongX;
}

// A 1-bit material, black in its first half and white in the second,
// stretched over 1920 pixels: each picture pixel shows a material pixel
// from the part that lands on it.
void tst_IndicatorLooks::hugeStretchedMaterialsAreSampledWhereTheyLand()
{
    QFETCH(int, length);
    QFETCH(bool, alongX);
    constexpr int kPicture = 1920;
    // Lengths start at 65536, above 16 bits, and go up to twenty million pixels in a
    // one-pixel-thick material.
    const QSize size = alongX ? QSize(length, 1) : QSize(1, length);
    QImage material(size, QImage::Format_Mono);
    material.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    material.fill(0);
    for (int i = length / 2; i < length; ++i)
        material.setPixel(alongX ? i : 0, alongX ? 0 : i, 1);
    const QSize area = alongX ? QSize(kPicture, 1) : QSize(1, kPicture);
    MaterialLayer layer;
    layer.update(material, mmStretch, area, MaterialLayer::Depth::AsGiven);
    std::vector<QRgb> laid(kPicture);
    for (int y = 0; y < area.height(); ++y)
        layer.copyRow(y, 0, area.width(), laid.data() + (alongX ? 0 : y));
    for (int i = 0; i < kPicture; ++i) {
        // The material pixels that fall within picture pixel i.
        const qint64 first = qint64(i) * length / kPicture;
        const qint64 last = (qint64(i + 1) * length - 1) / kPicture;
        const bool canBeBlack = first < length / 2;
        const bool canBeWhite = last >= length / 2;
        const QRgb pixel = laid[size_t(i)];
        QVERIFY2((pixel == qRgb(0, 0, 0) && canBeBlack)
                     || (pixel == qRgb(255, 255, 255) && canBeWhite),
                 qPrintable(QStringLiteral("pixel %1 is %2").arg(i).arg(pixel, 8, 16)));
    }
}

void tst_IndicatorLooks::stretchedMaterialStaysUprightWhenTurned()
{
    const QImage material = positionCoded(50, 20);
    for (int angle : {0, 300, 1800}) {
        Fixture f;
        f.indicator->setBackMaterial(material);
        f.indicator->setIndicatorAngle(angle);
        const QImage &picture = f.indicator->buffer();
        // The reference stretches the whole material over the whole control with QPainter, with no
        // rotation.
        QImage expected = QImage(picture.size(), QImage::Format_RGB32);
        QPainter painter(&expected);
        painter.drawImage(expected.rect(), material);
        painter.end();
        // The background between bevels and cells shows the material as laid
        // over the whole control, not turned with the display.
        const QPoint centre(picture.width() / 2, picture.height() / 2);
        int matching = 0;
        // Checks a 121 × 41 window around the centre, 4961 pixels in all. More than 1500 exact
        // matches are required, which allows for the cells and bevels that cover part of the
        // window.
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -60; dx <= 60; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (picture.rect().contains(p))
                    matching += picture.pixel(p) == expected.pixel(p);
            }
        QVERIFY2(matching > 1500,
                 qPrintable(QStringLiteral("angle %1: %2").arg(angle).arg(matching)));
    }
}

// A single flat colour makes each shade predictable: the ±64 copies on the bevels and the ±32
// copies on unlit segments, as in the materialShadesSaturate rows.
void tst_IndicatorLooks::bevelsAndUnlitSegmentsUseTheShadedCopies()
{
    Fixture f;
    QImage material(8, 8, QImage::Format_RGB32);
    material.fill(qRgb(50, 100, 230));
    f.indicator->setBackMaterial(material);
    // Raised outer frame: light on top; sunken inner frame: dark on top.
    QCOMPARE(f.indicator->buffer().pixel(86, 0), qRgb(114, 164, 255));
    QCOMPARE(f.indicator->buffer().pixel(86, 2), qRgb(0, 36, 166));
    QCOMPARE(f.indicator->buffer().pixel(kGap), qRgb(50, 100, 230));
    // This works out to (158, 18), a point inside a segment. With an empty indicator string the
    // segment there is unlit.
    const QPoint unlitBar(6 + 9 * 16 + 8, 18);
    QCOMPARE(f.indicator->buffer().pixel(unlitBar), qRgb(18, 68, 198));
    // The first check, made before any mode was set, gives the darker −32 shade. msmLight gives
    // the +32 shade and msmNone leaves the material unshaded.
    f.indicator->setMaterialShadowMode(msmLight);
    QCOMPARE(f.indicator->buffer().pixel(unlitBar), qRgb(82, 132, 255));
    f.indicator->setMaterialShadowMode(msmNone);
    QCOMPARE(f.indicator->buffer().pixel(unlitBar), qRgb(50, 100, 230));
}

void tst_IndicatorLooks::foreMaterialGivesWayToTheHoverColour()
{
    Fixture f;
    f.indicator->setIndicatorstring("8");
    f.indicator->setMouseAction(maColor);
    QImage material(4, 4, QImage::Format_RGB32);
    material.fill(qRgb(1, 200, 3));
    f.indicator->setForeMaterial(material);
    // The same point as in the unlit test, now lit because the string is "8".
    const QPoint litBar(6 + 9 * 16 + 8, 18);
    QCOMPARE(f.indicator->buffer().pixel(litBar), qRgb(1, 200, 3));
    f.enter();
    // With maColor the hover colour replaces the fore material completely while hovered, and
    // leave() brings the material back.
    QCOMPARE(f.indicator->buffer().pixel(litBar), pixelOf(0x0000FF));
    f.leave();
    QCOMPARE(f.indicator->buffer().pixel(litBar), qRgb(1, 200, 3));
    // An empty picture assigned in code means no material.
    f.indicator->setForeMaterial(QImage());
    QCOMPARE(f.indicator->buffer().pixel(litBar), pixelOf(0x363636));
}

// Switching both material modes to mmTile and the shadow mode to msmNone, with no material
// assigned, must give a picture identical in every pixel to a default indicator showing the same
// text.
void tst_IndicatorLooks::emptyMaterialsLeaveThePlainPicture()
{
    Fixture plain;
    plain.indicator->setIndicatorstring("12.5");
    Fixture f;
    f.indicator->setIndicatorstring("12.5");
    f.indicator->setMaterialMode(mmTile);
    f.indicator->setForeMaterialMode(mmTile);
    f.indicator->setMaterialShadowMode(msmNone);
    f.indicator->setBackMaterial(QImage());
    QCOMPARE(f.indicator->buffer(), plain.indicator->buffer());
}

// Creates the application object that the fixtures' widgets need, then runs every private slot as
// a test.
QTEST_MAIN(tst_IndicatorLooks)
#include "tst_indicatorlooks.moc"
