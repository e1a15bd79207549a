// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Renders thousands of random displays and compares everything a render
// gives (picture, clip region, window outline and mask, polygon lists) with
// digests recorded from the renderer as it was before it learned to reuse
// work between renders. Each display is rendered fresh, then after a new
// text, a new text and colour, and a new text with the pointer come or
// gone, so reused work is checked too.
// With HORVANE_RECORD_DIGESTS=FILE the digests are written there instead.
#include "OrvelLiquidIndicator.h"

#include <QCryptographicHash>
#include <QEnterEvent>
#include <QFile>
#include <QTest>

#include <random>

namespace {

constexpr int kDisplays = 3000;

class Random
{
public:
    explicit Random(unsigned seed) : FEngine(seed) {}
    // Plain modulo: the standard distributions differ between libraries.
    int below(int n) { return int(FEngine() % std::uint32_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 FEngine;
};

QImage materialPicture(int which)
{
    static const QSize sizes[] = {{16, 16}, {7, 5}, {40, 20}, {3, 3}, {33, 9}, {1, 30}};
    static const QImage::Format formats[] = {
        QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Indexed8,
        QImage::Format_RGB888, QImage::Format_Mono, QImage::Format_ARGB32_Premultiplied};
    Random random(unsigned(which) + 100);
    const QSize size = sizes[which];
    QImage image(size, formats[which]);
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono) {
        const int colours = image.format() == QImage::Format_Mono ? 2 : 12;
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i)
            table << qRgb(random.below(256), random.below(256), random.below(256));
        image.setColorTable(table);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, uint(random.below(colours)));
        return image;
    }
    // Set as integers: QImage::setPixelColor premultiplies through 16-bit
    // channels, whose rounding differs from one processor to another.
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = random.chance(30) ? random.below(256) : 255;
            // Drawn blue first, as the recorded digests were.
            const int blue = random.below(256);
            const int green = random.below(256);
            const int red = random.below(256);
            const QRgb colour = qRgba(red, green, blue, alpha);
            image.setPixel(x, y, premultiplied ? qPremultiply(colour) : colour);
        }
    return image;
}

QByteArray randomText(Random &random)
{
    static const char characters[] = "0123456789:. ,-ABCEFHLPabcdnortu";
    QByteArray text;
    for (int i = random.below(12); i > 0; --i)
        text += characters[random.below(int(sizeof(characters)) - 1)];
    return text;
}

TColor randomColour(Random &random)
{
    return random.chance(5) ? TColor(0x80000000u + unsigned(random.below(31)))
                            : TColor(random.below(1 << 24));
}

int randomAngle(Random &random)
{
    static const int usual[] = {0, 900, 1800, 2700, 300, 450, -450, 3600, -900};
    return random.chance(60) ? usual[random.below(9)] : random.between(-7200, 7200);
}

void setUp(TOrvelLiquidIndicator &display, Random &random, bool &hover)
{
    display.setIndicatorKind(TOVIndicatorKind(random.below(3)));
    display.setSignNumber(random.between(1, 14));
    display.setIndicatorWidth(random.between(1, 420));
    display.setIndicatorHeight(random.between(1, 140));
    display.setIndicatorGap(random.between(-4, 8));
    display.setInnerBevel(TOVBevelKind(random.below(3)));
    display.setOuterBevel(TOVBevelKind(random.below(3)));
    display.setInnerBevelWidth(random.between(1, 7));
    display.setOuterBevelWidth(random.between(1, 7));
    display.setIndicatorStyle(TOVIndicatorStyle(random.below(3)));
    display.setMouseAction(TOVMouseAction(random.below(4)));
    display.setTransparentMode(TOVTransparentMode(random.below(3)));
    if (random.chance(20))
        display.setColorScheme(TOVColorScheme(random.below(7)));
    QCoreApplication::sendPostedEvents();
    display.setBevelColor(randomColour(random));
    display.setBackColor(randomColour(random));
    display.setNumberForeColor(randomColour(random));
    display.setNumberForeColor1(randomColour(random));
    display.setNumberBackColor(randomColour(random));
    display.setMaterialMode(TOVMaterialMode(random.below(2)));
    display.setForeMaterialMode(TOVMaterialMode(random.below(2)));
    display.setMaterialShadowMode(TOVMaterialShadowMode(random.below(3)));
    if (random.chance(25))
        display.setBackMaterial(materialPicture(random.below(6)));
    if (random.chance(25))
        display.setForeMaterial(materialPicture(random.below(6)));
    display.setIndicatorAngle(randomAngle(random));
    display.setIndicatorstring(randomText(random));
    hover = random.chance(20);
    if (hover) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&display, &enter);
    }
    QCoreApplication::sendPostedEvents();
}

