// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A named lock that lets one process at a time run: an exclusive flock() on
// a lock file, held by the kernel for as long as this object lives, so a
// crashed holder never leaves a stale lock.
//
// The lock file is $XDG_RUNTIME_DIR/<name>.lock. When it cannot be opened
// for writing (another user's file, a read-only folder) it is locked through
// a read-only descriptor; when it cannot be opened at all, or there is no
// runtime folder, <temp>/horvane-<uid>/<name>.lock is used, in a folder that
// must be this user's own and closed to others. Symbolic links are never
// followed. When neither works the program runs unguarded.
#pragma once

#include <QString>
#include <QStringList>

namespace horvane {

class SingleInstanceLock
{
public:
    enum class Result {
        Acquired,      // this process holds the lock
        HeldElsewhere, // another process holds it
        Unguarded      // no lock file could be opened and locked: run without it
    };

    explicit SingleInstanceLock(const QString &name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    Result result() const { return m_result; }
    // The file locked, or found locked; empty when unguarded.
    QString lockFile() const { return m_lockFile; }
    // Why there is no guard, on one line; empty when there is one.
    QString unguardedReason() const;

private:
    // True when the file settles the result: locked here or elsewhere.
    bool tryLockFile(const QString &path);
    QString privateFolder();

    int m_fd = -1;
    Result m_result = Result::Unguarded;
    QString m_lockFile;
    QStringList m_problems;
};

} // namespace horvane
