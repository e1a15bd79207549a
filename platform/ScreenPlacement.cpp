// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ScreenPlacement.h"

#include <algorithm>

namespace horvane {

namespace {

// Enough of the grip to find it and take hold of it with the pointer.
constexpr int kMinimumGripWidth = 48;

bool gripShows(const QRect &grip, const QRect &area)
{
    const QRect shown = grip.intersected(area);
    return !shown.isEmpty() && shown.width() >= std::min(grip.width(), kMinimumGripWidth)
           && shown.height() * 2 >= grip.height();
}

int clampStart(int start, int length, int areaStart, int areaLength)
{
    // A window longer than the area keeps its start on the area's start.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint reachablePosition(const QRect &frame, const QRect &grip, const QList<QRect> &available,
                         const QRect &primary)
{
    const QRect placedGrip = grip.translated(frame.topLeft());
    if (std::any_of(available.begin(), available.end(),
                    [&](const QRect &area) { return gripShows(placedGrip, area); })
        || primary.isEmpty())
        return frame.topLeft();
    return {clampStart(frame.x(), frame.width(), primary.x(), primary.width()),
            clampStart(frame.y(), frame.height(), primary.y(), primary.height())};
}

} // namespace horvane
