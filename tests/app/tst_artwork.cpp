// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The pictures compiled into the program: sizes, the colour key and the
// places the windows' controls rely on.

#include <QImage>
#include <QRect>
#include <QtTest>

namespace {

const QRgb key = qRgb(255, 0, 255);
const QRgb white = qRgb(255, 255, 255);
const QRgb navy = qRgb(35, 40, 80);

// The picture's pixels: an "@2x" name's pixel ratio is left aside.
QImage load(const QString &name)
{
    QImage image =
        QImage(QStringLiteral(":/horvane/") + name).convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// What the window background holds at a pixel, by its fixed layout.
enum class Expect { Key, White, Navy, BoxInside };

bool onRing(const QRect &r, int x, int y)
{
    return r.contains(x, y) && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
}

Expect backgroundAt(int x, int y)
{
    const QRect titleBox(QPoint(2, 2), QPoint(168, 21));
    const QRect middleFrame(QPoint(2, 24), QPoint(168, 70));
    const QRect bottomBox(QPoint(2, 73), QPoint(168, 92));
    for (const QRect &box : {titleBox, bottomBox}) {
        if (onRing(box, x, y))
            return Expect::White;
        if (onRing(box.adjusted(1, 1, -1, -1), x, y))
            return Expect::Navy;
        if (box.contains(x, y))
            return Expect::BoxInside;
    }
    if (onRing(middleFrame, x, y))
        return Expect::White;
    if (onRing(middleFrame.adjusted(1, 1, -1, -1), x, y))
        return Expect::Navy;
    return Expect::Key;
}

int inkPixels(const QImage &image, const QRect &area, QRgb background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += at(image, x, y) != background;
    return count;
}

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void background();
    void glyphStrips_data();
    void glyphStrips();
    void menuGlyph();
    void icons_data();
    void icons();
    void aboutPicture();
    void titlePictureAtTwice();
    void pixelArtAtTwice_data();
    void pixelArtAtTwice();
};

void tst_Artwork::background()
{
    const QImage image = load(QStringLiteral("background.png"));
    QCOMPARE(image.size(), QSize(171, 95));
    QVERIFY(!QImage(QStringLiteral(":/horvane/background.png")).hasAlphaChannel());
    QCOMPARE(at(image, 0, 94), key); // the transparent colour is taken from here

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = at(image, x, y);
            const QByteArray where = QByteArray::number(x) + ',' + QByteArray::number(y);
            switch (backgroundAt(x, y)) {
            case Expect::Key:
                QVERIFY2(pixel == key, where);
                break;
            case Expect::White:
                QVERIFY2(pixel == white, where);
                break;
            case Expect::Navy:
                QVERIFY2(pixel == navy, where);
                break;
            case Expect::BoxInside:
                // A key-coloured pixel here would punch a hole in the box.
                QVERIFY2(pixel != key, where);
                break;
            }
        }
    }

    // The title buttons' panel covers x 123..166, y 4..19: nothing of the
    // logo may show beside or under it; the bottom box is plain white.
    const QRect titleButtons(QPoint(123, 4), QPoint(166, 19));
    QCOMPARE(inkPixels(image, titleButtons, white), 0);
    QCOMPARE(inkPixels(image, QRect(QPoint(4, 75), QPoint(166, 90)), white), 0);
    QVERIFY(inkPixels(image, QRect(QPoint(4, 4), QPoint(122, 19)), white) > 50); // the logo
}

