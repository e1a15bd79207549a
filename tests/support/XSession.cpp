// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "XSession.h"

#include "ChildProcess.h"
#include "Polling.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Bounds each readiness wait except the compositor's, which gets kCompositorTimeoutMs.
constexpr int kReadyTimeoutMs = 10000;
// A compositor brings up its X server and session bus before it runs a program.
constexpr int kCompositorTimeoutMs = 30000;

} // namespace

XSession::XSession(Options options) : FOptions(options) { }

// Whatever start left running, or a failed start left half done, ends here through stop.
XSession::~XSession()
{
    stop();
}

// findExecutable searches PATH; for example {"Xvfb", "openbox"} with only Xvfb installed gives
// "openbox".
QString XSession::missingPrograms(const QStringList &programs)
{
    QStringList missing;
    for (const QString &program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    }
    return missing.join(QLatin1String(", "));
}

QStringList XSession::programs(Options options)
{
    // The compositor desktops need only their compositor, Xwayland and dbus-run-session, whatever
    // windowManager and trayHost say; Openbox breaks out to the Xvfb list. Default options give
    // Xvfb, openbox, trayer.
    switch (options.desktop) {
    case Desktop::Mutter:
        return {QStringLiteral("mutter"), QStringLiteral("Xwayland"),
                QStringLiteral("dbus-run-session")};
    case Desktop::KWin:
        return {QStringLiteral("kwin_wayland"), QStringLiteral("Xwayland"),
                QStringLiteral("dbus-run-session")};
    case Desktop::Openbox:
        break;
    }
    QStringList programs{QStringLiteral("Xvfb")};
    if (options.windowManager)
        programs << QStringLiteral("openbox");
    if (options.trayHost)
        programs << QStringLiteral("trayer");
    return programs;
}

bool XSession::start(QString *error)
{
    // The temporary home holds the logs, the ready file, the helpers' config and the compositor's
    // runtime folder, so nothing starts without it.
    if (!FHome.isValid()) {
        *error = QStringLiteral("cannot make a temporary home folder");
        return false;
    }
    // A compositor desktop is its own window manager, so windowManager and trayHost are not used
    // on this path.
    if (FOptions.desktop != Desktop::Openbox) {
        if (startCompositor(error))
            return true;
        stop();
        return false;
    }
    if (!startServer(error)) {
        stop();
        return false;
    }
    if (FOptions.windowManager) {
        // openbox sets its check property before it can manage windows; a
        // window mapped in between is never managed. Its startup command runs
        // once it is ready.
        const QStringList arguments = {
            QStringLiteral("--sm-disable"),
            QStringLiteral("--startup"),
            QStringLiteral("touch '%1'").arg(readyFile()),
        };
        if (!startHelper(QStringLiteral("openbox"), arguments, error)
            || !waitUntil([this] { return windowManagerReady(); }, kReadyTimeoutMs)) {
            // startHelper fills error only when the program could not start; otherwise it started
            // but never became ready, and helperFailure says why. This relies on the caller
            // passing an empty error string.
            if (error->isEmpty())
                *error = helperFailure(QStringLiteral("openbox"));
            stop();
            return false;
        }
    }
    if (FOptions.trayHost && !startTrayHost(error)) {
        stop();
        return false;
    }
    return true;
}

bool XSession::startTrayHost(QString *error)
{
    // A 24-pixel opaque strip at the bottom-left, as wide as its icons request.
    const QStringList arguments = {
        QStringLiteral("--edge"),   QStringLiteral("bottom"),      QStringLiteral("--align"),
        QStringLiteral("left"),     QStringLiteral("--widthtype"), QStringLiteral("request"),
        QStringLiteral("--height"), QStringLiteral("24"),          QStringLiteral("--transparent"),
        QStringLiteral("false"),
    };
    if (!startHelper(QStringLiteral("trayer"), arguments, error)
        || !waitUntil([this] { return trayHostReady(); }, kReadyTimeoutMs)) {
        if (error->isEmpty())
            *error = helperFailure(QStringLiteral("trayer"));
        return false;
    }
    // The helper startHelper just pushed; when the wait above fails it stays among the helpers
    // until stop().
    FTrayHost = FHelpers.back().get();
    return true;
}

