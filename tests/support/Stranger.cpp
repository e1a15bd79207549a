// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Stranger.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kTimeoutMs = 10000;

// Retries after a signal and after partial writes; a write of zero bytes counts as failure.
bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Each chunk waits at most kTimeoutMs for data, so a silent child gives false after 10 seconds
// instead of blocking; end of file also gives false.
bool readAll(int fd, char *data, size_t size)
{
    while (size > 0) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, kTimeoutMs) != 1)
            return false;
        const ssize_t count = ::read(fd, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        size -= size_t(count);
    }
    return true;
}

// Takes every connection queued and every byte they hold so far.
void drain(int listener, int *connections, int &count, int capacity, char *received, uint32_t &size,
           uint32_t limit)
{
    // Connections are accepted without blocking until none is queued or capacity is reached; any
    // beyond capacity stay in the listen backlog.
    for (int connection;
         count < capacity
         && (connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        connections[count++] = connection;
    for (int i = 0; i < count; ++i) {
        ssize_t got;
        // Each connection is read until it would block or has closed, and reading stops once limit
        // bytes are held; bytes of all connections follow one another in one buffer.
        while (size < limit && (got = ::read(connections[i], received + size, limit - size)) > 0)
            size += uint32_t(got);
    }
}

// The child's whole life; only system calls, as after a fork of a process
// with threads.
[[noreturn]] void runChild(const char *socketPath, const char *lockPath, const char *bytes,
                           size_t byteCount, bool listening, int control, int report)
{
    // Groups are dropped first and the user changed last, since after setuid the process can no
    // longer change its groups; exit code 2 marks this failure.
    if (::setgroups(0, nullptr) != 0 || ::setgid(Stranger::kUid) != 0
        || ::setuid(Stranger::kUid) != 0)
        ::_exit(2);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A sending child connects, reports 's', sends the bytes without raising SIGPIPE if the peer
    // is gone, then reads until the server closes or fails the connection, and exits 0.
    if (!listening) {
        const char started = 's';
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || !writeAll(report, &started, 1))
            ::_exit(3);
        ::send(fd, bytes, byteCount, MSG_NOSIGNAL);
        char sink[64];
        while (::read(fd, sink, sizeof sink) > 0) {
        }
        ::_exit(0);
    }
    // An empty lock path skips the lock; otherwise the child holds an exclusive lock on that file
    // for its whole life, as the descriptor is never closed.
    if (*lockPath) {
        const int lock = ::open(lockPath, O_RDWR | O_CREAT, 0644);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
            ::_exit(4);
    }
    ::unlink(socketPath);
    // The old socket file is removed first so bind can take the path, and mode 0666 lets other
    // users connect to it.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::chmod(socketPath, 0666) != 0 || ::listen(fd, 16) != 0)
        ::_exit(5);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    // The ready byte tells the parent the socket already listens, so connections made after
    // listen() returns find it.
    const char ready = 'r';
    if (!writeAll(report, &ready, 1))
        ::_exit(6);
    // Static storage keeps the 64 KB buffer off the child's stack without any allocation.
    static int connections[64];
    static char received[1 << 16];
    int count = 0;
    uint32_t size = 0;
    // Every wake-up drains the socket; a byte on control asks for a report, sent as the byte count
    // in a native uint32 followed by the bytes, and end of file on control ends the child with
    // code 0.
    for (;;) {
        pollfd watched[2] = {{fd, POLLIN, 0}, {control, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            ::_exit(7);
        drain(fd, connections, count, 64, received, size, sizeof received);
        if (watched[1].revents) {
            char asked;
            if (::read(control, &asked, 1) != 1)
                ::_exit(0);
            if (!writeAll(report, reinterpret_cast<const char *>(&size), sizeof size)
                || !writeAll(report, received, size))
                ::_exit(8);
        }
    }
}

} // namespace

// The child is killed and then reaped before its pipes are closed, so no zombie outlives the
// object.
Stranger::~Stranger()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_control >= 0)
        ::close(m_control);
    if (m_report >= 0)
        ::close(m_report);
}

bool Stranger::isPossible()
{
    return ::geteuid() == 0;
}

bool Stranger::fork(const QByteArray &socketPath, const QByteArray &lockPath,
                    const QByteArray &bytes, bool listening)
{
    int control[2];
    int report[2];
    // Only one child at a time: a call while m_pid is set fails, as does any call without root.
    if (m_pid > 0 || !isPossible() || ::pipe2(control, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(control[0]);
        ::close(control[1]);
        return false;
    }
    const QByteArray socket = socketPath;
    const QByteArray lock = lockPath;
    // The child never returns from runChild; the parent then closes the child's pipe ends so that
    // a read on report sees end of file if the child dies.
    m_pid = ::fork();
    if (m_pid == 0)
        runChild(socket.constData(), lock.constData(), bytes.constData(), size_t(bytes.size()),
                 listening, control[0], report[1]);
    ::close(control[0]);
    ::close(report[1]);
    m_control = control[1];
    m_report = report[0];
    char started;
    // The first byte is 'r' from a listener or 's' from a connected sender; a failed fork leaves
    // m_pid at -1 and gives false.
    return m_pid > 0 && readAll(m_report, &started, 1);
}

bool Stranger::listen(const QByteArray &socketPath, const QByteArray &lockPath)
{
    return fork(socketPath, lockPath, QByteArray(), true);
}

QByteArray Stranger::received()
{
    const char asked = 'a';
    uint32_t size = 0;
    // The report is read in the order the child writes it, size first and then the bytes; any
    // failure gives the text "(no report)".
    if (m_control < 0 || !writeAll(m_control, &asked, 1)
        || !readAll(m_report, reinterpret_cast<char *>(&size), sizeof size))
        return QByteArrayLiteral("(no report)");
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!readAll(m_report, bytes.data(), size))
        return QByteArrayLiteral("(no report)");
    return bytes;
}

bool Stranger::send(const QByteArray &socketPath, const QByteArray &bytes)
{
    return fork(socketPath, QByteArray(), bytes, false);
}

bool Stranger::hasFinished()
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    // WNOHANG reaps only a child that has already exited; m_pid is then cleared, so later calls
    // return true at once.
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
        return false;
    m_pid = -1;
    return true;
}
