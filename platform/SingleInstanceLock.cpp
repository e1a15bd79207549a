#include "SingleInstanceLock.h"

#include "XdgPaths.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace horvane {

SingleInstanceLock::SingleInstanceLock(const QString &name)
{
    const QString path = lockFilePath(name);
    if (path.isEmpty())
        return;
    // No O_TRUNC and never unlinked: removing the file would let a second
    // process lock a fresh inode while the first still holds the old one.
    // O_NOFOLLOW: a planted symlink must not make us create or lock its target.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                  0600);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_result = Result::Acquired;
        return;
    }
    if (errno == EWOULDBLOCK)
        m_result = Result::HeldElsewhere;
    ::close(m_fd);
    m_fd = -1;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SingleInstanceLock::lockFilePath(const QString &name)
{
    const QString folder = xdgRuntimeDir();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + name + QLatin1String(".lock");
}

} // namespace horvane