void XSession::stopTrayHost()
{
    // Found by pointer; erase invalidates the iterator, hence the break. With no tray host nothing
    // matches and only the pointer is cleared.
    for (auto helper = FHelpers.begin(); helper != FHelpers.end(); ++helper) {
        if (helper->get() == FTrayHost) {
            stopChild(**helper);
            FHelpers.erase(helper);
            break;
        }
    }
    FTrayHost = nullptr;
}

bool XSession::startServer(QString *error)
{
    // -displayfd 1: the server picks a free display itself and writes its
    // number to our pipe once it accepts connections; no race for a number.
    FServer = std::make_unique<QProcess>();
    bindToParentLife(*FServer);
    // Its warnings go to a file: a full pipe nobody reads would stall the server.
    FServer->setStandardErrorFile(logFile(QStringLiteral("Xvfb")));
    FServer->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    // No reset when the last client leaves: the short-lived
                    // X tools come and go between the programs under test.
                    QStringLiteral("-noreset")});
    if (!FServer->waitForStarted(5000)) {
        *error = QStringLiteral("cannot start Xvfb: %1").arg(FServer->errorString());
        return false;
    }
    // Reads until a full line arrives or Xvfb ends; for example "3\n" sets FDisplay to ":3" below,
    // while a server that exited without a line fails toInt.
    QByteArray output;
    const bool announced = waitUntil(
        [&] {
            FServer->waitForReadyRead(20);
            output += FServer->readAllStandardOutput();
            return output.contains('\n') || FServer->state() == QProcess::NotRunning;
        },
        kReadyTimeoutMs);
    bool numberOk = false;
    const int number = output.trimmed().toInt(&numberOk);
    if (!announced || !numberOk) {
        *error = QStringLiteral("Xvfb gave no display number: %1").arg(log(QStringLiteral("Xvfb")));
        return false;
    }
    FDisplay = QStringLiteral(":%1").arg(number);
    // run() uses environment(), which reads FDisplay, so the display must be set before this
    // check; a successful xprop -root means the server takes clients.
    const bool answers = waitUntil(
        [this] { return run(QStringLiteral("xprop"), {QStringLiteral("-root")}).has_value(); },
        kReadyTimeoutMs);
    if (!answers)
        *error = QStringLiteral("Xvfb on %1 does not answer").arg(FDisplay);
    return answers;
}

