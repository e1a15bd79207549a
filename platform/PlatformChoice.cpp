// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PlatformChoice.h"

#ifdef HORVANE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace horvane {

namespace {

bool namesPlatform(const QStringList &arguments)
{
    // Qt reads "-platform NAME" and "--platform NAME" alike.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

QByteArray preferredPlatform(const QStringList &arguments, const QByteArray &qpaPlatformVariable,
                             const QByteArray &displayVariable,
                             const std::function<bool()> &xServerReachable)
{
    if (!qpaPlatformVariable.isEmpty() || namesPlatform(arguments))
        return {};
    if (displayVariable.isEmpty() || !xServerReachable())
        return {};
    return QByteArrayLiteral("xcb");
}

bool xServerReachable()
{
#ifdef HORVANE_HAVE_XCB
    // The start asks twice (is there a display at all, which platform):
    // a server that answered is not asked again for the same display.
    static QByteArray answered;
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && display == answered)
        return true;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reachable)
        answered = display;
    return reachable;
#else
    return false;
#endif
}

PlatformArguments::PlatformArguments(int argc, char **argv, const QByteArray &platform)
{
    for (int i = 0; i < argc; ++i) {
        m_strings.emplace_back(argv[i]);
        if (i == 0 && !platform.isEmpty()) {
            m_strings.emplace_back("-platform");
            m_strings.push_back(platform);
        }
    }
    for (QByteArray &string : m_strings)
        m_pointers.push_back(string.data());
    m_argc = int(m_pointers.size());
    m_pointers.push_back(nullptr);
}

} // namespace horvane