void tst_Artwork::glyphStrips_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"glyph-arrow.png", "glyph-lowbar.png", "glyph-cross.png",
                             "glyph-play.png", "glyph-stop.png", "glyph-pause.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Artwork::glyphStrips()
{
    QFETCH(QString, name);
    const QImage strip = load(name);
    QCOMPARE(strip.size(), QSize(56, 14));
    QCOMPARE(at(strip, 0, 13), key);

    QList<QImage> cells;
    for (int i = 0; i < 4; ++i) {
        const QRect cell(14 * i, 0, 14, 14);
        cells << strip.copy(cell);
        for (const QPoint &corner :
             {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
            QCOMPARE(at(strip, corner.x(), corner.y()), key);
        // Ink keeps off the cell's rim, so it never runs into the next image.
        QVERIFY2(inkPixels(strip, cell, key) > 0, qPrintable(QString::number(i)));
        QCOMPARE(inkPixels(strip, cell.adjusted(1, 1, -1, -1), key), inkPixels(strip, cell, key));
    }
    // Normal, disabled, pressed and held down must each look different.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            QVERIFY2(cells.at(i) != cells.at(j),
                     qPrintable(QStringLiteral("%1 == %2").arg(i).arg(j)));
}

void tst_Artwork::menuGlyph()
{
    const QImage glyph = load(QStringLiteral("glyph-menu.png"));
    QCOMPARE(glyph.size(), QSize(8, 8));
    QCOMPARE(at(glyph, 0, 7), key);
    QCOMPARE(at(glyph, 0, 0), key);
    QCOMPARE(at(glyph, 7, 7), key);
    QVERIFY(inkPixels(glyph, glyph.rect(), key) > 0);
}

void tst_Artwork::icons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_Artwork::icons()
{
    QFETCH(int, size);
    const QImage icon = load(QStringLiteral("icon-%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0); // the LCD is wider than tall

    // Amber screen and black segments, both met by a column through the
    // first digit.
    bool amber = false, black = false;
    for (int y = 0; y < size; ++y) {
        const QRgb pixel = icon.pixel(size / 4, y);
        amber = amber || pixel == qRgb(255, 191, 72);
        black = black || pixel == qRgb(0, 0, 0);
    }
    QVERIFY(amber);
    QVERIFY(black);
}

void tst_Artwork::aboutPicture()
{
    const QImage image = load(QStringLiteral("about.png"));
    QCOMPARE(image.size(), QSize(185, 97));
    const QRgb transparent = at(image, 0, 96);
    QCOMPARE(transparent, key);

    // The web-address label lies over x 44..148, y 78..91: the window's own
    // colour must show round its letters.
    QCOMPARE(inkPixels(image, QRect(QPoint(44, 78), QPoint(148, 91)), transparent), 0);
    QVERIFY(inkPixels(image, QRect(0, 0, 185, 76), transparent) > 1000); // title and notice
}

// The boxes are the 1x ones enlarged; the logo and the name are drawn at
// the size, in no colour the 1x picture lacks.
void tst_Artwork::titlePictureAtTwice()
{
    const QImage plain = load(QStringLiteral("background.png"));
    const QImage twice = load(QStringLiteral("background@2x.png"));
    QCOMPARE(twice.size(), plain.size() * 2);
    QSet<QRgb> colours;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            colours.insert(plain.pixel(x, y));
    const QRect logoAndName(QPoint(12, 8), QPoint(237, 39));
    const QImage enlarged =
        plain.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int redrawn = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            QVERIFY2(colours.contains(twice.pixel(x, y)),
                     qPrintable(QStringLiteral("a new colour at %1,%2").arg(x).arg(y)));
            if (!logoAndName.contains(x, y))
                QCOMPARE(twice.pixel(x, y), enlarged.pixel(x, y));
            else
                redrawn += twice.pixel(x, y) != enlarged.pixel(x, y);
        }
    // Not the 1x picture enlarged: the name has the finer detail.
    QVERIFY(redrawn > 100);
}

void tst_Artwork::pixelArtAtTwice_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"glyph-arrow", "glyph-lowbar", "glyph-cross", "glyph-play",
                             "glyph-stop", "glyph-pause", "glyph-menu"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Pixel art at 2x: each pixel a square of four, never smoothed.
void tst_Artwork::pixelArtAtTwice()
{
    QFETCH(QString, name);
    const QImage plain = load(name + QStringLiteral(".png"));
    const QImage twice = load(name + QStringLiteral("@2x.png"));
    QCOMPARE(twice.size(), plain.size() * 2);
    QCOMPARE(twice, plain.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
