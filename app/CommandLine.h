// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the clock's command line asks for, decided before any window or
// display exists, so that --help and --version work anywhere.
#pragma once

#include "ClockCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace horvane {

struct CommandLineRequest {
    enum class Action { RunClock, PrintHelp, PrintVersion, Refuse };

    Action action = Action::RunClock;
    // The help or version text for stdout, or the message for stderr.
    QString text;
    // For RunClock: what the clock, running or about to start, is to do.
    std::optional<ClockCommand> command;
};

// Arguments as main() receives them, program name first. Qt's own options
// (-platform, -display, -style, ...) are left for the application object.
CommandLineRequest interpretCommandLine(const QStringList &arguments);

// main()'s arguments, decoded as Qt decodes them.
QStringList argumentList(int argc, char *argv[]);
// Prints the request's text on stdout (help, version) or stderr (refusal)
// and gives the exit status: 0, or 2 for a refused command line.
int answer(const CommandLineRequest &request);

} // namespace horvane
