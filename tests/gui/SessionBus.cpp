// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SessionBus.h"

#include "ChildProcess.h"
#include "Polling.h"

#include <QFile>

#include <csignal>

namespace {

// The longest wait for the daemon's address and for the watcher's "ready" line.
constexpr int kReadyTimeoutMs = 10000;

// Anyone may own any name and call anyone: it is the test's own bus.
const char kConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// An unreadable file gives an empty string.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace

SessionBus::SessionBus() = default;

SessionBus::~SessionBus()
{
    // The watcher is stopped before the daemon whose bus it uses.
    if (FWatcher) {
        // A stopped process cannot act on the request to end.
        resumeTrayWatcher();
        stopChild(*FWatcher);
    }
    if (FDaemon)
        stopChild(*FDaemon);
}

bool SessionBus::start(QString *error)
{
    // The configuration and the bus socket both live in the temporary folder.
    const QString configuration = FFolder.filePath(QStringLiteral("bus.conf"));
    QFile file(configuration);
    // Start fails if the folder is invalid, the file cannot be opened, or nothing was written.
    // error must not be null, since it is written on failure.
    if (!FFolder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(QString::fromLatin1(kConfiguration)
                          .arg(FFolder.filePath(QStringLiteral("bus")))
                          .toUtf8())
            <= 0) {
        *error = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    file.close();
    FDaemon = std::make_unique<QProcess>();
    bindToParentLife(*FDaemon);
    // The daemon's errors go to a log, which is read back for the failure message.
    FDaemon->setStandardErrorFile(FFolder.filePath(QStringLiteral("dbus-daemon.log")));
    // --nofork keeps the daemon as this QProcess itself. --print-address=1 writes its address,
    // ending in a newline, to standard output.
    FDaemon->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configuration, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    QByteArray output;
    // Output is read in 20 ms slices until a newline arrives or the daemon has exited, for up to
    // kReadyTimeoutMs.
    waitUntil(
        [&] {
            FDaemon->waitForReadyRead(20);
            output += FDaemon->readAllStandardOutput();
            return output.contains('\n') || FDaemon->state() == QProcess::NotRunning;
        },
        kReadyTimeoutMs);
    FAddress = QString::fromLocal8Bit(output).trimmed();
    // An empty address means the daemon exited or timed out without printing one.
    if (FAddress.isEmpty()) {
        *error = QStringLiteral("dbus-daemon gave no address: ")
            + readAll(FFolder.filePath(QStringLiteral("dbus-daemon.log")));
        return false;
    }
    return true;
}

bool SessionBus::startTrayWatcher(QString *error)
{
    FWatcher = std::make_unique<QProcess>();
    bindToParentLife(*FWatcher);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The watcher joins this bus, so start must have succeeded first.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FAddress);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    FWatcher->setProcessEnvironment(environment);
    // Standard output and errors both go to watcherLog, which registeredItems reads afterwards.
    FWatcher->setProcessChannelMode(QProcess::MergedChannels);
    FWatcher->setStandardOutputFile(watcherLog());
    FWatcher->start(QStringLiteral(HORVANE_TRAY_WATCHER_STAND_IN), {});
    // The watcher counts as ready only if it started within 5 s and its log then begins with
    // "ready\n" within kReadyTimeoutMs.
    const bool ready = FWatcher->waitForStarted(5000)
        && waitUntil([this] { return readAll(watcherLog()).startsWith(QLatin1String("ready\n")); },
                     kReadyTimeoutMs);
    if (!ready)
        *error = QStringLiteral("the stand-in tray watcher did not come up: ") + readAll(watcherLog());
    return ready;
}

void SessionBus::pauseTrayWatcher()
{
    // SIGSTOP freezes the watcher; resumeTrayWatcher lets it continue.
    signalTrayWatcher(SIGSTOP);
}

void SessionBus::resumeTrayWatcher()
{
    signalTrayWatcher(SIGCONT);
}

void SessionBus::signalTrayWatcher(int signalNumber)
{
    // Never pid 0, which would be the whole process group.
    if (FWatcher && FWatcher->processId() > 0)
        ::kill(pid_t(FWatcher->processId()), signalNumber);
}

void SessionBus::stopTrayWatcher()
{
    // This dereferences FWatcher, so startTrayWatcher must have run first.
    stopChild(*FWatcher);
}

QStringList SessionBus::registeredItems() const
{
    QStringList items;
    // The whole log is reread on each call. Every line "item X" contributes X, so "item abc" gives
    // "abc".
    const QStringList lines = readAll(watcherLog()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("item ")))
            items << line.mid(5);
    }
    return items;
}

QString SessionBus::watcherLog() const
{
    return FFolder.filePath(QStringLiteral("watcher.log"));
}
