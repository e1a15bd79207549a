// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Whole files read and written plainly, to set up a case and to check what
// the code under test left behind.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray contentsOf(const QString &path);
// Writes the bytes, making the folders on the way; false when any of it fails.
bool writeFile(const QString &path, const QByteArray &data);
