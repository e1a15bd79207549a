// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AutostartEntry.h"

#include "AtomicWrite.h"
#include "XdgPaths.h"

#include <QDir>
#include <QFileInfo>

namespace horvane {

AutostartEntry::AutostartEntry(const QString &name) : m_name(name) { }

QString AutostartEntry::filePath() const
{
    return xdgConfigHome() + QLatin1String("/autostart/") + m_name + QLatin1String(".desktop");
}

bool AutostartEntry::write(const QString &executablePath, QString *error) const
{
    const QString path = filePath();
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // stops the write, before any file is touched.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder");
        return false;
    }
    // The Exec line comes last and ends the file; because execValue escapes any newline in the
    // path, the path can never start a line of its own.
    const QByteArray contents = "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Horvane\n"
                                "Comment=Desktop clock with a liquid-crystal segment display\n"
                                "Icon=" HORVANE_DESKTOP_ID "\n"
                                "Exec="
                                + execValue(executablePath).toUtf8() + '\n';
    return writeFileAtomically(path, contents, error);
}

bool AutostartEntry::remove() const
{
    const QString path = filePath();
    // A failed remove still counts as success when no file is left, so "there was no entry" gives
    // true; only a file that stays behind gives false.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

QString AutostartEntry::execValue(const QString &executablePath)
{
    QString argument = QStringLiteral("\"");
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            argument += QLatin1Char('%');
        argument += c;
    }
    argument += QLatin1Char('"');

    // Second pass, escaping as a string value: the backslashes from the first pass are doubled
    // here, so /opt/a$b becomes "/opt/a\\$b" after "env HORVANE_STARTED_AT_LOGIN=1 ".
    QString value = QStringLiteral("env %1=1 ").arg(QLatin1String(kStartedAtLoginVariable));
    for (const QChar c : argument) {
        switch (c.unicode()) {
        case '\\':
            value += QLatin1String("\\\\");
            break;
        case '\n':
            value += QLatin1String("\\n");
            break;
        case '\t':
            value += QLatin1String("\\t");
            break;
        case '\r':
            value += QLatin1String("\\r");
            break;
        default:
            value += c;
            break;
        }
    }
    return value;
}

} // namespace horvane
