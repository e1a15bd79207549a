// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Whether the program can show windows at all: a display server that
// answers. Asked before Qt starts, since Qt's own failure to connect ends the
// process with an abort and a core dump.
#pragma once

#include <QString>

namespace horvane {

// Empty when an X display or a Wayland compositor answers, or when the
// platform chosen (QT_QPA_PLATFORM or -platform) needs neither; else why
// not, on one line.
QString missingDisplayReason(int argc, char **argv);

} // namespace horvane
