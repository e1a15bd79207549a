// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Reading a material file at no more than the size it lands on the picture,
// so that its cost follows the picture, not what the file describes.
#pragma once

#include "IndicatorTypes.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace Orvel {

// The material in the file at path, as laid over a picture of size area
// (in device pixels) with mode: a drawing is drawn at the size it is used,
// a JPEG decoded at the smallest size that still gives every used pixel,
// other pictures read whole. A null image when the file cannot be read or
// its cost cannot be bounded; why then says so in a few words.
//
// The bounds are the same wherever a material is read: a drawing's text,
// its elements and the outlines its strokes and dashes make are held
// against the pixels they are drawn on; a JPEG's pixels and, when
// progressive, the coefficients its decoder keeps; and what the picture
// takes once read, at most 32 MB (less where QImageReader's allocation
// limit is lower). Safe to call from any thread: reads take turns.
QImage readMaterial(const QString &path, const QSize &area, TOVMaterialMode mode, QString *why);

} // namespace Orvel
