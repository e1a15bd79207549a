// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AutostartEntry.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using horvane::AutostartEntry;

namespace {

// Reads an Exec value back the way a desktop reads it: first the escapes of
// the string type, then the quoting of the argument, then the field codes;
// the program env, marking a start at login, runs the clock program.
// Strict: anything the rules do not allow gives no value.
std::optional<QString> executableOfExec(QString value)
{
    // The marking must open the value exactly, including its single space, or there is no value.
    const QString marking = QStringLiteral("env HORVANE_STARTED_AT_LOGIN=1 ");
    if (!value.startsWith(marking))
        return std::nullopt;
    value.remove(0, marking.size());
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A raw line end or carriage return would break the desktop file's line; the string type
        // allows them only as the \n and \r escapes.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return std::nullopt;
        if (c != QLatin1Char('\\')) {
            unescaped += c;
            continue;
        }
        // A backslash that ends the value has nothing to escape.
        if (++i == value.size())
            return std::nullopt;
        switch (value.at(i).unicode()) {
        case 's':
            unescaped += QLatin1Char(' ');
            break;
        case 'n':
            unescaped += QLatin1Char('\n');
            break;
        case 't':
            unescaped += QLatin1Char('\t');
            break;
        case 'r':
            unescaped += QLatin1Char('\r');
            break;
        case '\\':
            unescaped += QLatin1Char('\\');
            break;
        default:
            return std::nullopt;
        }
    }

    // The argument must be quoted from its first character.
    if (!unescaped.startsWith(QLatin1Char('"')))
        return std::nullopt;
    QString argument;
    // Scanning starts after the opening quote and stops at the first quote that no backslash
    // escapes.
    qsizetype i = 1;
    for (; i < unescaped.size() && unescaped.at(i) != QLatin1Char('"'); ++i) {
        if (unescaped.at(i) == QLatin1Char('\\')) {
            // Inside the quotes a backslash may only come before ", `, $ or another backslash, and
            // that character is taken literally, so \$ gives $.
            if (++i == unescaped.size() || !QStringLiteral("\"`$\\").contains(unescaped.at(i)))
                return std::nullopt;
        }
        argument += unescaped.at(i);
    }
    // This also rejects a value with no closing quote, where the scan stops at the end. For "a"
    // the scan stops at index 2, the last one; for "a"b it stops at index 2 of 4 characters, so
    // there is no value.
    if (i != unescaped.size() - 1) // the closing quote must end the value
        return std::nullopt;

    QString executable;
    // For field codes, %% gives one %, while a lone % or a code such as %f gives no value. So
    // "100%%" reads back as "100%".
    for (qsizetype j = 0; j < argument.size(); ++j) {
        if (argument.at(j) == QLatin1Char('%')) {
            if (++j == argument.size() || argument.at(j) != QLatin1Char('%'))
                return std::nullopt;
        }
        executable += argument.at(j);
    }
    return executable;
}

// The value of Key in a desktop file's lines, if it has one.
std::optional<QByteArray> valueOf(const QByteArray &desktopFile, const QByteArray &key)
{
    // Lines are split on \n only, and the first line starting with Key= wins, whatever section it
    // is in.
    for (const QByteArray &line : desktopFile.split('\n')) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return std::nullopt;
}

// The Exec line is decoded as UTF-8, so non-Latin paths compare as the strings they were written
// from.
std::optional<QString> execLineOf(const QByteArray &desktopFile)
{
    for (const QByteArray &line : desktopFile.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return std::nullopt;
}

} // namespace

class tst_AutostartEntry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void execValue_data();
    void execValue();
    void execValueEscapesInOrder();
    void writeAndRemove();
    void failedWriteKeepsOldEntry();
    void entryLooksLikeTheLauncher();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AutostartEntry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Entries are built after this, so their files land in the temporary folder's autostart
    // folder, as writeAndRemove checks.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
}

void tst_AutostartEntry::cleanup()
{
    // Removes the folder after each test; the next init points XDG_CONFIG_HOME at a new one.
    m_dir.reset();
}

void tst_AutostartEntry::execValue_data()
{
    // Each path stresses one layer of escaping, and the strict reader must give it back unchanged.
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "/usr/bin/horvane";
    QTest::newRow("spaces") << "/opt/Horvane Clock/bin/horvane app";
    QTest::newRow("double quotes") << "/home/u/\"quoted\" dir/horvane";
    QTest::newRow("dollar") << "/tmp/$HOME/${x}/horvane";
    QTest::newRow("backtick") << "/tmp/`id`/horvane";
    QTest::newRow("backslashes") << "/tmp/a\\b\\\\c\\/horvane\\";
    QTest::newRow("escape-like") << "/tmp/\\n\\s\\\"/horvane";
    // A lone %, a field-code-like %f and a literal %% must all come back as written.
    QTest::newRow("percent") << "/tmp/100%/%f %%u %/horvane";
    QTest::newRow("shell characters") << "/tmp/it's;|&<>~*?#()=/horvane";
    // Raw control characters must come back, which needs the string type's \n, \t and \r escapes.
    QTest::newRow("control characters") << "/tmp/new\nline/tab\tcr\r/horvane";
    QTest::newRow("leading space") << " /horvane";
    QTest::newRow("unicode") << QStringLiteral("/home/\u00fcser/\u65f6\u949f/horvane");
    QTest::newRow("all at once") << "/x y/\"$`\\%\n%%\\\"/horvane";
}

