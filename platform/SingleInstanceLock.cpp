// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// O_NOFOLLOW: a planted symlink must not make us create or lock its target;
// O_NONBLOCK: a planted FIFO must not block the open.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// Another user's file could be unlocked, replaced or read by its owner:
// only a regular file of this user's counts.
bool isOwnRegularFile(int fd)
{
    struct stat status { };
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// The channel's path on one line; a longer text is not ours.
constexpr int kMaxRecordSize = 4096;

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &lockFilePath)
{
    const auto fail = [this, &lockFilePath](const QString &reason) {
        m_problem = lockFilePath + QLatin1String(": ") + reason;
    };
    if (!QDir().mkpath(QFileInfo(lockFilePath).absolutePath())) {
        fail(QStringLiteral("cannot make its folder"));
        return;
    }
    // No O_TRUNC and never unlinked: removing the file would let a second
    // process lock a fresh inode while the first still holds the old one.
    const int fd =
        ::open(QFile::encodeName(lockFilePath).constData(), O_RDWR | O_CREAT | kOpenFlags, 0600);
    if (fd < 0) {
        fail(systemError());
        return;
    }
    if (!isOwnRegularFile(fd)) {
        ::close(fd);
        fail(QStringLiteral("not a file of this user's own"));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        m_result = Result::Acquired;
        m_lockFile = lockFilePath;
        // What a holder before this one recorded is out of date; a file
        // that keeps it only makes later copies wait for the new record.
        [[maybe_unused]] const int truncated = ::ftruncate(fd, 0);
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_result = Result::HeldElsewhere;
        m_lockFile = lockFilePath;
    } else {
        fail(systemError());
    }
    ::close(fd);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SingleInstanceLock::recordChannel(const QString &channelPath)
{
    if (m_fd < 0)
        return false;
    const QByteArray line = QFile::encodeName(channelPath) + '\n';
    // One write of a whole line: a reader sees all of it or none.
    return line.size() <= kMaxRecordSize && ::ftruncate(m_fd, 0) == 0
           && ::pwrite(m_fd, line.constData(), size_t(line.size()), 0) == line.size();
}

QString SingleInstanceLock::recordedChannel(const QString &lockFilePath)
{
    const int fd = ::open(QFile::encodeName(lockFilePath).constData(), O_RDONLY | kOpenFlags);
    if (fd < 0)
        return {};
    QByteArray line(kMaxRecordSize + 1, Qt::Uninitialized);
    const ssize_t size =
        isOwnRegularFile(fd) ? ::pread(fd, line.data(), size_t(line.size()), 0) : -1;
    ::close(fd);
    if (size <= 1 || size > kMaxRecordSize || line.at(size - 1) != '\n')
        return {};
    line.truncate(size - 1);
    if (line.contains('\n') || line.contains('\0') || !line.startsWith('/'))
        return {};
    return QFile::decodeName(line);
}

} // namespace horvane
