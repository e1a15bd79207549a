// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

ClockHome::ClockHome()
{
    const QDir home(m_dir.path());
    // False when the temporary folder, either subfolder or the runtime folder's owner-only
    // permissions fail; the steps short-circuit, so later ones are skipped after a failure.
    m_valid = m_dir.isValid() && home.mkpath(QStringLiteral("config"))
              && home.mkpath(QStringLiteral("runtime"))
              && QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ClockHome::settingsFile() const
{
    // This lies under the config folder made above; the horvane folder itself is made only when
    // settings are stored.
    return m_dir.filePath(QStringLiteral("config/horvane/registry.reg"));
}

QString ClockHome::storedValue(const QString &name) const
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // Matches a whole line of the form "name"=value, with the name escaped so that regex
    // characters in it are literal; MultilineOption lets ^ and $ match at each line. For PosLeft
    // and the line "PosLeft"=dword:00000064, the result is dword:00000064.
    const QRegularExpression line(
        QStringLiteral("^\"%1\"=(.*)$").arg(QRegularExpression::escape(name)),
        QRegularExpression::MultilineOption);
    // A missing file or value gives an empty string; only the first matching line counts.
    return line.match(text).captured(1).trimmed();
}

bool ClockHome::storeSettings(QPoint place, const QString &transparency) const
{
    // The horvane folder may not exist yet if the clock has never run in this home.
    if (!QDir().mkpath(QFileInfo(settingsFile()).absolutePath()))
        return false;
    QFile file(settingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                        "\"BackGroundColor\"=dword:00800000\n"
                                        "\"IndicatorBackGroundColor\"=dword:0048bfff\n"
                                        "\"NumberBackGroundColor\"=dword:0057a3f7\n"
                                        "\"NumberForeColor\"=dword:00000000\n"
                                        "\"IndicatorStyle\"=dword:00000001\n"
                                        "\"Transparency\"=\"%1\"\n"
                                        "\"AutoRun\"=\"NO\"\n"
                                        "\"PosLeft\"=%2\n"
                                        "\"PosTop\"=%3\n")
                             .arg(transparency, dword(place.x()), dword(place.y()));
    // Success needs some bytes written and a successful flush; the file closes when it goes out of
    // scope.
    return file.write(text.toUtf8()) > 0 && file.flush();
}

QString ClockHome::dword(int value)
{
    // Eight lower-case hex digits; the cast makes negative values wrap, so -1 gives dword:ffffffff
    // and 100 gives dword:00000064.
    return QStringLiteral("dword:%1").arg(quint32(value), 8, 16, QLatin1Char('0'));
}
