// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "MaterialFile.h"

#include "DrawingCost.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QScopeGuard>

#include <algorithm>

using namespace orvel;

namespace Orvel {

namespace {

// A drawing's text is parsed whole, at about 80 ms a megabyte.
constexpr qint64 kMaxDrawingBytes = 1 << 20;
// Drawing an element costs up to about half a nanosecond a pixel it
// covers; a drawing may cover its pixels this many times over.
constexpr qint64 kMaxDrawingWork = 400'000'000;
// Walking an outline costs up to about 300 ns a pixel of its length where
// strokes pile up (each pixel it crosses is a cell the rasterizer sorts
// into its row): the outlines of all shapes, stroke sides, dashes and joins
// may be this long together.
constexpr double kMaxOutlinePixels = 1'500'000;
// A stroke is cut into pieces (dashes, segments), each kept with its
// outline until the whole stroke is filled: up to 1 KB and 7 us apiece
// with round caps.
constexpr double kMaxStrokePieces = 40'000;
// A JPEG's every block is read even when it is decoded at an eighth: about
// 0.2 s for this many pixels. Progressive files also keep every
// coefficient, which the decoder's memory limit (set by main) refuses.
constexpr qint64 kMaxJpegPixels = qint64(16000) * 16000;
// What the JPEG decoder may hold for a progressive file's coefficients.
constexpr qint64 kMaxJpegCoefficientBytes = qint64(32) << 20;
// Bytes that are no marker skipped while looking for a JPEG's frame header:
// its decoder skips them too, so one not found within them is refused.
constexpr qint64 kMaxJpegSkippedBytes = 1 << 20;
// What a material may take once read, in megabytes.
constexpr int kMaterialMegabytes = 32;
// The most QImageReader may allocate for one picture, in megabytes.
constexpr int kMaxWidenedAllocation = 160;

bool refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// The part of a picture of size `size` that lands on area when tiled: the
// top-left corner, at most the area's size.
QSize usedCorner(const QSize &size, const QSize &area)
{
    return size.boundedTo(area);
}

// The bytes a progressive JPEG's decoder keeps (two a coefficient, 64
// coefficients a block of every component), from the frame header: 0 for a
// sequential JPEG, -1 when no frame header is found. The segments before it
// are skipped by their lengths, and stray bytes between them as the decoder
// skips them.
qint64 progressiveCoefficientBytes(QIODevice &file)
{
    const auto byte = [&file]() -> int {
        char c = 0;
        return file.getChar(&c) ? uchar(c) : -1;
    };
    if (!file.seek(2))
        return -1;
    qint64 skipped = 0;
    for (;;) {
        int marker = byte();
        while (marker >= 0 && marker != 0xFF && ++skipped <= kMaxJpegSkippedBytes)
            marker = byte();
        while (marker == 0xFF)
            marker = byte();
        if (marker < 0 || skipped > kMaxJpegSkippedBytes)
            return -1;
        // Stuffed bytes, restart markers and the start of an image stand
        // alone; a scan before any frame header is a broken file.
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01)
            continue;
        if (marker == 0xDA || marker == 0xD9)
            return -1;
        const int high = byte(), low = byte();
        if (low < 0)
            return -1;
        const int length = high << 8 | low;
        if (length < 2)
            return -1;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frame) {
            if (!file.seek(file.pos() + length - 2))
                return -1;
            continue;
        }
        const QByteArray header = file.read(length - 2);
        const auto at = [&header](qsizetype i) { return i < header.size() ? uchar(header[i]) : 0; };
        const bool progressive =
            marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        if (!progressive)
            return 0;
        const qint64 height = at(1) << 8 | at(2);
        const qint64 width = at(3) << 8 | at(4);
        const int components = at(5);
        int maxH = 1, maxV = 1;
        for (int c = 0; c < components; ++c) {
            maxH = std::max(maxH, at(7 + 3 * c) >> 4);
            maxV = std::max(maxV, at(7 + 3 * c) & 15);
        }
        qint64 bytes = 0;
        for (int c = 0; c < components; ++c) {
            const int h = std::max(1, at(7 + 3 * c) >> 4);
            const int v = std::max(1, at(7 + 3 * c) & 15);
            const qint64 columns = (width * h + maxH - 1) / maxH;
            const qint64 rows = (height * v + maxV - 1) / maxV;
            bytes += (columns + 7) / 8 * ((rows + 7) / 8) * 64 * 2;
        }
        return bytes;
    }
}

