// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SpanRegion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvel {

// Built in the banded form that QRegion::setRects requires: rows with the
// same runs share one band, so equal pixel sets give equal regions.
QRegion regionFromSpans(std::vector<Span> spans, double ratio)
{
    // Spans in picture pixels are scaled to logical pixels: y and x0 are floored, and the
    // exclusive x1 is ceiled, so every touched logical pixel is kept. At ratio 2, the span y=5, x
    // 3..8 becomes y 2, x 1..4.
    if (ratio != 1) {
        for (Span &s : spans) {
            s.y = int(std::floor(s.y / ratio));
            s.x0 = int(std::floor(s.x0 / ratio));
            s.x1 = int(std::ceil(s.x1 / ratio));
        }
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    QList<QRect> rects;
    std::vector<std::pair<int, int>> band;
    std::vector<std::pair<int, int>> row;
    int bandTop = 0;
    int bandBottom = -1;
    const auto flushBand = [&] {
        for (const auto &[x0, x1] : band)
            rects.append(QRect(QPoint(x0, bandTop), QPoint(x1 - 1, bandBottom)));
        band.clear();
    };
    for (size_t i = 0; i < spans.size();) {
        const int y = spans[i].y;
        row.clear();
        for (; i < spans.size() && spans[i].y == y; ++i) {
            // Sorting by x0 lets each run merge into the previous one when it overlaps or touches;
            // [0,4) and [4,6) become [0,6).
            if (!row.empty() && spans[i].x0 <= row.back().second)
                row.back().second = std::max(row.back().second, spans[i].x1);
            else
                row.emplace_back(spans[i].x0, spans[i].x1);
        }
        // A row that lies directly below the band and has identical runs only extends the band
        // downward. A gap or any difference flushes the band.
        if (y == bandBottom + 1 && row == band) {
            bandBottom = y;
            continue;
        }
        flushBand();
        band.swap(row);
        bandTop = bandBottom = y;
    }
    // The last band is still pending after the loop, so it must be flushed here.
    flushBand();
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

} // namespace orvel
