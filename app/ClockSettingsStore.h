// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Reading and writing ClockSettings in the settings key of the registry
// store, with the autostart entry that the Autorun choice stands for. Needs
// no window or display: a save may run at the process's end, from any thread.
#pragma once

#include "ClockSettings.h"

#include <QString>

namespace ClockSettingsStore {

// Reads the table's values in order onto Settings, and stops at the first
// that cannot be read (missing or of another type; a missing text reads as
// empty). True when the key opened and every value was read. Taken, when
// given, gets the fields that took a read value.
bool load(ClockSettings &settings, ClockSettings::Fields *taken = nullptr);

// Writes the table's values in order, then carries out the Autorun choice
// on the autostart entry; the first failure ends the save, and what was
// written before it is kept. False, with Error naming the file and the
// reason, when anything could not be stored.
bool save(const ClockSettings &settings, QString *error = nullptr);

} // namespace ClockSettingsStore
