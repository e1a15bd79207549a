// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock in its user's language: the menu's captions in each
// translation, driven by their keyboard letters, with Qt's own texts in the
// same language; English where there is no translation; and translation
// files with nothing left unfinished.
#include "DrivenClock.h"
#include "Translations.h"

#include <QDir>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Drives the clock window through DrivenClock in each language and checks what its user would see.
// loadTranslations picks the first of the user's languages with a built translation; the tests
// compare the chosen name, Qt's own Cancel text and six captions with fixed rows, then work the
// menus by their keyboard letters. Another test requires every menu's letters to differ in each
// language and tray state, and the last reads the .ts sources as XML so no message is left
// unfinished or changes placeholders or final newlines. cleanup loads English after each test so
// one language does not leak into the next.
const QString kBuiltTranslations = QStringLiteral(HORVANE_BUILT_TRANSLATIONS);
const QString kTranslationSources = QStringLiteral(HORVANE_TRANSLATION_SOURCES);

// The items whose captions each row gives, in this order.
const QStringList kCheckedItems{"aboutAction",           "countdownMenuAction", "thickStyleAction",
                                "restoreDefaultsAction", "hideToTrayAction",    "exitAction"};
const QStringList kEnglishCaptions{"About",        "CountDown", "Thick", "Restore default settings",
                                   "Hide to tray", "Exit"};

// Every language the clock is translated to.
const QStringList kTranslated{"de", "fr", "es", "it", "pt_BR", "ru", "uk", "pl", "ja", "zh_CN"};

// The top-level menu plus each submenu hung directly on one of its items; deeper submenus are not
// collected.
QList<QMenu *> clockMenus(const DrivenClock &clock)
{
    QList<QMenu *> menus{clock.menu()};
    for (QAction *item : clock.menu()->actions()) {
        if (item->menu())
            menus << item->menu();
    }
    return menus;
}

// The letter that picks the item from the keyboard, lower case; none when
// its caption marks no letter.
QString keyboardLetter(const QAction *item)
{
    // QKeySequence::mnemonic reads the letter marked with '&' in the caption and gives an empty
    // sequence when none is marked.
    const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
    if (mnemonic.isEmpty())
        return QString();
    // The first key is turned into its character and lower-cased, so 'A' and 'a' count as the same
    // letter.
    return QString(QChar(char32_t(mnemonic[0].key()))).toLower();
}

// Presses a menu's letter as a keyboard of that language sends it.
void pressLetter(QMenu *menu, const QString &letter)
{
    // Qt::Key values for letters are their upper-case code points, so the key comes from the
    // upper-cased letter while the event text keeps the letter as given.
    const auto key = Qt::Key(letter.toUpper().at(0).unicode());
    QTest::sendKeyEvent(QTest::Press, menu, key, letter, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, menu, key, letter, Qt::NoModifier);
}

// One message of a .ts file with the context it sits in; translationType holds the type attribute
// of its translation.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString translationType; // "unfinished", "vanished", ...; empty when done
};

