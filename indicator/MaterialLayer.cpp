#include "MaterialLayer.h"

#include "Shades.h"

#include <QBrush>
#include <QPainter>

QImage shadedMaterial(const QImage &rgb888, int amount)
{
    QImage shaded = rgb888.convertToFormat(QImage::Format_RGB888);
    // Only the first width x 3 bytes of a row are pixels; the rest is padding.
    const size_t rowBytes = size_t(shaded.width()) * 3;
    for (int y = 0; y < shaded.height(); ++y) {
        if (amount < 0)
            orvel::DarkenBytes(shaded.scanLine(y), rowBytes, -amount);
        else
            orvel::LightenBytes(shaded.scanLine(y), rowBytes, amount);
    }
    return shaded;
}

void DrawMaterial(QPainter &painter, const QImage &material, TOVMaterialMode mode,
                  const QSize &area)
{
    if (material.width() == 0 || material.height() == 0)
        return;
    if (mode == mmTile) {
        // A texture brush anchored at the origin lays exactly the tiles at
        // (i x width, j x height), however many there are.
        painter.fillRect(QRect(QPoint(0, 0), area), QBrush(material));
    } else {
        painter.drawImage(QRect(QPoint(0, 0), area), material);
    }
}

void MaterialLayer::update(const QImage &material, TOVMaterialMode mode, const QSize &area)
{
    if (!FImage.isNull() && FImage.size() == area && FMaterialKey == material.cacheKey()
        && FMode == mode)
        return;
    FMaterialKey = material.cacheKey();
    FMode = mode;
    FImage = QImage(area, QImage::Format_RGB32);
    FImage.fill(Qt::black);
    // Materials are opaque: whatever alpha a picture has is dropped.
    const QImage opaque = material.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&FImage);
    DrawMaterial(painter, opaque, mode, area);
}
