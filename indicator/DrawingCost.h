// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What drawing an SVG text would cost, found from its structure before it is
// drawn: a drawing's work lies in the outlines the rasterizer walks (a
// stroke's two sides, each dash and join) and its memory in the pieces a
// stroke is cut into, neither of which its size in bytes tells.
#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace orvel {

struct DrawingCost {
    // Elements drawn: each may cover the whole picture.
    qint64 elements = 0;
    // The length, in picture pixels, of every outline filled: shapes, both
    // sides of each stroke, and every dash, join and cap.
    double outlinePixels = 0;
    // The pieces strokes are cut into: dashes, segments, caps.
    double strokePieces = 0;
    // Set when the drawing brings in more than itself (<use> repeats other
    // elements, <image> reads another file): its cost is not its own.
    QString refusal;
};

// The cost of drawing text (an SVG document) onto a picture of size drawn,
// the drawing's own size being natural (the view box, where the document
// has none). Every estimate errs on the high side: unknown units, style
// sheets and transforms count as their worst.
DrawingCost estimateDrawingCost(const QByteArray &text, const QSizeF &natural, const QSizeF &drawn);

} // namespace orvel
