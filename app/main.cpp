// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's entry point: one copy at a time, the windowing platform, the
// two windows, the loop, and the ways the desktop asks it to end.
#include "ClockSettingsStore.h"
#include "ClockWindow.h"
#include "CommandLine.h"
#include "DesktopAbilities.h"
#include "DisplayCheck.h"
#include "FontWarmUp.h"
#include "InstanceChannel.h"
#include "PlatformChoice.h"
#include "RegistryStore.h"
#include "SettingsKeeper.h"
#include "SingleInstanceLock.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <optional>

using namespace horvane;

int main(int argc, char *argv[])
{
    // In the user's language from the first line printed: an application
    // object of its own carries the translations until the clock's is made.
    int firstArgc = 1;
    std::optional<QCoreApplication> beforeTheClock(std::in_place, firstArgc, argv);
    loadTranslations();
    // Before the lock, so that --help answers while a clock runs.
    const auto request = interpretCommandLine(argumentList(argc, argv));
    if (request.action != CommandLineRequest::Action::RunClock)
        return answer(request);

    // Qt would abort, with a core dump, on finding no display.
    const QString noDisplay = missingDisplayReason(argc, argv);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "horvane: %s\n", qPrintable(noDisplay));
        return 1;
    }
    // Held until the process ends; the kernel drops it even after a crash.
    const SingleInstanceLock lock(QStringLiteral("SandrixMutex"));
    const QString channelPath = InstanceChannel::pathBesideLock(lock.lockFile());
    if (lock.result() == SingleInstanceLock::Result::HeldElsewhere) {
        // The user asked for the clock: the running copy shows itself, or
        // does what the command line asks.
        const bool delivered =
            request.command && request.command->kind != ClockCommand::Kind::Show
                ? InstanceChannel::ask(channelPath, requestLine(*request.command))
                // A Wayland launcher's token lets the running copy come to the front.
                : InstanceChannel::askToShow(channelPath, 2000, qgetenv("XDG_ACTIVATION_TOKEN"));
        if (!delivered && request.command) {
            std::fputs(qPrintable(QCoreApplication::translate(
                           "main", "horvane: the running clock did not take the command\n")),
                       stderr);
            return 1;
        }
        return 0;
    }
    if (lock.result() == SingleInstanceLock::Result::Acquired)
        RegistryStore::removeStaleTemporaries();
    else
        std::fputs(
            qPrintable(QCoreApplication::translate("main", "horvane: running unguarded: %1\n")
                           .arg(lock.unguardedReason())),
            stderr);

    FontWarmUp fontWarmUp;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    PlatformArguments platformArguments(argc, argv,
                                        preferredPlatform(arguments, qgetenv("QT_QPA_PLATFORM"),
                                                          qgetenv("DISPLAY"), &xServerReachable));
    beforeTheClock.reset();
    QApplication app(platformArguments.argc(), platformArguments.argv());
    loadTranslations();
    fontWarmUp.applicationReady();
    QApplication::setApplicationName(QStringLiteral("Horvane"));
    // Lets task managers and Wayland match the window to its launcher and icon.
    QApplication::setDesktopFileName(QStringLiteral(HORVANE_DESKTOP_ID));
    // Closing the main window ends the program, whatever else is open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // The close saves through the keeper, and so does the end of the
    // display, once the stored settings have been loaded into the window.
    SettingsKeeper keeper(&ClockSettingsStore::save);
    ClockWindow window(desktopAbilities(QGuiApplication::platformName()));
    window.setCloseSave([&keeper](const ClockSettings &settings) {
        keeper.update(settings);
        return keeper.saveOnce();
    });
    QObject::connect(&window, &ClockWindow::settingsChanged, &window,
                     [&keeper](const ClockSettings &settings) { keeper.update(settings); });
    keeper.saveAtProcessEnd();
    std::optional<InstanceChannel> channel;
    if (lock.result() == SingleInstanceLock::Result::Acquired) {
        channel.emplace(channelPath);
        window.takeRequestsFrom(&*channel);
    }
    // Started with a command: the first tick already shows its mode. A first
    // start shows the clock anyway.
    if (request.command && request.command->kind != ClockCommand::Kind::Show)
        window.carryOut(*request.command);
    // A logout, Ctrl+C or kill ends the clock as its close does: saving.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &QWidget::close);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.saveSettings(); });

    window.show();
    QApplication::exec();
    fontWarmUp.finish();
    // The close saved already; a failed save is not passed off as success.
    return keeper.saveOnce() ? 0 : 1;
}
