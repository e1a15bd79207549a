// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "XdgPaths.h"

#include <QDir>

namespace horvane {

// An empty or relative value falls back to the home folder's .config.
QString xdgConfigHome()
{
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1String("/.config");
}

// Unset and empty both fail isAbsolutePath, so either yields an empty string.
QString xdgRuntimeDir()
{
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(value) ? value : QString();
}

} // namespace horvane
