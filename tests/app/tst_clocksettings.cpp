// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockSettingsStore.h"
#include "ConfigHome.h"
#include "DrivenClock.h"
#include "OrvelLiquidIndicator.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Orvel;

namespace {

// The header and blank line that begin a saved file; saveWritesTheValuesInOrder checks that the
// file starts with them. A file holding just these lines has no settings key, so loading fails and
// nothing is applied.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";
// The section line that settingsLines collects under. It must match the whole line, so a section
// with another path, like the one in unknownContentSurvivesASave, is skipped.
const QByteArray kSection = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]";

// One value of every kind the clock keeps, each unlike the window as built.
const QByteArrayList kStoredValues{
    R"("BackGroundColor"=dword:00123456)",
    R"("IndicatorBackGroundColor"=dword:00654321)",
    R"("NumberBackGroundColor"=dword:00abcdef)",
    R"("NumberForeColor"=dword:00fedcba)",
    R"("IndicatorStyle"=dword:00000003)",
    R"("Transparency"="N25")",
    R"("AutoRun"="YES")",
    R"("PosLeft"=dword:0000007b)",
    R"("PosTop"=dword:0000002d)",
};

// The settings file holding kStoredValues with some lines replaced: value
// number n (1 to 9) becomes Changes[n], or goes when that is empty.
QByteArray settingsText(const QMap<int, QByteArray> &changes = {})
{
    QByteArray text = kHeader + kSection + '\n';
    // Numbers start at 1 so that the keys of Changes match the test rows' 1-to-9 numbering; the
    // line is read from index number - 1.
    for (int number = 1; number <= kStoredValues.size(); ++number) {
        // QMap::value gives the stored line when the number is not a key. An entry mapped to an
        // empty array gives an empty line, which the check below drops: {{5, {}}} leaves out
        // IndicatorStyle and yields eight value lines.
        const QByteArray line = changes.value(number, kStoredValues[number - 1]);
        if (!line.isEmpty())
            text += line + '\n';
    }
    return text;
}

// The value lines of the clock's key, in file order.
QByteArrayList settingsLines(const QByteArray &text)
{
    QByteArrayList lines;
    bool inSection = false;
    // Every line starting with '[' resets inSection, and only an exact match with kSection sets
    // it. Empty lines are skipped, including the empty piece after the final newline.
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith('['))
            inSection = line == kSection;
        else if (inSection && !line.isEmpty())
            lines << line;
    }
    return lines;
}

// Everything the store restores, as one comparable record.
struct Settings {
    // The stored dword keeps red in its low byte. "BackGroundColor"=dword:00123456 therefore gives
    // window QColor(0x56, 0x34, 0x12), while bevel keeps the raw 0x123456.
    QColor window;
    TColor bevel, back, numberBack, numberFore;
    TOVIndicatorStyle style;
    // Names of the checked items, in the order clock.checked gives them. loadedStyleAddsItsMark
    // shows that two style items can be checked at once.
    QStringList styleMarks, transparencyMarks;
    // The window's opacity scaled to 0..255 and rounded, so that a double compares as an exact
    // integer.
    int opacity;
    bool autoRun;
    QPoint position;

    static Settings of(const DrivenClock &clock)
    {
        const TOrvelLiquidIndicator *display = clock.window.display();
        return {clock.windowColor(),
                display->bevelColor(),
                display->backColor(),
                display->numberBackColor(),
                display->numberForeColor(),
                display->indicatorStyle(),
                clock.checked(styleItems),
                clock.checked(transparencyItems),
                qRound(clock.window.windowOpacity() * 255),
                clock.item("autorunAction")->isChecked(),
                clock.window.pos()};
    }
};

// A value unlike the defaults in every field.
ClockSettings changedSettings()
{
    // Each field differs from ClockSettings::defaults(), which storedValueRoundTrip asserts before
    // relying on it.
    ClockSettings settings;
    settings.windowColor = 0x123456;
    settings.displayBackColor = 0x654321;
    settings.unlitSegmentColor = 0xabcdef;
    settings.litSegmentColor = 0xfedcba;
    settings.style = isThick;
    settings.transparency = 5;
    settings.autorun = true;
    // The negative left is written as a 32-bit two's-complement dword: -40 becomes ffffffd8 and
    // top 700 becomes 000002bc, as storeRoundTrip checks.
    settings.left = -40;
    settings.top = 700;
    return settings;
}

