// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockProcess.h"

#include "ChildProcess.h"
#include "Polling.h"
#include "TestFiles.h"
#include "XSession.h"

namespace {

// A tray icon is a few dozen pixels at most; the clock's menus are larger.
constexpr int kLargestIcon = 64;

} // namespace

ClockProcess::ClockProcess(const XSession &session, const QString &program, const QString &home)
    : FSession(session), FWindows(session), FProgram(program), FHome(home)
{
    // Bound so that a test killed on a timeout takes its clock with it.
    bindToParentLife(FProcess);
    // To a file: a pipe nobody reads while waiting could stall the clock.
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of every run in this home, such as a restart, in one log.
    FProcess.setStandardOutputFile(logFile(), QIODevice::Append);
}

ClockProcess::~ClockProcess()
{
    stopChild(FProcess);
}

void ClockProcess::setEnvironment(const QString &name, const QString &value)
{
    // Changes are kept in order and applied at start after the defaults, so a later one overrides
    // an earlier one; an empty value removes the variable.
    FEnvironmentChanges.append({name, value});
}

bool ClockProcess::start()
{
    QProcessEnvironment environment = FSession.environment();
    // HOME and the XDG folders point into the case's home, so settings and runtime files stay in
    // its temporary folder.
    environment.insert(QStringLiteral("HOME"), FHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome + QLatin1String("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FHome + QLatin1String("/runtime"));
    // The menu's letters the tests press are the English ones, whatever the
    // machine's language; a test may ask for another.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Applied after LANGUAGE and the folders, so a test may change or remove any of them.
    for (const auto &[name, value] : FEnvironmentChanges) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    FProcess.setProcessEnvironment(environment);
    FProcess.start(FProgram, FArguments);
    // Only the start is awaited, not any window; false when the program has not started within
    // five seconds.
    return FProcess.waitForStarted(5000);
}

bool ClockProcess::isRunning()
{
    // Without an event loop QProcess learns of the end only when asked.
    if (FProcess.state() != QProcess::NotRunning)
        FProcess.waitForFinished(0);
    return FProcess.state() != QProcess::NotRunning;
}

QList<WindowId> ClockProcess::viewableWindows() const
{
    return FWindows.ofProcess(pid(), true);
}

std::optional<WindowId> ClockProcess::waitForMainWindow(int timeoutMs, int scale)
{
    std::optional<WindowId> found;
    waitUntil(
        [&] {
            for (WindowId window : viewableWindows()) {
                const auto state = FWindows.state(window);
                // The main window is told apart by its width alone: the clock's width times the
                // scale, so scale 2 needs twice kWidth.
                if (state.viewable && state.geometry.width() == kWidth * scale) {
                    found = window;
                    return true;
                }
            }
            // Ending the wait when the clock has exited keeps a crashed clock from costing the
            // whole timeout; found then stays empty.
            return !isRunning();
        },
        timeoutMs);
    // Empty both when the time ran out and when the clock ended first.
    return found;
}

std::optional<WindowId> ClockProcess::waitForTrayIcon(int timeoutMs)
{
    std::optional<WindowId> found;
    waitUntil(
        [&] {
            for (WindowId window : viewableWindows()) {
                const auto state = FWindows.state(window);
                // Any viewable window no larger than 64 pixels on either side counts, and the
                // first one wins, so a small popup open at the same time could be taken for the
                // icon.
                if (state.viewable && state.geometry.width() <= kLargestIcon
                    && state.geometry.height() <= kLargestIcon) {
                    found = window;
                    return true;
                }
            }
            return !isRunning();
        },
        timeoutMs);
    return found;
}

std::optional<WindowId> ClockProcess::waitForNewWindow(const QList<WindowId> &known, int timeoutMs)
{
    std::optional<WindowId> found;
    waitUntil(
        [&] {
            for (WindowId window : viewableWindows()) {
                // The first viewable window not in known is taken, in the order the listing gives.
                if (!known.contains(window)) {
                    found = window;
                    return true;
                }
            }
            return !isRunning();
        },
        timeoutMs);
    return found;
}

bool ClockProcess::waitForCleanExit(int timeoutMs)
{
    // isRunning refreshes the state first; only a normal end with exit code 0 counts as clean, and
    // a crash, any other code or a timeout gives false.
    if (isRunning() && !FProcess.waitForFinished(timeoutMs))
        return false;
    return FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
}

std::optional<int> ClockProcess::waitForExitCode(int timeoutMs)
{
    if (isRunning() && !FProcess.waitForFinished(timeoutMs))
        return std::nullopt;
    // A crash gives no code, so it cannot pass as one.
    if (FProcess.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return FProcess.exitCode();
}

QString ClockProcess::exitDescription()
{
    // The state is refreshed first, so a clock that has just ended is not reported as still
    // running.
    if (isRunning())
        return QStringLiteral("still running");
    if (FProcess.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return QStringLiteral("exit code %1").arg(FProcess.exitCode());
}

QString ClockProcess::logFile() const
{
    // One log per home, so every clock started in the same case writes to the same file.
    return FHome + QLatin1String("/clock.log");
}

QByteArray ClockProcess::output() const
{
    // Everything the clock has printed so far, with both output channels merged.
    return contentsOf(logFile());
}
