// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SessionBus.h"

#include "ChildProcess.h"
#include "Polling.h"
#include "TestFiles.h"

#include <csignal>

namespace {

constexpr int kReadyTimeoutMs = 10000;

} // namespace

SessionBus::SessionBus() = default;

SessionBus::~SessionBus()
{
    // Nothing is done when startTrayWatcher never ran.
    if (FWatcher) {
        // A stopped process cannot act on the request to end.
        resumeTrayWatcher();
        stopChild(*FWatcher);
    }
}

bool SessionBus::start(QString *error)
{
    return FBus.start(error);
}

bool SessionBus::startTrayWatcher(QString *error)
{
    // Each call makes a new process object, replacing any earlier one.
    FWatcher = std::make_unique<QProcess>();
    bindToParentLife(*FWatcher);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    FWatcher->setProcessEnvironment(environment);
    // Both output channels go to the log file, which both the readiness check and registeredItems
    // read.
    FWatcher->setProcessChannelMode(QProcess::MergedChannels);
    FWatcher->setStandardOutputFile(watcherLog());
    FWatcher->start(QStringLiteral(HORVANE_TRAY_WATCHER_STAND_IN), {});
    // Ready means the process started within 5 seconds and then, within 10 more, its log began
    // with the line "ready"; the log is read again every 20 ms.
    const bool ready = FWatcher->waitForStarted(5000)
                       && waitUntil(
                           [this] {
                               return QString::fromLocal8Bit(contentsOf(watcherLog()))
                                   .startsWith(QLatin1String("ready\n"));
                           },
                           kReadyTimeoutMs);
    if (!ready)
        *error = QStringLiteral("the stand-in tray watcher did not come up: ")
                 + QString::fromLocal8Bit(contentsOf(watcherLog()));
    return ready;
}

void SessionBus::pauseTrayWatcher()
{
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
    // startTrayWatcher must have run first, since the process object is used without a check.
    stopChild(*FWatcher);
}

QStringList SessionBus::registeredItems() const
{
    QStringList items;
    const QStringList lines =
        QString::fromLocal8Bit(contentsOf(watcherLog())).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Each log line "item X" yields X, in the order logged; mid(5) drops the five characters
        // of the prefix.
        if (line.startsWith(QLatin1String("item ")))
            items << line.mid(5);
    }
    return items;
}

QString SessionBus::watcherLog() const
{
    // The log lives in this object's own temporary folder.
    return FFolder.filePath(QStringLiteral("watcher.log"));
}
