// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "FileSizeLimit.h"
#include "RegistryStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using horvane::RegistryStore;
using Access = horvane::RegistryStore::Access;

namespace {

// The key the store maps to a section of the settings file; the surrounding backslashes are part
// of what openKey must accept, since openingKeys shows they are ignored.
const QString settingsKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
// The key that runKeyIsTheAutostartEntry shows is served by the autostart desktop entry instead of
// the settings file.
const QString runKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\");

// Text (UTF-8, LF line ends) as a file holds it, written by Qt's own
// converter: "UTF-8", or "UTF-16LE" or "UTF-16BE" with a byte-order mark.
QByteArray fileBytes(QByteArray text, const QByteArray &lineBreak, const QString &encoding)
{
    // Line ends are swapped before encoding, so with UTF-16 a CRLF becomes two encoded characters
    // rather than two raw bytes.
    text.replace("\n", lineBreak);
    if (encoding == QLatin1String("UTF-8"))
        return text;
    // Any encoding other than the three named falls to big-endian here; the data rows only pass
    // those three.
    QStringEncoder encoder(encoding == QLatin1String("UTF-16LE") ? QStringConverter::Utf16LE
                                                                 : QStringConverter::Utf16BE,
                           QStringConverter::Flag::WriteBom);
    // WriteBom puts the byte-order mark first, so the expected bytes match a file that starts with
    // one.
    return encoder.encode(QString::fromUtf8(text));
}

} // namespace

class tst_RegistryStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsFilePath_data();
    void settingsFilePath();
    void savedValuesReadBack();
    void reading_data();
    void reading();
    void accessRules();
    void openingKeys();
    void unknownContentSurvivesASave();
    void refusedWriteKeepsEarlierWrites();
    void folderThatCannotBeCreated();
    void failedSaveKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void unreadableFile();
    void readOnlyFileOrFolderRefusesWrites_data();
    void readOnlyFileOrFolderRefusesWrites();
    void runKeyIsTheAutostartEntry();
    void runKeyWriteFailure();
    void fileKeepsItsEncodingAndLineEnds_data();
    void fileKeepsItsEncodingAndLineEnds();
    void brokenUtf16IsLeftAlone_data();
    void brokenUtf16IsLeftAlone();
    void staleTemporariesOfBothFiles_data();
    void staleTemporariesOfBothFiles();

private:
    // Everything the store touches lives under this folder, because init points XDG_CONFIG_HOME at
    // it.
    QString configHome() const { return m_dir->path() + QLatin1String("/config"); }
    QString settingsFile() const { return configHome() + QLatin1String("/horvane/registry.reg"); }
    QString autostartFile() const
    {
        return configHome() + QLatin1String("/autostart/Sandrix.desktop");
    }

    // Recreated in init and destroyed in cleanup, so each test function, and each data row, starts
    // from an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // HOME as it was at start; settingsFilePath overwrites HOME, and cleanup puts this value back
    // after every test.
    QByteArray m_home;
};

void tst_RegistryStore::initTestCase()
{
    // Read once, before any test changes HOME, so cleanup can restore the value the run began
    // with.
    m_home = qgetenv("HOME");
}

void tst_RegistryStore::init()
{
    // A fresh folder per test keeps files left by one test from changing what the next one reads.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set after the folder exists; settingsFilePath unsets or replaces this, which is safe because
    // the next init sets it again.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void tst_RegistryStore::cleanup()
{
    // Restored before the folder is dropped, so no later test sees a HOME that points into a
    // deleted folder.
    qputenv("HOME", m_home);
    m_dir.reset();
}

void tst_RegistryStore::settingsFilePath_data()
{
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder

    // "<tmp>" is replaced with the temporary folder's path in settingsFilePath, which makes this
    // the only absolute value among the rows.
    QTest::newRow("set") << QByteArray("<tmp>/conf") << "conf/horvane/registry.reg";
    // A null array unsets the variable; the store then falls back to HOME plus ".config".
    QTest::newRow("unset") << QByteArray() << "home/.config/horvane/registry.reg";
    // An empty value counts as unset, giving the same path as the row above.
    QTest::newRow("empty") << QByteArray("") << "home/.config/horvane/registry.reg";
    // A relative value is ignored rather than resolved against the working folder.
    QTest::newRow("relative") << QByteArray("conf") << "home/.config/horvane/registry.reg";
}

void tst_RegistryStore::settingsFilePath()
{
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);

    const QByteArray tmp = QFile::encodeName(m_dir->path());
    // HOME points inside the temporary folder so the fallback rows have a known expected path.
    qputenv("HOME", tmp + "/home");
    if (xdgConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgConfigHome.replace("<tmp>", tmp));
    // Only the path is computed: no row creates the folders, so the fallback works without them
    // existing.
    QCOMPARE(RegistryStore::settingsFilePath(), m_dir->path() + QLatin1Char('/') + expected);
}

