// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The running copy's door for later copies: a second start asks the first
// to show its window instead of starting again. A local socket beside the
// single-instance lock, private to the user. Plain POSIX sockets, so that
// the clock need not load Qt's network library at start-up.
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

    bool isListening() const;

    // From a later copy: asks the copy listening at `path` to show itself,
    // passing on the Wayland activation token the later copy was started
    // with, if any (one that is not a plain word is left out).
    // True when the request was delivered within `timeoutMs`.
    static bool askToShow(const QString &path, int timeoutMs = 2000,
                          const QByteArray &activationToken = QByteArray());

    // Where the channel of the lock at `lockFilePath` lives.
    static QString pathBesideLock(const QString &lockFilePath);

signals:
    // activationToken: empty when the later copy had none.
    void showRequested(const QByteArray &activationToken);

private:
    void acceptPending();
    void readRequest(QSocketNotifier *notifier, QByteArray &received);

    QByteArray m_path;
    int m_listener = -1;
};

} // namespace horvane
