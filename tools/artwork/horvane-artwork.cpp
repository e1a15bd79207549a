// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// horvane-artwork: draws the clock's pictures (window background, speed-button
// glyph strips, program icons, About picture) and writes them as PNG files.
//
//     horvane-artwork OUTPUT_FOLDER
//
// The pictures that are shown with a colour key use magenta as that key and
// are drawn without antialiasing wherever ink meets magenta, so no pink
// fringe survives the keying. Text is antialiased only on white boxes.

#include "HorvaneVersion.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QColor keyColor(255, 0, 255);      // the transparent colour of keyed pictures
const QColor boxLineColor(35, 40, 80);   // the dark navy line inside each white box
const QColor lcdBackColor(255, 191, 72); // the display's amber background
const QColor lcdBevelColor(0, 0, 128);   // the display's navy bevel
const QColor lcdSegmentColor(0, 0, 0);   // lit segments

const QColor glyphInk(35, 40, 80);
const QColor glyphPressedInk(10, 12, 32);
const QColor glyphDisabledInk(160, 164, 176);

const char *const fontFamily = "DejaVu Sans";

QImage keyedCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(keyColor);
    return image;
}

// Keyed pictures are stored as 24-bit RGB: the colour key is their only
// transparency.
bool saveRgb(const QImage &image, const QString &path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

QFont boxFont(int pixelSize, int weight)
{
    QFont font(QString::fromLatin1(fontFamily));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// A one-pixel ring along the inside of rect.
void drawRing(QPainter &p, const QRect &rect, const QColor &color)
{
    p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

// A white box whose dark navy line runs one pixel inside its edge.
void drawWhiteBox(QPainter &p, const QRect &box)
{
    p.fillRect(box, Qt::white);
    drawRing(p, box.adjusted(1, 1, -1, -1), boxLineColor);
}

// The white frame around the middle area: one white pixel, then the navy
// line, then the key colour, so the window's colour shows through.
void drawWhiteFrame(QPainter &p, const QRect &frame)
{
    drawRing(p, frame, Qt::white);
    drawRing(p, frame.adjusted(1, 1, -1, -1), boxLineColor);
}

// ---------------------------------------------------------------------------
// Program icon: a small liquid-crystal display showing "8:8".
//
// The drawing is laid out on a 16-unit grid and scaled by whole pixels, so
// every edge of the body, the screen and the 16 and 32 pixel segments lands on
// a pixel boundary. From 48 pixels on the segments get pointed ends and the
// body a raised bevel and rounded corners.

struct DigitBox {
    qreal left;
    qreal top;
};

constexpr qreal digitWidth = 4;
constexpr qreal digitHeight = 8;
constexpr qreal upperLoop = 3; // rows from the top stroke to the middle stroke

QPolygonF pointedSegment(QPointF from, QPointF to, qreal thickness, qreal gap)
{
    const qreal half = thickness / 2;
    if (from.y() == to.y()) {
        const qreal y = from.y();
        const qreal l = from.x() + gap;
        const qreal r = to.x() - gap;
        return QPolygonF({{l, y},
                          {l + half, y - half},
                          {r - half, y - half},
                          {r, y},
                          {r - half, y + half},
                          {l + half, y + half}});
    }
    const qreal x = from.x();
    const qreal t = from.y() + gap;
    const qreal b = to.y() - gap;
    return QPolygonF({{x, t},
                      {x + half, t + half},
                      {x + half, b - half},
                      {x, b},
                      {x - half, b - half},
                      {x - half, t + half}});
}

// Where a grid line falls at a size: on a whole pixel, so that sizes off
// the 16 grid still get straight edges.
int gridPixel(qreal units, qreal unit)
{
    return qRound(units * unit);
}

// A stroke one unit thick, in whole pixels: the same width everywhere,
// and never so wide that a digit's strokes crowd together.
int strokePixels(qreal unit)
{
    return std::max(1, int(unit));
}

// An "8": all seven segments lit, in unit coordinates.
void drawEight(QPainter &p, const DigitBox &box, bool pointed, qreal unit)
{
    const qreal l = box.left, t = box.top;
    const qreal r = l + digitWidth, b = t + digitHeight, m = t + upperLoop;
    if (!pointed) {
        // Square strokes one unit thick with open corners read as segments
        // even at 16 pixels.
        const int w = strokePixels(unit);
        const int left = gridPixel(l, unit), right = gridPixel(r, unit);
        const int top = gridPixel(t, unit), middle = gridPixel(m, unit);
        const int bottom = gridPixel(b, unit);
        const QRect strokes[] = {
            {left + w, top, right - left - 2 * w, w},
            {left + w, middle, right - left - 2 * w, w},
            {left + w, bottom - w, right - left - 2 * w, w},
            {left, top + w, w, middle - top - w},
            {right - w, top + w, w, middle - top - w},
            {left, middle + w, w, bottom - middle - 2 * w},
            {right - w, middle + w, w, bottom - middle - 2 * w},
        };
        p.save();
        p.resetTransform();
        for (const QRect &stroke : strokes)
            p.fillRect(stroke, lcdSegmentColor);
        p.restore();
        return;
    }
    const qreal thickness = 0.9;
    const qreal gap = 0.12;
    const qreal cl = l + 0.5, cr = r - 0.5, ct = t + 0.5, cm = m + 0.5, cb = b - 0.5;
    const QPolygonF segments[] = {
        pointedSegment({cl, ct}, {cr, ct}, thickness, gap),
        pointedSegment({cl, cm}, {cr, cm}, thickness, gap),
        pointedSegment({cl, cb}, {cr, cb}, thickness, gap),
        pointedSegment({cl, ct}, {cl, cm}, thickness, gap),
        pointedSegment({cr, ct}, {cr, cm}, thickness, gap),
        pointedSegment({cl, cm}, {cl, cb}, thickness, gap),
        pointedSegment({cr, cm}, {cr, cb}, thickness, gap),
    };
    p.setPen(Qt::NoPen);
    p.setBrush(lcdSegmentColor);
    for (const QPolygonF &segment : segments)
        p.drawPolygon(segment);
}

void drawColon(QPainter &p, bool rounded, qreal unit)
{
    const QRectF dots[] = {{7, 5, 2, 2}, {7, 9, 2, 2}};
    p.setPen(Qt::NoPen);
    p.setBrush(lcdSegmentColor);
    for (const QRectF &dot : dots) {
        if (rounded) {
            p.drawEllipse(dot.adjusted(0.25, 0.25, -0.25, -0.25));
            continue;
        }
        // Both dots the same whole-pixel square.
        const int side = 2 * strokePixels(unit);
        p.save();
        p.resetTransform();
        p.fillRect(gridPixel(dot.left(), unit), gridPixel(dot.top(), unit), side, side,
                   lcdSegmentColor);
        p.restore();
    }
}

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const qreal unit = size / 16.0;
    p.scale(unit, unit);

    const QRectF body(0, 2, 16, 12);
    const QRectF screen = body.adjusted(1, 1, -1, -1);
    const bool detailed = size >= 48;

    if (!detailed) {
        // The body and the screen on whole pixels, the rim one stroke wide.
        const QRect bodyPixels(
            QPoint(gridPixel(body.left(), unit), gridPixel(body.top(), unit)),
            QPoint(gridPixel(body.right(), unit) - 1, gridPixel(body.bottom(), unit) - 1));
        const int rim = strokePixels(unit);
        const QTransform units = p.transform();
        p.resetTransform();
        p.fillRect(bodyPixels, lcdBevelColor);
        if (size >= 32) {
            // A half-unit raised bevel: light along the top and left.
            p.setTransform(units);
            const qreal h = 0.5;
            p.fillRect(QRectF(body.left() + h, body.top() + h, body.width() - 2 * h, h),
                       QColor(72, 72, 200));
            p.fillRect(QRectF(body.left() + h, body.top() + h, h, body.height() - 2 * h),
                       QColor(72, 72, 200));
            p.resetTransform();
        }
        p.fillRect(bodyPixels.adjusted(rim, rim, -rim, -rim), lcdBackColor);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Clipped corners give the body a rounded outline.
        for (const QPoint &corner : {bodyPixels.topLeft(), bodyPixels.topRight(),
                                     bodyPixels.bottomLeft(), bodyPixels.bottomRight()})
            p.fillRect(QRect(corner, QSize(1, 1)), Qt::transparent);
        p.setTransform(units);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(body, 1.1, 1.1);
        p.fillPath(outline, lcdBevelColor);
        // Raised bevel: a light rim on the upper left, a dark one on the lower right.
        p.save();
        p.setClipPath(outline);
        const qreal rim = 0.35;
        p.fillRect(QRectF(body.left(), body.top(), body.width(), rim), QColor(90, 90, 215));
        p.fillRect(QRectF(body.left(), body.top(), rim, body.height()), QColor(90, 90, 215));
        p.fillRect(QRectF(body.left(), body.bottom() - rim, body.width(), rim), QColor(0, 0, 72));
        p.fillRect(QRectF(body.right() - rim, body.top(), rim, body.height()), QColor(0, 0, 72));
        p.restore();
        p.fillRect(screen, lcdBackColor);
        // The screen sits a little lower than the bevel: a thin shadow inside.
        const qreal shade = 0.12;
        p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), shade),
                   QColor(214, 150, 40));
        p.fillRect(QRectF(screen.left(), screen.top(), shade, screen.height()),
                   QColor(214, 150, 40));
    }

    drawEight(p, {2, 4}, detailed, unit);
    drawEight(p, {10, 4}, detailed, unit);
    drawColon(p, detailed, unit);
    return image;
}

