// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Materials: pictures that paint the display in place of flat colours.
#pragma once

#include "IndicatorTypes.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace orvel {

// A copy of a 24-bit material with every colour byte moved by amount
// (negative darkens), saturating at 0 and 255.
QImage shadedMaterial(const QImage &rgb888, int amount);

// Lays material over (0, 0, area): stretched without smoothing, or tiled
// from the top-left corner with the last column and row cut by the edge.
// The painter's stretch steps in 32 bits and goes wrong past 65,536
// material pixels; MaterialLayer follows it in 64 bits.
void drawMaterial(QPainter &painter, const QImage &material, TOVMaterialMode mode,
                  const QSize &area);

// Every colour byte moved by an amount, as shadedMaterial moves them.
class ColourShift
{
public:
    explicit ColourShift(int amount);
    QRgb operator()(QRgb pixel) const
    {
        return 0xFF000000u | std::uint32_t(m_table[qRed(pixel)]) << 16
               | std::uint32_t(m_table[qGreen(pixel)]) << 8 | m_table[qBlue(pixel)];
    }

private:
    std::array<std::uint8_t, 256> m_table;
};

// A material as DrawMaterial lays it over a picture, without the picture's
// pixels: it keeps only the material's columns and rows that land on the
// picture (at most the picture's size, however large the material) and,
// for each column and row of the picture, where its colour comes from. It
// is laid out again only when the material, the mode or the size changes.
class MaterialLayer
{
public:
    // How the material's pixels become opaque: as they are, or first
    // brought to 24 bits as the shaded copies are.
    enum class Depth { AsGiven, Through24Bits };

    void update(const QImage &material, TOVMaterialMode mode, const QSize &area, Depth depth);
    // Pixels x0 <= x < x1 of row y, optionally shifted.
    void copyRow(int y, int x0, int x1, QRgb *target) const;
    void copyShiftedRow(int y, int x0, int x1, const ColourShift &shift, QRgb *target) const;

private:
    QImage m_samples;                    // RGB32
    std::vector<std::int32_t> m_columns; // by picture column: the column of m_samples
    std::vector<std::int32_t> m_rows;
    qint64 m_materialKey = 0;
    TOVMaterialMode m_mode = mmStretch;
    QSize m_area;
};

} // namespace orvel
