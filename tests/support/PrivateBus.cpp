// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PrivateBus.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QFile>

namespace {

// Anyone on the bus may own a name and talk to anyone; no activation, so a
// server installed on the machine never joins in.
constexpr char kConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus() = default;

PrivateBus::~PrivateBus()
{
    // Ending the daemon with the fixture removes the test's bus.
    stopChild(m_daemon);
}

bool PrivateBus::start(QString *error)
{
    // error must point to a string; it is written only when start fails.
    if (!m_folder.isValid()) {
        *error = QStringLiteral("no folder for the bus");
        return false;
    }
    QFile configuration(m_folder.filePath(QStringLiteral("bus.conf")));
    // The configuration is the template with %1 replaced by the temporary folder, so the bus's
    // socket is made there as well.
    if (!configuration.open(QIODevice::WriteOnly)
        || configuration.write(QString::fromLatin1(kConfiguration).arg(m_folder.path()).toUtf8())
               < 0) {
        *error = QStringLiteral("cannot write %1").arg(configuration.fileName());
        return false;
    }
    configuration.close();
    // Gone with the test, even one that crashes.
    bindToParentLife(m_daemon);
    // --nofork keeps the daemon as this QProcess's child, and --print-address=1 writes its address
    // to standard output, which is read below.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                    QStringLiteral("--config-file=") + configuration.fileName()});
    if (!m_daemon.waitForStarted(5000)) {
        *error = QStringLiteral("cannot start dbus-daemon: ") + m_daemon.errorString();
        return false;
    }
    // At most 10 seconds in all are spent waiting for one full line; a wait that ends without new
    // data leaves the loop early.
    const QDeadlineTimer deadline(10000);
    while (!m_daemon.canReadLine() && !deadline.hasExpired()) {
        if (!m_daemon.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    // The first line, trimmed of its newline, is the address; it is empty when the daemon printed
    // no line before the deadline.
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    if (m_address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon gave no address: ")
                 + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    return true;
}