bool XSession::startCompositor(QString *error)
{
    // Xwayland makes its socket there, as any user may: the compositor
    // checks the folder's mode first.
    if ((QFile::permissions(QStringLiteral("/tmp/.X11-unix")) & QFile::WriteOther) == 0) {
        *error = QStringLiteral("/tmp/.X11-unix is not writable by all (mode 1777)");
        return false;
    }
    const QString runtime = FHome.filePath(QStringLiteral("runtime"));
    // Owner-only, the mode the XDG spec asks of a runtime folder; relative Wayland socket names
    // are resolved against it below.
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("cannot make the compositor's runtime folder");
        return false;
    }
    // The compositors name their displays only to a program they start.
    const QString displays = FHome.filePath(QStringLiteral("displays"));
    const QString report = FHome.filePath(QStringLiteral("report-displays"));
    QFile script(report);
    // The script writes its environment to a .part file and renames it, so the file waited for
    // below never appears half written; it then sleeps forever, since KWin's --exit-with-session
    // would end the session when it exits.
    if (!script.open(QIODevice::WriteOnly)
        || script.write(QStringLiteral("#!/bin/sh\nenv >'%1.part' && mv '%1.part' '%1'\n"
                                       "exec sleep infinity\n")
                            .arg(displays)
                            .toLocal8Bit())
               < 0
        || !script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("cannot write %1").arg(report);
        return false;
    }
    script.close();

    // dbus-run-session runs what follows "--" with a bus of its own; for mutter the second "--"
    // separates mutter's options from the program it starts.
    QStringList arguments{QStringLiteral("--")};
    if (FOptions.desktop == Desktop::Mutter) {
        arguments << QStringLiteral("mutter") << QStringLiteral("--headless")
                  << QStringLiteral("--wayland") << QStringLiteral("--virtual-monitor")
                  << QStringLiteral("%1x%2").arg(kScreenWidth).arg(kScreenHeight)
                  << QStringLiteral("--") << report;
    } else {
        // KWin refuses to run as root with the file capability its package
        // gives it: a copy has none.
        const QString copy = FHome.filePath(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), copy)
            || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner)) {
            *error = QStringLiteral("cannot copy kwin_wayland");
            return false;
        }
        arguments << copy << QStringLiteral("--virtual") << QStringLiteral("--xwayland")
                  << QStringLiteral("--no-lockscreen") << QStringLiteral("--width")
                  << QString::number(kScreenWidth) << QStringLiteral("--height")
                  << QString::number(kScreenHeight) << QStringLiteral("--exit-with-session")
                  << report;
    }
    FServer = std::make_unique<QProcess>();
    // A group of its own, ended as one; gone with the test.
    FServer->setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own display, bus and Qt platform are dropped, so the compositor starts its own
    // instead of joining them.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                             "SESSION_MANAGER", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), FHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral("cache")));
    FServer->setProcessEnvironment(environment);
    FServer->setProcessChannelMode(QProcess::MergedChannels);
    FServer->setStandardOutputFile(logFile(QStringLiteral("compositor")));
    FServer->start(QStringLiteral("dbus-run-session"), arguments);
    if (!FServer->waitForStarted(5000)) {
        *error = QStringLiteral("cannot start dbus-run-session: %1").arg(FServer->errorString());
        return false;
    }
    // After setsid the child's pid is also its group id, so kill() with -FCompositorGroup reaches
    // the whole group; non-zero also marks the compositor path for compositorLog and stop.
    FCompositorGroup = FServer->processId();
    if (!waitUntil([&] { return QFile::exists(displays); }, kCompositorTimeoutMs)) {
        *error = QStringLiteral("the compositor named no displays: %1").arg(compositorLog());
        return false;
    }
    // Lines are NAME=value; section keeps everything after the first '=', so values holding '='
    // survive. A relative socket name, as in WAYLAND_DISPLAY=wayland-0, becomes
    // <runtime>/wayland-0.
    for (const QByteArray &line : contentsOf(displays).split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        const QString value = text.section(QLatin1Char('='), 1);
        if (text.startsWith(QLatin1String("DISPLAY=")))
            FDisplay = value;
        else if (text.startsWith(QLatin1String("XAUTHORITY=")))
            FXAuthority = value;
        else if (text.startsWith(QLatin1String("WAYLAND_DISPLAY=")))
            FWaylandSocket = value.startsWith(QLatin1Char('/')) ? value : runtime + '/' + value;
    }
    // XAUTHORITY may be absent, in which case environment() unsets it; the display and the socket
    // are required.
    if (FDisplay.isEmpty() || FWaylandSocket.isEmpty()) {
        *error = QStringLiteral("the compositor runs no X server: %1").arg(compositorLog());
        return false;
    }
    const bool answers = waitUntil(
        [this] { return run(QStringLiteral("xprop"), {QStringLiteral("-root")}).has_value(); },
        kReadyTimeoutMs);
    if (!answers)
        *error = QStringLiteral("XWayland on %1 does not answer").arg(FDisplay);
    return answers;
}

QString XSession::compositorLog() const
{
    return FCompositorGroup ? log(QStringLiteral("compositor")) : QString();
}

