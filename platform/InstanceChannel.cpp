// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace horvane {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show");
// "show" and an activation token on the same line.
const QByteArray kTokenPrefix = QByteArrayLiteral("show XDG_ACTIVATION_TOKEN=");
// Compositors' tokens are a few dozen characters.
constexpr qsizetype kMaxTokenSize = 255;
// The longest line read: the prefix, a token and the line end.
constexpr qsizetype kMaxLineSize = 64 + kMaxTokenSize;
// A later copy sends its line as soon as it connects; a connection kept
// longer, or beyond this many, is someone else's and must not pile up.
constexpr int kMaxConnections = 8;
constexpr int kRequestTimeMs = 2000;
// How often a later copy looks again for a channel that is not there yet.
constexpr int kRetryMs = 50;

// A token as the protocol hands it out: printable, no spaces.
bool isPlainToken(const QByteArray &token)
{
    return !token.isEmpty() && token.size() <= kMaxTokenSize
           && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

// One word, or a word, a space and an argument; nothing that a terminal or
// a log could take for more than text.
bool isWellFormed(const QByteArray &request)
{
    if (request.isEmpty() || request.size() >= InstanceChannel::kMaxRequestSize
        || request.startsWith(' ') || request.endsWith(' ') || request.count(' ') > 1)
        return false;
    return std::all_of(request.begin(), request.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == ' ';
    });
}

// A socket's address for a path of any length: a path longer than
// sun_path holds is reached through a descriptor of its folder, as
// /proc/self/fd/N/NAME, which the kernel resolves like the path itself.
class SocketAddress
{
public:
    explicit SocketAddress(const QByteArray &path)
    {
        m_address.sun_family = AF_UNIX;
        QByteArray shortPath = path;
        if (size_t(path.size()) >= sizeof m_address.sun_path) {
            const qsizetype slash = path.lastIndexOf('/');
            if (slash < 0)
                return;
            const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
            m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0)
                return;
            shortPath = "/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash);
        }
        if (shortPath.isEmpty() || size_t(shortPath.size()) >= sizeof m_address.sun_path)
            return;
        std::memcpy(m_address.sun_path, shortPath.constData(), size_t(shortPath.size()));
        m_valid = true;
    }
    ~SocketAddress()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool isValid() const { return m_valid; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t size() const { return sizeof m_address; }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

int openReserve()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// Whether the process at the other end of a connection runs as this user:
// nobody else may give the clock commands, or be given a launcher's token.
bool isOwnPeer(int connection)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && size == sizeof peer && peer.uid == ::geteuid();
}

} // namespace

InstanceChannel::InstanceChannel(const QString &path, QObject *parent)
    : QObject(parent), m_path(QFile::encodeName(path))
{
    const SocketAddress address(m_path);
    if (!address.isValid())
        return;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    ::unlink(m_path.constData());
    // Private before it listens: until then no one can connect.
    if (::bind(listener, address.get(), address.size()) != 0
        || ::chmod(m_path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener, 8) != 0) {
        ::close(listener);
        return;
    }
    m_listener = listener;
    m_reserve = openReserve();
    m_listening = new QSocketNotifier(qintptr(listener), QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &InstanceChannel::acceptPending);
}

InstanceChannel::~InstanceChannel()
{
    close();
}

void InstanceChannel::close()
{
    if (m_reserve >= 0)
        ::close(m_reserve);
    m_reserve = -1;
    if (m_listener < 0)
        return;
    delete m_listening;
    m_listening = nullptr;
    ::close(m_listener);
    m_listener = -1;
    ::unlink(m_path.constData());
    // The kept connections' notifiers close them as they go.
    qDeleteAll(findChildren<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly));
    m_connections = 0;
}

void InstanceChannel::acceptPending()
{
    while (m_connections < kMaxConnections) {
        const int connection =
            ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection >= 0 && !isOwnPeer(connection)) {
            ::close(connection);
            continue;
        }
        if (connection >= 0) {
            keep(connection);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EMFILE || errno == ENFILE) {
            if (dropPending())
                continue;
            // Not even the reserve: look again in a moment rather than spin.
            m_listening->setEnabled(false);
            QTimer::singleShot(kRequestTimeMs, this, [this] {
                if (m_listening)
                    m_listening->setEnabled(true);
            });
            return;
        }
        break;
    }
    // At the limit, pending connections wait in the queue, unwatched, until
    // a kept one ends: the socket stays readable meanwhile, and watching it
    // would only spin.
    m_listening->setEnabled(m_connections < kMaxConnections);
}

