// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AtomicWrite.h"
#include "FileSizeLimit.h"
#include "FullDevice.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <sys/stat.h>

using horvane::writeFileAtomically;

namespace {

// Reads a path's permission bits through stat, which follows a symbolic link to its target.
mode_t permissionsOf(const QString &path)
{
    struct stat status { };
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits. A failed stat gives 0, which matches none of the modes these tests expect.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// Each test function, and each data row, runs in a fresh temporary folder made by init, so
// filesLeft sees only what that test and the save left there.
class tst_AtomicWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void replacesOrCreates_data();
    void replacesOrCreates();
    void followsALink();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void fullDevice();
    void readOnlyFileIsLeftAlone();
    void staleTemporaries();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    // Hidden brings in dot-named temporaries and System brings in special files such as FIFOs, so
    // any leftover beside the target shows up; folders are not listed.
    QStringList filesLeft() const
    {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    // Replaced in each init; the previous folder is deleted along with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AtomicWrite::init()
{
    // The umask of 022 set just after is what the new-file row expects: 0666 less 022 gives 0644.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ::umask(022);
}

// Each row with an old file expects its mode to carry over to the replacement, so a save must not
// fall back to the umask default there.
void tst_AtomicWrite::replacesOrCreates_data()
{
    QTest::addColumn<int>("oldPermissions"); // 0: no old file
    QTest::addColumn<int>("newPermissions");
    QTest::newRow("new file gets 0666 less the umask") << 0 << 0644;
    QTest::newRow("old file keeps its permissions") << 0600 << 0600;
    QTest::newRow("old executable stays executable") << 0755 << 0755;
}

void tst_AtomicWrite::replacesOrCreates()
{
    QFETCH(int, oldPermissions);
    QFETCH(int, newPermissions);
    const QString file = path("settings");
    if (oldPermissions) {
        // The old contents are longer than "new". A save that only overwrote in place without
        // truncating would leave "new and longer", and the contents check rejects that.
        QVERIFY(writeFile(file, "old and longer"));
        // Set after writing, so the mode is exact whatever the umask made of it.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(oldPermissions)) == 0);
    }
    QString error;
    QVERIFY(writeFileAtomically(file, "new", &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(contentsOf(file), QByteArray("new"));
    QCOMPARE(permissionsOf(file), mode_t(newPermissions));
    // Only the target remains, so no temporary is left beside it.
    QCOMPARE(filesLeft(), QStringList{"settings"});
}

void tst_AtomicWrite::readOnlyFileIsLeftAlone()
{
    const QString file = path("settings");
    QVERIFY(writeFile(file, "old"));
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
    QString error;
    // Root could write it: the mode is the owner's word, not only a lock.
    QVERIFY(!writeFileAtomically(file, "new", &error));
    // The failure comes with this exact text, and the checks after it show the file, its mode and
    // its folder as they were.
    QCOMPARE(error, QStringLiteral("the file is read-only"));
    QCOMPARE(contentsOf(file), QByteArray("old"));
    QCOMPARE(permissionsOf(file), mode_t(0444));
    QCOMPARE(filesLeft(), QStringList{"settings"});
}

void tst_AtomicWrite::followsALink()
{
    // settings is a link to real/settings, so the link and its target live in different folders.
    QVERIFY(QDir().mkpath(path("real")));
    QVERIFY(writeFile(path("real/settings"), "old"));
    QVERIFY(QFile::link(path("real/settings"), path("settings")));
    QVERIFY(writeFileAtomically(path("settings"), "new"));
    // The save writes through the link: the name stays a link and the target gets the new
    // contents.
    QVERIFY(QFileInfo(path("settings")).isSymLink());
    QCOMPARE(contentsOf(path("real/settings")), QByteArray("new"));
    // No temporary stays in the target's folder.
    QCOMPARE(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
}

void tst_AtomicWrite::failureKeepsTheOldFile_data()
{
    // Both rows' contents exceed their limit (100 bytes over 64, and 256 KiB over 64 KiB), so the
    // save must fail whether the error shows while writing or at the close.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("sizeLimit");
    // Small contents would sit in a write buffer until the close; large go out at once.
    QTest::newRow("disk full, small") << QByteArray(100, 'n') << qint64(64);
    QTest::newRow("disk full, large") << QByteArray(256 * 1024, 'n') << qint64(64 * 1024);
}

void tst_AtomicWrite::failureKeepsTheOldFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(qint64, sizeLimit);
    const QString file = path("settings");
    QVERIFY(writeFile(file, "old"));
    bool written = true;
    QString error;
    {
        // The inner block bounds the limit object's lifetime, so the contents checks below run
        // with it gone.
        const FileSizeLimit limit{rlim_t(sizeLimit)};
        // Without an active limit the row would not exercise a failing write.
        QVERIFY(limit.isActive());
        written = writeFileAtomically(file, contents, &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentsOf(file), QByteArray("old"));
    // The failed save leaves neither a changed target nor a temporary.
    QCOMPARE(filesLeft(), QStringList{"settings"});
}

void tst_AtomicWrite::fullDevice()
{
    QString error;
    const QString device = fullDevicePath(m_dir->path());
    QVERIFY(!writeFileAtomically(device, "anything", &error));
    // Writing to the full device reports the system's text for ENOSPC.
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // The device still exists and was not replaced by a regular file.
    QVERIFY(QFileInfo(device).exists() && !QFileInfo(device).isFile());
    // A FIFO nobody reads fails at once instead of waiting for a reader.
    const QString fifo = path("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(!writeFileAtomically(fifo, "anything", &error));
    // A folder as the target fails, and so does a target whose parent folder is missing; the error
    // text is not checked for these.
    QVERIFY(!writeFileAtomically(m_dir->path(), "anything", &error));
    QVERIFY(!writeFileAtomically(path("missing/settings"), "anything", &error));
}

void tst_AtomicWrite::staleTemporaries()
{
    // What a save killed between writing and renaming leaves behind.
    const QString leftBehind = horvane::writeTemporaryBeside(path("settings"), "new", -1);
    // writeTemporaryBeside returns the temporary's path, which is non-empty when it was written.
    QVERIFY(!leftBehind.isEmpty());
    QCOMPARE(contentsOf(leftBehind), QByteArray("new"));
    // Both stale names are a dot, the target's name, ".horvane-save-" and six letters or digits.
    // Each kept name changes one part: five or seven characters, a hyphen inside, another name,
    // another case, or an extra suffix.
    const QStringList stale = {".settings.horvane-save-a1B2c3", ".settings.horvane-save-ZZZZZZ"};
    // A user's files, whatever their suffix, and names only near the form.
    const QStringList kept = {"settings",
                              "settings.a1B2c3",
                              "settings.backup",
                              "settings.old123",
                              ".settings.a1B2c3",
                              ".settings.horvane-save-a1B2c",
                              ".settings.horvane-save-a1B2c3d",
                              ".settings.horvane-save-a1-2c3",
                              ".other.horvane-save-a1B2c3",
                              ".Settings.horvane-save-a1B2c3",
                              ".settings.horvane-save-a1B2c3.bak"};
    for (const QString &name : stale + kept)
        QVERIFY(writeFile(m_dir->filePath(name), "x"));
    // Links and folders of that form are not ours to remove.
    QVERIFY(writeFile(path("elsewhere"), "x"));
    QVERIFY(QFile::link(path("elsewhere"), path(".settings.horvane-save-L1nk00")));
    QVERIFY(QDir().mkpath(path(".settings.horvane-save-F0lder")));

    horvane::removeStaleTemporaries(path("settings"));
    // The temporary that writeTemporaryBeside made is removed too, so its name has the form the
    // cleanup looks for.
    QVERIFY(!QFile::exists(leftBehind));
    // entryList sorts in its own way and the built list is in creation order, so both are sorted
    // alike before they are compared.
    QStringList expected = kept + QStringList{"elsewhere", ".settings.horvane-save-L1nk00"};
    expected.sort(Qt::CaseInsensitive);
    QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    left.sort(Qt::CaseInsensitive);
    QCOMPARE(left, expected);
    // The folder of the stale form stays, and the link's target is untouched.
    QVERIFY(QFileInfo(path(".settings.horvane-save-F0lder")).isDir());
    QVERIFY(QFileInfo(path("elsewhere")).isFile());
}

QTEST_GUILESS_MAIN(tst_AtomicWrite)
#include "tst_atomicwrite.moc"
