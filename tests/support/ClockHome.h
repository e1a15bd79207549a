// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A clock's own home for one test case: its configuration folder, its
// runtime folder (private, as the XDG rules want) and its settings file.
#pragma once

#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class ClockHome
{
public:
    ClockHome();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString settingsFile() const;
    // The stored text of one value ("dword:000000ff", "\"N25\""), or empty.
    QString storedValue(const QString &name) const;
    // Writes a complete settings file with the place and transparency given
    // and the clock's first colours; false when it cannot.
    bool storeSettings(QPoint place, const QString &transparency = QStringLiteral("N100")) const;
    // A number as the settings file writes a DWORD.
    static QString dword(int value);

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
