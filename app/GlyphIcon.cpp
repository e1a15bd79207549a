// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "GlyphIcon.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

namespace {

// Every pixel the colour of the bottom-left pixel becomes transparent. A null image gives a null
// pixmap.
QPixmap keyedPixmap(const QImage &image)
{
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(
        image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return pixmap;
}

} // namespace

void registerClockPictures()
{
    // Registers the built-in resource file, which the ":/horvane/..." paths below are read from.
    Q_INIT_RESOURCE(resources);
}

QImage loadPicture(const QString &path)
{
    // Read as PNG only, with detection off, so a file holding any other format reads as a null
    // image.
    const auto read = [](const QString &file) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    };
    // On a screen above 100 % the picture drawn at twice the size, where
    // there is one; its "@2x" name gives it its pixel ratio.
    if (qApp && qApp->devicePixelRatio() > 1 && path.endsWith(QLatin1String(".png"))) {
        QString doubled = path;
        doubled.insert(doubled.size() - 4, QLatin1String("@2x"));
        // A missing or unreadable doubled picture falls back to the plain path.
        const QImage image = QFile::exists(doubled) ? read(doubled) : QImage();
        if (!image.isNull())
            return image;
    }
    return read(path);
}

QIcon pictureIcon(const QString &path)
{
    return QIcon(QPixmap::fromImage(loadPicture(path)));
}

QIcon trayPicture()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(
            QPixmap::fromImage(loadPicture(QStringLiteral(":/horvane/icon-%1.png").arg(size))));
    return icon;
}

QPixmap transparentPixmap(const QString &path)
{
    return keyedPixmap(loadPicture(path));
}

QIcon glyphStripIcon(const QString &path)
{
    const QImage strip = loadPicture(path);
    // The strip is read as square cells, each as tall as the strip; fewer than four cells give an
    // empty icon.
    const int side = strip.height();
    QIcon icon;
    if (side == 0 || strip.width() < 4 * side)
        return icon;
    // Cell i starts at x = i·side: with side 16, cell 2 is cut from x = 32.
    const auto cell = [&](int i) { return keyedPixmap(strip.copy(i * side, 0, side, side)); };
    icon.addPixmap(cell(0), QIcon::Normal, QIcon::Off);
    icon.addPixmap(cell(1), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(cell(2), QIcon::Active, QIcon::Off);
    // The fourth cell serves the checked state, both normal and hovered; a checked, disabled state
    // gets no picture of its own.
    icon.addPixmap(cell(3), QIcon::Normal, QIcon::On);
    icon.addPixmap(cell(3), QIcon::Active, QIcon::On);
    return icon;
}
