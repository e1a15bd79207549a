// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A program's entry in the XDG autostart folder:
// $XDG_CONFIG_HOME/autostart/<name>.desktop.
#pragma once

#include <QString>

namespace horvane {

class AutostartEntry
{
public:
    // Set to 1 by the entry for the program it starts: a start at login,
    // not one the user asked for at that moment.
    static constexpr char kStartedAtLoginVariable[] = "HORVANE_STARTED_AT_LOGIN";

    explicit AutostartEntry(const QString &name);

    QString filePath() const;

    // Writes the entry atomically, creating the folder if needed; false when
    // it could not be written, with any old entry left as it was and Error,
    // when given, saying why.
    bool write(const QString &executablePath, QString *error = nullptr) const;
    // Removes the entry; true also when there was none.
    bool remove() const;

    // The Exec value that starts ExecutablePath with kStartedAtLoginVariable
    // set: the path quoted and escaped as an argument, '%' doubled, then
    // escaped again as a string value, after env and the variable.
    static QString execValue(const QString &executablePath);

private:
    QString m_name;
};

} // namespace horvane