void tst_RegistryStore::savedValuesReadBack()
{
    {
        RegistryStore store;
        QVERIFY(store.openKey(settingsKey, Access::Write, true));
        // A dword is written as eight lowercase hex digits: 0x800000 becomes 00800000.
        QVERIFY(store.writeInteger("BackGroundColor", 0x800000));
        QVERIFY(store.writeInteger("IndicatorStyle", 3));
        QVERIFY(store.writeString("Transparency", "N100"));
        QVERIFY(store.writeString("AutoRun", "YES"));
        // Negative numbers are stored as their 32-bit two's complement: 2^32 - 120 = 0xffffff88,
        // as the expected file below shows.
        QVERIFY(store.writeInteger("PosLeft", -120));
        // The extremes round-trip: the minimum is 80000000 and the maximum 7fffffff.
        QVERIFY(store.writeInteger("PosTop", std::numeric_limits<qint32>::min()));
        QVERIFY(store.writeInteger("Max", std::numeric_limits<qint32>::max()));
        QVERIFY(store.closeKey());
    }
    // The first save of a missing file writes the header, a blank line and the section, then the
    // values in the order they were written.
    QCOMPARE(contentsOf(settingsFile()), QByteArray("Windows Registry Editor Version 5.00\n"
                                                    "\n"
                                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                                    "\"BackGroundColor\"=dword:00800000\n"
                                                    "\"IndicatorStyle\"=dword:00000003\n"
                                                    "\"Transparency\"=\"N100\"\n"
                                                    "\"AutoRun\"=\"YES\"\n"
                                                    "\"PosLeft\"=dword:ffffff88\n"
                                                    "\"PosTop\"=dword:80000000\n"
                                                    "\"Max\"=dword:7fffffff\n"));

    // A second store object reads the values back, so they come from the file and not from the
    // first store's memory.
    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Read, true));
    QCOMPARE(store.readInteger("BackGroundColor"), 0x800000);
    QCOMPARE(store.readInteger("IndicatorStyle"), 3);
    QCOMPARE(store.readString("Transparency"), QString("N100"));
    QCOMPARE(store.readString("AutoRun"), QString("YES"));
    QCOMPARE(store.readInteger("PosLeft"), -120);
    QCOMPARE(store.readInteger("PosTop"), std::numeric_limits<qint32>::min());
    QCOMPARE(store.readInteger("Max"), std::numeric_limits<qint32>::max());
}

void tst_RegistryStore::reading_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<std::optional<qint32>>("integer");
    QTest::addColumn<std::optional<QString>>("string");

    // Empty optionals mark the reads that should fail for each row.
    const std::optional<qint32> failedInteger;
    const std::optional<QString> failedString;
    // With no value line, readInteger fails but readString gives an empty string, so a missing
    // string is not treated as a failure.
    QTest::newRow("missing") << QByteArray() << failedInteger << std::optional<QString>("");
    // 0x0048bfff = 4·2^20 + 8·2^16 + 0xbfff = 4194304 + 524288 + 49151 = 4767743; a dword value
    // cannot be read as a string.
    QTest::newRow("DWORD") << QByteArray("\"V\"=dword:0048bfff") << std::optional<qint32>(4767743)
                           << failedString;
    QTest::newRow("string") << QByteArray("\"V\"=\"N90\"") << failedInteger
                            << std::optional<QString>("N90");
    QTest::newRow("empty string") << QByteArray("\"V\"=\"\"") << failedInteger
                                  << std::optional<QString>("");
    // A value of another type fails both reads instead of being converted.
    QTest::newRow("other type") << QByteArray("\"V\"=hex(2):4e,00") << failedInteger
                                << failedString;
    // A dword with fewer than eight hex digits does not parse, so it reads like a missing value:
    // no integer, an empty string.
    QTest::newRow("line that does not parse")
        << QByteArray("\"V\"=dword:12") << failedInteger << std::optional<QString>("");
    // Value names match regardless of case.
    QTest::newRow("name in other case")
        << QByteArray("\"v\"=dword:00000007") << std::optional<qint32>(7) << failedString;
}