// Reads start elements in file order: TS gives the language, each context name sets the context
// for the messages after it, each message appends a record, and its source and translation fill
// the newest record. An open failure returns an empty list; an XML error keeps what was read so
// far; both are reported through error.
QList<TsMessage> readTs(const QString &path, QString *language, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute is read before readElementText, which moves the reader past the
            // element.
            messages.last().translationType =
                xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The %1, %2 ... a text fills in, sorted.
QStringList placeholders(const QString &text)
{
    QStringList found;
    // Only one digit after % is matched, so %10 counts as %1; sorting lets a translation reorder
    // its placeholders as long as it keeps the same ones, each as often.
    static const QRegularExpression marker(QStringLiteral("%[0-9]"));
    for (const auto &match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void menuInTheUsersLanguage_data();
    void menuInTheUsersLanguage();
    void lettersDifferWithinEachMenu_data();
    void lettersDifferWithinEachMenu();
    void translationFilesAreComplete_data();
    void translationFilesAreComplete();
};

void tst_Translations::cleanup()
{
    horvane::loadTranslations({QStringLiteral("en")}, kBuiltTranslations);
}

void tst_Translations::menuInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("languages"); // the user's, most wanted first
    QTest::addColumn<QString>("chosen");        // empty: English
    QTest::addColumn<QStringList>("captions");  // of kCheckedItems, as shown
    QTest::addColumn<QString>("qtCancel");      // Qt's own caption for Cancel buttons

    const auto row = [](const char *name, const QStringList &languages, const QString &chosen,
                        const QStringList &captions, const QString &qtCancel) {
        QTest::newRow(name) << languages << chosen << captions << qtCancel;
    };
    row("de", {"de-DE"}, "de",
        {"Über", "Countdown", "Dick", "Standardeinstellungen wiederherstellen",
         "In den Infobereich ausblenden", "Beenden"},
        "Abbrechen");
    row("fr", {"fr-FR"}, "fr",
        {"À propos", "Compte à rebours", "Épais", "Rétablir les réglages par défaut",
         "Masquer dans la zone de notification", "Quitter"},
        "Annuler");
    row("es", {"es-ES"}, "es",
        {"Acerca de", "Cuenta atrás", "Grueso", "Restablecer ajustes predeterminados",
         "Ocultar en la bandeja del sistema", "Salir"},
        "Cancelar");
    row("it", {"it-IT"}, "it",
        {"Informazioni", "Conto alla rovescia", "Spesso", "Ripristina impostazioni predefinite",
         "Nascondi nell'area di notifica", "Esci"},
        "Annulla");
    row("pt_BR", {"pt-BR"}, "pt_BR",
        {"Sobre", "Contagem regressiva", "Grosso", "Restaurar configurações padrão",
         "Minimizar para a bandeja", "Sair"},
        "Cancelar");
    row("ru", {"ru-RU"}, "ru",
        {"О программе", "Обратный отсчёт", "Толстые", "Восстановить настройки по умолчанию",
         "Свернуть в область уведомлений", "Выход"},
        "Отмена");
    row("uk", {"uk-UA"}, "uk",
        {"Про програму", "Зворотний відлік", "Товсті", "Відновити типові налаштування",
         "Сховати в область сповіщень", "Вихід"},
        "Скасувати");
    row("pl", {"pl-PL"}, "pl",
        {"O programie", "Odliczanie", "Grube", "Przywróć ustawienia domyślne", "Ukryj w zasobniku",
         "Zakończ"},
        "Anuluj");
    row("ja", {"ja-JP"}, "ja",
        {"バージョン情報(A)", "カウントダウン(D)", "太い(H)", "既定の設定に戻す(R)",
         "通知領域に隠す(H)", "終了(X)"},
        "キャンセル");
    row("zh_CN", {"zh-CN"}, "zh_CN",
        {"关于(A)", "倒计时(D)", "粗(H)", "恢复默认设置(R)", "隐藏到托盘(H)", "退出(X)"}, "取消");
    // The first language with a translation wins; English, the texts' own,
    // ends the search.
    row("Dutch, then Polish", {"nl-NL", "pl-PL"}, "pl",
        {"O programie", "Odliczanie", "Grube", "Przywróć ustawienia domyślne", "Ukryj w zasobniku",
         "Zakończ"},
        "Anuluj");
    // Dutch has no translation and nothing follows it, so nothing is chosen and the English source
    // texts show, with Qt's Cancel in English too.
    row("Dutch alone: English", {"nl-NL", "nl"}, "", kEnglishCaptions, "Cancel");
    // English listed first ends the search, so German is never loaded.
    row("British English, then German", {"en-GB", "de-DE"}, "", kEnglishCaptions, "Cancel");
    // pt-PT is not served by the pt_BR translation.
    row("European Portuguese: English", {"pt-PT"}, "", kEnglishCaptions, "Cancel");
    row("C locale", {"C"}, "", kEnglishCaptions, "Cancel");
    row("no language at all", {}, "", kEnglishCaptions, "Cancel");
}

void tst_Translations::menuInTheUsersLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QStringList, captions);
    QFETCH(QString, qtCancel);

    // The chosen name is empty for English; the Cancel text shows that Qt's own messages switched
    // language as well.
    QCOMPARE(horvane::loadTranslations(languages, kBuiltTranslations), chosen);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);

    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QStringList shown;
    for (const QString &name : kCheckedItems)
        shown << shownCaption(clock.item(qPrintable(name)));
    QCOMPARE(shown, captions);

    // The user's keyboard: the style's letter opens its submenu, the
    // letter of Thick picks it.
    QMenu *menu = clock.menu();
    // The menu must be exposed before key events reach it.
    menu->popup(clock.window.geometry().bottomLeft());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    pressLetter(menu, keyboardLetter(clock.item("styleMenuAction")));
    QMenu *styleMenu = clock.item("styleMenuAction")->menu();
    // The submenu opens through events, so the test waits for it.
    QTRY_VERIFY(styleMenu->isVisible());
    pressLetter(styleMenu, keyboardLetter(clock.item("thickStyleAction")));
    // Picking Thick must make it the only checked style and close the whole menu chain.
    QTRY_COMPARE(clock.checked(styleItems), QStringList{"thickStyleAction"});
    QTRY_VERIFY(!menu->isVisible());
}

