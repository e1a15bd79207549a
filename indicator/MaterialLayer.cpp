// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "MaterialLayer.h"

#include "Shades.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvel {

QImage shadedMaterial(const QImage &rgb888, int amount)
{
    QImage shaded = rgb888.convertToFormat(QImage::Format_RGB888);
    // Only the first width x 3 bytes of a row are pixels; the rest is padding.
    const size_t rowBytes = size_t(shaded.width()) * 3;
    for (int y = 0; y < shaded.height(); ++y) {
        if (amount < 0)
            orvel::darkenBytes(shaded.scanLine(y), rowBytes, -amount);
        else
            orvel::lightenBytes(shaded.scanLine(y), rowBytes, amount);
    }
    return shaded;
}

void drawMaterial(QPainter &painter, const QImage &material, TOVMaterialMode mode,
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

ColourShift::ColourShift(int amount)
{
    for (int i = 0; i < 256; ++i)
        m_table[size_t(i)] = std::uint8_t(i);
    if (amount < 0)
        orvel::darkenBytes(m_table.data(), m_table.size(), -amount);
    else
        orvel::lightenBytes(m_table.data(), m_table.size(), amount);
}

namespace {

// Which material pixel each of `length` picture pixels along one axis
// shows when stretched: the raster engine's nearest-pixel rule (a step of
// materialLength / length in 16.16 fixed point, starting half a step in),
// computed in 64 bits. The engine's own 32 bits wrap past 65,536 material
// pixels, and a picture of indices to stretch would cost four bytes a
// material pixel.
std::vector<std::int32_t> stretchedIndices(int materialLength, int length)
{
    const double step = double(materialLength) / length;
    const qint64 fixedStep = qint64(step * 65536);
    qint64 position = qint64(std::ceil(0.5 * step * 65536)) - 1;
    std::vector<std::int32_t> map(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        map[size_t(i)] = std::int32_t(std::clamp<qint64>(position >> 16, 0, materialLength - 1));
        position += fixedStep;
    }
    return map;
}

std::vector<std::int32_t> tiledIndices(int materialLength, int length)
{
    std::vector<std::int32_t> map(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        map[size_t(i)] = i % materialLength;
    return map;
}

// The material indices that occur in map, in order; map is rewritten to
// point into that list.
std::vector<std::int32_t> compactIndices(std::vector<std::int32_t> &map)
{
    std::vector<std::int32_t> used(map);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (std::int32_t &index : map)
        index = std::int32_t(std::lower_bound(used.begin(), used.end(), index) - used.begin());
    return used;
}

// The given columns of the given rows, in the material's own format, so that
// converting it gives the same pixels as converting the whole material.
QImage pickPixels(const QImage &material, const std::vector<std::int32_t> &columns,
                  const std::vector<std::int32_t> &rows)
{
    QImage picked(int(columns.size()), int(rows.size()), material.format());
    picked.setColorTable(material.colorTable());
    const int depth = material.depth();
    for (size_t r = 0; r < rows.size(); ++r) {
        const uchar *source = material.constScanLine(rows[r]);
        uchar *target = picked.scanLine(int(r));
        if (depth >= 8) {
            const size_t bytes = size_t(depth / 8);
            for (size_t c = 0; c < columns.size(); ++c)
                std::memcpy(target + c * bytes, source + size_t(columns[c]) * bytes, bytes);
        } else {
            for (size_t c = 0; c < columns.size(); ++c)
                picked.setPixel(int(c), int(r), uint(material.pixelIndex(columns[c], rows[r])));
        }
    }
    return picked;
}

// Materials are opaque: whatever alpha a picture has is dropped, after a
// premultiplied picture's colours are restored. Done here, with Qt's exact
// integer formula: Qt's own conversion to an opaque format runs vector code
// chosen for the processor, and its rounding is not the same everywhere.
QImage opaqueCopy(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    const bool premultiplied = picture.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    // Either way the colours keep their values: only the bytes move.
    const QImage wide = picture.convertToFormat(premultiplied ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_ARGB32);
    QImage opaque(wide.size(), QImage::Format_RGB32);
    for (int y = 0; y < wide.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(wide.constScanLine(y));
        auto *target = reinterpret_cast<QRgb *>(opaque.scanLine(y));
        for (int x = 0; x < wide.width(); ++x)
            target[x] = 0xFF000000u | (premultiplied ? qUnpremultiply(source[x]) : source[x]);
    }
    return opaque;
}

} // namespace

void MaterialLayer::update(const QImage &material, TOVMaterialMode mode, const QSize &area,
                           Depth depth)
{
    if (m_area == area && m_materialKey == material.cacheKey() && m_mode == mode
        && !m_samples.isNull())
        return;
    m_materialKey = material.cacheKey();
    m_mode = mode;
    m_area = area;
    if (material.isNull() || area.isEmpty()) {
        m_samples = QImage();
        return;
    }
    if (mode == mmTile) {
        m_columns = tiledIndices(material.width(), area.width());
        m_rows = tiledIndices(material.height(), area.height());
    } else {
        m_columns = stretchedIndices(material.width(), area.width());
        m_rows = stretchedIndices(material.height(), area.height());
    }
    const std::vector<std::int32_t> columns = compactIndices(m_columns);
    const std::vector<std::int32_t> rows = compactIndices(m_rows);
    QImage picked = opaqueCopy(pickPixels(material, columns, rows));
    if (depth == Depth::Through24Bits)
        picked = picked.convertToFormat(QImage::Format_RGB888);
    m_samples = picked.convertToFormat(QImage::Format_RGB32);
}

void MaterialLayer::copyRow(int y, int x0, int x1, QRgb *target) const
{
    const auto *samples =
        reinterpret_cast<const QRgb *>(m_samples.constScanLine(m_rows[size_t(y)]));
    for (int x = x0; x < x1; ++x)
        target[x] = samples[m_columns[size_t(x)]];
}

void MaterialLayer::copyShiftedRow(int y, int x0, int x1, const ColourShift &shift,
                                   QRgb *target) const
{
    const auto *samples =
        reinterpret_cast<const QRgb *>(m_samples.constScanLine(m_rows[size_t(y)]));
    for (int x = x0; x < x1; ++x)
        target[x] = shift(samples[m_columns[size_t(x)]]);
}

} // namespace orvel
