// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockCommand.h"

#include "CountdownChoices.h"

#include <iterator>

namespace horvane {

namespace {

// Each command kind paired with the word that starts its request line; both requestLine and
// commandFromRequest walk this table, so a kind with no row here can be neither sent nor
// recognised.
struct Verb {
    ClockCommand::Kind kind;
    const char *word;
};

constexpr Verb kVerbs[] = {
    {ClockCommand::Kind::Show, "show"},           {ClockCommand::Kind::Clock, "clock"},
    {ClockCommand::Kind::Countdown, "countdown"}, {ClockCommand::Kind::StopWatch, "stop-watch"},
    {ClockCommand::Kind::NewYear, "new-year"},
};

} // namespace

QByteArray requestLine(const ClockCommand &command)
{
    for (const Verb &verb : kVerbs) {
        if (verb.kind != command.kind)
            continue;
        QByteArray line(verb.word);
        // Only a countdown carries an argument: the commandName of
        // kCountdownChoices[command.countdown], which must then be a valid index there. A choice
        // named "5m" gives "countdown 5m".
        if (command.kind == ClockCommand::Kind::Countdown)
            line += ' ' + QByteArray(kCountdownChoices[command.countdown].commandName);
        return line;
    }
    // A kind with no row in kVerbs gives an empty line.
    return {};
}

std::optional<ClockCommand> commandFromRequest(const QByteArray &line)
{
    // Split at the first space only: "countdown 5m x" gives the argument "5m x", which names no
    // choice.
    const qsizetype space = line.indexOf(' ');
    const QByteArray word = space < 0 ? line : line.left(space);
    const QByteArray argument = space < 0 ? QByteArray() : line.mid(space + 1);
    for (const Verb &verb : kVerbs) {
        if (word != verb.word)
            continue;
        if (verb.kind != ClockCommand::Kind::Countdown) {
            // Every other verb takes no argument, so even "show " with a trailing space is
            // refused.
            if (space >= 0)
                return std::nullopt;
            return ClockCommand{verb.kind};
        }
        const int countdown = countdownNamed(argument);
        if (countdown < 0)
            return std::nullopt;
        return ClockCommand{verb.kind, countdown};
    }
    return std::nullopt;
}

int countdownNamed(const QByteArray &name)
{
    // An exact, case-sensitive byte comparison, in table order; the first matching index wins.
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        if (name == kCountdownChoices[i].commandName)
            return i;
    }
    return -1;
}

} // namespace horvane
