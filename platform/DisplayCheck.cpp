// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include "PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace horvane {

namespace {

QString chosenPlatform(int argc, char **argv)
{
    // Stops one short of argc, so a -platform given last without a value is ignored; with no flag,
    // QT_QPA_PLATFORM is used, which is empty when unset.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool waylandAnswers(const QString &name)
{
    // A relative name is looked up under XDG_RUNTIME_DIR: "wayland-0" becomes
    // "$XDG_RUNTIME_DIR/wayland-0".
    const QString path = QDir::isAbsolutePath(name)
                             ? name
                             : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero in the zero-filled address; a path too
    // long counts as no answer.
    if (size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A compositor answers when the connection succeeds; nothing is sent, and the socket is closed
    // at once.
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

} // namespace

QString missingDisplayReason(int argc, char **argv)
{
    // With no platform chosen, both servers are tried, and either one answering is enough.
    bool x = true;
    bool wayland = true;
    const QString platform = chosenPlatform(argc, argv);
    if (!platform.isEmpty()) {
        x = wayland = false;
        // The platform may be a ';'-separated list of fallbacks, such as "wayland;xcb", which
        // marks both; any name that is neither X nor Wayland means no display server is checked.
        for (const QString &name : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (name.startsWith(QLatin1String("xcb")))
                x = true;
            else if (name.startsWith(QLatin1String("wayland")))
                wayland = true;
            else
                return {}; // offscreen, vnc, ...: no display server needed
        }
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList reasons;
    // The first server that answers ends the check with an empty result; each one that fails adds
    // its reason, in the order X first, then Wayland.
    if (x) {
        if (display.isEmpty())
            reasons << QCoreApplication::translate("DisplayCheck", "DISPLAY is not set");
        else if (xServerReachable())
            return {};
        else
            reasons << QCoreApplication::translate("DisplayCheck",
                                                   "the X display \"%1\" does not answer")
                           .arg(display);
    }
    if (wayland) {
        if (waylandDisplay.isEmpty())
            reasons << QCoreApplication::translate("DisplayCheck", "WAYLAND_DISPLAY is not set");
        else if (waylandAnswers(waylandDisplay))
            return {};
        else
            reasons << QCoreApplication::translate("DisplayCheck",
                                                   "the Wayland display \"%1\" does not answer")
                           .arg(waylandDisplay);
    }
    // With neither variable set, this reads: "no display to show the clock on: DISPLAY is not set,
    // WAYLAND_DISPLAY is not set".
    return QCoreApplication::translate("DisplayCheck", "no display to show the clock on: %1")
        .arg(reasons.join(QLatin1String(", ")));
}

} // namespace horvane