void addRegion(QCryptographicHash &hash, const QRegion &region)
{
    for (const QRect &rect : region) {
        const int corners[] = {rect.left(), rect.top(), rect.right(), rect.bottom()};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(corners), sizeof corners));
    }
    hash.addData("|");
}

void addPolygons(QCryptographicHash &hash, const orvel::PolygonList &list)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(list.points.data()),
                                qsizetype(list.points.size() * sizeof(orvel::TPoint))));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(list.counts.data()),
                                qsizetype(list.counts.size() * sizeof(std::int32_t))));
    hash.addData(QByteArray::number(list.number) + '|');
}

QByteArray digest(const TOrvelLiquidIndicator &display)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(display.width()) + 'x' + QByteArray::number(display.height()));
    const QImage &picture = display.buffer();
    hash.addData(QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(picture.constScanLine(y)),
                                    qsizetype(picture.width()) * 4));
    hash.addData(display.clipRegion() ? "clip" : "none");
    if (display.clipRegion())
        addRegion(hash, *display.clipRegion());
    addRegion(hash, display.mask());
    for (const QPoint &p : display.windowOutline())
        hash.addData(QByteArray::number(p.x()) + ',' + QByteArray::number(p.y()) + ';');
    addPolygons(hash, display.litPolygons());
    addPolygons(hash, display.unlitPolygons());
    return hash.result().toHex().left(16);
}

QByteArrayList digestsOfAllDisplays()
{
    QByteArrayList digests;
    Random random(2026);
    for (int i = 0; i < kDisplays; ++i) {
        QWidget host;
        auto *display = new TOrvelLiquidIndicator(&host);
        display->Loaded();
        bool hover = false;
        setUp(*display, random, hover);
        QByteArray line = QByteArray::number(i) + ' ' + digest(*display);
        // The clock's case: only the text changes.
        display->setIndicatorstring(randomText(random));
        line += ' ' + digest(*display);
        display->setIndicatorstring(randomText(random));
        display->setNumberForeColor(randomColour(random));
        line += ' ' + digest(*display);
        if (hover) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(display, &leave);
        } else {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(display, &enter);
        }
        QCoreApplication::sendPostedEvents();
        display->setIndicatorstring(randomText(random));
        digests << line + ' ' + digest(*display);
    }
    return digests;
}

} // namespace

class tst_RenderDigests : public QObject
{
    Q_OBJECT

private slots:
    void rendersMatchTheRecordedOnes();
};

void tst_RenderDigests::rendersMatchTheRecordedOnes()
{
    const QByteArrayList digests = digestsOfAllDisplays();
    const QString recordTo = qEnvironmentVariable("HORVANE_RECORD_DIGESTS");
    if (!recordTo.isEmpty()) {
        QFile out(recordTo);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(digests.join('\n') + '\n');
        QSKIP("digests recorded");
    }
    QFile recorded(QStringLiteral(HORVANE_RENDER_DIGESTS));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QByteArrayList expected = recorded.readAll().trimmed().split('\n');
    QCOMPARE(expected.size(), digests.size());
    for (int i = 0; i < digests.size(); ++i)
        QCOMPARE(digests[i], expected[i]);
}

QTEST_MAIN(tst_RenderDigests)
#include "tst_renderdigests.moc"
