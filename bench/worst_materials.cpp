// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Writes the material files that cost the renderer most into a folder: a
// tiny tile, a large palette picture that compresses to little, noisy
// full-colour ones and a deep one that are large only once read (up to the
// 32 MB a material may take), drawings
// costly to draw or to parse, progressive JPEGs that keep all their
// coefficients while decoded, a 1-bit picture forty million pixels wide, and
// drawings of one path whose stroke is cut into countless dashes.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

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
// 8 bytes a pixel once read (32,000,000 bytes at 2000, just within the
// 32 MB a material may take).
QImage deepPicture(int side)
{
    QImage image(side, side, QImage::Format_RGBA64);
    image.fill(QColor(90, 140, 200));
    return image;
}

// A 6000 x 6000 drawing of a thousand large translucent circles.
QByteArray circlesDrawing()
{
    QByteArray text = "<svg xmlns='http://www.w3.org/2000/svg' width='6000' height='6000'>";
    QRandomGenerator random(11);
    for (int i = 0; i < 1000; ++i)
        text += QByteArray("<circle cx='%1' cy='%2' r='%3' fill='#%4' fill-opacity='0.5'/>")
                    .replace("%1", QByteArray::number(random.bounded(6000)))
                    .replace("%2", QByteArray::number(random.bounded(6000)))
                    .replace("%3", QByteArray::number(1000 + random.bounded(2000)))
                    .replace("%4", QByteArray::number(0x100000 + random.bounded(0xEFFFFF), 16));
    return text + "</svg>";
}

// A 10 x 10 drawing of a million rectangles: costly only to parse.
QByteArray rectanglesDrawing()
{
    QByteArray text = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>";
    const QByteArray rectangle = "<rect x='1' y='2' width='3' height='4'/>";
    text.reserve(text.size() + 1'000'000 * rectangle.size() + 6);
    for (int i = 0; i < 1'000'000; ++i)
        text += rectangle;
    return text + "</svg>";
}

// A 100 x 100 drawing of one path of segments zigzagging over it, stroked
// 40 wide in dashes a hundredth long: 878 bytes for 100 segments.
QByteArray dashedDrawing(int segments)
{
    QByteArray data = "M0 0";
    for (int i = 1; i <= segments; ++i)
        data += " L" + QByteArray::number(i * 37 % 101) + ' ' + QByteArray::number(i * 61 % 97);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><path fill='none' "
           "stroke='#ff0000' stroke-width='40' stroke-dasharray='0.01 0.01' d='"
           + data + "'/></svg>";
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A progressive side x side JPEG of smooth colours, in RGB or in CMYK
// (which Qt cannot write).
bool writeProgressiveJpeg(const QString &path, int side, bool cmyk)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(side);
    info.image_height = JDIMENSION(side);
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(side) * size_t(info.input_components));
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < side; ++x) {
            JSAMPLE *pixel = &row[size_t(x) * size_t(info.input_components)];
            pixel[0] = JSAMPLE(x * 255 / side);
            pixel[1] = JSAMPLE(y * 255 / side);
            pixel[2] = JSAMPLE((x + y) % 256);
            if (cmyk)
                pixel[3] = JSAMPLE((x ^ y) & 63);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// 1 bit a pixel, one row: black, then white from the middle.
QImage monoRow(int width)
{
    QImage image(width, 1, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    std::fill_n(image.scanLine(0) + width / 16, width / 16, uchar(0xFF));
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
    const bool written =
        noisePicture(16, 16).save(folder.filePath("tile16.png"))
        && palettePicture(4000).save(folder.filePath("palette4000.png"))
        && noisePicture(2048, 2048).save(folder.filePath("noise2048.png"))
        && noisePicture(2800, 2800).save(folder.filePath("noise2800.png"))
        && deepPicture(2000).save(folder.filePath("deep2000.png"))
        && deepPicture(4096).save(folder.filePath("deep4096.png"))
        && writeBytes(folder.filePath("circles6000.svg"), circlesDrawing())
        && writeBytes(folder.filePath("rectangles.svg"), rectanglesDrawing())
        && writeProgressiveJpeg(folder.filePath("progressive6000.jpg"), 6000, false)
        && writeProgressiveJpeg(folder.filePath("cmyk6000.jpg"), 6000, true)
        && writeProgressiveJpeg(folder.filePath("cmyk5600.jpg"), 5600, true)
        && writeBytes(folder.filePath("dashed100.svg"), dashedDrawing(100))
        && writeBytes(folder.filePath("dashed1000.svg"), dashedDrawing(1000))
        && writeBytes(folder.filePath("dashed5000.svg"), dashedDrawing(5000))
        && writeBytes(folder.filePath("dashed90000.svg"), dashedDrawing(90000))
        && writeProgressiveJpeg(folder.filePath("progressive3300.jpg"), 3300, false)
        && monoRow(40'000'000).save(folder.filePath("row40m.bmp"));
    return written ? 0 : 1;
}
