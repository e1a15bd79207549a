// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "CountdownChoices.h"
#include "HorvaneVersion.h"

#include <QCoreApplication>

#include <cstdio>
#include <iterator>

namespace horvane {

namespace {

// Options QGuiApplication and QApplication take out of the arguments
// themselves; with one or two leading dashes, as Qt accepts them.
constexpr const char *kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "display",
    "geometry",
    "title",
    "name",
    "visual",
    "style",
    "stylesheet",
    "session",
    "qmljsdebugger",
};
constexpr const char *kQtFlags[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

// Compares the whole name, case-sensitively, against each entry in [begin, end). The caller has
// already stripped the dashes and any "=value", so "--platform=xcb" is checked here as "platform".
bool matchesAny(const QString &name, const char *const *begin, const char *const *end)
{
    for (auto option = begin; option != end; ++option) {
        if (name == QLatin1String(*option))
            return true;
    }
    return false;
}

// The commands for the clock that take no value.
const struct {
    // Matched whole, so "--clock=1" or "-clock" matches no entry and ends up as an unknown option.
    const char *option;
    ClockCommand::Kind kind;
} kPlainCommands[] = {
    {"--clock", ClockCommand::Kind::Clock},
    {"--stop-watch", ClockCommand::Kind::StopWatch},
    {"--new-year", ClockCommand::Kind::NewYear},
    {"--show", ClockCommand::Kind::Show},
};

// Accepted as "--countdown 5m" or "--countdown=5m". A single-dash form is not recognised and is
// refused as an unknown option.
const QLatin1String kCountdownOption("--countdown");

// "5m, 10m, 15m, 30m, 1h or 2h"
QString countdownNames()
{
    QString names;
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        // A separator goes before every name but the first. The one before the last name is the
        // translated " or ": with six choices, i = 5 gives " or 2h".
        if (i > 0)
            names +=
                i + 1 == kCountdownChoiceCount
                    ? QCoreApplication::translate("CommandLine", " or ", "the last of the lengths")
                    : QStringLiteral(", ");
        names += QLatin1String(kCountdownChoices[i].commandName);
    }
    return names;
}

QString helpText()
{
    // The %1 in the text takes the list of accepted countdown lengths, so the help follows the
    // choices table.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: horvane [OPTION]\n"
               "A desktop clock with a liquid-crystal segment display.\n"
               "\n"
               "  -h, --help             show this help and exit\n"
               "  -v, --version          show the version and exit\n"
               "\n"
               "Commands for the clock: a clock already running does what its menu item\n"
               "does and this command ends; otherwise a clock starts that way.\n"
               "  --clock                show the time of day\n"
               "  --countdown LENGTH     count down LENGTH: %1\n"
               "  --stop-watch           start the stop-watch\n"
               "  --new-year             count the seconds before New Year\n"
               "  --show                 bring the clock to the front, out of the tray too\n"
               "\n"
               "Qt's own options, such as -platform NAME and -display DISPLAY, are accepted too.\n")
        .arg(countdownNames());
}

CommandLineRequest refuse(const QString &message)
{
    // Carries no command, and its text ends with a pointer to --help for arguments that need more
    // than one line of explanation.
    return {CommandLineRequest::Action::Refuse,
            QCoreApplication::translate("CommandLine",
                                        "horvane: %1\nTry 'horvane --help' for more information.\n")
                .arg(message),
            {}};
}

// A refusal whose one line says all there is to know.
CommandLineRequest refuseInOneLine(const QString &message)
{
    return {CommandLineRequest::Action::Refuse, QStringLiteral("horvane: %1\n").arg(message), {}};
}

// The clock command an argument names, if it names one; a refusal for a
// countdown of a length the clock does not offer.
std::optional<ClockCommand> clockCommand(const QStringList &arguments, qsizetype &i,
                                         std::optional<CommandLineRequest> &refusal)
{
    // Plain commands are tried first; only the countdown option goes on to read a length.
    const QString &argument = arguments.at(i);
    for (const auto &plain : kPlainCommands) {
        if (argument == QLatin1String(plain.option))
            return ClockCommand{plain.kind};
    }
    QString length;
    if (argument == kCountdownOption) {
        // The separate form takes the next argument as the length and moves i past it, so the
        // caller's loop does not read it again. As the last argument, it leaves the length empty.
        if (i + 1 < arguments.size())
            length = arguments.at(++i);
    } else if (argument.startsWith(kCountdownOption + QLatin1Char('='))) {
        // Skips "--countdown=", 12 characters: "--countdown=1h" gives "1h".
        length = argument.mid(kCountdownOption.size() + 1);
    } else {
        return std::nullopt;
    }
    const int countdown = horvane::countdownNamed(length.toLatin1());
    // A negative index means no choice has that name. An empty length gets only the list of
    // accepted lengths; any other gets the list followed by what was given.
    if (countdown < 0) {
        const QString accepted = QCoreApplication::translate("CommandLine", "--countdown takes %1")
                                     .arg(countdownNames());
        refusal = refuseInOneLine(length.isEmpty()
                                      ? accepted
                                      : QCoreApplication::translate("CommandLine", "%1, not \"%2\"")
                                            .arg(accepted, length));
        return std::nullopt;
    }
    // The index is a position in kCountdownChoices.
    return ClockCommand{ClockCommand::Kind::Countdown, countdown};
}

} // namespace

CommandLineRequest interpretCommandLine(const QStringList &arguments)
{
    // With no arguments, this default asks to run the clock with no command.
    CommandLineRequest request;
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        std::optional<CommandLineRequest> refusal;
        // Clock commands are tried before help and the Qt options, and clockCommand may move i
        // past a countdown's value.
        if (const auto command = clockCommand(arguments, i, refusal)) {
            // A second clock command is refused, even when it repeats the first.
            if (request.command)
                return refuseInOneLine(QCoreApplication::translate(
                    "CommandLine", "give the clock one command at a time"));
            request.command = command;
            continue;
        }
        // Set only when the argument was the countdown option with a length the clock does not
        // offer.
        if (refusal)
            return *refusal;
        // Help and version return at once, so later arguments go unchecked, while earlier ones
        // were already checked: "--help --bogus" prints the help, but "--bogus --help" is refused.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return {CommandLineRequest::Action::PrintHelp, helpText(), {}};
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return {CommandLineRequest::Action::PrintVersion,
                    QStringLiteral("horvane " HORVANE_VERSION "\n"),
                    {}};
        // Anything without a leading dash, or a lone "-", is refused.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return refuse(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"")
                              .arg(argument));

        // Removes two dashes if present, else one: "--display=:1" becomes "display=:1", then the
        // name "display".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        if (matchesAny(name, std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue))) {
            // A value given separately is taken by ++i whatever it looks like, so "-style --clock"
            // uses "--clock" as the style. Refused only when no argument follows.
            if (!valueAttached && ++i == arguments.size())
                return refuse(
                    QCoreApplication::translate("CommandLine", "the option \"%1\" needs a value")
                        .arg(argument));
            continue;
        }
        if (!valueAttached && matchesAny(name, std::begin(kQtFlags), std::end(kQtFlags)))
            continue;
        return refuse(
            QCoreApplication::translate("CommandLine", "unknown option \"%1\"").arg(argument));
    }
    return request;
}

// Decoded from the local 8-bit encoding; answer() encodes its output back the same way.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int answer(const CommandLineRequest &request)
{
    const bool refused = request.action == CommandLineRequest::Action::Refuse;
    std::fputs(request.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    // Exit status 2 for a refusal; 0 for every other action.
    return refused ? 2 : 0;
}

} // namespace horvane
