// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The CountDown submenu's lengths, in menu order: the menu, the command line
// and the end's notification all read them from here.
#pragma once

#include <QByteArray>
#include <QString>

#include <iterator>

struct CountdownChoice {
    const char *actionName;
    // With '&' before the letter that picks it from the keyboard.
    const char *caption;
    // How the command line names it: --countdown 5m.
    const char *commandName;
    int lengthSeconds;
};

inline constexpr CountdownChoice kCountdownChoices[] = {
    {"countdown5minAction", "&5 min", "5m", 5 * 60},
    {"countdown10minAction", "1&0 min", "10m", 10 * 60},
    {"countdown15minAction", "15 &min", "15m", 15 * 60},
    {"countdown30minAction", "&30 min", "30m", 30 * 60},
    {"countdown1hourAction", "&1 hour", "1h", 60 * 60},
    {"countdown2hourAction", "&2 hour", "2h", 2 * 60 * 60},
};

inline constexpr int kCountdownChoiceCount = int(std::size(kCountdownChoices));

// The text a countdown starts from: a second above its length, hh:mm:ss,
// so that the first tick shows the length itself.
inline QByteArray countdownStartText(const CountdownChoice &choice)
{
    const int seconds = choice.lengthSeconds + 1;
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60)
        .toLatin1();
}

// The caption as the menu shows it, without the keyboard marker: "5 min".
inline QString countdownName(const CountdownChoice &choice)
{
    return QString::fromLatin1(choice.caption).remove(QLatin1Char('&'));
}
