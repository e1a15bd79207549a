// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Writes the material files that cost the renderer most into a folder: a
// tiny tile, a large palette picture that compresses to little, a noisy
// full-colour one and a deep one that is large only once read.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <cstdio>

namespace {

QImage palettePicture(int side)
{
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable({qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200)});
    for (int y = 0; y < side; ++y)
        std::fill_n(image.scanLine(y), side, uchar(y / 64 % 3));
    return image;
}

QImage noisePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    return image;
}

// 16 bits a channel and one colour: a file of a few kilobytes that takes
// 128 MB once read.
QImage deepPicture(int side)
{
    QImage image(side, side, QImage::Format_RGBA64);
    image.fill(QColor(90, 140, 200));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: worst_materials FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written = noisePicture(16, 16).save(folder.filePath("tile16.png"))
        && palettePicture(5792).save(folder.filePath("palette5792.png"))
        && noisePicture(2048, 2048).save(folder.filePath("noise2048.png"))
        && deepPicture(4096).save(folder.filePath("deep4096.png"));
    return written ? 0 : 1;
}