void tst_RegistryStore::reading()
{
    QFETCH(QByteArray, line);
    QFETCH(std::optional<qint32>, integer);
    QFETCH(std::optional<QString>, string);

    // The file has no header line, yet the section is still found.
    QVERIFY(writeFile(settingsFile(), "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n" + line + '\n'));
    RegistryStore store;
    // Read access without creation succeeds because the section exists in the file.
    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    QCOMPARE(store.readInteger("V"), integer);
    QCOMPARE(store.readString("V"), string);
}

void tst_RegistryStore::accessRules()
{
    QVERIFY(writeFile(settingsFile(),
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n\"V\"=dword:00000001\n"));
    RegistryStore store;
    // With no key open, reads fail and writes are refused.
    QCOMPARE(store.readInteger("V"), std::nullopt); // no key open
    QVERIFY(!store.writeInteger("V", 2));

    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    // Read access refuses every change, deletes included.
    QVERIFY(!store.writeInteger("V", 2));
    QVERIFY(!store.writeString("V", "x"));
    QVERIFY(!store.deleteValue("V"));
    QVERIFY(store.closeKey());

    QVERIFY(store.openKey(settingsKey, Access::Write, false));
    // Write access refuses reads as well, even of a value that exists.
    QCOMPARE(store.readInteger("V"), std::nullopt);
    QCOMPARE(store.readString("V"), std::nullopt);
    QVERIFY(store.closeKey());
    // After closeKey no key is open, so reads fail again.
    QCOMPARE(store.readInteger("V"), std::nullopt);

    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    // The refused writes above left the file as it was: the value is still 1.
    QCOMPARE(store.readInteger("V"), 1);
}

void tst_RegistryStore::openingKeys()
{
    RegistryStore store;
    // Reading never writes, also when the key is "created".
    QVERIFY(!store.openKey(settingsKey, Access::Read, false));
    // Creating under Read access succeeds without a file, but nothing is written to disk.
    QVERIFY(store.openKey(settingsKey, Access::Read, true));
    QCOMPARE(store.readInteger("BackGroundColor"), std::nullopt);
    // The missing key reads as empty: no integer, an empty string.
    QCOMPARE(store.readString("Transparency"), QString());
    QVERIFY(store.closeKey());
    QVERIFY(!QFileInfo::exists(configHome()));

    // Write access without creation fails for a missing file and must not create any folder on the
    // way.
    QVERIFY(!store.openKey(settingsKey, Access::Write, false));
    QVERIFY(!QFileInfo::exists(configHome()));
    // With creation the file is only written on closeKey, holding just the header and the empty
    // section.
    QVERIFY(store.openKey(settingsKey, Access::Write, true));
    QVERIFY(store.closeKey());
    QCOMPARE(contentsOf(settingsFile()),
             QByteArray("Windows Registry Editor Version "
                        "5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"));

    // Leading and trailing backslashes and case do not matter; parents exist.
    QVERIFY(store.openKey("software\\sandrix", Access::Read, false));
    // Opening a parent of the saved section succeeds, since it is implied by the section's path.
    QVERIFY(store.openKey("\\SOFTWARE\\", Access::Read, false));
    // A subkey that has no section of its own is not found.
    QVERIFY(!store.openKey("\\SOFTWARE\\SandRIX\\Sub\\", Access::Read, false));
}

