// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Replacing a file so that a crash or a full disk at any moment leaves
// either the old file or the new one, never a torn one.
//
// The new contents go to a temporary ".<name>.horvane-save-XXXXXX" beside
// the file, are synced, and then renamed over it. A process killed in
// between leaves that temporary behind; removeStaleTemporaries() clears
// them. The name is one no user gives a file, so that a clean-up never
// takes a user's "<name>.backup" for a temporary.
#pragma once

#include <QByteArray>
#include <QString>

namespace horvane {

// False when the new contents could not be stored; the old file is then
// unchanged and Error, when given, says why in a few words. A file without
// its owner's write permission is left alone. A symbolic link
// is followed and its target replaced. A path that names a device or a FIFO
// is written in place, as there is nothing to replace.
bool writeFileAtomically(const QString &path, const QByteArray &contents, QString *error = nullptr);

// Stores Contents, synced, in a new temporary beside Target, named as above;
// Mode gives its permissions, or 0666 less the umask when negative. Its
// path, for a rename over Target; empty when it could not be stored, with
// nothing left behind and Error, when given, saying why.
QString writeTemporaryBeside(const QString &target, const QByteArray &contents, int mode,
                             QString *error = nullptr);

// Removes the temporaries that writeFileAtomically(Path) leaves when killed:
// regular files of this user named ".<name>.horvane-save-XXXXXX" (six
// letters or digits) in Path's folder, and nothing else. Only safe while no other process can
// be writing Path.
void removeStaleTemporaries(const QString &path);

} // namespace horvane
