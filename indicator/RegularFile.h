// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Opening a file for reading only when it is a regular file: a FIFO or a
// device named by mistake (or by an attacker) would block or never end.
#pragma once

#include <QFile>
#include <QString>

namespace horvane {

// Opens File (its file name set) read-only. False, with File closed and
// Error saying why, when it cannot be opened or is not a regular file.
bool openRegularFile(QFile &file, QString *error = nullptr);

} // namespace horvane