void tst_RegistryStore::unknownContentSurvivesASave()
{
    // The file mixes a comment, a default value, a wrapped hex value, a CRLF line, a dword that
    // does not parse, a stray line, a subkey section and another root key, and has no final line
    // end.
    const QByteArray before = "Windows Registry Editor Version 5.00\n"
                              "\n"
                              "; kept\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                              "@=\"default\"\n"
                              "\"BackGroundColor\"=dword:00000000\n"
                              "\"Wrapped\"=hex:01,02,\\\n"
                              "  03\n"
                              "\"OnTop\"=\"YES\"\r\n"
                              "\"PosLeft\"=dword:zz\n"
                              "not a value \x01\xff\n"
                              "\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX\\Sub]\n"
                              "\"PosTop\"=qword:0000000000000001\n"
                              "\n"
                              "[HKEY_CURRENT_USER\\Elsewhere]\n"
                              "\"BackGroundColor\"=dword:00000001";
    QVERIFY(writeFile(settingsFile(), before));

    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Write, true));
    // An existing value line is replaced in place, keeping the rest of the file untouched.
    QVERIFY(store.writeInteger("BackGroundColor", 0xff));
    // The replaced line keeps its own CRLF ending, while the other lines keep LF.
    QVERIFY(store.writeString("OnTop", "NO"));
    // The old PosLeft line does not parse, so it is kept as it stands and the new value goes on a
    // line just above it.
    QVERIFY(store.writeInteger("PosLeft", 5));
    // Deleting a value that does not exist succeeds.
    QVERIFY(store.deleteValue("Missing"));
    QVERIFY(store.closeKey());

    // Everything the store did not change comes back byte for byte, including the subkey's and the
    // other root's values of the same name, and the missing final line end.
    QCOMPARE(contentsOf(settingsFile()), QByteArray("Windows Registry Editor Version 5.00\n"
                                                    "\n"
                                                    "; kept\n"
                                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                                    "@=\"default\"\n"
                                                    "\"BackGroundColor\"=dword:000000ff\n"
                                                    "\"Wrapped\"=hex:01,02,\\\n"
                                                    "  03\n"
                                                    "\"OnTop\"=\"NO\"\r\n"
                                                    "\"PosLeft\"=dword:00000005\n"
                                                    "\"PosLeft\"=dword:zz\n"
                                                    "not a value \x01\xff\n"
                                                    "\n"
                                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX\\Sub]\n"
                                                    "\"PosTop\"=qword:0000000000000001\n"
                                                    "\n"
                                                    "[HKEY_CURRENT_USER\\Elsewhere]\n"
                                                    "\"BackGroundColor\"=dword:00000001"));
}

void tst_RegistryStore::refusedWriteKeepsEarlierWrites()
{
    QVERIFY(writeFile(settingsFile(), "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                      "\"A\"=dword:00000001\n\"B\"=dword:00000002\n"));
    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Write, true));
    QVERIFY(store.writeInteger("A", 10));
    // A string holding a line break is refused, because a value must stay on one line of the file.
    QVERIFY(!store.writeString("S", "two\nlines"));
    // The refusal does not drop the pending writes: closeKey still saves A.
    QVERIFY(store.closeKey());

    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    QCOMPARE(store.readInteger("A"), 10);
    QCOMPARE(store.readInteger("B"), 2);
    // The refused value was never stored, so it reads as a missing string.
    QCOMPARE(store.readString("S"), QString());
}

void tst_RegistryStore::folderThatCannotBeCreated()
{
    // A regular file where the folder should be stops even root.
    QVERIFY(writeFile(configHome(), "not a folder"));
    RegistryStore store;
    // Creating the folder fails because a file stands in its place, so the key cannot be opened
    // for writing.
    QVERIFY(!store.openKey(settingsKey, Access::Write, true));
    QVERIFY(!store.writeInteger("A", 1));
    // With no key open there is nothing to save, so closeKey succeeds.
    QVERIFY(store.closeKey());
    // The file in the way is neither removed nor changed.
    QCOMPARE(contentsOf(configHome()), QByteArray("not a folder"));
}

void tst_RegistryStore::failedSaveKeepsOldFile()
{
    const QByteArray before = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n\"A\"=dword:00000001\n";
    QVERIFY(writeFile(settingsFile(), before));
    const QString folder = QFileInfo(settingsFile()).absolutePath();

    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Write, true));
    QVERIFY(store.writeInteger("A", 2));
    // The folder goes away before the save: nothing can be written there.
    QVERIFY(QDir().rename(folder, folder + ".moved"));
    QVERIFY(writeFile(folder, "in the way"));
    // The save happens on closeKey, so that is where the failure shows.
    QVERIFY(!store.closeKey());

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + ".moved", folder));
    QCOMPARE(contentsOf(settingsFile()), before);
    // Hidden files are listed too, so a leftover temporary from the failed save would be found
    // here.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"registry.reg"});
}

