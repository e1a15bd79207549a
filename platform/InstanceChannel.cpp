#include "InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace horvane {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");

} // namespace

InstanceChannel::InstanceChannel(const QString &path, QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path))
        return;
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptPending);
}

bool InstanceChannel::isListening() const
{
    return m_server->isListening();
}

void InstanceChannel::acceptPending()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Anything but the one request is ignored; a request is short.
            if (socket->bytesAvailable() > kShowRequest.size()) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kShowRequest)
                emit showRequested();
            socket->disconnectFromServer();
        });
    }
}

bool InstanceChannel::askToShow(const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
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
