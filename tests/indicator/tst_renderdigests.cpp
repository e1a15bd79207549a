// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Renders thousands of random displays and compares everything a render
// gives (picture, clip region, window outline and mask, polygon lists) with
// digests recorded from the renderer as it was before it learned to reuse
// work between renders. Each display is rendered fresh, then after a new
// text, a new text and colour, and a new text with the pointer come or
// gone, so reused work is checked too.
// With HORVANE_RECORD_DIGESTS=FILE the digests are written there instead.
// A failure names the display's settings and, where a fresh render of them
// gives the recorded digest, the first pixel that differs from it.
#include "EnumNames.h"
#include "OrvelLiquidIndicator.h"

#include <QCryptographicHash>
#include <QEnterEvent>
#include <QFile>
#include <QMetaProperty>
#include <QTest>

#include <memory>
#include <random>

using namespace orvel;

namespace {

// Each display's properties are drawn from one generator seeded once by setUp and the random
// pickers, so every display depends on the order of every draw before it. Adding, removing or
// reordering a draw anywhere shifts all later displays and needs new recordings. After setUp and
// each of three follow-up changes, digest hashes what the control exposes, and the check lambda
// compares it with one field of the display's recorded line. On a mismatch, explainMismatch builds
// a separate control with freshCopy and digests it. It then picks its explanation by whether that
// digest equals the recorded one, the rendered one or neither. kDisplays must equal the number of
// lines in the recorded file.
constexpr int kDisplays = 3000;

// Wraps a 32-bit Mersenne Twister, whose output for a given seed is fixed by the C++ standard, so
// the same draws come out on every platform.
class Random
{
public:
    explicit Random(unsigned seed) : FEngine(seed) { }
    // Plain modulo: the standard distributions differ between libraries.
    int below(int n) { return int(FEngine() % std::uint32_t(n)); }
    // Inclusive at both ends: between(1, 14) draws below(14), giving 0..13, then adds 1.
    int between(int low, int high) { return low + below(high - low + 1); }
    // True for `percent` of the values 0..99: chance(20) holds when below(100) gives 0..19.
    bool chance(int percent) { return below(100) < percent; }

private:
    // Every draw advances this engine, so each Random keeps its own sequence independent of the
    // others.
    std::mt19937 FEngine;
};

// `which` must be 0..5, the index into both the size and the format tables.
QImage materialPicture(int which)
{
    static const QSize sizes[] = {{16, 16}, {7, 5}, {40, 20}, {3, 3}, {33, 9}, {1, 30}};
    static const QImage::Format formats[] = {
        QImage::Format_RGB32,  QImage::Format_ARGB32, QImage::Format_Indexed8,
        QImage::Format_RGB888, QImage::Format_Mono,   QImage::Format_ARGB32_Premultiplied};
    // Seeded from `which` alone, so a picture depends only on its index and never on how far the
    // shared generator has run.
    Random random(unsigned(which) + 100);
    const QSize size = sizes[which];
    QImage image(size, formats[which]);
    // Indexed and Mono pictures are filled with colour-table indices: Mono gets a 2-entry table,
    // Indexed8 a 12-entry one, and each pixel draws an index below that count.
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
            // About 30 percent of pixels get a random alpha and the rest are opaque. The opaque
            // case makes no extra draw, so it shifts the colour draws that follow.
            const int alpha = random.chance(30) ? random.below(256) : 255;
            // Drawn blue first, as the recorded digests were.
            const int blue = random.below(256);
            const int green = random.below(256);
            const int red = random.below(256);
            const QRgb colour = qRgba(red, green, blue, alpha);
            // The premultiplied format expects premultiplied values, so only that format's colour
            // goes through qPremultiply.
            image.setPixel(x, y, premultiplied ? qPremultiply(colour) : colour);
        }
    return image;
}

// The length is below(12), so 0 to 11 characters; an empty text makes no character draws.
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
    // About 5 percent of colours have the top bit set plus a value 0..30. The rest are plain
    // 24-bit values 0..0xFFFFFF.
    return random.chance(5) ? TColor(0x80000000u + unsigned(random.below(31)))
                            : TColor(random.below(1 << 24));
}

