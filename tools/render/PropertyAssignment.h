// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Assigning published indicator properties from NAME=VALUE texts.
#pragma once

#include <QString>
#include <QStringList>

class TOrvelLiquidIndicator;

// Assigns one "NAME=VALUE" to the indicator. Returns an empty string on
// success, else a one-line message naming what was wrong.
QString assignProperty(TOrvelLiquidIndicator &indicator, const QString &assignment);

// One line per published property: its name and the values it takes.
QStringList describeProperties();
