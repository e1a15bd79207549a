// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A folder for the user's sockets that no other local user can reach into:
// $XDG_RUNTIME_DIR when it is what the XDG rules promise (a folder of this
// user's own that nobody else may write), else <temp>/horvane-<uid>, made
// if missing, or a fresh folder beside it when another user took that name.
#pragma once

#include <QString>

namespace horvane {

struct PrivateRuntimeFolder {
    // Empty when no such folder could be had.
    QString path;
    // Why $XDG_RUNTIME_DIR or the usual fallback was passed over, on one
    // line; empty when nothing was.
    QString warning;
    // Why there is no folder, on one line; empty when there is one.
    QString error;
};

PrivateRuntimeFolder privateRuntimeFolder();

} // namespace horvane
