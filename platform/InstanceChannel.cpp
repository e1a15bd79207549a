// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "InstanceChannel.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace horvane {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// "show" and an activation token on the same line.
const QByteArray kTokenPrefix = QByteArrayLiteral("show XDG_ACTIVATION_TOKEN=");
// Compositors' tokens are a few dozen characters.
constexpr qsizetype kMaxTokenSize = 255;
constexpr qsizetype kMaxRequestSize = 32 + kMaxTokenSize;

// A token as the protocol hands it out: printable, no spaces.
bool isPlainToken(const QByteArray &token)
{
    return !token.isEmpty() && token.size() <= kMaxTokenSize
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

std::optional<sockaddr_un> socketAddress(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

} // namespace

InstanceChannel::InstanceChannel(const QString &path, QObject *parent)
    : QObject(parent), m_path(QFile::encodeName(path))
{
    const auto address = socketAddress(m_path);
    if (!address)
        return;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    ::unlink(m_path.constData());
    // Private before it listens: until then no one can connect.
    if (::bind(listener, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0
        || ::chmod(m_path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener, 8) != 0) {
        ::close(listener);
        return;
    }
    m_listener = listener;
    auto *notifier = new QSocketNotifier(qintptr(listener), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InstanceChannel::acceptPending);
}

InstanceChannel::~InstanceChannel()
{
    if (m_listener < 0)
        return;
    ::close(m_listener);
    ::unlink(m_path.constData());
}

bool InstanceChannel::isListening() const
{
    return m_listener >= 0;
}

void InstanceChannel::acceptPending()
{
    int connection;
    while ((connection = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC))
           >= 0) {
        auto *notifier = new QSocketNotifier(qintptr(connection), QSocketNotifier::Read, this);
        // The connection lives as long as its notifier, the channel's child.
        connect(notifier, &QObject::destroyed, [connection] { ::close(connection); });
        connect(notifier, &QSocketNotifier::activated, this,
                [this, notifier, received = std::make_shared<QByteArray>()] {
                    readRequest(notifier, *received);
                });
    }
}

void InstanceChannel::readRequest(QSocketNotifier *notifier, QByteArray &received)
{
    // Anything but the one request is ignored; a request is short.
    char buffer[16];
    ssize_t count;
    while ((count = ::read(int(notifier->socket()), buffer, sizeof buffer)) > 0) {
        received.append(buffer, count);
        if (received.size() > kMaxRequestSize)
            break;
    }
    const bool waiting = count < 0 && (errno == EAGAIN || errno == EINTR);
    if (waiting && !received.contains('\n'))
        return;
    if (received == kShowRequest) {
        emit showRequested(QByteArray());
    } else if (received.startsWith(kTokenPrefix) && received.endsWith('\n')) {
        const QByteArray token = received.mid(kTokenPrefix.size()).chopped(1);
        if (isPlainToken(token))
            emit showRequested(token);
    }
    notifier->setEnabled(false);
    notifier->deleteLater();
}

bool InstanceChannel::askToShow(const QString &path, int timeoutMs,
                                const QByteArray &activationToken)
{
    const QByteArray request = isPlainToken(activationToken)
        ? kTokenPrefix + activationToken + '\n'
        : kShowRequest;
    const auto address = socketAddress(QFile::encodeName(path));
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds the blocking steps: connecting (a full backlog) and sending.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const bool sent =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0
        && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL)
                   == request.size();
    // What was sent stays queued for the running copy after the close.
    ::close(fd);
    return sent;
}

QString InstanceChannel::pathBesideLock(const QString &lockFilePath)
{
    QString path = lockFilePath;
    if (path.endsWith(QLatin1String(".lock")))
        path.chop(5);
    return path + QLatin1String(".socket");
}

} // namespace horvane