// Compares field by field, so that a failure names the setting.
void compareSettings(const Settings &actual, const Settings &expected)
{
    // A failing QCOMPARE returns from this helper only, so callers check
    // QTest::currentTestFailed() afterwards.
    QCOMPARE(actual.window, expected.window);
    QCOMPARE(actual.bevel, expected.bevel);
    QCOMPARE(actual.back, expected.back);
    QCOMPARE(actual.numberBack, expected.numberBack);
    QCOMPARE(actual.numberFore, expected.numberFore);
    QCOMPARE(actual.style, expected.style);
    QCOMPARE(actual.styleMarks, expected.styleMarks);
    QCOMPARE(actual.transparencyMarks, expected.transparencyMarks);
    QCOMPARE(actual.opacity, expected.opacity);
    QCOMPARE(actual.autoRun, expected.autoRun);
    QCOMPARE(actual.position, expected.position);
}

} // namespace

// Every test works against a fresh ConfigHome made in init, so files written by one test do not
// reach the next.
class tst_ClockSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void storedValueRoundTrip_data();
    void storedValueRoundTrip();
    void everyFieldHasOneRow();
    void storeRoundTrip();
    void saveThenLoadRestoresEverything();
    void loadAppliesUpToTheFirstFailedRead_data();
    void loadAppliesUpToTheFirstFailedRead();
    void loadedStyleAddsItsMark_data();
    void loadedStyleAddsItsMark();
    void saveWritesTheValuesInOrder();
    void saveIntoAnUnusableFolder();
    void failedAutostartEndsTheSave();
    void unknownContentSurvivesASave();
    void autostartEntryFollowsTheCheck();

private:
    QString settingsFile() const { return configHome->settingsFile(); }
    QString autostartFile() const { return configHome->autostartFile(); }

    std::unique_ptr<ConfigHome> configHome;
};

void tst_ClockSettings::init()
{
    // init runs before each test function and each data row. The previous ConfigHome is destroyed
    // when the pointer is replaced.
    configHome = std::make_unique<ConfigHome>();
    QVERIFY(configHome->isValid());
}

void tst_ClockSettings::storedValueRoundTrip_data()
{
    QTest::addColumn<int>("row");
    const std::vector<StoredSetting> &table = storedSettings();
    // One row per entry of storedSettings(), named by the entry's name and carrying its index.
    for (size_t i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].name) << int(i);
}

void tst_ClockSettings::storedValueRoundTrip()
{
    QFETCH(int, row);
    const StoredSetting &setting = storedSettings()[size_t(row)];
    const ClockSettings changed = changedSettings();
    const ClockSettings defaults = ClockSettings::defaults();
    // If the sample matched the defaults, the check that taking a value changes the record would
    // prove nothing.
    QVERIFY2(changed != defaults, "the sample must differ from the defaults");

    const std::optional<StoredValue> value = setting.stored(changed);
    QVERIFY(value);
    // The variant holds a qint32 exactly when the row's type is Integer, and something else
    // otherwise.
    QCOMPARE(std::holds_alternative<qint32>(*value), setting.type == StoredSetting::Type::Integer);
    ClockSettings taken = defaults;
    // The value is taken into a copy of the defaults. The loop below then shows that every other
    // row still stores its default, so each row reads and writes its own field and no other.
    QVERIFY(setting.take(taken, *value));
    // The row carried its own field, and that one only.
    QVERIFY(taken != defaults);
    QCOMPARE(setting.stored(taken), value);
    for (const StoredSetting &other : storedSettings()) {
        if (&other != &setting)
            QCOMPARE(other.stored(taken), other.stored(defaults));
    }
    // A default, where there is one, reads back as itself.
    if (setting.defaultValue) {
        ClockSettings restored = changed;
        // The default is taken into the changed sample, so the round trip actually has something
        // to undo.
        QVERIFY(setting.take(restored, *setting.defaultValue));
        QCOMPARE(setting.stored(restored), setting.defaultValue);
    }
}

void tst_ClockSettings::everyFieldHasOneRow()
{
    ClockSettings::Fields covered;
    for (const StoredSetting &setting : storedSettings()) {
        // Fields is a flag set. A row whose field is already covered fails with that row's name,
        // and the union must then equal AllFields.
        QVERIFY2(!(covered & setting.field), setting.name);
        covered |= setting.field;
    }
    QCOMPARE(covered, ClockSettings::Fields(ClockSettings::AllFields));
}

