// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A configuration folder of the suite's own, made XDG_CONFIG_HOME for this
// process: the settings and autostart entry that the clock stores in a
// suite go there, never to the user's. A later one takes over from it.
#pragma once

#include <QString>
#include <QTemporaryDir>

class ConfigHome
{
public:
    ConfigHome();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("horvane/registry.reg")); }
    QString autostartFile() const
    {
        return m_dir.filePath(QStringLiteral("autostart/Sandrix.desktop"));
    }

private:
    QTemporaryDir m_dir;
};