// ---------------------------------------------------------------------------
// Speed-button glyphs: pixel patterns, '#' for ink. A strip holds four
// 14 x 14 images: normal, disabled, pressed, held down. Pressed and held-down
// images move the ink one pixel right and down, as a button face sinks.

using Pattern = QStringList;

const Pattern arrowPattern = {
    "....##....", "....###...", "....####..", "....#####.", "##########",
    "##########", "....#####.", "....####..", "....###...", "....##....",
};

const Pattern lowBarPattern = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", ".########.", ".########.", "..........",
};

const Pattern crossPattern = {
    "..........", ".##....##.", ".###..###.", "..######..", "...####...",
    "...####...", "..######..", ".###..###.", ".##....##.", "..........",
};

const Pattern playPattern = {
    "...#......", "...##.....", "...###....", "...####...", "...#####..",
    "...#####..", "...####...", "...###....", "...##.....", "...#......",
};

const Pattern stopPattern = {
    "..........", ".########.", ".########.", ".########.", ".########.",
    ".########.", ".########.", ".########.", ".########.", "..........",
};

const Pattern pausePattern = {
    "..........", ".###..###.", ".###..###.", ".###..###.", ".###..###.",
    ".###..###.", ".###..###.", ".###..###.", ".###..###.", "..........",
};

