// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The desktop a real-window suite drives the clock on: a private X session,
// started once for the suite after the tools it needs are checked; a home of
// its own for each case; and the clocks a case starts, which end with it.
#pragma once

#include "ClockHome.h"
#include "ClockProcess.h"
#include "XSession.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class ClockDesktop
{
public:
    // program: the clock program the suite runs.
    explicit ClockDesktop(const QString &program);
    ~ClockDesktop();
    ClockDesktop(const ClockDesktop &) = delete;
    ClockDesktop &operator=(const ClockDesktop &) = delete;

    // Whether the programs a session with these options runs, and the
    // suite's own tools, are installed; if not, says which are missing.
    static bool haveTools(XSession::Options options, const QStringList &tools, QString *error);
    // For initTestCase: checks the tools, then starts the suite's session.
    bool start(XSession::Options options, const QStringList &tools, QString *error);
    XSession &session() const { return *m_session; }
    // A second desktop of another kind, started at its first use; nothing,
    // and why, when it cannot start.
    XSession *otherSession(XSession::Options options, QString *error);

    // For init: a fresh home for the case; false when it cannot be made.
    bool startCase();
    // For cleanup: the case's clocks end, then its home goes.
    void endCase();
    // The clocks started so far end; the home stays, as for a restart.
    void stopClocks() { m_clocks.clear(); }
    ClockHome &home() const { return *m_home; }

    // A run of the clock in this case's home, not started yet, on the
    // suite's session or the one named; it ends with the case.
    ClockProcess &addClock() { return addClock(*m_session); }
    ClockProcess &addClock(const XSession &session);

private:
    QString m_program;
    std::unique_ptr<XSession> m_session;
    std::vector<std::pair<XSession::Options, std::unique_ptr<XSession>>> m_others;
    std::unique_ptr<ClockHome> m_home;
    std::vector<std::unique_ptr<ClockProcess>> m_clocks;
};
