// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What a later start asks the running clock to do, and the one short line
// that carries it over the instance channel ("countdown 5m").
#pragma once

#include <QByteArray>

#include <optional>

struct ClockCommand {
    enum class Kind { Show, Clock, Countdown, StopWatch, NewYear };

    Kind kind = Kind::Show;
    // Which of kCountdownChoices, for Kind::Countdown.
    int countdown = -1;

    friend bool operator==(const ClockCommand &a, const ClockCommand &b)
    {
        return a.kind == b.kind && a.countdown == b.countdown;
    }
};

namespace horvane {

// The request line without its line end.
QByteArray requestLine(const ClockCommand &command);
// Nothing for a line that names no command this clock knows.
std::optional<ClockCommand> commandFromRequest(const QByteArray &line);
// The countdown the command line calls `name` ("5m"), or -1.
int countdownNamed(const QByteArray &name);

} // namespace horvane
