// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The picture at a device pixel ratio above 1: drawn afresh at the scaled
// size, not a blown-up 1x picture, while everything owners and the window
// system see stays in logical pixels.
#include "OrvelLiquidIndicator.h"

#include <QTest>
#include <QTransform>

#include <map>

using namespace Orvel;

namespace {

// A control on a device of any pixel ratio, as on a screen of that scale.
class ScreenIndicator : public TOrvelLiquidIndicator
{
public:
    using TOrvelLiquidIndicator::TOrvelLiquidIndicator;
    // What the overridden metric reports; tests change it and then grab so the control notices.
    qreal ratio = 1;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (metric == PdmDevicePixelRatio)
            return qCeil(ratio);
        if (metric == PdmDevicePixelRatioScaled)
            return qRound(ratio * devicePixelRatioFScale());
        return TOrvelLiquidIndicator::metric(metric);
    }
};

using Properties = std::map<QByteArray, QVariant>;

struct Fixture {
    QWidget host;
    ScreenIndicator *indicator = new ScreenIndicator(&host);

    Fixture(const Properties &properties, qreal ratio)
    {
        indicator->Loaded();
        // The ratio is set after Loaded and before the properties; the grab below makes the
        // control see it.
        indicator->ratio = ratio;
        for (const auto &[name, value] : properties)
            QVERIFY2(indicator->setProperty(name.constData(), value), name.constData());
        QCoreApplication::sendPostedEvents();
        // Painting is where a control notices its screen's ratio.
        indicator->grab();
    }
};

// The same display with every length times two.
Properties doubled(Properties properties)
{
    // SignNumber and the angle are not lengths and stay as they are. A missing entry is added by
    // operator[], and its invalid QVariant gives 0.
    for (const char *length : {"IndicatorWidth", "IndicatorHeight", "IndicatorGap",
                               "InnerBevelWidth", "OuterBevelWidth"})
        properties[length] = properties[length].toInt() * 2;
    return properties;
}

QImage pixelsOf(QImage picture)
{
    // Dropping the ratio leaves only the pixel grid, so a 2x picture compares with a 1x picture
    // twice its size.
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage checkerboard()
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 40, 40) : qRgb(20, 90, 160));
    return image;
}

Properties level()
{
    // The default lengths with eight characters of text.
    return {{"IndicatorWidth", 172}, {"IndicatorHeight", 36}, {"IndicatorGap", 2},
            {"InnerBevelWidth", 2},  {"OuterBevelWidth", 2},  {"Indicatorstring", "12:34:56"}};
}

Properties with(Properties properties, const Properties &more)
{
    // Entries of more replace or add to those of properties.
    for (const auto &[name, value] : more)
        properties[name] = value;
    return properties;
}

} // namespace

class tst_PixelRatio : public QObject
{
    Q_OBJECT

private slots:
    void twiceEqualsEveryLengthDoubled_data();
    void twiceEqualsEveryLengthDoubled();
    void strokesOfOneKindShareAWidth_data();
    void strokesOfOneKindShareAWidth();
    void followsTheScreensRatio();
    void tooLargeAPictureStaysAtRatioOne();
};

void tst_PixelRatio::twiceEqualsEveryLengthDoubled_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::newRow("seven segments") << level();
    QTest::newRow("nine segments, wide bevels")
        << with(level(), {{"IndicatorKind", QVariant::fromValue(ik9segment)},
                          {"InnerBevelWidth", 3},
                          {"OuterBevelWidth", 5},
                          {"IndicatorGap", 3}});
    QTest::newRow("dot matrix, thick")
        << with(level(), {{"IndicatorKind", QVariant::fromValue(ik5x7matrix)},
                          {"IndicatorStyle", QVariant::fromValue(isThick)},
                          {"SignNumber", 6}});
    QTest::newRow("upright") << with(level(), {{"IndicatorAngle", 900}});
    QTest::newRow("turned 30 degrees") << with(level(), {{"IndicatorAngle", 300}});
    QTest::newRow("transparent") << with(level(),
                                         {{"TransparentMode", QVariant::fromValue(tmBackOnly)},
                                          {"InnerBevel", QVariant::fromValue(bkNone)}});
    QTest::newRow("tiled materials")
        << with(level(), {{"BackMaterial", checkerboard()},
                          {"ForeMaterial", checkerboard()},
                          {"MaterialMode", QVariant::fromValue(mmTile)},
                          {"ForeMaterialMode", QVariant::fromValue(mmTile)}});
}

