// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WaylandSession.h"

#include "ChildProcess.h"
#include "Polling.h"
#include "XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Bounds both the wait for the compositor's socket in launch and the wait for its host window in
// startNested.
constexpr int kReadyTimeoutMs = 10000;
// The same name in every session; it cannot clash, since weston makes it inside the session's own
// runtime folder, FRuntime, which socketPath joins it to.
const QString kSocketName = QStringLiteral("wayland-horvane-test");
// The X class of the x11 backend's output window.
const QString kHostWindowClass = QStringLiteral("Weston Compositor");

} // namespace

WaylandSession::WaylandSession()
{
    bindToParentLife(FCompositor);
    // stderr joins stdout, which launch sends to weston.log, so the log read on failure holds
    // weston's error messages too.
    FCompositor.setProcessChannelMode(QProcess::MergedChannels);
}

WaylandSession::~WaylandSession()
{
    stopChild(FCompositor);
}

bool WaylandSession::start(QString *error)
{
    return launch({QStringLiteral("--backend=headless-backend.so")}, QString(), error);
}

bool WaylandSession::startNested(const XSession &host, QString *error)
{
    // The x11 backend opens its output window on the host display passed here as DISPLAY.
    if (!launch({QStringLiteral("--backend=x11-backend.so")}, host.display(), error))
        return false;
    // The output's window comes a little after the socket.
    waitUntil(
        [&] {
            const auto found = host.run(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--class"), kHostWindowClass});
            // found is empty when xdotool fails; otherwise the first listed window id is taken,
            // and a missing or non-numeric line parses as 0, which keeps the wait going.
            FHostWindow = found ? found->trimmed().split('\n').value(0).toUInt() : 0;
            return FHostWindow != 0;
        },
        kReadyTimeoutMs);
    if (FHostWindow == 0) {
        *error = QStringLiteral("weston's window did not appear on ") + host.display();
        stopChild(FCompositor);
        return false;
    }
    return true;
}

bool WaylandSession::launch(QStringList arguments, const QString &display, QString *error)
{
    if (!FRuntime.isValid()) {
        *error = QStringLiteral("cannot make a runtime folder for the compositor");
        return false;
    }
    // Owner-only (0700), the mode the XDG base directory spec asks of a runtime folder.
    QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    // An empty display means headless: DISPLAY is cleared, so neither weston nor what it starts
    // reaches the test's own X server.
    if (display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    FCompositor.setProcessEnvironment(environment);
    FCompositor.setStandardOutputFile(FRuntime.filePath(QStringLiteral("weston.log")));
    // arguments is a copy, so these appends change only this call's list.
    FCompositor.start(QStringLiteral("weston"),
                      arguments << QStringLiteral("--socket=") + kSocketName
                                << QStringLiteral("--idle-time=0")
                                << QStringLiteral("--no-config")
                                // Pixels to take screenshots of, and the screenshot
                                // tool let in.
                                << QStringLiteral("--use-pixman") << QStringLiteral("--debug")
                                << QStringLiteral("--width=640") << QStringLiteral("--height=480"));
    // The wait ends when the socket appears or weston exits; the last exists() tells the two
    // apart, so a weston that dies at once fails quickly instead of after the full timeout.
    const bool ready = FCompositor.waitForStarted(5000)
                       && waitUntil(
                           [this] {
                               // Without an event loop QProcess learns of an end only when asked.
                               FCompositor.waitForFinished(0);
                               return QFileInfo(socketPath()).exists()
                                      || FCompositor.state() == QProcess::NotRunning;
                           },
                           kReadyTimeoutMs)
                       && QFileInfo(socketPath()).exists();
    if (!ready) {
        QFile log(FRuntime.filePath(QStringLiteral("weston.log")));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("weston did not come up: ") + QString::fromUtf8(log.readAll());
        stopChild(FCompositor);
    }
    return ready;
}

void WaylandSession::kill()
{
    // SIGKILL gives weston no chance to clean up; the wait lets QProcess record the end before
    // this returns.
    FCompositor.kill();
    FCompositor.waitForFinished(5000);
}

QImage WaylandSession::screenshot() const
{
    // The tool writes a file named by the time into its working folder.
    QTemporaryDir folder;
    // A fresh folder holds nothing but this shot, so the first *.png found is the new one; the
    // folder is deleted when the function returns, after QImage has loaded the file.
    if (!folder.isValid())
        return {};
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketPath());
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder.path());
    tool.start(QStringLiteral("weston-screenshooter"), {});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
        stopChild(tool);
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
}

QImage WaylandSession::settledScreenshot(int timeoutMs) const
{
    // Black until the shell's background is drawn, which then fades in: on
    // a busy machine two shots in a row can catch the same frame of the fade.
    QImage last;
    QElapsedTimer unchanged;
    const bool settled = waitUntil(
        [&] {
            const QImage shot = screenshot();
            const bool drawn =
                !shot.isNull()
                && shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black);
            // The timer restarts on every missing, black-centred or changed shot, so it measures
            // how long one drawn frame has lasted: black at 0 ms, then frame A from 300 ms on,
            // returns A at 1300 ms. The first shot always restarts it, being either undrawn or
            // unequal to the null last.
            if (!drawn || shot != last)
                unchanged.start();
            last = shot;
            return unchanged.elapsed() >= 1000;
        },
        timeoutMs);
    return settled ? last : QImage();
}

QRect WaylandSession::changedArea(const QImage &before, const QImage &after)
{
    // Rows 0 to 39 are skipped, so changes inside the shell's panel do not count.
    constexpr int kPanelHeight = 40;
    QRect area;
    // Different sizes, like identical images, give a null rectangle.
    if (before.size() != after.size())
        return area;
    for (int y = kPanelHeight; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // Uniting one-pixel rectangles grows the bounding box: differences at (10, 50) and
            // (20, 60) give QRect(10, 50, 11, 11).
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QString WaylandSession::socketPath() const
{
    return FRuntime.filePath(kSocketName);
}
