// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Span lists as Qt regions: the control's clip region and window outline.
#pragma once

#include "EvenOddSpans.h"

#include <QList>
#include <QRect>
#include <QRegion>

#include <vector>

namespace orvel {

// The region of the pixels the spans cover, in any order and overlapping.
// Spans in the pixels of a picture at another ratio give the logical
// pixels they touch.
QRegion regionFromSpans(std::vector<Span> spans, double ratio = 1);

} // namespace orvel
