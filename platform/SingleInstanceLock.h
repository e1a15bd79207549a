// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A lock that lets one process at a time run: an exclusive flock() on a
// lock file, held by the kernel for as long as this object lives, so a
// crashed holder never leaves a stale lock.
//
// The lock file is this user's own regular file, never reached through a
// symbolic link; its folder is made when missing. Another user's file, or
// none at all, leaves the program unguarded. The holder writes into it
// where its channel listens, so that later copies find the channel
// whatever their environment.
#pragma once

#include <QString>

namespace horvane {

class SingleInstanceLock
{
public:
    enum class Result {
        Acquired,      // this process holds the lock
        HeldElsewhere, // another process holds it
        Unguarded      // no lock file could be opened and locked: run without it
    };

    explicit SingleInstanceLock(const QString &lockFilePath);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    Result result() const { return m_result; }
    // The file locked, or found locked; empty when unguarded.
    QString lockFile() const { return m_lockFile; }
    // Why there is no guard, on one line; empty when there is one.
    QString unguardedReason() const { return m_problem; }

    // While held: tells later copies where the channel listens. False when
    // it could not be written.
    bool recordChannel(const QString &channelPath);
    // Where the holder of the lock at `lockFilePath` listens; empty until it
    // has said so, or when the file is not this user's own.
    static QString recordedChannel(const QString &lockFilePath);

private:
    int m_fd = -1;
    Result m_result = Result::Unguarded;
    QString m_lockFile;
    QString m_problem;
};

} // namespace horvane
