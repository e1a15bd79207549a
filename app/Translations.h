// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock in the user's language: its own texts and Qt's (the colour
// dialog, the message box's buttons), English where it has no translation.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace horvane {

// Where the clock's translations are: beside the program as installed
// (share/horvane/translations), or in the build tree.
QString translationsFolder();

// Installs the translations of the first of `languages` (most wanted first,
// as QLocale::uiLanguages() gives them) that the clock is translated to,
// and Qt's for the same language, into the application object, which must
// exist. English, the texts' own language, ends the search. Called again,
// it replaces what it installed before: once more for each new application
// object. Gives the language chosen ("de", "pt_BR"), empty for English.
QString loadTranslations(const QStringList &languages = QLocale::system().uiLanguages(),
                         const QString &folder = translationsFolder());

} // namespace horvane
