// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

ClockHome::ClockHome()
{
    const QDir home(m_dir.path());
    // m_valid is true only when the temporary folder exists, both subfolders were made, and
    // runtime is limited to its owner.
    m_valid = m_dir.isValid() && home.mkpath(QStringLiteral("config"))
        && home.mkpath(QStringLiteral("runtime"))
        && QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ClockHome::settingsFile() const
{
    return m_dir.filePath(QStringLiteral("config/horvane/registry.reg"));
}

QString ClockHome::storedValue(const QString &name) const
{
    // An unopenable file and an absent name both give an empty string.
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression line(
        QStringLiteral("^\"%1\"=(.*)$").arg(QRegularExpression::escape(name)),
        QRegularExpression::MultilineOption);
    // Matches a whole line of the form "Name"=value, with the name escaped. A line
    // "PosLeft"=dword:00000096 gives dword:00000096.
    return line.match(text).captured(1).trimmed();
}

QString ClockHome::dword(int value)
{
    // The value is padded to eight hex digits, so 150 gives dword:00000096. Through quint32, -1
    // gives dword:ffffffff.
    return QStringLiteral("dword:%1").arg(quint32(value), 8, 16, QLatin1Char('0'));
}
