// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the render command writes: the picture and the geometry dump.
#pragma once

#include <QByteArray>
#include <QImage>

class TOrvelLiquidIndicator;

// The control as the screen shows it: inside its window outline and its
// clip region, the pixels of its picture, opaque; elsewhere transparent.
// At the picture's pixel ratio: a device pixel shows where its logical
// pixel does. A null image when the control has no picture.
QImage visiblePicture(const TOrvelLiquidIndicator &indicator);

// JSON with the size, the window outline and the lit and unlit polygon
// lists of the last render, all in logical pixels, and the picture's scale.
QByteArray geometryDump(const TOrvelLiquidIndicator &indicator);
