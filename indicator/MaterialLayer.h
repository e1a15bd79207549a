// Materials: pictures that paint the display in place of flat colours.
#pragma once

#include "IndicatorTypes.h"

#include <QImage>
#include <QSize>

class QPainter;

// A copy of a 24-bit material with every colour byte moved by amount
// (negative darkens), saturating at 0 and 255.
QImage shadedMaterial(const QImage &rgb888, int amount);

// Lays material over (0, 0, area): stretched without smoothing, or tiled
// from the top-left corner with the last column and row cut by the edge.
void DrawMaterial(QPainter &painter, const QImage &material, TOVMaterialMode mode,
                  const QSize &area);

// A material laid over a whole picture, rebuilt only when the material,
// the mode or the picture size changes, so that a render merely copies
// its pixels through the regions of the layers it paints.
class MaterialLayer
{
public:
    void update(const QImage &material, TOVMaterialMode mode, const QSize &area);
    const QImage &image() const { return FImage; }

private:
    QImage FImage;
    qint64 FMaterialKey = 0;
    TOVMaterialMode FMode = mmStretch;
};