void tst_RegistryStore::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    // Qt buffers small writes until the file is closed, large ones go through at once.
    QTest::newRow("small") << 100;
    // 64 KiB is far past the limit below, so this row fails while writing, and the small row only
    // when the file is closed.
    QTest::newRow("large") << 64 * 1024;
}

void tst_RegistryStore::fullDiskKeepsOldFile()
{
    QFETCH(int, size);

    const QByteArray before = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n\"A\"=dword:00000001\n";
    QVERIFY(writeFile(settingsFile(), before));

    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Write, true));
    // A string of size copies of 'b' makes the saved file larger than the limit.
    QVERIFY(store.writeString("A", QString(size, 'b')));
    bool limited = false;
    bool saved = true;
    {
        // Only closeKey runs while this object exists, so the earlier write to the file and the
        // checks after it are not affected.
        const FileSizeLimit limit(64);
        limited = limit.isActive();
        saved = store.closeKey();
    }
    // Checked after the block so a limit that did not take effect fails the test rather than
    // passing it for the wrong reason.
    QVERIFY(limited);
    QVERIFY(!saved);
    // The error names the settings file followed by the system's message.
    QCOMPARE(store.errorString(), settingsFile() + ": File too large");
    // The old file survives and no temporary is left beside it.
    QCOMPARE(contentsOf(settingsFile()), before);
    QCOMPARE(QDir(QFileInfo(settingsFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"registry.reg"});
}

