// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The scalable icon shows the picture of the PNG icons: a desktop that picks
// it at any size shows the same clock face as one that picks a PNG.
#include <QImageReader>
#include <QtTest>

namespace {

// How far apart two pixels are: the largest difference of a channel,
// colour weighted by coverage so that transparent pixels compare equal.
int distance(QRgb a, QRgb b)
{
    const QRgb pa = qPremultiply(a), pb = qPremultiply(b);
    return std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                     std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
}

} // namespace

class tst_ScalableIcon : public QObject
{
    Q_OBJECT

private slots:
    void matchesThePngs_data();
    void matchesThePngs();
};

void tst_ScalableIcon::matchesThePngs_data()
{
    QTest::addColumn<int>("size");
    // The small PNGs are drawn on whole pixels, simplified; these are not.
    for (int size : {48, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_ScalableIcon::matchesThePngs()
{
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(HORVANE_RESOURCES "/icon.svg"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    reader.setScaledSize(QSize(size, size));
    const QImage scalable = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(QStringLiteral(HORVANE_RESOURCES "/icon-%1.png").arg(size))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(scalable.size(), png.size());

    // Edges may be smoothed a little differently; anything more is a
    // different drawing.
    int differing = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            differing += distance(scalable.pixel(x, y), png.pixel(x, y)) > 48;
    QVERIFY2(differing <= size * size / 100, qPrintable(QString::number(differing)));
}

QTEST_MAIN(tst_ScalableIcon)
#include "tst_scalableicon.moc"
