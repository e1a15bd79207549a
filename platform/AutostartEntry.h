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
    explicit AutostartEntry(const QString &name);

    QString filePath() const;

    // Writes the entry atomically, creating the folder if needed; false when
    // it could not be written, with any old entry left as it was and Error,
    // when given, saying why.
    bool write(const QString &executablePath, QString *error = nullptr) const;
    // Removes the entry; true also when there was none.
    bool remove() const;

    // The Exec value that starts ExecutablePath: the path quoted and escaped
    // as an argument, '%' doubled, then escaped again as a string value.
    static QString execValue(const QString &executablePath);

private:
    QString m_name;
};

} // namespace horvane