void tst_ClockSettings::storeRoundTrip()
{
    const ClockSettings changed = changedSettings();
    QString error;
    QVERIFY2(ClockSettingsStore::save(changed, &error), qPrintable(error));
    const QByteArray written = contentsOf(settingsFile());

    ClockSettings loaded = ClockSettings::defaults();
    ClockSettings::Fields taken;
    QVERIFY(ClockSettingsStore::load(loaded, &taken));
    // The first save of the changed record must give the loader every field, not just some of
    // them.
    QCOMPARE(taken, ClockSettings::Fields(ClockSettings::AllFields));
    QVERIFY(loaded == changed);
    // Saving what was loaded changes not a byte.
    QVERIFY(ClockSettingsStore::save(loaded));
    QCOMPARE(contentsOf(settingsFile()), written);

    // With no place known, the stored one stays.
    ClockSettings placeless = ClockSettings::defaults();
    // The defaults have a zero left and top. The save below must keep the -40 and 700 already in
    // the file, while Transparency is rewritten to the default "N100".
    QVERIFY(!placeless.left && !placeless.top);
    QVERIFY(ClockSettingsStore::save(placeless));
    const QByteArrayList lines = settingsLines(contentsOf(settingsFile()));
    QVERIFY(lines.contains(R"("PosLeft"=dword:ffffffd8)"));
    QVERIFY(lines.contains(R"("PosTop"=dword:000002bc)"));
    QVERIFY(lines.contains(R"("Transparency"="N100")"));
}

void tst_ClockSettings::saveThenLoadRestoresEverything()
{
    DrivenClock saved;
    saved.item("windowColorAction")->trigger();
    saved.pickCustom(QColor(0x12, 0x34, 0x56));
    saved.item("displayBackColorAction")->trigger();
    // Teal from the list becomes display back colour 0x808000: red 0x00 in the low byte, then
    // green and blue 0x80.
    saved.pickFromList(QStringLiteral("Teal"));
    saved.item("unlitSegmentColorAction")->trigger();
    saved.pickCustom(QColor(0x01, 0x02, 0x03));
    saved.item("litSegmentColorAction")->trigger();
    saved.pickCustom(QColor(0xfe, 0xdc, 0xba));
    saved.item("normalStyleAction")->trigger();
    saved.item("transparent25Action")->trigger();
    saved.item("autorunAction")->trigger();
    // A negative left checks that a signed position survives the dword encoding.
    saved.window.move(-40, 700);
    QVERIFY(saved.window.saveSettings());

    DrivenClock loaded;
    QVERIFY(loaded.window.loadSettings());
    const Settings expected{QColor(0x12, 0x34, 0x56),
                            0x563412,
                            0x808000,
                            0x030201,
                            0xbadcfe,
                            isNormal,
                            {"normalStyleAction"},
                            {"transparent25Action"},
                            191,
                            true,
                            QPoint(-40, 700)};
    compareSettings(Settings::of(saved), expected);
    // If the saved clock already shows the wrong state, comparing the loaded one would only repeat
    // the failure.
    if (QTest::currentTestFailed())
        return;
    compareSettings(Settings::of(loaded), expected);
}

