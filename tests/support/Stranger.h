// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Another local user, as a child process of the test running as uid and gid
// 65534 (nobody): it listens on a local socket, holding a lock file as a
// clock does, and reports every byte it is sent; or it connects to one and
// sends a line. Only root can play another user.
#pragma once

#include <QByteArray>

#include <sys/types.h>

class Stranger
{
public:
    static constexpr uid_t kUid = 65534;

    Stranger() = default;
    // Ends the child, whatever it is doing.
    ~Stranger();
    Stranger(const Stranger &) = delete;
    Stranger &operator=(const Stranger &) = delete;

    static bool isPossible();

    // Makes the socket at `socketPath` and listens on it; with a lock file
    // path, makes and locks that file first. True once it listens.
    bool listen(const QByteArray &socketPath, const QByteArray &lockPath = QByteArray());
    // Every byte sent to the listening stranger so far: what is still
    // queued is taken first.
    QByteArray received();

    // Connects to `socketPath`, sends `bytes` and waits until the other end
    // closes the connection. True once it has started.
    bool send(const QByteArray &socketPath, const QByteArray &bytes);
    // Whether the sending stranger has ended (the other end closed).
    bool hasFinished();

private:
    bool fork(const QByteArray &socketPath, const QByteArray &lockPath, const QByteArray &bytes,
              bool listening);

    pid_t m_pid = -1;
    int m_control = -1; // to the child: a byte asks for a report
    int m_report = -1;  // from the child: readiness, then the reports
};
