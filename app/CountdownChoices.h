// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The CountDown submenu's lengths, in menu order: the menu, the command line
// and the end's notification all read them from here.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <iterator>

struct CountdownChoice {
    const char *actionName;
    // With '&' before the letter that picks it from the keyboard;
    // untranslated (countdownCaption() translates it).
    const char *caption;
    // How the command line names it: --countdown 5m.
    const char *commandName;
    int lengthSeconds;
};

inline constexpr CountdownChoice kCountdownChoices[] = {
    {"countdown5minAction", QT_TRANSLATE_NOOP("CountdownChoices", "&5 min"), "5m", 5 * 60},
    {"countdown10minAction", QT_TRANSLATE_NOOP("CountdownChoices", "1&0 min"), "10m", 10 * 60},
    {"countdown15minAction", QT_TRANSLATE_NOOP("CountdownChoices", "15 &min"), "15m", 15 * 60},
    {"countdown30minAction", QT_TRANSLATE_NOOP("CountdownChoices", "&30 min"), "30m", 30 * 60},
    {"countdown1hourAction", QT_TRANSLATE_NOOP("CountdownChoices", "&1 hour"), "1h", 60 * 60},
    {"countdown2hourAction", QT_TRANSLATE_NOOP("CountdownChoices", "&2 hour"), "2h", 2 * 60 * 60},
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

// The caption as the menu shows it: "&5 min".
inline QString countdownCaption(const CountdownChoice &choice)
{
    return QCoreApplication::translate("CountdownChoices", choice.caption);
}

// The caption without the keyboard marker: "5 min".
inline QString countdownName(const CountdownChoice &choice)
{
    return countdownCaption(choice).remove(QLatin1Char('&'));
}
