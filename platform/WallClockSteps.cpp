// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WallClockSteps.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace horvane {

namespace {

// Far enough never to expire, near enough for every kernel's time range.
constexpr time_t kCenturySeconds = time_t(100) * 366 * 24 * 60 * 60;

} // namespace

WallClockSteps::WallClockSteps(QObject *parent) : QObject(parent)
{
    // A wall-clock timer that never expires but is cancelled, and so made
    // readable, whenever the clock is set.
    m_timer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer < 0)
        return;
    if (!arm()) {
        ::close(m_timer);
        m_timer = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WallClockSteps::readPending);
}

WallClockSteps::~WallClockSteps()
{
    delete m_notifier;
    if (m_timer >= 0)
        ::close(m_timer);
}

bool WallClockSteps::arm()
{
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    itimerspec far = {};
    far.it_value.tv_sec = now.tv_sec + kCenturySeconds;
    return ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr)
           == 0;
}

void WallClockSteps::readPending()
{
    std::uint64_t expirations = 0;
    if (::read(m_timer, &expirations, sizeof expirations) >= 0 || errno != ECANCELED)
        return; // nothing pending (EAGAIN), or a century has passed: not a step
    // Armed again from the new time, so that it stays a century away.
    arm();
    emit stepped();
}

} // namespace horvane