void tst_PixelRatio::twiceEqualsEveryLengthDoubled()
{
    QFETCH(Properties, properties);
    // Ratio 2 and the doubled display at ratio 1 must give the same pixels.
    const Fixture atTwo(properties, 2);
    const Fixture large(doubled(properties), 1);
    const QImage &picture = atTwo.indicator->buffer();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(pixelsOf(picture), large.indicator->buffer());

    // Owners, the outline and painting's clip keep logical pixels, and
    // the clip covers what the large display's clip covers.
    const Fixture atOne(properties, 1);
    // Size, mask and polygons stay in logical pixels, equal to those of the same display at ratio
    // 1.
    QCOMPARE(atTwo.indicator->size(), atOne.indicator->size());
    QCOMPARE(atTwo.indicator->mask(), atOne.indicator->mask());
    QCOMPARE(atTwo.indicator->litPolygons().points, atOne.indicator->litPolygons().points);
    QCOMPARE(atTwo.indicator->unlitPolygons().points, atOne.indicator->unlitPolygons().points);
    // Both have a clip or neither has one.
    QCOMPARE(atTwo.indicator->clipRegion().has_value(), large.indicator->clipRegion().has_value());
    if (!large.indicator->clipRegion())
        return;
    // Each logical pixel of the clip holds a pixel of the large clip, and
    // the logical clip holds every pixel of the large one.
    const QRegion &drawn = *large.indicator->clipRegion();
    const QRegion &logical = *atTwo.indicator->clipRegion();
    // The logical clip scaled by 2 must cover the whole large clip.
    QVERIFY(drawn.subtracted(QTransform::fromScale(2, 2).map(logical)).isEmpty());
    for (const QRect &rect : logical)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                QVERIFY(drawn.intersects(QRect(2 * x, 2 * y, 2, 2)));
}

void tst_PixelRatio::strokesOfOneKindShareAWidth_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<qreal>("ratio");
    // Ten eights light every segment in every cell.
    const Properties eights = with(level(), {{"Indicatorstring", "8888888888"}});
    QTest::newRow("150 %") << eights << 1.5;
    QTest::newRow("150 %, nine segments' upright strokes")
        << with(eights, {{"IndicatorKind", QVariant::fromValue(ik9segment)}}) << 1.5;
}

// Each lit stroke is measured across its middle: horizontal strokes
// top to bottom, upright ones left to right.
void tst_PixelRatio::strokesOfOneKindShareAWidth()
{
    QFETCH(Properties, properties);
    QFETCH(qreal, ratio);
    const Fixture f(properties, ratio);
    const QImage &picture = f.indicator->buffer();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const QRgb lit = qRgb(0x36, 0x36, 0x36); // the default lit colour
    const orvel::PolygonList &strokes = f.indicator->litPolygons();
    // Seven lit strokes per cell are expected in both rows.
    QCOMPARE(strokes.number, 7 * f.indicator->signNumber());
    QMap<bool, QList<int>> widths;
    int first = 0;
    // points holds every polygon's vertices one after another and counts gives their lengths, so
    // first walks the start offsets.
    for (int count : strokes.counts) {
        QPolygon polygon;
        for (int i = first; i < first + count; ++i)
            polygon << QPoint(strokes.points[size_t(i)].x, strokes.points[size_t(i)].y);
        first += count;
        const QRect box = polygon.boundingRect();
        const bool horizontal = box.width() > box.height();
        // Across the middle of the stroke's box, as far as the box reaches.
        const QRect across = QTransform::fromScale(ratio, ratio).mapRect(QRectF(box)).toRect();
        const QPoint middle = across.center();
        int width = 0;
        if (horizontal) {
            for (int y = across.top(); y <= across.bottom(); ++y)
                width += picture.pixel(middle.x(), y) == lit;
        } else {
            for (int x = across.left(); x <= across.right(); ++x)
                width += picture.pixel(x, middle.y()) == lit;
        }
        widths[horizontal] << width;
    }
    for (const QList<int> &kind : widths) {
        // Every stroke of an orientation must match the first one's width, and that width must be
        // above 0.
        QVERIFY(kind.first() > 0);
        for (int width : kind)
            QCOMPARE(width, kind.first());
    }
}

void tst_PixelRatio::followsTheScreensRatio()
{
    Fixture f(level(), 1);
    const QImage atOne = f.indicator->buffer();
    f.indicator->ratio = 2;
    f.indicator->grab();
    // At ratio 2 the picture has twice as many pixels each way.
    QCOMPARE(f.indicator->buffer().size(), atOne.size() * 2);
    f.indicator->ratio = 1;
    f.indicator->grab();
    // Back at ratio 1 it must equal the first picture.
    QCOMPARE(f.indicator->buffer(), atOne);
}

void tst_PixelRatio::tooLargeAPictureStaysAtRatioOne()
{
    // At ratio 2, 1600x1000 would need 3200x2000 pixels; the picture is expected to stay 1600x1000
    // at ratio 1.
    const Fixture f(with(level(), {{"IndicatorWidth", 1600}, {"IndicatorHeight", 1000}}), 2);
    QCOMPARE(f.indicator->buffer().devicePixelRatio(), 1.0);
    QCOMPARE(f.indicator->buffer().size(), QSize(1600, 1000));
}

QTEST_MAIN(tst_PixelRatio)
#include "tst_pixelratio.moc"