void tst_ClockSettings::loadAppliesUpToTheFirstFailedRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loaded");
    // Numbers of the kStoredValues lines whose values the clock should show once the load returns.
    QTest::addColumn<QList<int>>("applied"); // numbers of the values in force

    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto allBut = [&all](int number) {
        QList<int> numbers = all;
        numbers.removeOne(number);
        return numbers;
    };

    QTest::newRow("every value") << settingsText() << true << all;
    QTest::newRow("no settings key") << kHeader << false << QList<int>{};
    // The read of value 4 fails, yet values 1 to 3 are already in force when load returns false.
    QTest::newRow("values 1 to 3 only")
        << settingsText({{4, {}}, {5, {}}, {6, {}}, {7, {}}, {8, {}}, {9, {}}}) << false
        << QList<int>{1, 2, 3};
    QTest::newRow("window colour unreadable")
        << settingsText({{1, R"("BackGroundColor"=dword:0012zz56)"}}) << false << QList<int>{};
    QTest::newRow("lit segment colour as a string")
        << settingsText({{4, R"("NumberForeColor"="00fedcba")"}}) << false << QList<int>{1, 2, 3};
    // Style numbers outside the known ones are read without failing but not applied, so the load
    // still succeeds.
    QTest::newRow("style 7") << settingsText({{5, R"("IndicatorStyle"=dword:00000007)"}}) << true
                             << allBut(5);
    QTest::newRow("style 0") << settingsText({{5, R"("IndicatorStyle"=dword:00000000)"}}) << true
                             << allBut(5);
    QTest::newRow("style missing") << settingsText({{5, {}}}) << false << QList<int>{1, 2, 3, 4};
    // A transparency naming no item, in lower case, or missing is passed over and the load goes
    // on. A dword in its place fails the read and stops the load after value 5.
    QTest::newRow("transparency naming no item")
        << settingsText({{6, R"("Transparency"="N33")"}}) << true << allBut(6);
    QTest::newRow("transparency in lower case")
        << settingsText({{6, R"("Transparency"="n25")"}}) << true << allBut(6);
    QTest::newRow("transparency missing") << settingsText({{6, {}}}) << true << allBut(6);
    QTest::newRow("transparency as a number")
        << settingsText({{6, R"("Transparency"=dword:00000019)"}}) << false
        << QList<int>{1, 2, 3, 4, 5};
    // Only the upper-case "YES" checks autorun; "yes" leaves it as built.
    QTest::newRow("autorun in lower case")
        << settingsText({{7, R"("AutoRun"="yes")"}}) << true << allBut(7);
    QTest::newRow("autorun missing") << settingsText({{7, {}}}) << true << allBut(7);
    // With top missing, the left 123 is applied while y stays at 9 from the move below.
    QTest::newRow("top missing") << settingsText({{9, {}}}) << false
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void tst_ClockSettings::loadAppliesUpToTheFirstFailedRead()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loaded);
    QFETCH(QList<int>, applied);
    QVERIFY(writeFile(settingsFile(), file));

    DrivenClock clock;
    // A position unlike the stored 123, 45 shows each coordinate's change on its own.
    clock.window.move(7, 9);
    // The record starts as the clock before loading; each applied number overwrites only its own
    // fields.
    Settings expected = Settings::of(clock);
    if (applied.contains(1)) {
        expected.window = QColor(0x56, 0x34, 0x12);
        expected.bevel = 0x123456;
    }
    if (applied.contains(2))
        expected.back = 0x654321;
    if (applied.contains(3))
        expected.numberBack = 0xabcdef;
    if (applied.contains(4))
        expected.numberFore = 0xfedcba;
    if (applied.contains(5)) {
        expected.style = isThick;
        expected.styleMarks = QStringList{"thickStyleAction"};
    }
    if (applied.contains(6)) {
        // The stored "N25" checks transparent75Action: the item's number and the stored one are
        // complementary, as the save of transparent75Action as "N25" also shows.
        expected.transparencyMarks = QStringList{"transparent75Action"};
        expected.opacity = 63;
    }
    if (applied.contains(7))
        expected.autoRun = true;
    // 123 and 45 are the dwords 0000007b and 0000002d from kStoredValues.
    if (applied.contains(8))
        expected.position.setX(123);
    if (applied.contains(9))
        expected.position.setY(45);

    QCOMPARE(clock.window.loadSettings(), loaded);
    compareSettings(Settings::of(clock), expected);
    if (QTest::currentTestFailed())
        return;
    // Loading never writes.
    QCOMPARE(contentsOf(settingsFile()), file);
}

void tst_ClockSettings::loadedStyleAddsItsMark_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QString>("before"); // a style chosen before the load
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::addColumn<QStringList>("marks");

    const QString thin = QStringLiteral("thinStyleAction");
    const QString normal = QStringLiteral("normalStyleAction");
    const QString thick = QStringLiteral("thickStyleAction");
    // Dwords 1, 2 and 3 select thin, normal and thick.
    QTest::newRow("1") << QByteArray("00000001") << QString() << isThin << QStringList{thin};
    QTest::newRow("2") << QByteArray("00000002") << QString() << isNormal << QStringList{normal};
    QTest::newRow("3") << QByteArray("00000003") << QString() << isThick << QStringList{thick};
    // Loading Thick does not clear an earlier Normal check, so both items stay checked.
    QTest::newRow("3 over Normal")
        << QByteArray("00000003") << normal << isThick << QStringList{normal, thick};
    // ffffffff, -1 as a 32-bit value, leaves the chosen Normal style and its single mark in place.
    QTest::newRow("-1 over Normal")
        << QByteArray("ffffffff") << normal << isNormal << QStringList{normal};
}