void InstanceChannel::keep(int connection)
{
    ++m_connections;
    auto *notifier = new QSocketNotifier(qintptr(connection), QSocketNotifier::Read, this);
    // The connection lives as long as its notifier, the channel's child.
    connect(notifier, &QObject::destroyed, [connection] { ::close(connection); });
    auto *deadline = new QTimer(notifier);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, notifier] { release(notifier); });
    deadline->start(kRequestTimeMs);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, notifier, received = std::make_shared<QByteArray>()] {
                if (readRequest(notifier, *received))
                    release(notifier);
            });
}

void InstanceChannel::release(QSocketNotifier *notifier)
{
    if (!notifier->isEnabled())
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    --m_connections;
    if (m_listening)
        m_listening->setEnabled(true);
}

// Out of descriptors, a pending connection cannot be taken, and the socket
// stays readable: the reserve makes room to take it off the queue and close
// it, so that the loop never spins on it.
bool InstanceChannel::dropPending()
{
    if (m_reserve < 0)
        return false;
    ::close(m_reserve);
    const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0)
        ::close(connection);
    m_reserve = openReserve();
    return connection >= 0;
}

bool InstanceChannel::readRequest(QSocketNotifier *notifier, QByteArray &received)
{
    // One short line per connection; anything else is ignored.
    char buffer[16];
    ssize_t count;
    while ((count = ::read(int(notifier->socket()), buffer, sizeof buffer)) > 0) {
        received.append(buffer, count);
        if (received.size() > kMaxLineSize)
            break;
    }
    const bool waiting = count < 0 && (errno == EAGAIN || errno == EINTR);
    if (waiting && !received.contains('\n'))
        return false;
    if (received.endsWith('\n')) {
        const QByteArray request = received.chopped(1);
        if (request == kShowRequest) {
            emit showRequested(QByteArray());
        } else if (request.startsWith(kTokenPrefix)) {
            const QByteArray token = request.mid(kTokenPrefix.size());
            if (isPlainToken(token))
                emit showRequested(token);
        } else if (isWellFormed(request)) {
            emit requested(request);
        }
    }
    return true;
}

bool InstanceChannel::askToShow(const Where &where, int waitMs, const QByteArray &activationToken)
{
    const QByteArray line =
        isPlainToken(activationToken) ? kTokenPrefix + activationToken + '\n' : kShowRequest + '\n';
    return deliver(where, line, waitMs);
}

bool InstanceChannel::askToShow(const QString &path, int waitMs, const QByteArray &activationToken)
{
    return askToShow([path] { return path; }, waitMs, activationToken);
}

bool InstanceChannel::ask(const Where &where, const QByteArray &request, int waitMs)
{
    return isWellFormed(request) && deliver(where, request + '\n', waitMs);
}

bool InstanceChannel::ask(const QString &path, const QByteArray &request, int waitMs)
{
    return ask([path] { return path; }, request, waitMs);
}

bool InstanceChannel::deliver(const Where &where, const QByteArray &line, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QString path = where();
        const int left = int(qMax(qint64(kRetryMs), waitMs - waited.elapsed()));
        const Delivery delivery = path.isEmpty() ? Delivery::NobodyListens : send(path, line, left);
        if (delivery != Delivery::NobodyListens)
            return delivery == Delivery::Delivered;
        // A copy still starting has its channel in a moment.
        if (waited.elapsed() + kRetryMs > waitMs)
            return false;
        ::usleep(kRetryMs * 1000);
    }
}

InstanceChannel::Delivery InstanceChannel::send(const QString &path, const QByteArray &line,
                                                int timeoutMs)
{
    const SocketAddress address(QFile::encodeName(path));
    if (!address.isValid())
        return Delivery::NobodyListens;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Delivery::Failed;
    // Bounds the blocking steps: connecting (a full backlog) and sending.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    Delivery delivery = Delivery::Failed;
    if (::connect(fd, address.get(), address.size()) != 0) {
        if (errno == ENOENT || errno == ECONNREFUSED)
            delivery = Delivery::NobodyListens;
    } else if (isOwnPeer(fd)
               && ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size()) {
        // What was sent stays queued for the running copy after the close.
        delivery = Delivery::Delivered;
    }
    ::close(fd);
    return delivery;
}

QString InstanceChannel::pathFor(const QString &folder, const QString &lockFilePath)
{
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(lockFilePath), QCryptographicHash::Sha256);
    return folder + QLatin1String("/SandrixMutex-") + QLatin1String(digest.toHex().left(16))
           + QLatin1String(".socket");
}

} // namespace horvane
