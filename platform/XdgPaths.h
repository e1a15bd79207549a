// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Per-user base folders of the XDG Base Directory rules.
#pragma once

#include <QString>

namespace horvane {

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative
// (a relative value is invalid by the XDG rules and ignored).
QString xdgConfigHome();

// $XDG_RUNTIME_DIR; empty when it is unset, empty or relative.
QString xdgRuntimeDir();

} // namespace horvane
