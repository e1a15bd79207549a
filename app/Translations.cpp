// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace horvane {

namespace {

// What loadTranslations() installed last. The application object owns them:
// they go with it, and leave it when deleted.
QPointer<QTranslator> installedClockTexts;
QPointer<QTranslator> installedQtTexts;

// The user's choice of texts as they are, in no language of their own.
bool isUntranslatedLocale(const QString &language)
{
    return language == QLatin1String("C") || language.startsWith(QLatin1String("C."))
           || language == QLatin1String("POSIX");
}

} // namespace

QString translationsFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(HORVANE_TRANSLATIONS_FROM_PROGRAM));
}

QString loadTranslations(const QStringList &languages, const QString &folder)
{
    delete installedClockTexts;
    delete installedQtTexts;
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || isUntranslatedLocale(language))
            return QString();
        auto clockTexts = std::make_unique<QTranslator>();
        // Tries the language with its country ("pt_BR"), then without.
        if (locale.language() == QLocale::C
            || !clockTexts->load(locale, QStringLiteral("horvane"), QStringLiteral("_"), folder))
            continue;
        // Without Qt's translations the clock's own still hold.
        auto qtTexts = std::make_unique<QTranslator>();
        if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTexts.get());
            qtTexts->setParent(QCoreApplication::instance());
            installedQtTexts = qtTexts.release();
        }
        // Installed last, so asked first.
        QCoreApplication::installTranslator(clockTexts.get());
        clockTexts->setParent(QCoreApplication::instance());
        installedClockTexts = clockTexts.release();
        return installedClockTexts->language();
    }
    return QString();
}

} // namespace horvane
