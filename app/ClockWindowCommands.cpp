// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock driven from outside its window: commands from later starts of
// the program, and the desktop notification at a countdown's end.
#include "ClockWindow.h"

#include "CountdownNotice.h"
#include "InstanceChannel.h"

#include <QAction>

void ClockWindow::carryOut(const ClockCommand &command)
{
    switch (command.kind) {
    case ClockCommand::Kind::Show:
        showFromTray();
        break;
    case ClockCommand::Kind::Clock:
        m_clockAction->trigger();
        break;
    case ClockCommand::Kind::Countdown:
        if (command.countdown >= 0 && command.countdown < kCountdownChoiceCount)
            m_countdownActions[command.countdown]->trigger();
        break;
    case ClockCommand::Kind::StopWatch:
        m_stopWatchAction->trigger();
        break;
    case ClockCommand::Kind::NewYear:
        m_newYearAction->trigger();
        break;
    }
}

void ClockWindow::takeRequestsFrom(horvane::InstanceChannel *channel)
{
    connect(channel, &horvane::InstanceChannel::showRequested, this, &ClockWindow::bringToFront);
    // Requests of a later version, or of no version, are dropped.
    connect(channel, &horvane::InstanceChannel::requested, this, [this](const QByteArray &line) {
        if (const auto command = horvane::commandFromRequest(line))
            carryOut(*command);
    });
}

void ClockWindow::takeFocusAtStart(const QByteArray &launchId)
{
    m_forwardAtNextFrame = launchId;
}

void ClockWindow::leaveFocusAtStart()
{
    m_forwardAtNextFrame.reset();
    // Window managers give a new window the focus unless told it came
    // without the user's asking.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ClockWindow::setNotificationBus(const QDBusConnection &bus)
{
    countdownEndNotice()->setBus(bus);
}

// Made at the first countdown's end: most runs never need the bus.
CountdownNotice *ClockWindow::countdownEndNotice()
{
    if (!m_countdownNotice) {
        m_countdownNotice = new CountdownNotice(this);
        m_countdownNotice->setObjectName(QStringLiteral("countdownNotice"));
        // As a second start of the program does: the clock, and its box, in front.
        connect(m_countdownNotice, &CountdownNotice::activated, this, &ClockWindow::showFromTray);
    }
    return m_countdownNotice;
}