void stamp(QImage &image, const Pattern &pattern, QPoint origin, QRgb ink)
{
    for (int y = 0; y < pattern.size(); ++y) {
        const QString &row = pattern.at(y);
        for (int x = 0; x < row.size(); ++x) {
            if (row.at(x) == QLatin1Char('#'))
                image.setPixel(origin.x() + x, origin.y() + y, ink);
        }
    }
}

QImage glyphStrip(const Pattern &pattern)
{
    constexpr int cell = 14;
    QImage strip = keyedCanvas(4 * cell, cell);
    const QPoint at(2, 2); // centres the 10 x 10 pattern in the cell
    const QPoint sunk(3, 3);
    stamp(strip, pattern, at, glyphInk.rgb());
    stamp(strip, pattern, QPoint(cell, 0) + at, glyphDisabledInk.rgb());
    stamp(strip, pattern, QPoint(2 * cell, 0) + sunk, glyphInk.rgb());
    stamp(strip, pattern, QPoint(3 * cell, 0) + sunk, glyphPressedInk.rgb());
    return strip;
}

// The menu button sits on the window's colour, which the user picks, so its
// triangle is white with a navy rim to stay visible on light and dark colours.
QImage menuGlyph()
{
    const Pattern rim = {
        "........", "........", "########", ".#....#.",
        "..#..#..", "...##...", "........", "........",
    };
    const Pattern fill = {
        "........", "........", "........", "..####..",
        "...##...", "........", "........", "........",
    };
    QImage image = keyedCanvas(8, 8);
    stamp(image, rim, QPoint(0, 0), boxLineColor.rgb());
    stamp(image, fill, QPoint(0, 0), qRgb(255, 255, 255));
    return image;
}

// ---------------------------------------------------------------------------
// Pixel art at a scale: each pixel a square of pixels, never smoothed.
QImage enlarged(const QImage &image, int scale)
{
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Each pixel turned to the nearest of the palette's colours.
QImage inPalette(QImage image, const QImage &palette)
{
    QList<QRgb> colours;
    for (int y = 0; y < palette.height(); ++y)
        for (int x = 0; x < palette.width(); ++x)
            if (!colours.contains(palette.pixel(x, y)))
                colours << palette.pixel(x, y);
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), u = qBlue(a) - qBlue(b);
        return r * r + g * g + u * u;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y,
                           *std::min_element(colours.begin(), colours.end(), [&](QRgb a, QRgb b) {
                               return distance(a, pixel) < distance(b, pixel);
                           }));
        }
    return image;
}

// ---------------------------------------------------------------------------
// Window background: a title box with the logo, a frame round the middle
// area, and a box behind the lower strip, all on the colour key. The boxes
// are pixel art; the logo and the name are drawn at the scale.

