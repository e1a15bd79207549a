// Replacing a file so that a crash or a full disk at any moment leaves
// either the old file or the new one, never a torn one.
#pragma once

#include <QByteArray>
#include <QString>

namespace horvane {

// False when the new contents could not be stored; the old file is then unchanged.
bool writeFileAtomically(const QString &path, const QByteArray &contents);

} // namespace horvane
