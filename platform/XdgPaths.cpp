#include "XdgPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace horvane {

QString xdgConfigHome()
{
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1String("/.config");
}

QString xdgRuntimeDir()
{
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace horvane
