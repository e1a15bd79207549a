// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's entry point: one copy at a time, the windowing platform, the
// two windows, the loop, and the ways the desktop asks it to end.
#include "ClockWindow.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FontWarmUp.h"
#include "InstanceChannel.h"
#include "PlatformChoice.h"
#include "RegistryStore.h"
#include "SingleInstanceLock.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <optional>

using namespace horvane;

int main(int argc, char *argv[])
{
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
        // The user asked for the clock: the running copy shows itself.
        const QCoreApplication asking(argc, argv);
        // A Wayland launcher's token lets the running copy come to the front.
        InstanceChannel::askToShow(channelPath, 2000, qgetenv("XDG_ACTIVATION_TOKEN"));
        return 0;
    }
    if (lock.result() == SingleInstanceLock::Result::Acquired)
        RegistryStore::removeStaleTemporaries();
    else
        std::fprintf(stderr, "horvane: running unguarded: %s\n",
                     qPrintable(lock.unguardedReason()));

    FontWarmUp fontWarmUp;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    PlatformArguments platformArguments(
        argc, argv,
        preferredPlatform(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                          &xServerReachable));
    QApplication app(platformArguments.argc(), platformArguments.argv());
    fontWarmUp.applicationReady();
    QApplication::setApplicationName(QStringLiteral("Horvane"));
    // Lets task managers and Wayland match the window to its launcher and icon.
    QApplication::setDesktopFileName(QStringLiteral(HORVANE_DESKTOP_ID));
    // Closing the main window ends the program, whatever else is open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    ClockWindow window;
    std::optional<InstanceChannel> channel;
    if (lock.result() == SingleInstanceLock::Result::Acquired) {
        channel.emplace(channelPath);
        QObject::connect(&*channel, &InstanceChannel::showRequested, &window,
                         [&window](const QByteArray &activationToken) {
                             // Qt's Wayland shell hands the token to the
                             // compositor at the window's next activation.
                             if (!activationToken.isEmpty()
                                 && QGuiApplication::platformName().startsWith(
                                     QLatin1String("wayland")))
                                 qputenv("XDG_ACTIVATION_TOKEN", activationToken);
                             window.showFromTray();
                         });
    }
    // A logout, Ctrl+C or kill ends the clock as its close does: saving.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &QWidget::close);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.saveSettings(); });

    window.show();
    QApplication::exec();
    fontWarmUp.finish();
    return 0;
}
