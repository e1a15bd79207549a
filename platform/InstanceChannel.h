// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The running copy's door for later copies: a second start asks the first
// to show its window instead of starting again. A local socket in a folder
// private to the user, at a path of any length; each end talks only to a
// process of its own user. It keeps a few connections at a time, each for
// a moment, so that no client can make it spin or take the descriptors the
// clock needs. Plain POSIX sockets, so that the clock need not load Qt's
// network library at start-up.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace horvane {

class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    // Listens at `path`. Call it only while holding the single-instance lock:
    // whatever is at `path` then was left by a copy that has ended, and is
    // replaced.
    explicit InstanceChannel(const QString &path, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Stops listening and lets go of every connection, leaving their
    // descriptors to what the program does last.
    void close();

    // Where the running copy listens, or will listen in a moment; empty
    // while it is not known yet.
    using Where = std::function<QString()>;

    // From a later copy: asks the copy listening at `path` to show itself,
    // passing on the Wayland activation token the later copy was started
    // with, if any (one that is not a plain word is left out). A copy that
    // is still starting is waited for; a process of another user is told
    // nothing. True when the request was delivered within `waitMs`.
    static bool askToShow(const QString &path, int waitMs = 2000,
                          const QByteArray &activationToken = QByteArray());
    static bool askToShow(const Where &where, int waitMs, const QByteArray &activationToken);
    // The same for any other request: one word, maybe a space and an
    // argument ("countdown 5m"), of lower-case letters, digits and '-', at
    // most kMaxRequestSize bytes with its line end. False for any other, unsent.
    static bool ask(const QString &path, const QByteArray &request, int waitMs = 2000);
    static bool ask(const Where &where, const QByteArray &request, int waitMs);

    static constexpr int kMaxRequestSize = 32;

    // Where, in `folder`, the channel of the lock at `lockFilePath` lives:
    // one name for each lock, so that the copies of different settings
    // files can share a folder.
    static QString pathFor(const QString &folder, const QString &lockFilePath);

signals:
    // activationToken: empty when the later copy had none.
    void showRequested(const QByteArray &activationToken);
    // Any other well-formed request, without its line end.
    void requested(const QByteArray &request);

private:
    enum class Delivery { Delivered, NobodyListens, Failed };
    static bool deliver(const Where &where, const QByteArray &line, int waitMs);
    // Sends one line, within timeoutMs, to a process of this user's only.
    static Delivery send(const QString &path, const QByteArray &line, int timeoutMs);
    void acceptPending();
    void keep(int connection);
    void release(QSocketNotifier *notifier);
    bool dropPending();
    // True once the connection has said all it will.
    bool readRequest(QSocketNotifier *notifier, QByteArray &received);

    QByteArray m_path;
    int m_listener = -1;
    QSocketNotifier *m_listening = nullptr;
    int m_connections = 0;
    // Held for the moment the process has no other descriptor left.
    int m_reserve = -1;
};

} // namespace horvane
