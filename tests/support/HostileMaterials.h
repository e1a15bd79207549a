// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Small material files whose cost lies in what they describe, not in their
// bytes: strokes cut into countless dashes, strokes far wider than the
// picture, paths of many segments, and JPEGs whose decoder would keep every
// coefficient of a huge picture. Each comes with whether a material reader
// may draw it within its bounds, or must refuse it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct HostileMaterial {
    const char *name;
    QString fileName;
    // Cheap enough to draw on the clock's display: read, not refused.
    bool drawable;
};

// Writes the family into folder (once: files already there are kept) and
// lists it; empty when a file cannot be written.
QList<HostileMaterial> writeHostileMaterials(const QString &folder);

// A 100 x 100 drawing of one path of segments zigzagging over it, with the
// given attributes, after extra (a style sheet, say).
QByteArray strokedPathDrawing(int segments, const QByteArray &attributes,
                              const QByteArray &extra = {});
