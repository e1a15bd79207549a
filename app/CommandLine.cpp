// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <cstdio>
#include <iterator>

namespace horvane {

namespace {

// Options QGuiApplication and QApplication take out of the arguments
// themselves; with one or two leading dashes, as Qt accepts them.
constexpr const char *kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "display", "geometry", "title", "name", "visual",
    "style", "stylesheet", "session", "qmljsdebugger",
};
constexpr const char *kQtFlags[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

bool matchesAny(const QString &name, const char *const *begin, const char *const *end)
{
    for (auto option = begin; option != end; ++option) {
        if (name == QLatin1String(*option))
            return true;
    }
    return false;
}

QString helpText()
{
    return QStringLiteral(
        "Usage: horvane [OPTION]\n"
        "A desktop clock with a liquid-crystal segment display.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform NAME and -display DISPLAY, are accepted too.\n");
}

CommandLineRequest refuse(const QString &message)
{
    return { CommandLineRequest::Action::Refuse,
             QStringLiteral("horvane: %1\nTry 'horvane --help' for more information.\n")
                 .arg(message) };
}

} // namespace

CommandLineRequest interpretCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return { CommandLineRequest::Action::PrintHelp, helpText() };
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
            return { CommandLineRequest::Action::PrintVersion,
                     QStringLiteral("horvane " HORVANE_VERSION "\n") };
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return refuse(QStringLiteral("unexpected argument \"%1\"").arg(argument));

        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        if (matchesAny(name, std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue))) {
            if (!valueAttached && ++i == arguments.size())
                return refuse(QStringLiteral("the option \"%1\" needs a value").arg(argument));
            continue;
        }
        if (!valueAttached && matchesAny(name, std::begin(kQtFlags), std::end(kQtFlags)))
            continue;
        return refuse(QStringLiteral("unknown option \"%1\"").arg(argument));
    }
    return {};
}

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
    return refused ? 2 : 0;
}

} // namespace horvane