void tst_AutostartEntry::execValue()
{
    QFETCH(QString, path);

    const AutostartEntry entry("Sandrix");
    QVERIFY(entry.write(path));
    // The written line must equal execValue for the path, and reading it back by the desktop's
    // rules must give the path itself.
    const std::optional<QString> exec = execLineOf(contentsOf(entry.filePath()));
    QVERIFY(exec);
    QCOMPARE(*exec, AutostartEntry::execValue(path));
    QCOMPARE(executableOfExec(*exec), path);
}

void tst_AutostartEntry::execValueEscapesInOrder()
{
    // Quoting escapes first (\" \$ \` \\ and %%), then the string type
    // doubles every backslash and writes control characters as escapes.
    QCOMPARE(
        AutostartEntry::execValue("/a b/\"c\"$d`e\\f%g\nh"),
        QString(
            "env HORVANE_STARTED_AT_LOGIN=1 \"/a b/\\\\\"c\\\\\"\\\\$d\\\\`e\\\\\\\\f%%g\\nh\""));
}

void tst_AutostartEntry::writeAndRemove()
{
    const AutostartEntry entry("Sandrix");
    QCOMPARE(entry.filePath(), m_dir->path() + "/autostart/Sandrix.desktop");
    // Removing an entry that does not exist counts as success.
    QVERIFY(entry.remove()); // nothing there yet

    QVERIFY(entry.write("/usr/bin/horvane"));
    // A second write replaces the first, so the contents hold only the later path.
    QVERIFY(entry.write("/opt/horvane/horvane"));
    QCOMPARE(contentsOf(entry.filePath()), QByteArray("[Desktop Entry]\n"
                                                      "Type=Application\n"
                                                      "Name=Horvane\n"
                                                      "Comment=Desktop clock with a "
                                                      "liquid-crystal segment display\n"
                                                      "Icon=org.example.horvane\n"
                                                      "Exec=env HORVANE_STARTED_AT_LOGIN=1 "
                                                      "\"/opt/horvane/horvane\"\n"));
    QVERIFY(entry.remove());
    QVERIFY(!QFileInfo::exists(entry.filePath()));
    // Removing a second time still succeeds.
    QVERIFY(entry.remove());
}

void tst_AutostartEntry::failedWriteKeepsOldEntry()
{
    const AutostartEntry entry("Sandrix");
    QVERIFY(entry.write("/usr/bin/horvane"));
    const QByteArray before = contentsOf(entry.filePath());

    // Both results are kept and checked after the block, once the limit object is gone.
    bool limited = false;
    bool written = true;
    {
        // The entry is well over 64 bytes, so a write under this limit cannot complete.
        const FileSizeLimit limit(64);
        limited = limit.isActive();
        written = entry.write("/opt/" + QString(200, 'x') + "/horvane");
    }
    QVERIFY(limited);
    QVERIFY(!written);
    // The old entry is unchanged. Because Hidden is listed, the check also shows that no dot-named
    // temporary is left in the autostart folder.
    QCOMPARE(contentsOf(entry.filePath()), before);
    QCOMPARE(QDir(m_dir->path() + "/autostart").entryList(QDir::Files | QDir::Hidden),
             QStringList{"Sandrix.desktop"});

    // No folder can be made where a file is in the way.
    QVERIFY(QFile::remove(entry.filePath()));
    QVERIFY(QDir(m_dir->path()).rmdir("autostart"));
    // A plain file named autostart stands where the folder would go, so the write must fail.
    QFile blocker(m_dir->path() + "/autostart");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!entry.write("/usr/bin/horvane"));
}

void tst_AutostartEntry::entryLooksLikeTheLauncher()
{
    const AutostartEntry entry("Sandrix");
    QVERIFY(entry.write("/usr/bin/horvane"));
    const QByteArray written = contentsOf(entry.filePath());
    // HORVANE_LAUNCHER names the launcher file that the menu uses.
    const QByteArray launcher = contentsOf(HORVANE_LAUNCHER);
    QVERIFY(!launcher.isEmpty());
    // A session's autostart list shows the entry as the menu shows the launcher.
    for (const QByteArray key : {"Name", "Comment", "Icon"}) {
        // Each key must exist in the launcher; otherwise two missing values would compare equal
        // and pass.
        QVERIFY2(valueOf(launcher, key), key.constData());
        QCOMPARE(valueOf(written, key), valueOf(launcher, key));
    }

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // The field checks above have already run without the validator; only the validation is
    // skipped.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
    QProcess validate;
    validate.start(validator, {entry.filePath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray findings = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Any output at all fails the check, so warnings count as well as errors.
    QVERIFY2(validate.exitCode() == 0 && findings.isEmpty(), findings.constData());
}

QTEST_GUILESS_MAIN(tst_AutostartEntry)
#include "tst_autostartentry.moc"
