// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PrivateRuntimeFolder.h"

#include "XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace horvane {

namespace {

// A real folder (not a link to one) of this user's, closed to the
// permission bits in `closedBits`.
bool isOwnFolder(const QString &path, mode_t closedBits)
{
    // Uses lstat rather than stat, so a symbolic link to a folder is not a directory here and is
    // refused; ownership is compared with the effective uid, the same one that names the fallback
    // folder.
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & closedBits) == 0;
}

QString systemError()
{
    // Reads errno as it stands, so it must be called right after the failing system call, as both
    // callers do.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PrivateRuntimeFolder privateRuntimeFolder()
{
    PrivateRuntimeFolder result;
    QStringList passedOver;
    const QString runtime = xdgRuntimeDir();
    if (!runtime.isEmpty()) {
        // For $XDG_RUNTIME_DIR only write access by group and others must be closed; the stricter
        // test is kept for the fallback.
        if (isOwnFolder(runtime, S_IWGRP | S_IWOTH)) {
            result.path = runtime;
            return result;
        }
        passedOver << QStringLiteral("XDG_RUNTIME_DIR \"%1\" is not a folder of this user's "
                                     "own that only this user may write")
                          .arg(runtime);
    }

    // With a temp path of /tmp and euid 1000 this is /tmp/horvane-1000.
    const QString fallback =
        QDir::tempPath() + QLatin1String("/horvane-") + QString::number(::geteuid());
    const QByteArray encoded = QFile::encodeName(fallback);
    // EEXIST is accepted because an earlier run may have made the folder; whether it is really
    // this user's own is checked next.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
        result.error = fallback + QLatin1String(": ") + systemError();
        return result;
    }
    // The fallback must be closed to group and others entirely, not just to their writes.
    if (isOwnFolder(fallback, S_IRWXG | S_IRWXO)) {
        result.path = fallback;
    } else {
        // Someone else took the name: a folder only this user can have made.
        passedOver << fallback + QLatin1String(" is not a private folder of this user's own");
        // mkdtemp replaces the six X's in place and makes the folder with mode 0700, giving for
        // example /tmp/horvane-1000-aB3xQz.
        QByteArray pattern = encoded + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            result.error = fallback + QLatin1String("-XXXXXX: ") + systemError();
            return result;
        }
        result.path = QFile::decodeName(pattern);
    }
    // A usable $XDG_RUNTIME_DIR has already returned, so a warning is only built when something
    // was passed over.
    if (!passedOver.isEmpty())
        result.warning =
            passedOver.join(QLatin1String("; ")) + QLatin1String("; using ") + result.path;
    return result;
}

} // namespace horvane
