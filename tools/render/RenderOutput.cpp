// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "RenderOutput.h"

#include "OrvelLiquidIndicator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

QImage visiblePicture(const TOrvelLiquidIndicator &indicator)
{
    const QImage &buffer = indicator.buffer();
    if (buffer.isNull())
        return {};
    // An empty mask means the whole control shows; a clip region, where set, narrows that further.
    QRegion visible = indicator.mask().isEmpty() ? QRegion(indicator.rect()) : indicator.mask();
    if (indicator.clipRegion())
        visible &= *indicator.clipRegion();
    // The logical pixels that show.
    const QSize logical = indicator.size();
    // One flag per logical pixel, row by row. Each rect is clipped to the control's rect first, so
    // no index runs past the end.
    std::vector<bool> shows(size_t(logical.width()) * size_t(logical.height()));
    for (const QRect &rect : visible) {
        const QRect inside = rect & indicator.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                shows[size_t(y) * size_t(logical.width()) + size_t(x)] = true;
    }
    const qreal ratio = buffer.devicePixelRatio();
    QImage picture(buffer.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < buffer.height(); ++y) {
        // A device row maps to its logical row by dividing by the ratio, clamped to the last row:
        // at ratio 1.5, device row 5 gives logical row 3.
        const int row = std::min(int(y / ratio), logical.height() - 1);
        const auto *source = reinterpret_cast<const QRgb *>(buffer.constScanLine(y));
        auto *target = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < buffer.width(); ++x) {
            const int column = std::min(int(x / ratio), logical.width() - 1);
            if (shows[size_t(row) * size_t(logical.width()) + size_t(column)])
                target[x] = source[x] | 0xFF000000u;
        }
    }
    // Keeping the buffer's ratio lets main compare it with the scale it asked for.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

namespace {

QJsonArray pointArray(const orvel::PointList &points)
{
    QJsonArray array;
    for (const orvel::Point &p : points)
        array.append(QJsonArray{p.x, p.y});
    return array;
}

QJsonObject polygonObject(const orvel::PolygonList &list)
{
    QJsonArray counts;
    for (std::int32_t count : list.counts)
        counts.append(count);
    // The points are given as [x, y] pairs, alongside the list's counts as they stand.
    return {{QStringLiteral("points"), pointArray(list.points)},
            {QStringLiteral("counts"), counts}};
}

} // namespace

QByteArray geometryDump(const TOrvelLiquidIndicator &indicator)
{
    QJsonArray outline;
    for (const QPoint &p : indicator.windowOutline())
        outline.append(QJsonArray{p.x(), p.y()});
    const QJsonObject dump{
        {QStringLiteral("width"), indicator.width()},
        {QStringLiteral("height"), indicator.height()},
        {QStringLiteral("scale"), indicator.buffer().devicePixelRatio()},
        {QStringLiteral("outline"), outline},
        {QStringLiteral("lit"), polygonObject(indicator.litPolygons())},
        {QStringLiteral("unlit"), polygonObject(indicator.unlitPolygons())},
    };
    // Compact JSON, with no indentation or line breaks.
    return QJsonDocument(dump).toJson(QJsonDocument::Compact);
}
