// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A path to the "full" character device, on which every write fails with
// ENOSPC. Root gets a private node in Folder, so that a faulty writer that
// replaces the file it is given replaces that node, never the system's
// /dev/full (others cannot write /dev).
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

inline QString fullDevicePath(const QString &folder)
{
    const QString node = folder + QLatin1String("/full");
    if (QFile::exists(node)
        || ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        return node;
    return QStringLiteral("/dev/full");
}