QImage windowBackground(int scale)
{
    QImage boxes = keyedCanvas(171, 95);
    {
        QPainter p(&boxes);
        drawWhiteBox(p, QRect(QPoint(2, 2), QPoint(168, 21)));
        drawWhiteFrame(p, QRect(QPoint(2, 24), QPoint(168, 70)));
        drawWhiteBox(p, QRect(QPoint(2, 73), QPoint(168, 92)));
    }
    QImage image = enlarged(boxes, scale);
    QPainter p(&image);
    // Logo: the program icon, then the name. The box's right end from x 123
    // stays white for the title buttons.
    p.drawImage(QPoint(6, 4) * scale, programIcon(16 * scale));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(boxFont(14 * scale, QFont::Bold));
    p.setPen(boxLineColor);
    p.drawText(QRect(QPoint(26, 4) * scale, QPoint(119, 20) * scale - QPoint(1, 1)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Horvane"));
    return image;
}

// The title picture at a scale above 1 keeps to the colours of the 1x one,
// so that the two look alike side by side.
QImage windowBackgroundAt(int scale)
{
    const QImage plain = windowBackground(1);
    return scale == 1 ? plain : inPalette(windowBackground(scale), plain);
}

// ---------------------------------------------------------------------------
// About picture: a white card with the icon, the title, the version and the
// maker's notice; below it the key colour, where the web-address label lies.

QImage aboutPicture(int scale)
{
    const QRect card(QPoint(2, 2), QPoint(182, 74));
    QImage box = keyedCanvas(185, 97);
    {
        QPainter p(&box);
        drawWhiteBox(p, card);
    }
    QImage image = enlarged(box, scale);
    QPainter p(&image);
    p.drawImage(QPoint(10, 14) * scale, programIcon(48 * scale));

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(boxLineColor);
    const int textLeft = 64;
    const int textRight = card.right() - 6;
    // A text line between two rows, inclusive, at the scale.
    const auto line = [&](int top, int bottom) {
        return QRect(QPoint(textLeft, top) * scale,
                     QPoint(textRight + 1, bottom + 1) * scale - QPoint(1, 1));
    };
    p.setFont(boxFont(22 * scale, QFont::Bold));
    p.drawText(line(10, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Horvane"));
    p.setFont(boxFont(11 * scale, QFont::Normal));
    p.drawText(line(38, 51), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version " HORVANE_VERSION_SHORT));
    p.setPen(QColor(90, 96, 120));
    p.setFont(boxFont(10 * scale, QFont::Normal));
    p.drawText(line(54, 66), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("\u00A9 Horvane developers"));
    return image;
}

bool fontIsAvailable()
{
    const QFontInfo info(boxFont(12, QFont::Normal));
    return info.family() == QLatin1String(fontFamily);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: horvane-artwork OUTPUT_FOLDER\n");
        return 2;
    }
    if (!fontIsAvailable()) {
        std::fprintf(stderr, "horvane-artwork: the font \"%s\" is not installed\n", fontFamily);
        return 1;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "horvane-artwork: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    struct Output {
        const char *name;
        std::function<bool(const QString &)> write;
    };
    const auto keyed = [](QImage image) {
        return [image](const QString &path) { return saveRgb(image, path); };
    };
    const auto icon = [](int size) {
        return [size](const QString &path) { return programIcon(size).save(path, "PNG"); };
    };
    // Each keyed picture at 1x and, named as Qt expects, at 2x.
    const Output outputs[] = {
        {"background.png", keyed(windowBackgroundAt(1))},
        {"background@2x.png", keyed(windowBackgroundAt(2))},
        {"about.png", keyed(aboutPicture(1))},
        {"about@2x.png", keyed(aboutPicture(2))},
        {"glyph-arrow.png", keyed(glyphStrip(arrowPattern))},
        {"glyph-arrow@2x.png", keyed(enlarged(glyphStrip(arrowPattern), 2))},
        {"glyph-lowbar.png", keyed(glyphStrip(lowBarPattern))},
        {"glyph-lowbar@2x.png", keyed(enlarged(glyphStrip(lowBarPattern), 2))},
        {"glyph-cross.png", keyed(glyphStrip(crossPattern))},
        {"glyph-cross@2x.png", keyed(enlarged(glyphStrip(crossPattern), 2))},
        {"glyph-play.png", keyed(glyphStrip(playPattern))},
        {"glyph-play@2x.png", keyed(enlarged(glyphStrip(playPattern), 2))},
        {"glyph-stop.png", keyed(glyphStrip(stopPattern))},
        {"glyph-stop@2x.png", keyed(enlarged(glyphStrip(stopPattern), 2))},
        {"glyph-pause.png", keyed(glyphStrip(pausePattern))},
        {"glyph-pause@2x.png", keyed(enlarged(glyphStrip(pausePattern), 2))},
        {"glyph-menu.png", keyed(menuGlyph())},
        {"glyph-menu@2x.png", keyed(enlarged(menuGlyph(), 2))},
        {"icon-16.png", icon(16)},
        {"icon-22.png", icon(22)},
        {"icon-24.png", icon(24)},
        {"icon-32.png", icon(32)},
        {"icon-48.png", icon(48)},
        {"icon-64.png", icon(64)},
        {"icon-128.png", icon(128)},
        {"icon-256.png", icon(256)},
    };
    for (const Output &output : outputs) {
        const QString path = out.filePath(QString::fromLatin1(output.name));
        if (!output.write(path)) {
            std::fprintf(stderr, "horvane-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