void tst_ClockSettings::loadedStyleAddsItsMark()
{
    QFETCH(QByteArray, number);
    QFETCH(QString, before);
    QFETCH(TOVIndicatorStyle, style);
    QFETCH(QStringList, marks);
    QVERIFY(writeFile(settingsFile(), settingsText({{5, R"("IndicatorStyle"=dword:)" + number}})));

    DrivenClock clock;
    if (!before.isEmpty())
        clock.item(before.toLatin1())->trigger();
    QVERIFY(clock.window.loadSettings());
    QCOMPARE(clock.window.display()->indicatorStyle(), style);
    QCOMPARE(clock.checked(styleItems), marks);
}

void tst_ClockSettings::saveWritesTheValuesInOrder()
{
    // The window's colour as built is the palette's highlight.
    const QPalette original = QApplication::palette();
    QPalette highlighted = original;
    highlighted.setColor(QPalette::Highlight, QColor(0x11, 0x22, 0x33));
    // The palette is set before the clock is built, so that the window's colour as built becomes
    // 0x112233.
    QApplication::setPalette(highlighted);

    auto clock = std::make_unique<DrivenClock>();
    clock->item("transparent75Action")->trigger();
    clock->window.move(-5, 40);
    const bool saved = clock->window.saveSettings();
    // The palette is restored before the check, so a failed save does not leave it changed for
    // later tests.
    QApplication::setPalette(original);
    QVERIFY(saved);

    const QByteArray text = contentsOf(settingsFile());
    QVERIFY(text.startsWith(kHeader));
    // Highlight 0x112233 is written as 00332211. The move to -5, 40 gives fffffffb and 00000028,
    // and transparent75Action gives "N25".
    QCOMPARE(settingsLines(text), QByteArrayList({
                                      R"("BackGroundColor"=dword:00332211)",
                                      R"("IndicatorBackGroundColor"=dword:0048bfff)",
                                      R"("NumberBackGroundColor"=dword:0057a3f7)",
                                      R"("NumberForeColor"=dword:00000000)",
                                      R"("IndicatorStyle"=dword:00000001)",
                                      R"("Transparency"="N25")",
                                      R"("AutoRun"="NO")",
                                      R"("PosLeft"=dword:fffffffb)",
                                      R"("PosTop"=dword:00000028)",
                                  }));

    // The next start gets the plain colour, whatever the palette says then.
    clock = std::make_unique<DrivenClock>();
    // This clock is built under the original palette, so the colour it shows can come from the
    // file alone.
    QVERIFY(clock->window.loadSettings());
    QCOMPARE(clock->windowColor(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(clock->window.display()->bevelColor(), TColor(0x332211));
}

void tst_ClockSettings::saveIntoAnUnusableFolder()
{
    // A file where the settings folder should be; root cannot write there either.
    const QString blocker = configHome->path() + "/horvane";
    const QByteArray kept = "not a folder\n";
    // The file takes the place of the settings folder, and the save must neither replace it nor
    // change its content.
    QVERIFY(writeFile(blocker, kept));

    DrivenClock clock;
    // Autorun is checked so that a save reaching the autostart step would create the entry checked
    // below.
    clock.item("autorunAction")->trigger();
    QVERIFY(!clock.window.saveSettings());
    QVERIFY(QFileInfo(blocker).isFile());
    QCOMPARE(contentsOf(blocker), kept);
    // The save ended before the autostart entry.
    QVERIFY(!QFileInfo::exists(autostartFile()));
}

void tst_ClockSettings::failedAutostartEndsTheSave()
{
    // The file first holds kStoredValues, so that lines left unwritten keep their position 123,
    // 45.
    QVERIFY(writeFile(settingsFile(), settingsText()));
    // A file where the autostart folder should be.
    QVERIFY(writeFile(configHome->path() + "/autostart", "not a folder\n"));

    DrivenClock clock;
    clock.item("restoreDefaultsAction")->trigger();
    clock.item("transparent50Action")->trigger();
    clock.item("autorunAction")->trigger();
    clock.window.move(300, 200);
    // The autostart step fails between writing AutoRun and writing the position, so the new 300,
    // 200 is never stored.
    QVERIFY(!clock.window.saveSettings());

    // What was written before the failure stays; the position is the old one.
    QCOMPARE(settingsLines(contentsOf(settingsFile())),
             QByteArrayList({
                 R"("BackGroundColor"=dword:00800000)",
                 R"("IndicatorBackGroundColor"=dword:0048bfff)",
                 R"("NumberBackGroundColor"=dword:0057a3f7)",
                 R"("NumberForeColor"=dword:00000000)",
                 R"("IndicatorStyle"=dword:00000001)",
                 R"("Transparency"="N50")",
                 R"("AutoRun"="YES")",
                 R"("PosLeft"=dword:0000007b)",
                 R"("PosTop"=dword:0000002d)",
             }));
}

void tst_ClockSettings::unknownContentSurvivesASave()
{
    const QByteArrayList foreign{
        "; a comment",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]",
        R"("Keep"="me")",
        R"("OnTop"="YES")",
        R"("Blob"=hex:01,02,03)",
        R"("Broken line)",
    };
    // Foreign lines come before the clock's key, inside a second section, and between and after
    // its values, with a malformed line last.
    const QByteArray file = kHeader + foreign[0] + '\n' + foreign[1] + '\n' + foreign[2] + "\n\n"
                            + kSection + '\n' + foreign[3] + '\n' + kStoredValues[0] + '\n'
                            + foreign[4] + '\n' + foreign[5] + '\n';
    QVERIFY(writeFile(settingsFile(), file));

    DrivenClock clock;
    clock.item("restoreDefaultsAction")->trigger();
    QVERIFY(clock.window.saveSettings());

    const QByteArray text = contentsOf(settingsFile());
    const QByteArrayList lines = text.split('\n');
    for (const QByteArray &line : foreign)
        QVERIFY2(lines.contains(line), line.constData());
    // The stored BackGroundColor line is replaced where it stands rather than added a second time.
    QCOMPARE(lines.count(R"("BackGroundColor"=dword:00800000)"), 1);
    QVERIFY(!text.contains(kStoredValues[0]));
    // Nine values plus the three foreign lines under the clock's key. "Keep" sits under the other
    // section and is not counted.
    QCOMPARE(settingsLines(text).size(), 9 + 3);
}

