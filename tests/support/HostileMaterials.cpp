// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "HostileMaterials.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

// Segment i ends at (i*37 mod 101, i*61 mod 97), so the path jumps back and forth over the
// picture: i=1 gives L37 61, i=2 gives L74 25, i=3 gives L10 86; the file grows by only a few
// bytes per segment.
QByteArray strokedPathDrawing(int segments, const QByteArray &attributes, const QByteArray &extra)
{
    QByteArray data = "M0 0";
    for (int i = 1; i <= segments; ++i)
        data += " L" + QByteArray::number(i * 37 % 101) + ' ' + QByteArray::number(i * 61 % 97);
    // Extra comes before the path, so a style sheet placed in it applies to the path.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + extra
           + "<path fill='none' stroke='#ff0000' d='" + data + "' " + attributes + "/></svg>";
}

namespace {

// A progressive JPEG of side x side, or a small one whose frame header
// claims side x side after `comment` bytes of comments.
bool writeProgressiveJpeg(const QString &path, int side, int comment)
{
    // With comments the picture drawn is only 16 x 16, so the file stays small and only the
    // patched header claims the large size.
    const int drawn = comment > 0 ? 16 : side;
    QImage image(drawn, drawn, QImage::Format_RGB32);
    image.fill(qRgb(30, 160, 90));
    QByteArray bytes;
    {
        // The file and writer live in this block so the file is closed before contentsOf reads it
        // back.
        QFile file(path);
        QImageWriter writer(&file, "jpeg");
        if (!file.open(QIODevice::WriteOnly))
            return false;
        writer.setProgressiveScanWrite(true);
        if (!writer.write(image))
            return false;
    }
    if (comment == 0)
        return true;
    bytes = contentsOf(path);
    // The progressive write puts a progressive frame header, marker 0xFFC2, into the file; without
    // it nothing can be patched.
    const qsizetype frame = bytes.indexOf("\xff\xc2");
    if (frame < 0)
        return false;
    // Counted from the marker, offset 5 holds the height and offset 7 the width, each two bytes
    // big-endian; 15000 becomes the bytes 0x3A and 0x98.
    for (int at : {5, 7}) {
        bytes[frame + at] = char(side >> 8);
        bytes[frame + at + 1] = char(side & 0xff);
    }
    // Comment segments of at most 65533 bytes each, right after the start.
    QByteArray comments;
    for (int left = comment; left > 0; left -= 65533) {
        // The length field counts its own two bytes, so 70000 bytes of comments become segments of
        // 65533 and 4467 bytes with lengths 65535 and 4469.
        const int length = std::min(left, 65533) + 2;
        comments += "\xff\xfe";
        comments += char(length >> 8);
        comments += char(length & 0xff);
        comments += QByteArray(length - 2, 'c');
    }
    // Offset 2 is just after the start-of-image marker, so a reader must pass every comment before
    // it meets the frame header.
    bytes.insert(2, comments);
    return writeFile(path, bytes);
}

} // namespace

QList<HostileMaterial> writeHostileMaterials(const QString &folder)
{
    const QDir dir(folder);
    struct Drawing {
        const char *name;
        const char *file;
        QByteArray text;
        bool drawable;
    };
    const QByteArray dashedSheet = "<style>path { stroke-dasharray: 0.01 0.01 }</style>";
    // Only the last two drawings, unit-long dashes and a plain stroke of width 10, are marked
    // drawable; the other seven must be refused.
    const QList<Drawing> drawings = {
        {"dashes a hundredth long", "dashes.svg",
         strokedPathDrawing(100, "stroke-width='40' stroke-dasharray='0.01 0.01'"), false},
        {"round-capped dashes", "round-dashes.svg",
         strokedPathDrawing(100, "stroke-width='40' stroke-linecap='round' "
                                 "stroke-dasharray='0.1,0.1'"),
         false},
        {"dashes from a style sheet", "sheet-dashes.svg",
         strokedPathDrawing(100, "style='stroke-width:40'", dashedSheet), false},
        {"odd dash list in a style attribute", "style-dashes.svg",
         strokedPathDrawing(100, "style='stroke-width:40;stroke-dasharray:0.02'"), false},
        {"stroke wider than the picture, round joins", "wide.svg",
         strokedPathDrawing(20000, "stroke-width='5000' stroke-linejoin='round'"), false},
        {"stroke of 60,000 segments", "segments.svg",
         strokedPathDrawing(60000, "stroke-width='40' stroke-linejoin='round'"), false},
        {"stroke scaled up by a transform", "scaled.svg",
         strokedPathDrawing(2000, "stroke-width='1' transform='scale(50)'"), false},
        {"dashes a unit long", "unit-dashes.svg",
         strokedPathDrawing(100, "stroke-width='4' stroke-dasharray='1 1'"), true},
        {"thick plain stroke", "thick.svg", strokedPathDrawing(100, "stroke-width='10'"), true},
    };
    QList<HostileMaterial> family;
    for (const Drawing &drawing : drawings) {
        const QString path = dir.filePath(QLatin1String(drawing.file));
        // Files already present are kept as they are; a single failed write makes the whole call
        // return an empty list.
        if (!QFile::exists(path) && !writeFile(path, drawing.text))
            return {};
        family.append({drawing.name, path, drawing.drawable});
    }
    const struct {
        const char *name;
        const char *file;
        int side;
        int comment;
    } jpegs[] = {{"progressive JPEG of 6000 x 6000", "progressive6000.jpg", 6000, 0},
                 {"progressive JPEG claiming 15000 x 15000 after 70 KB of comments",
                  "hidden-frame.jpg", 15000, 70000}};
    for (const auto &jpeg : jpegs) {
        const QString path = dir.filePath(QLatin1String(jpeg.file));
        if (!QFile::exists(path) && !writeProgressiveJpeg(path, jpeg.side, jpeg.comment))
            return {};
        family.append({jpeg.name, path, false});
    }
    return family;
}
