// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockDesktop.h"

ClockDesktop::ClockDesktop(const QString &program) : m_program(program) { }

ClockDesktop::~ClockDesktop()
{
    // The clocks go before the displays they are on.
    endCase();
    // The extra desktops close before the suite's own session, and endCase has already ended every
    // clock, including those started on them.
    m_others.clear();
    m_session.reset();
}

bool ClockDesktop::haveTools(XSession::Options options, const QStringList &tools, QString *error)
{
    // The session's own programs plus the two X query tools; missingPrograms gives them back as
    // one text, empty when all are installed.
    const QStringList programs = XSession::programs(options)
                                 << QStringLiteral("xprop") << QStringLiteral("xwininfo");
    const QString missing = XSession::missingPrograms(programs + tools);
    if (missing.isEmpty())
        return true;
    *error = QStringLiteral("missing tools: ") + missing;
    return false;
}

bool ClockDesktop::start(XSession::Options options, const QStringList &tools, QString *error)
{
    if (!haveTools(options, tools, error))
        return false;
    // The session is kept only once it has started, so after a failed start m_session stays null
    // and session() must not be called.
    auto session = std::make_unique<XSession>(options);
    if (!session->start(error))
        return false;
    m_session = std::move(session);
    return true;
}

XSession *ClockDesktop::otherSession(XSession::Options options, QString *error)
{
    // Sessions match on window manager, tray host and desktop, so a second request for the same
    // kind reuses the running one; a failed start is not stored, and the next call tries again.
    for (const auto &[kind, session] : m_others) {
        if (kind.windowManager == options.windowManager && kind.trayHost == options.trayHost
            && kind.desktop == options.desktop)
            return session.get();
    }
    auto session = std::make_unique<XSession>(options);
    if (!session->start(error))
        return nullptr;
    m_others.emplace_back(options, std::move(session));
    return m_others.back().second.get();
}

bool ClockDesktop::startCase()
{
    // Replaces any earlier home; each case gets a new temporary folder, so no settings carry over
    // from one case to the next.
    m_home = std::make_unique<ClockHome>();
    return m_home->isValid();
}

void ClockDesktop::endCase()
{
    // Clocks first: their processes are stopped while their home folder still exists.
    m_clocks.clear();
    m_home.reset();
}

ClockProcess &ClockDesktop::addClock(const XSession &session)
{
    // Needs a successful startCase, since m_home is dereferenced; the clock is held by pointer, so
    // the returned reference stays valid until endCase or stopClocks.
    m_clocks.push_back(std::make_unique<ClockProcess>(session, m_program, m_home->path()));
    return *m_clocks.back();
}
