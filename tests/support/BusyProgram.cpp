// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "BusyProgram.h"

#include "ChildProcess.h"
#include "Polling.h"
#include "XSession.h"

namespace {

constexpr int kTimeoutMs = 10000;

} // namespace

BusyProgram::BusyProgram(const XSession &session) : m_session(session), m_windows(session)
{
    bindToParentLife(m_process);
}

BusyProgram::~BusyProgram()
{
    stopChild(m_process);
}

bool BusyProgram::startAndUse()
{
    m_process.setProcessEnvironment(m_session.environment());
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(HORVANE_BUSY_PROGRAM), {});
    if (!m_process.waitForStarted(5000))
        return false;
    waitUntil(
        [this] {
            const QList<WindowId> shown = m_windows.ofProcess(m_process.processId(), true);
            m_window = shown.value(0);
            return m_window != 0;
        },
        kTimeoutMs);
    // From elsewhere first: a pointer already at the point would never be
    // seen to arrive there.
    return m_window != 0 && m_windows.movePointer(QPoint(700, 500))
           && m_windows.click(m_window, QPoint(200, 150))
           && waitUntil([this] { return m_windows.activeWindow() == m_window; }, kTimeoutMs)
           // Typing goes on after the click, later than anything else seen.
           && m_windows.keys({QStringLiteral("h"), QStringLiteral("i")});
}