int randomAngle(Random &random)
{
    static const int usual[] = {0, 900, 1800, 2700, 300, 450, -450, 3600, -900};
    // A listed angle is chosen 60 percent of the time; otherwise any value from -7200 to 7200.
    return random.chance(60) ? usual[random.below(9)] : random.between(-7200, 7200);
}

// Sets each drawn property in a fixed order from the shared generator. It reports through `hover`
// whether the pointer was sent in, so the caller can later reverse that.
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
    // A scheme is applied on about a fifth of displays. The colour setters below always run after
    // it, whether or not it was applied.
    if (random.chance(20))
        display.setColorScheme(TOVColorScheme(random.below(7)));
    // Handles whatever the setters above posted now, before the colours are set, rather than after
    // later setters.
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
    // Flushes events posted by the remaining setters and the enter event, so nothing is pending
    // when the first digest is taken.
    QCoreApplication::sendPostedEvents();
}

// Each rectangle adds its four edges as raw native-endian ints. The closing separator means an
// empty region still adds something and two regions hashed in a row cannot run together.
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
    // Points and counts go in as raw bytes, so the digest depends on Point's layout and on the
    // host byte order. The number goes in as text followed by a separator.
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(list.points.data()),
                                qsizetype(list.points.size() * sizeof(orvel::Point))));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(list.counts.data()),
                                qsizetype(list.counts.size() * sizeof(std::int32_t))));
    hash.addData(QByteArray::number(list.number) + '|');
}

// SHA-1 over the control size, the picture size and rows, the clip, the mask, the outline and both
// polygon lists, kept to the first 16 hex characters.
QByteArray digest(const TOrvelLiquidIndicator &display)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(display.width()) + 'x' + QByteArray::number(display.height()));
    const QImage &picture = display.buffer();
    hash.addData(QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()));
    // Each row adds width*4 bytes, four per pixel. Any padding past the row's pixels is left out,
    // so the line stride never affects the digest.
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(picture.constScanLine(y)),
                                    qsizetype(picture.width()) * 4));
    // The marker separates having no clip region from having an empty one, which would otherwise
    // add the same bytes.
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

// What a display is set to, as NAME=VALUE in horvane-render's terms (a
// material by its size only), for a failure to name.
QStringList settingsOf(const TOrvelLiquidIndicator &display)
{
    QStringList settings;
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    // Starts at propertyOffset, so only properties the control class declares itself are listed,
    // not those inherited from QWidget.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&display);
        QString text = value.toString();
        // Tries every enumeration type that forEachEnumeration visits. When one matches the
        // property's type, its name replaces QVariant's text.
        forEachEnumeration([&](auto named) {
            using Enum = decltype(named);
            if (property.metaType() == QMetaType::fromType<Enum>())
                text = QLatin1String(enumName(value.value<Enum>()));
        });
        // A TColor is shown as 8 zero-padded hex digits: 255 becomes 0x000000ff.
        if (property.metaType() == QMetaType::fromType<TColor>())
            text = QStringLiteral("0x%1").arg(value.value<TColor>(), 8, 16, QLatin1Char('0'));
        else if (property.metaType() == QMetaType::fromType<QImage>()) {
            const QImage image = value.value<QImage>();
            // An unset picture is left out of the list entirely.
            if (image.isNull())
                continue;
            text = QStringLiteral("(%1x%2 picture)").arg(image.width()).arg(image.height());
        } else if (property.metaType() == QMetaType::fromType<QByteArray>())
            text = QLatin1Char('"') + text + QLatin1Char('"');
        settings << QLatin1String(property.name()) + QLatin1Char('=') + text;
    }
    return settings;
}

