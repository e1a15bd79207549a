// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The running copy's door for later copies: a second start asks the first
// to show its window instead of starting again. A local socket beside the
// single-instance lock, private to the user, at a path of any length. It
// keeps a few connections at a time, each for a moment, so that no client
// can make it spin or take the descriptors the clock needs. Plain POSIX
// sockets, so that the clock need not load Qt's network library at start-up.
#pragma once

#include <QObject>
#include <QString>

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

    // From a later copy: asks the copy listening at `path` to show itself,
    // passing on the Wayland activation token the later copy was started
    // with, if any (one that is not a plain word is left out).
    // True when the request was delivered within `timeoutMs`.
    static bool askToShow(const QString &path, int timeoutMs = 2000,
                          const QByteArray &activationToken = QByteArray());
    // The same for any other request: one word, maybe a space and an
    // argument ("countdown 5m"), of lower-case letters, digits and '-', at
    // most kMaxRequestSize bytes with its line end. False for any other, unsent.
    static bool ask(const QString &path, const QByteArray &request, int timeoutMs = 2000);

    static constexpr int kMaxRequestSize = 32;

    // Where the channel of the lock at `lockFilePath` lives.
    static QString pathBesideLock(const QString &lockFilePath);

signals:
    // activationToken: empty when the later copy had none.
    void showRequested(const QByteArray &activationToken);
    // Any other well-formed request, without its line end.
    void requested(const QByteArray &request);

private:
    // Sends one line; true when delivered within timeoutMs.
    static bool send(const QString &path, const QByteArray &line, int timeoutMs);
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
