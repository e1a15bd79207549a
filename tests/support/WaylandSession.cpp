// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WaylandSession.h"

#include "ChildProcess.h"
#include "Polling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kReadyTimeoutMs = 10000;
const QString kSocketName = QStringLiteral("wayland-horvane-test");

} // namespace

WaylandSession::WaylandSession()
{
    bindToParentLife(FCompositor);
    FCompositor.setProcessChannelMode(QProcess::MergedChannels);
}

WaylandSession::~WaylandSession()
{
    stopChild(FCompositor);
}

bool WaylandSession::start(QString *error)
{
    if (!FRuntime.isValid()) {
        *error = QStringLiteral("cannot make a runtime folder for the compositor");
        return false;
    }
    QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    FCompositor.setProcessEnvironment(environment);
    FCompositor.setStandardOutputFile(FRuntime.filePath(QStringLiteral("weston.log")));
    FCompositor.start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--socket=") + kSocketName, QStringLiteral("--idle-time=0"),
                       QStringLiteral("--no-config"),
                       // Pixels to take screenshots of, and the screenshot
                       // tool let in.
                       QStringLiteral("--use-pixman"), QStringLiteral("--debug"),
                       QStringLiteral("--width=640"), QStringLiteral("--height=480")});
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
    FCompositor.kill();
    FCompositor.waitForFinished(5000);
}

QImage WaylandSession::screenshot() const
{
    // The tool writes a file named by the time into its working folder.
    QTemporaryDir folder;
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

QString WaylandSession::socketPath() const
{
    return FRuntime.filePath(kSocketName);
}