// A new control set to display's properties: rendered once, it reuses no
// earlier work.
std::unique_ptr<QWidget> freshCopy(const TOrvelLiquidIndicator &display)
{
    // The copy is a child of the host, so returning the host hands over both. Callers find the
    // copy again by its object name.
    auto host = std::make_unique<QWidget>();
    auto *copy = new TOrvelLiquidIndicator(host.get());
    copy->setObjectName(QStringLiteral("copy"));
    // Called before any property is written, just as the test does for its own displays.
    copy->Loaded();
    // In the order published: the scheme first, then the colours it sets.
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        meta.property(i).write(copy, meta.property(i).read(&display));
    // The pointer state is not a property, so it is carried over by sending an enter event when
    // the display has the pointer.
    if (display.isMouseIn()) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(copy, &enter);
    }
    QCoreApplication::sendPostedEvents();
    return host;
}

QString colourText(QRgb pixel)
{
    // ARGB as 8 hex digits: opaque red 0xffff0000 becomes #ffff0000.
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// The first thing the two renders differ in: the first pixel that differs
// (rows from the top), else the first other part.
QString firstDifference(const TOrvelLiquidIndicator &expected, const TOrvelLiquidIndicator &actual)
{
    // Sizes and formats are compared first, because pixels of pictures that differ in either would
    // not line up.
    if (expected.size() != actual.size())
        return QStringLiteral("the control is %1x%2, not %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage &want = expected.buffer();
    const QImage &got = actual.buffer();
    if (want.size() != got.size() || want.format() != got.format())
        return QStringLiteral("the picture is %1x%2, not %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height());
    for (int y = 0; y < got.height(); ++y) {
        // Rows are read as 32-bit QRgb values, the same four bytes per pixel that digest hashes.
        const auto *wantRow = reinterpret_cast<const QRgb *>(want.constScanLine(y));
        const auto *gotRow = reinterpret_cast<const QRgb *>(got.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            if (wantRow[x] != gotRow[x])
                return QStringLiteral("first differing pixel (%1, %2): expected %3, actual %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourText(wantRow[x]), colourText(gotRow[x]));
        }
    }
    if (expected.clipRegion() != actual.clipRegion())
        return QStringLiteral("the pictures agree; the clip region differs");
    if (expected.mask() != actual.mask())
        return QStringLiteral("the pictures agree; the mask differs");
    if (expected.windowOutline() != actual.windowOutline())
        return QStringLiteral("the pictures agree; the window outline differs");
    // The polygon lists are compared through the same hashing as the digest, so any polygon
    // difference the digest sees shows up here.
    QCryptographicHash wantPolygons(QCryptographicHash::Sha1);
    QCryptographicHash gotPolygons(QCryptographicHash::Sha1);
    addPolygons(wantPolygons, expected.litPolygons());
    addPolygons(wantPolygons, expected.unlitPolygons());
    addPolygons(gotPolygons, actual.litPolygons());
    addPolygons(gotPolygons, actual.unlitPolygons());
    if (wantPolygons.result() != gotPolygons.result())
        return QStringLiteral("the pictures agree; the segment polygons differ");
    // Reached when the two renders agree in every part checked above.
    return QStringLiteral("nothing differs from a fresh render");
}

// The digests keep no pictures. Where a fresh render of the same settings
// gives the recorded digest, its picture is the one expected, and the
// failure names the first pixel that differs from it.
QString explainMismatch(const TOrvelLiquidIndicator &display, int index, const char *stage,
                        const QByteArray &recorded, const QByteArray &rendered)
{
    // The header names the display index, the stage, both digests, every setting, and whether the
    // pointer is over the display.
    QString text = QStringLiteral("display %1, %2: digest %3, recorded %4\n  settings: %5%6\n  ")
                       .arg(index)
                       .arg(QLatin1String(stage), QLatin1String(rendered), QLatin1String(recorded),
                            settingsOf(display).join(QLatin1Char(' ')),
                            display.isMouseIn() ? QStringLiteral(", pointer over it") : QString());
    const std::unique_ptr<QWidget> host = freshCopy(display);
    const auto *fresh = host->findChild<TOrvelLiquidIndicator *>(QStringLiteral("copy"));
    const QByteArray freshDigest = digest(*fresh);
    // Three cases. If the fresh render gives the recorded digest, it stands in for the recorded
    // picture, and what differs is what the reused work got wrong. If it gives the rendered
    // digest, rendering itself changed for these settings and there is no recorded picture to
    // compare. If it gives neither, it is still compared as the nearest reference.
    if (freshDigest == recorded)
        return text
               + QStringLiteral("against a fresh render of these settings (the recorded "
                                "digest): ")
               + firstDifference(*fresh, display);
    if (freshDigest == rendered)
        return text
               + QStringLiteral("a fresh render gives the same: the render itself changed, "
                                "and the recorded picture is not kept to name a pixel");
    return text
           + QStringLiteral("a fresh render of these settings gives %1, neither; against it: ")
                 .arg(QLatin1String(freshDigest))
           + firstDifference(*fresh, display);
}

// Indexed by stage, matching check(0) to check(3). A recorded line holds the digests in this order
// after the display number.
constexpr const char *kStages[] = {"rendered fresh", "after a new text",
                                   "after a new text and colour",
                                   "after a new text, the pointer having come or gone"};

} // namespace

class tst_RenderDigests : public QObject
{
    Q_OBJECT

private slots:
    void rendersMatchTheRecordedOnes();
};

// Each display is checked stage by stage, so that a failure describes the
// display as it is when its digest differs.
void tst_RenderDigests::rendersMatchTheRecordedOnes()
{
    // A non-empty path here switches to recording. An unset or empty variable means comparing
    // against the file named by the HORVANE_RENDER_DIGESTS macro.
    const QString recordTo = qEnvironmentVariable("HORVANE_RECORD_DIGESTS");
    QByteArrayList expected;
    if (recordTo.isEmpty()) {
        QFile recorded(QStringLiteral(HORVANE_RENDER_DIGESTS));
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // trimmed drops the final newline the recorder writes, so the split gives exactly one
        // entry per display.
        expected = recorded.readAll().trimmed().split('\n');
        QCOMPARE(expected.size(), kDisplays);
    }
    QByteArrayList lines;
    // This seed, together with the order of the draws below, fixes every display.
    Random random(2026);
    for (int i = 0; i < kDisplays; ++i) {
        // A new host each iteration, destroyed at its end, so each display starts with no earlier
        // work to reuse.
        QWidget host;
        auto *display = new TOrvelLiquidIndicator(&host);
        display->Loaded();
        QByteArrayList digests;
        QString mismatch;
        // Digests the display as it is now. When comparing, it reads field stage+1 of line i,
        // because field 0 is the display number. A missing field gives an empty array, which never
        // equals a digest.
        const auto check = [&](int stage) {
            digests << digest(*display);
            // When recording, `expected` is empty and every stage passes.
            if (expected.isEmpty())
                return true;
            const QByteArray recorded = expected[i].split(' ').value(stage + 1);
            if (digests.last() == recorded)
                return true;
            mismatch = explainMismatch(*display, i, kStages[stage], recorded, digests.last());
            return false;
        };
        bool hover = false;
        setUp(*display, random, hover);
        if (!check(0))
            QFAIL(qPrintable(mismatch));
        // The clock's case: only the text changes.
        display->setIndicatorstring(randomText(random));
        if (!check(1))
            QFAIL(qPrintable(mismatch));
        display->setIndicatorstring(randomText(random));
        display->setNumberForeColor(randomColour(random));
        if (!check(2))
            QFAIL(qPrintable(mismatch));
        // Reverses the pointer state from setUp: a display entered there is left, and any other is
        // entered.
        if (hover) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(display, &leave);
        } else {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(display, &enter);
        }
        QCoreApplication::sendPostedEvents();
        display->setIndicatorstring(randomText(random));
        if (!check(3))
            QFAIL(qPrintable(mismatch));
        // A line is the display index followed by its four stage digests, all separated by spaces.
        lines << QByteArray::number(i) + ' ' + digests.join(' ');
    }
    if (!recordTo.isEmpty()) {
        QFile out(recordTo);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n') + '\n');
        // Skipping marks a recording run as not compared rather than as passed.
        QSKIP("digests recorded");
    }
}

QTEST_MAIN(tst_RenderDigests)
#include "tst_renderdigests.moc"
