// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Termination requests from outside (a logout's SIGTERM or SIGHUP, Ctrl+C)
// delivered through the event loop, so the program can end by its normal
// path, saving what it would save on a close.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace horvane {

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Catches SIGTERM, SIGINT and SIGHUP from now on; one object per process.
    explicit TerminationSignals(QObject *parent = nullptr);
    // Gives the three signals back their default actions.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace horvane
