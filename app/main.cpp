// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's entry point: one copy at a time, the windowing platform, the
// two windows, the loop, and the ways the desktop asks it to end.
#include "AutostartEntry.h"
#include "ClockSettingsStore.h"
#include "ClockWindow.h"
#include "CommandLine.h"
#include "DesktopAbilities.h"
#include "DisplayCheck.h"
#include "FontWarmUp.h"
#include "InstanceChannel.h"
#include "PlatformChoice.h"
#include "PrivateRuntimeFolder.h"
#include "RegistryStore.h"
#include "SettingsKeeper.h"
#include "SingleInstanceLock.h"
#include "SocketImageTransfers.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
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
    // What names this start to the desktop, read before Qt takes it: the
    // user's launcher gives a Wayland activation token or an X11 startup id.
    const QByteArray launchId = qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")
                                    ? qgetenv("DESKTOP_STARTUP_ID")
                                    : qgetenv("XDG_ACTIVATION_TOKEN");
    // Set by the autostart entry; not for the programs the clock opens.
    const bool startedAtLogin = qgetenv(AutostartEntry::kStartedAtLoginVariable) == "1";
    qunsetenv(AutostartEntry::kStartedAtLoginVariable);

    // One clock per settings file, whatever the environment: the lock lives
    // beside the file it protects.
    SingleInstanceLock lock(QFileInfo(RegistryStore::settingsFilePath()).absolutePath()
                            + QLatin1String("/SandrixMutex.lock"));
    if (lock.result() == SingleInstanceLock::Result::HeldElsewhere) {
        // The user asked for the clock: the running copy shows itself, or
        // does what the command line asks. A copy still starting has not
        // said yet where it listens: it is given a few seconds.
        const InstanceChannel::Where channel = [&lock] {
            return SingleInstanceLock::recordedChannel(lock.lockFile());
        };
        constexpr int kWaitMs = 5000;
        const bool delivered =
            request.command && request.command->kind != ClockCommand::Kind::Show
                ? InstanceChannel::ask(channel, requestLine(*request.command), kWaitMs)
                // The launcher's token or startup id lets the running copy
                // come to the front.
                : InstanceChannel::askToShow(channel, kWaitMs, launchId);
        if (!delivered && request.command) {
            std::fputs(qPrintable(QCoreApplication::translate(
                           "main", "horvane: the running clock did not take the command\n")),
                       stderr);
            return 1;
        }
        return 0;
    }
    // Only a clock that starts needs a display. Qt would abort, with a core
    // dump, on finding none.
    const QString noDisplay = missingDisplayReason(argc, argv);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "horvane: %s\n", qPrintable(noDisplay));
        return 1;
    }
    QString channelPath;
    if (lock.result() == SingleInstanceLock::Result::Acquired) {
        RegistryStore::removeStaleTemporaries();
        const PrivateRuntimeFolder runtime = privateRuntimeFolder();
        if (!runtime.warning.isEmpty())
            std::fprintf(stderr, "horvane: %s\n", qPrintable(runtime.warning));
        if (runtime.path.isEmpty()) {
            std::fputs(qPrintable(QCoreApplication::translate(
                                      "main", "horvane: no private folder for the channel: %1\n")
                                      .arg(runtime.error)),
                       stderr);
            return 1;
        }
        channelPath = InstanceChannel::pathFor(runtime.path, lock.lockFile());
    } else {
        std::fputs(
            qPrintable(QCoreApplication::translate("main", "horvane: running unguarded: %1\n")
                           .arg(lock.unguardedReason())),
            stderr);
    }

    FontWarmUp fontWarmUp;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    PlatformArguments platformArguments(argc, argv,
                                        preferredPlatform(arguments, qgetenv("QT_QPA_PLATFORM"),
                                                          qgetenv("DISPLAY"), &xServerReachable));
    beforeTheClock.reset();
    SocketImageTransfers socketImageTransfers;
    QApplication app(platformArguments.argc(), platformArguments.argv());
    socketImageTransfers.displayConnected();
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
    std::optional<InstanceChannel> channel;
    ClockWindow window(desktopAbilities(QGuiApplication::platformName()));
    window.setCloseSave([&keeper, &channel](const ClockSettings &settings) {
        // Connections to the channel could hold the descriptors the save needs.
        if (channel)
            channel->close();
        keeper.update(settings);
        return keeper.saveOnce();
    });
    QObject::connect(&window, &ClockWindow::settingsChanged, &window,
                     [&keeper](const ClockSettings &settings) { keeper.update(settings); });
    keeper.saveAtProcessEnd();
    if (!channelPath.isEmpty()) {
        channel.emplace(channelPath);
        window.takeRequestsFrom(&*channel);
        lock.recordChannel(channelPath);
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

    if (startedAtLogin)
        window.leaveFocusAtStart();
    else
        window.takeFocusAtStart(launchId);
    window.show();
    QApplication::exec();
    fontWarmUp.finish();
    // The close saved already; a failed save is not passed off as success.
    return keeper.saveOnce() ? 0 : 1;
}
