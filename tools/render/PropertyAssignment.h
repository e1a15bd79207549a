// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Assigning published indicator properties from NAME=VALUE texts.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class TOrvelLiquidIndicator;

// Assigns one "NAME=VALUE" to the indicator. Returns an empty string on
// success, else a one-line message naming what was wrong. A material is read
// for a picture of pictureSize, in the indicator's mode for it.
QString assignProperty(TOrvelLiquidIndicator &indicator, const QString &assignment,
                       const QSize &pictureSize);

// Whether "NAME=VALUE" names a material: best assigned once the picture's
// size and the material modes are known, as nothing else depends on it.
bool assignsMaterial(const QString &assignment);

// One line per published property: its name and the values it takes.
QStringList describeProperties();
