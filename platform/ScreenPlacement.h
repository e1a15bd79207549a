// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Keeping a restored window where the user can reach it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace horvane {

// Where a window should stand whose frame would be `frame` (global
// coordinates) and whose grip, the part the user drags it by, is `grip`
// (relative to the frame's top-left corner). A frame whose grip shows
// enough of itself on one of the screens' available areas stays where it
// is; any other is moved the least distance that brings it wholly onto
// `primary` (a monitor was unplugged, the resolution changed).
QPoint reachablePosition(const QRect &frame, const QRect &grip, const QList<QRect> &available,
                         const QRect &primary);

} // namespace horvane
