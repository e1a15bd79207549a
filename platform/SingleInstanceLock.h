// A named lock that lets one process at a time run: an exclusive flock() on
// $XDG_RUNTIME_DIR/<name>.lock, held by the kernel for as long as this object
// lives, so a crashed holder never leaves a stale lock.
#pragma once

#include <QString>

namespace horvane {

class SingleInstanceLock
{
public:
    enum class Result {
        Acquired,      // this process holds the lock
        HeldElsewhere, // another process holds it
        Unguarded      // the lock file cannot be opened or locked: run without it
    };

    explicit SingleInstanceLock(const QString &name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    Result result() const { return m_result; }

    // Empty when there is no runtime folder.
    static QString lockFilePath(const QString &name);

private:
    int m_fd = -1;
    Result m_result = Result::Unguarded;
};

} // namespace horvane
