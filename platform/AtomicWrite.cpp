// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horvane {

namespace {

constexpr int kSuffixLength = 6;
constexpr int kNameAttempts = 100;
// Sixty-two ASCII letters and digits. sizeof counts the terminating null, which is why
// randomSuffix bounds the index by one less.
constexpr char kSuffixCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kTemporaryTag[] = ".horvane-save-";

// Returns false so that callers can write return fail(...).
bool fail(QString *error, int errorNumber)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errorNumber));
    return false;
}

QString randomSuffix()
{
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kSuffixCharacters[QRandomGenerator::global()->bounded(
            int(sizeof kSuffixCharacters) - 1)]);
    return suffix;
}

// ".<name>.horvane-save-": hidden, and tagged as this program's own.
QString temporaryPrefix(const QString &fileName)
{
    return QLatin1Char('.') + fileName + QLatin1String(kTemporaryTag);
}

bool isTemporarySuffix(QStringView suffix)
{
    // This accepts exactly what randomSuffix makes: six ASCII letters or digits.
    if (suffix.size() != kSuffixLength)
        return false;
    return std::all_of(suffix.begin(), suffix.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

// Every byte or an error; a full disk shows here or at the sync.
bool writeAll(int fd, const QByteArray &contents)
{
    const char *data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        // Short writes advance and loop, and EINTR retries. A zero-byte write is reported as
        // ENOSPC so errno always explains the failure.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A device or a FIFO cannot be replaced; O_NONBLOCK keeps a FIFO without a
// reader from blocking the open for ever.
bool writeInPlace(const QByteArray &path, const QByteArray &contents, QString *error)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool written = writeAll(fd, contents);
    // errno is saved before close can change it. A write error takes precedence over a close
    // error.
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return fail(error, errno);
    return written || fail(error, writeError);
}

// Creates a temporary beside Target with the given permissions, or 0666
// less the umask when Mode is negative.
int createTemporary(const QString &target, int mode, QByteArray &name)
{
    const QFileInfo file(target);
    const QString prefix = file.absoluteDir().filePath(temporaryPrefix(file.fileName()));
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = QFile::encodeName(prefix + randomSuffix());
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        // fchmod sets the target's permission bits regardless of the umask; if it fails, the
        // temporary is removed.
        if (fd >= 0 && mode >= 0 && ::fchmod(fd, mode_t(mode) & 07777) != 0) {
            const int chmodError = errno;
            ::close(fd);
            ::unlink(name.constData());
            errno = chmodError;
            return -1;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // makes the rename durable; not every file system can
        ::close(fd);
    }
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &contents, QString *error)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status { };
    // stat follows links, so the checks below concern the file a link names.
    const bool exists = ::stat(encoded.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, errno);
    // Its owner took the write permission away: that is a "no" to every
    // writer, root included, whom the permission alone would not stop.
    if (exists && S_ISREG(status.st_mode) && !(status.st_mode & S_IWUSR)) {
        if (error)
            *error = QStringLiteral("the file is read-only");
        return false;
    }
    // A directory is refused with EISDIR; any other non-regular file, such as a device, FIFO or
    // socket, is written in place.
    if (exists && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            return fail(error, EISDIR);
        return writeInPlace(encoded, contents, error);
    }
    // A link is followed: the file it names is replaced, the link stays.
    const QString target = exists ? QFileInfo(path).canonicalFilePath() : path;

    const QString temporary =
        writeTemporaryBeside(target, contents, exists ? int(status.st_mode & 07777) : -1, error);
    if (temporary.isEmpty())
        return false;
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // The temporary lies in the target's folder, so the rename stays in one directory. If the
    // rename fails, the temporary is removed.
    if (::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporaryName.constData());
        return fail(error, renameError);
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

QString writeTemporaryBeside(const QString &target, const QByteArray &contents, int mode,
                             QString *error)
{
    QByteArray temporary;
    const int fd = createTemporary(target, mode, temporary);
    if (fd < 0) {
        fail(error, errno);
        return {};
    }
    // The fsync comes before the rename, so the data is on disk before the name points to it.
    bool stored = writeAll(fd, contents) && ::fsync(fd) == 0;
    int storeError = errno;
    // A close failure counts only if storing had succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && stored) {
        stored = false;
        storeError = errno;
    }
    if (!stored) {
        ::unlink(temporary.constData());
        fail(error, storeError);
        return {};
    }
    return QFile::decodeName(temporary);
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo file(path);
    // For "report.txt" the prefix is ".report.txt.horvane-save-".
    const QString prefix = temporaryPrefix(file.fileName());
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix) || !isTemporarySuffix(QStringView(name).mid(prefix.size())))
            continue;
        const QByteArray encoded = QFile::encodeName(folder.filePath(name));
        struct stat status { };
        // lstat does not follow links, so only regular files owned by the effective user, with
        // exactly a six-character suffix, are removed.
        if (::lstat(encoded.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid())
            ::unlink(encoded.constData());
    }
}

} // namespace horvane
