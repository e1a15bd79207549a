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
        while (end < text.size() && (std::isalnum(uchar(text[end])) || text[end] == ':'
                                     || text[end] == '-' || text[end] == '_'))
            ++end;
        QByteArray name = text.mid(at + 1, end - at - 1);
        name = name.mid(name.lastIndexOf(':') + 1);
        if (name == "use" || name == "image")
            return refuse(why, QStringLiteral("drawings with <%1> elements are not taken as "
                                              "materials").arg(QLatin1String(name)));
    }
    return true;
}

// The part of a picture of size `size` that lands on area when tiled: the
// top-left corner, at most the area's size.
QSize usedCorner(const QSize &size, const QSize &area)
{
    return size.boundedTo(area);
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
