// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SingleInstanceLock.h"

#include "XdgPaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horvane {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// No O_TRUNC and never unlinked: removing the file would let a second
// process lock a fresh inode while the first still holds the old one.
// O_NOFOLLOW: a planted symlink must not make us create or lock its target;
// O_NONBLOCK: a planted FIFO must not block the open.
int openLockFile(const QByteArray &path)
{
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS))
        return fd;
    // flock() needs no write access: another user's file, or a read-only
    // folder, still guards through a read-only descriptor.
    return ::open(path.constData(), O_RDONLY | flags);
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &name)
{
    const QString fileName = QLatin1Char('/') + name + QLatin1String(".lock");
    const QString runtime = xdgRuntimeDir();
    if (runtime.isEmpty())
        m_problems << QStringLiteral("XDG_RUNTIME_DIR is not set");
    else if (tryLockFile(runtime + fileName))
        return;
    const QString folder = privateFolder();
    if (!folder.isEmpty())
        tryLockFile(folder + fileName);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SingleInstanceLock::unguardedReason() const
{
    if (m_result != Result::Unguarded)
        return {};
    return m_problems.join(QLatin1String("; "));
}

bool SingleInstanceLock::tryLockFile(const QString &path)
{
    const int fd = openLockFile(QFile::encodeName(path));
    if (fd < 0) {
        m_problems << path + QLatin1String(": ") + systemError();
        return false;
    }
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_problems << path + QLatin1String(": not a regular file");
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        m_result = Result::Acquired;
        m_lockFile = path;
        return true;
    }
    const bool held = errno == EWOULDBLOCK;
    if (held) {
        m_result = Result::HeldElsewhere;
        m_lockFile = path;
    } else {
        m_problems << path + QLatin1String(": ") + systemError();
    }
    ::close(fd);
    return held;
}

// <temp>/horvane-<uid>, made if missing; empty unless it is a real folder of
// this user that nobody else may write.
QString SingleInstanceLock::privateFolder()
{
    const QString folder =
        QDir::tempPath() + QLatin1String("/horvane-") + QString::number(::geteuid());
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) {
        m_problems << folder + QLatin1String(": ") + systemError();
        return {};
    }
    struct stat status { };
    if (::lstat(encoded.constData(), &status) != 0) {
        m_problems << folder + QLatin1String(": ") + systemError();
        return {};
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 0077)) {
        m_problems << folder + QLatin1String(": not a folder of this user's own");
        return {};
    }
    return folder;
}

} // namespace horvane