void tst_RegistryStore::readOnlyFileOrFolderRefusesWrites_data()
{
    QTest::addColumn<bool>("folder"); // else the file is made read-only
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void tst_RegistryStore::readOnlyFileOrFolderRefusesWrites()
{
    QFETCH(bool, folder);
    const QByteArray before = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n\"A\"=dword:00000001\n";
    QVERIFY(writeFile(settingsFile(), before));
    const QString readOnly = folder ? QFileInfo(settingsFile()).absolutePath() : settingsFile();
    const QFile::Permissions kept = QFile::permissions(readOnly);
    // Only the owner's write bits are cleared; the other permission bits keep their values.
    QVERIFY(QFile::setPermissions(readOnly, kept & ~(QFile::WriteOwner | QFile::WriteUser)));
    // Permissions are restored on every exit, even when a check fails, so the temporary folder can
    // be removed afterwards.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(readOnly, kept); });

    // Its owner said no: that holds for root too, whom the mode would not stop.
    RegistryStore store;
    QVERIFY(!store.openKey(settingsKey, Access::Write, true));
    // The message names the path that was made read-only and says whether it is the folder or the
    // file.
    QCOMPARE(store.errorString(),
             readOnly + (folder ? ": the folder is read-only" : ": the file is read-only"));
    // Reading still works on a read-only file or folder.
    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    QCOMPARE(store.readInteger("A"), 1);
    // The result is not checked; what matters is that the file below is unchanged.
    store.closeKey();
    QCOMPARE(contentsOf(settingsFile()), before);
}

void tst_RegistryStore::unreadableFile()
{
    // mkpath makes a folder at the file's own path, so neither access can open it.
    QVERIFY(QDir().mkpath(settingsFile())); // a folder where the file should be
    RegistryStore store;
    QVERIFY(!store.openKey(settingsKey, Access::Read, true));
    QVERIFY(!store.openKey(settingsKey, Access::Write, true));
    // Both failures name the path, and the folder is left in place.
    QCOMPARE(store.errorString(), settingsFile() + ": not a regular file");
    QVERIFY(QFileInfo(settingsFile()).isDir());
}

void tst_RegistryStore::runKeyIsTheAutostartEntry()
{
    RegistryStore store;
    // The run key cannot be read, not even with creation.
    QVERIFY(!store.openKey(runKey, Access::Read, true));
    // Opening for writing creates nothing; the entry appears only when a value is written.
    QVERIFY(store.openKey(runKey, Access::Write, true));
    QVERIFY(!QFileInfo::exists(autostartFile()));

    // The write takes effect at once rather than on closeKey: the entry is checked before the key
    // is closed.
    QVERIFY(store.writeString("Sandrix", "\"/opt/My App/horvane\""));
    const QByteArray entry = contentsOf(autostartFile());
    // The command is started through env with a variable set, so the program can tell it was
    // started at login.
    QVERIFY2(entry.contains("\nExec=env HORVANE_STARTED_AT_LOGIN=1 \"/opt/My App/horvane\"\n"),
             entry.constData());
    // Only the Sandrix name is accepted under this key; other names and integers are refused.
    QVERIFY(!store.writeString("Other", "\"/bin/true\""));
    QVERIFY(!store.writeInteger("Sandrix", 1));
    QCOMPARE(store.readString("Sandrix"), std::nullopt);

    // Deleting removes the entry file; deleting it again, or a name that is not accepted, still
    // succeeds.
    QVERIFY(store.deleteValue("Sandrix"));
    QVERIFY(!QFileInfo::exists(autostartFile()));
    QVERIFY(store.deleteValue("Sandrix"));
    QVERIFY(store.deleteValue("Other"));
    QVERIFY(store.closeKey());

    // The key's spelling does not matter; the settings file is not involved.
    QVERIFY(
        store.openKey("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN", Access::Write, false));
    // The name matches regardless of case, and an unquoted path is put in quotes in the Exec line.
    QVERIFY(store.writeString("sandrix", "/usr/bin/horvane"));
    QVERIFY(contentsOf(autostartFile())
                .contains("\nExec=env HORVANE_STARTED_AT_LOGIN=1 \"/usr/bin/horvane\"\n"));
    QVERIFY(store.closeKey());
    // Run key writes never create the settings file.
    QVERIFY(!QFileInfo::exists(settingsFile()));
}

void tst_RegistryStore::runKeyWriteFailure()
{
    // A file where the autostart folder belongs makes the entry impossible to write.
    QVERIFY(writeFile(configHome() + "/autostart", "not a folder"));
    RegistryStore store;
    QVERIFY(store.openKey(runKey, Access::Write, true));
    QVERIFY(!store.writeString("Sandrix", "\"/usr/bin/horvane\""));
    // Delete succeeds because there is no entry to remove.
    QVERIFY(store.deleteValue("Sandrix"));
}

void tst_RegistryStore::fileKeepsItsEncodingAndLineEnds_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("lineBreak");
    // As the registry editor exports, and the other byte order and line end.
    QTest::newRow("UTF-16LE, CRLF") << "UTF-16LE" << QByteArray("\r\n");
    QTest::newRow("UTF-16LE, LF") << "UTF-16LE" << QByteArray("\n");
    QTest::newRow("UTF-16BE, CRLF") << "UTF-16BE" << QByteArray("\r\n");
    QTest::newRow("UTF-16BE, LF") << "UTF-16BE" << QByteArray("\n");
    QTest::newRow("UTF-8, CRLF") << "UTF-8" << QByteArray("\r\n");
}

void tst_RegistryStore::fileKeepsItsEncodingAndLineEnds()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, lineBreak);
    const QByteArray settings = "Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                "\"BackGroundColor\"=dword:00800000\n"
                                "\"Caption\"=\"Zürich – 東京 🕐\"\n"
                                "\n";
    // A key the store does not know, with another value type wrapped over lines.
    const QByteArray unknown = "[HKEY_CURRENT_USER\\Software\\Ærø]\n"
                               "\"Path\"=hex(2):25,00,55,00,\\\n"
                               "  53,00,00,00\n"
                               "\"Name\"=\"Smörgås 𝄞\"\n"
                               "\n";
    // The same text is encoded per row, so the file has the encoding and line ends under test.
    const QByteArray before = fileBytes(settings + unknown, lineBreak, encoding);
    QVERIFY(writeFile(settingsFile(), before));

    RegistryStore store;
    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    QCOMPARE(store.readInteger("BackGroundColor"), 0x800000);
    QCOMPARE(store.readString("Caption"), QStringLiteral("Zürich – 東京 🕐"));
    // Opening for writing while the read key is open replaces it, without a closeKey in between.
    QVERIFY(store.openKey(settingsKey, Access::Write, false));
    QVERIFY(store.writeInteger("BackGroundColor", 0xff));
    // A new value is added after the last value of its section, before the blank line that ends
    // it.
    QVERIFY(store.writeString("Transparency", "N75"));
    QVERIFY(store.closeKey());

    const QByteArray saved = contentsOf(settingsFile());
    // The saved file keeps the encoding, byte-order mark and line ends it was read with.
    QCOMPARE(saved, fileBytes("Windows Registry Editor Version 5.00\n"
                              "\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                              "\"BackGroundColor\"=dword:000000ff\n"
                              "\"Caption\"=\"Zürich – 東京 🕐\"\n"
                              "\"Transparency\"=\"N75\"\n"
                              "\n" + unknown,
                              lineBreak, encoding));
    // The unknown key's bytes end the file as they did.
    const QByteArray unknownBytes = before.mid(fileBytes(settings, lineBreak, encoding).size());
    QVERIFY(saved.endsWith(unknownBytes));

    QVERIFY(store.openKey(settingsKey, Access::Read, false));
    QCOMPARE(store.readInteger("BackGroundColor"), 0xff);
    QCOMPARE(store.readString("Transparency"), QStringLiteral("N75"));
}