void tst_ClockSettings::autostartEntryFollowsTheCheck()
{
    DrivenClock clock;
    clock.item("autorunAction")->trigger();
    // The command itself leaves the entry alone.
    QVERIFY(!QFileInfo::exists(autostartFile()));

    // Only a save writes the entry, whose Exec line runs the test binary with
    // HORVANE_STARTED_AT_LOGIN=1 set.
    QVERIFY(clock.window.saveSettings());
    const QByteArray entry = contentsOf(autostartFile());
    QVERIFY(entry.contains("Type=Application\n"));
    QVERIFY(entry.contains("Exec=env HORVANE_STARTED_AT_LOGIN=1 \""
                           + QCoreApplication::applicationFilePath().toUtf8() + "\""));
    QVERIFY(settingsLines(contentsOf(settingsFile())).contains(R"("AutoRun"="YES")"));

    clock.item("autorunAction")->trigger();
    QVERIFY(QFileInfo::exists(autostartFile()));
    // A save with autorun unchecked removes the existing entry.
    QVERIFY(clock.window.saveSettings());
    QVERIFY(!QFileInfo::exists(autostartFile()));

    // With no entry to remove, the save still goes on to the position.
    clock.window.move(61, 62);
    // 61 and 62 are written as the dwords 0000003d and 0000003e.
    QVERIFY(clock.window.saveSettings());
    const QByteArrayList lines = settingsLines(contentsOf(settingsFile()));
    QVERIFY(lines.contains(R"("AutoRun"="NO")"));
    QVERIFY(lines.contains(R"("PosLeft"=dword:0000003d)"));
    QVERIFY(lines.contains(R"("PosTop"=dword:0000003e)"));
}

QTEST_MAIN(tst_ClockSettings)
#include "tst_clocksettings.moc"