bool XSession::startHelper(const QString &program, const QStringList &arguments, QString *error)
{
    auto helper = std::make_unique<QProcess>();
    bindToParentLife(*helper);
    // Each helper gets the session's environment with the private home, config and cache folders,
    // so no user settings reach it; its output goes to <program>.log in that home.
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("HOME"), FHome.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral("cache")));
    helper->setProcessEnvironment(environment);
    helper->setProcessChannelMode(QProcess::MergedChannels);
    helper->setStandardOutputFile(logFile(program));
    helper->start(program, arguments);
    // A helper that fails to start is dropped here and never joins FHelpers, so FHelpers.back() is
    // always the last one that did start.
    if (!helper->waitForStarted(5000)) {
        *error = QStringLiteral("cannot start %1: %2").arg(program, helper->errorString());
        return false;
    }
    FHelpers.push_back(std::move(helper));
    return true;
}

QString XSession::logFile(const QString &program) const
{
    return FHome.filePath(program + QLatin1String(".log"));
}

QString XSession::log(const QString &program) const
{
    return QString::fromLocal8Bit(contentsOf(logFile(program)));
}

QString XSession::helperFailure(const QString &program) const
{
    // Takes the last helper, which start() and startTrayHost() call this for only after
    // startHelper succeeded for this program.
    QProcess &helper = *FHelpers.back();
    // A zero wait lets QProcess notice an exit that has already happened, so state() below is
    // current.
    helper.waitForFinished(0);
    const QString state = helper.state() == QProcess::NotRunning
                              ? QStringLiteral("ended with %1").arg(helper.exitCode())
                              : QStringLiteral("still running");
    return QStringLiteral("%1 did not come up on %2 (%3): %4")
        .arg(program, FDisplay, state, log(program));
}

void XSession::stop()
{
    // The helpers first: they are clients of the server.
    FTrayHost = nullptr;
    // Popped from the back, so helpers end in reverse order of starting.
    while (!FHelpers.empty()) {
        stopChild(*FHelpers.back());
        FHelpers.pop_back();
    }
    // SIGTERM to the whole group first, then SIGKILL after 5 s if dbus-run-session has not ended.
    if (FCompositorGroup) {
        ::kill(pid_t(-FCompositorGroup), SIGTERM);
        if (!FServer->waitForFinished(5000))
            ::kill(pid_t(-FCompositorGroup), SIGKILL);
        // What the compositor started in its group goes with it.
        ::kill(pid_t(-FCompositorGroup), SIGKILL);
        FCompositorGroup = 0;
    }
    // On Xvfb this ends the server; on the compositor path it reaps dbus-run-session, already
    // signalled above. A second stop() finds nothing left and does nothing.
    if (FServer) {
        stopChild(*FServer);
        FServer.reset();
    }
}

void XSession::killServer()
{
    if (!FServer)
        return;
    // Only the server process is killed; the helpers stay in FHelpers until stop() ends them.
    FServer->kill();
    FServer->waitForFinished(5000);
    FServer.reset();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), FDisplay);
    // The bus address names a socket nothing creates in the private home, so D-Bus clients fail to
    // connect instead of starting or finding a bus.
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=%1").arg(FHome.filePath(QStringLiteral("no-bus"))));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (FXAuthority.isEmpty())
        environment.remove(QStringLiteral("XAUTHORITY"));
    else
        environment.insert(QStringLiteral("XAUTHORITY"), FXAuthority);
    // xcb makes Qt programs use this X display even where a Wayland platform could be chosen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

std::optional<QByteArray> XSession::run(const QString &program, const QStringList &arguments,
                                        int timeoutMs) const
{
    QProcess tool;
    bindToParentLife(tool);
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    // A timeout stops the tool and, like a crash or a nonzero exit, gives nullopt; only stdout is
    // returned, since stderr is a separate channel that is never read.
    if (!tool.waitForFinished(timeoutMs)) {
        stopChild(tool);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

QString XSession::readyFile() const
{
    return FHome.filePath(QStringLiteral("openbox-ready"));
}

bool XSession::windowManagerReady() const
{
    // Present once openbox's --startup command has run touch on it.
    return QFile::exists(readyFile());
}

bool XSession::trayHostReady() const
{
    const auto answer =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--class"), QStringLiteral("trayer")});
    // Ready when xdotool lists at least one visible window of class trayer; a failed or empty
    // search both count as not yet.
    return answer && !answer->trimmed().isEmpty();
}