void tst_RegistryStore::brokenUtf16IsLeftAlone_data()
{
    const QByteArray text = fileBytes("[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                      "\"Transparency\"=\"N100\"\n",
                                      "\r\n", "UTF-16LE");
    QTest::addColumn<QByteArray>("before");
    // One extra byte gives an odd length, which UTF-16 cannot have.
    QTest::newRow("odd length") << text + 'x';
    // A broken surrogate followed by a valid line end.
    QTest::newRow("lone surrogate") << text + QByteArray("\x00\xD8\r\x00\n\x00", 6);
}

// Marked as UTF-16 but not UTF-16: no save could give it back as it was.
void tst_RegistryStore::brokenUtf16IsLeftAlone()
{
    QFETCH(QByteArray, before);
    QVERIFY(writeFile(settingsFile(), before));
    RegistryStore store;
    // Opening for writing is refused so that nothing is saved over the file.
    QVERIFY(!store.openKey(settingsKey, Access::Write, true));
    QCOMPARE(store.errorString(),
             settingsFile() + ": the file is marked as UTF-16 but is not UTF-16");
    // The refused open left no key open, so closeKey has nothing to save and succeeds.
    QVERIFY(store.closeKey());
    QCOMPARE(contentsOf(settingsFile()), before);
}

void tst_RegistryStore::staleTemporariesOfBothFiles_data()
{
    QTest::addColumn<QString>("folder"); // below the configuration folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // A user's files, whatever their suffix, stay; only a killed save's go.
    const std::pair<const char *, const char *> folders[] = {{"horvane", "registry.reg"},
                                                             {"autostart", "Sandrix.desktop"}};
    for (const auto &[folder, file] : folders) {
        const auto row = [folder = QString::fromLatin1(folder)](const QString &name, bool removed) {
            QTest::addRow("%s/%s", qPrintable(folder), qPrintable(name))
                << folder << name << removed;
        };
        const QString name = QLatin1String(file);
        row(name + ".backup", false);
        row(name + ".old123", false);
        row(name + ".2024Q1", false);
        row(name + ".Xy12Zw", false);
        row('.' + name + ".Xy12Zw", false);
        // Only the name pattern the store uses for its temporaries, with a leading dot and this
        // file's name, is removed.
        row('.' + name + ".horvane-save-Xy12Zw", true);
        // The same suffix on another file's name is kept.
        row(".other.horvane-save-Xy12Zw", false);
    }
}

void tst_RegistryStore::staleTemporariesOfBothFiles()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    const QString path = configHome() + '/' + folder + '/' + name;
    // Both real files exist beside the candidate, so a removal that took them as well would show.
    QVERIFY(writeFile(settingsFile(), "settings"));
    QVERIFY(writeFile(autostartFile(), "entry"));
    QVERIFY(writeFile(path, "x"));
    // Called as a static function, with no store object and no key open.
    RegistryStore::removeStaleTemporaries();
    // The candidate file is gone only for the rows marked as removed.
    QCOMPARE(QFile::exists(path), !removed);
    QCOMPARE(contentsOf(settingsFile()), QByteArray("settings"));
    QCOMPARE(contentsOf(autostartFile()), QByteArray("entry"));
}

QTEST_GUILESS_MAIN(tst_RegistryStore)
#include "tst_registrystore.moc"