void tst_Translations::lettersDifferWithinEachMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Translations::lettersDifferWithinEachMenu()
{
    QFETCH(QString, language);

    horvane::loadTranslations({language}, kBuiltTranslations);
    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Hidden to the tray the last item reads "Show Program"; shown again,
    // "Hide To Tray": both with the letters of the rest.
    for (const char *state : {"shown", "hidden", "shown again"}) {
        // The first pass uses the shown window; the second triggers hide-to-tray and the third
        // triggers it again to show the window, with visibility checked each time.
        if (state != std::string_view("shown"))
            clock.item("hideToTrayAction")->trigger();
        QCOMPARE(clock.window.isVisible(), state != std::string_view("hidden"));
        for (QMenu *menu : clockMenus(clock)) {
            // Letters clash only within one menu, so a submenu may reuse one; the map keeps the
            // first caption so a clash names both items.
            QHash<QString, QString> taken; // letter -> caption
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const QString letter = keyboardLetter(item);
                QVERIFY2(!letter.isEmpty(),
                         qPrintable(QStringLiteral("%1 (%2): no letter in \"%3\"")
                                        .arg(item->objectName(), state, item->text())));
                QVERIFY2(!taken.contains(letter),
                         qPrintable(QStringLiteral("%1 (%2): \"%3\" and \"%4\" share '%5'")
                                        .arg(menu->objectName(), state, taken.value(letter),
                                             item->text(), letter)));
                taken.insert(letter, item->text());
            }
        }
    }
}

void tst_Translations::translationFilesAreComplete_data()
{
    QTest::addColumn<QString>("language");

    // Every translation file is in the table, so a new one is checked too.
    QStringList files = QDir(kTranslationSources).entryList({"horvane_*.ts"}, QDir::Files);
    QStringList expected;
    for (const QString &language : kTranslated)
        expected << QStringLiteral("horvane_%1.ts").arg(language);
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Translations::translationFilesAreComplete()
{
    QFETCH(QString, language);

    QString tsLanguage;
    QString error;
    const QList<TsMessage> messages = readTs(
        QStringLiteral("%1/horvane_%2.ts").arg(kTranslationSources, language), &tsLanguage, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The TS header's language must be the name in the file name.
    QCOMPARE(tsLanguage, language);

    QSet<QString> sources;
    for (const TsMessage &message : messages) {
        const QString where = message.context + QLatin1String(": ") + message.source;
        // Any type attribute, such as unfinished or vanished, counts as not done.
        QVERIFY2(message.translationType.isEmpty(),
                 qPrintable(QStringLiteral("%1 is %2").arg(where, message.translationType)));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
        // What the program fills in and the line ends stay as they are.
        QCOMPARE(placeholders(message.translation), placeholders(message.source));
        QCOMPARE(message.translation.endsWith(QLatin1Char('\n')),
                 message.source.endsWith(QLatin1Char('\n')));
        // Context and source are joined with a control character into one key for the lookup
        // below.
        sources << message.context + QLatin1Char('\x1f') + message.source;
    }

    // Every caption of the menu, as the sources give it, is translated.
    QTranslator translator;
    // The built file goes into a translator that is not installed; English is then loaded so the
    // menu shows the source texts to look up.
    QVERIFY(translator.load(QStringLiteral("horvane_") + language, kBuiltTranslations));
    horvane::loadTranslations({QStringLiteral("en")}, kBuiltTranslations);
    DrivenClock clock;
    for (QMenu *menu : clockMenus(clock)) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            bool found = false;
            // A caption may come from any of these contexts; it counts as translated when its
            // source is in the .ts file under that context and the built file gives a non-empty
            // text, and a later matching context overrides an earlier one.
            for (const char *context : {"ClockWindow", "CountdownChoices", "TransparencyChoices"}) {
                if (sources.contains(QLatin1String(context) + QLatin1Char('\x1f') + item->text()))
                    found = !translator.translate(context, qPrintable(item->text())).isEmpty();
            }
            QVERIFY2(found, qPrintable(item->text()));
        }
    }
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
