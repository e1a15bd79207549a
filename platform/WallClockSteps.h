// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Tells when the wall clock was set (by NTP, date -s, or on resuming from
// suspend), so that whatever is timed to its seconds can take the new phase
// at once. Costs no wake-up while nobody sets the clock.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace horvane {

class WallClockSteps : public QObject
{
    Q_OBJECT

public:
    explicit WallClockSteps(QObject *parent = nullptr);
    ~WallClockSteps() override;

    // False where the system cannot report steps; stepped() then never comes.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    // The wall clock was set; several settings in a row may come as one.
    void stepped();

private:
    bool arm();
    void readPending();

    int m_timer = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace horvane