QImage readDrawing(QFile &file, const QSize &area, TOVMaterialMode mode, QString *why)
{
    if (file.size() > kMaxDrawingBytes) {
        refuse(why, QStringLiteral("a drawing of more than %1 KB").arg(kMaxDrawingBytes >> 10));
        return {};
    }
    const QByteArray text = file.readAll();
    if (text.startsWith("\x1f\x8b")) {
        // Its size once unpacked is not known before unpacking it.
        refuse(why, QStringLiteral("compressed drawings are not taken as materials"));
        return {};
    }
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    const QSize drawn = mode == mmTile ? usedCorner(natural, area) : area;
    if (drawn.isEmpty()) {
        refuse(why, QStringLiteral("the drawing has no size"));
        return {};
    }
    // Tiled, the drawing is drawn at its own size and cut to the corner.
    const DrawingCost cost =
        estimateDrawingCost(text, natural, mode == mmTile ? QSizeF(natural) : QSizeF(drawn));
    if (!cost.refusal.isEmpty()) {
        refuse(why, cost.refusal);
        return {};
    }
    if (qint64(drawn.width()) * drawn.height() * std::max<qint64>(cost.elements, 1)
        > kMaxDrawingWork) {
        refuse(why, QStringLiteral("a drawing of %1 elements is too costly to draw on %2 x %3 "
                                   "pixels")
                        .arg(cost.elements)
                        .arg(drawn.width())
                        .arg(drawn.height()));
        return {};
    }
    if (!(cost.outlinePixels <= kMaxOutlinePixels) || !(cost.strokePieces <= kMaxStrokePieces)) {
        refuse(why, QStringLiteral("a drawing whose outlines, strokes and dashes are too costly "
                                   "to draw on %1 x %2 pixels")
                        .arg(drawn.width())
                        .arg(drawn.height()));
        return {};
    }
    if (mode == mmTile)
        reader.setClipRect(QRect(QPoint(0, 0), drawn));
    else
        reader.setScaledSize(drawn);
    const QImage image = reader.read();
    if (image.isNull() && why)
        *why = reader.errorString();
    return image;
}

} // namespace

QImage readMaterial(const QString &path, const QSize &area, TOVMaterialMode mode, QString *why)
{
    QFile file(path);
    if (!horvane::openRegularFile(file, why))
        return {};
    // QImageReader's allocation limit belongs to the whole process: each
    // read sets it for itself, and reads on other threads wait meanwhile.
    static QMutex reading;
    const QMutexLocker turn(&reading);
    const QByteArray format = QImageReader::imageFormat(&file);
    if (format == "svg" || format == "svgz")
        return readDrawing(file, area, mode, why);
    // Found before the reader reads anything: it keeps its place in the file.
    const qint64 coefficients = format == "jpeg" ? progressiveCoefficientBytes(file) : 0;
    if (coefficients < 0 || !file.seek(0)) {
        refuse(why, QStringLiteral("a JPEG without a frame header before its data"));
        return {};
    }
    QImageReader reader(&file, format);
    const QSize size = reader.size();
    QSize decoded = size;
    if (format == "jpeg" && size.isValid()) {
        if (qint64(size.width()) * size.height() > kMaxJpegPixels) {
            refuse(why, QStringLiteral("a JPEG of more than %1 megapixels")
                            .arg(kMaxJpegPixels / 1'000'000));
            return {};
        }
        if (coefficients > kMaxJpegCoefficientBytes) {
            refuse(why, QStringLiteral("a progressive JPEG of %1 x %2 needs %3 MB to decode, "
                                       "more than the %4 MB allowed")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(coefficients >> 20)
                            .arg(kMaxJpegCoefficientBytes >> 20));
            return {};
        }
        // Decoding at a smaller size reads less than the whole picture
        // only where the decoder does the work itself.
        decoded = usedCorner(size, area);
        if (mode == mmTile)
            reader.setClipRect(QRect(QPoint(0, 0), decoded));
        else if (decoded != size)
            reader.setScaledSize(decoded);
    }
    // A material may take kMaterialMegabytes, or what QImageReader's
    // allocation limit leaves when that is lower (the render command lowers
    // it by what materials read before hold). Where the picture's format is
    // known before reading, its true size is held against that here, and
    // the reader's own check, which takes four bytes a pixel whatever the
    // format, is widened to let it through, up to a bound that still holds
    // should a reader allocate more than it said.
    const int processLimit = QImageReader::allocationLimit();
    const int limit =
        processLimit > 0 ? std::min(processLimit, kMaterialMegabytes) : kMaterialMegabytes;
    // Taken as a number first: for some broken files Qt's JPEG reader gives
    // a value that is no format at all.
    const int pixelFormat = int(reader.imageFormat());
    const int depth = pixelFormat > QImage::Format_Invalid && pixelFormat < QImage::NImageFormats
                          ? QImage::toPixelFormat(QImage::Format(pixelFormat)).bitsPerPixel()
                          : 0;
    const auto restoreLimit =
        qScopeGuard([processLimit] { QImageReader::setAllocationLimit(processLimit); });
    QImageReader::setAllocationLimit(limit);
    if (decoded.isValid() && depth > 0) {
        const qint64 pixels = qint64(decoded.width()) * decoded.height();
        if (pixels * depth / 8 > qint64(limit) << 20) {
            refuse(why, QStringLiteral("a picture of %1 x %2 takes more than the %3 MB left "
                                       "for materials")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(limit));
            return {};
        }
        QImageReader::setAllocationLimit(int(std::clamp<qint64>(
            ((pixels * 4) >> 20) + 1, limit, std::max(limit, kMaxWidenedAllocation))));
    }
    const QImage image = reader.read();
    if (image.isNull() && why)
        *why = reader.errorString();
    return image;
}

} // namespace Orvel
