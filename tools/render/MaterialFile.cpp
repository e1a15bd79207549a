// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "MaterialFile.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>

#include <algorithm>
#include <cctype>

namespace {

// A drawing's text is parsed whole, at about 80 ms a megabyte.
constexpr qint64 kMaxDrawingBytes = 1 << 20;
// Drawing an element costs up to about half a nanosecond a pixel it
// covers; a drawing may cover its pixels this many times over.
constexpr qint64 kMaxDrawingWork = 400'000'000;
// A JPEG's every block is read even when it is decoded at an eighth: about
// 0.2 s for this many pixels. Progressive files also keep every
// coefficient, which the decoder's memory limit (set by main) refuses.
constexpr qint64 kMaxJpegPixels = qint64(16000) * 16000;
// What the JPEG decoder may hold for a progressive file's coefficients
// (main gives libjpeg a memory limit a little above it, for what this
// misses: a frame header beyond the first 64 KB).
constexpr qint64 kMaxJpegCoefficientBytes = qint64(32) << 20;
// The most QImageReader may allocate for one picture, in megabytes.
constexpr int kMaxWidenedAllocation = 160;

bool refuse(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// Counts the drawing's elements (its tags) and checks that none of them
// brings in more than itself: a "use" repeats other elements, nested
// without limit, and an "image" reads another file.
bool countElements(const QByteArray &text, qint64 &elements, QString *why)
{
    elements = 0;
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at + 1)) {
        ++elements;
        qsizetype end = at + 1;
        while (end < text.size()
               && (std::isalnum(uchar(text[end])) || text[end] == ':' || text[end] == '-'
                   || text[end] == '_'))
            ++end;
        QByteArray name = text.mid(at + 1, end - at - 1);
        name = name.mid(name.lastIndexOf(':') + 1);
        if (name == "use" || name == "image")
            return refuse(why, QStringLiteral("drawings with <%1> elements are not taken as "
                                              "materials")
                                   .arg(QLatin1String(name)));
    }
    return true;
}

// The part of a picture of size `size` that lands on area when tiled: the
// top-left corner, at most the area's size.
QSize usedCorner(const QSize &size, const QSize &area)
{
    return size.boundedTo(area);
}

// The bytes a progressive JPEG's decoder keeps (two a coefficient, 64
// coefficients a block of every component), from the frame header among the
// first bytes of the file; 0 for a sequential JPEG or a header not found.
qint64 progressiveCoefficientBytes(const QByteArray &head)
{
    const auto byteAt = [&head](qsizetype i) { return i < head.size() ? uchar(head[i]) : 0; };
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= head.size() && byteAt(at) == 0xFF) {
        const uchar marker = byteAt(at + 1);
        const qsizetype length = byteAt(at + 2) << 8 | byteAt(at + 3);
        if (marker == 0xDA || length < 2) // the scan starts: no frame header before it
            return 0;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const bool progressive =
                marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            const qint64 height = byteAt(at + 5) << 8 | byteAt(at + 6);
            const qint64 width = byteAt(at + 7) << 8 | byteAt(at + 8);
            const int components = byteAt(at + 9);
            int maxH = 1, maxV = 1;
            for (int c = 0; c < components; ++c) {
                maxH = std::max(maxH, byteAt(at + 11 + 3 * c) >> 4);
                maxV = std::max(maxV, byteAt(at + 11 + 3 * c) & 15);
            }
            qint64 bytes = 0;
            for (int c = 0; c < components; ++c) {
                const int h = std::max(1, byteAt(at + 11 + 3 * c) >> 4);
                const int v = std::max(1, byteAt(at + 11 + 3 * c) & 15);
                const qint64 columns = (width * h + maxH - 1) / maxH;
                const qint64 rows = (height * v + maxV - 1) / maxV;
                bytes += (columns + 7) / 8 * ((rows + 7) / 8) * 64 * 2;
            }
            return progressive ? bytes : 0;
        }
        at += 2 + length;
    }
    return 0;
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
    qint64 elements = 0;
    if (!countElements(text, elements, why))
        return {};
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize drawn = mode == mmTile ? usedCorner(reader.size(), area) : area;
    if (drawn.isEmpty()) {
        refuse(why, QStringLiteral("the drawing has no size"));
        return {};
    }
    if (qint64(drawn.width()) * drawn.height() * std::max<qint64>(elements, 1) > kMaxDrawingWork) {
        refuse(why, QStringLiteral("a drawing of %1 elements is too costly to draw on %2 x %3 "
                                   "pixels")
                        .arg(elements)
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
    const QByteArray head = file.peek(1 << 16);
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz") {
        file.seek(0);
        return readDrawing(file, area, mode, why);
    }
    const QSize size = reader.size();
    QSize decoded = size;
    if (format == "jpeg" && size.isValid()) {
        if (qint64(size.width()) * size.height() > kMaxJpegPixels) {
            refuse(why, QStringLiteral("a JPEG of more than %1 megapixels")
                            .arg(kMaxJpegPixels / 1'000'000));
            return {};
        }
        const qint64 coefficients = progressiveCoefficientBytes(head);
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
    // QImageReader's allocation limit is what is left for materials. Where
    // the picture's format is known before reading, its true size is held
    // against that here, and the reader's own check, which takes four bytes
    // a pixel whatever the format, is widened to let it through, up to a
    // bound that still holds should a reader allocate more than it said.
    const int limit = QImageReader::allocationLimit();
    // Taken as a number first: for some broken files Qt's JPEG reader gives
    // a value that is no format at all.
    const int pixelFormat = int(reader.imageFormat());
    const int depth = pixelFormat > QImage::Format_Invalid && pixelFormat < QImage::NImageFormats
                          ? QImage::toPixelFormat(QImage::Format(pixelFormat)).bitsPerPixel()
                          : 0;
    const auto restoreLimit = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
    if (decoded.isValid() && depth > 0 && limit > 0) {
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
