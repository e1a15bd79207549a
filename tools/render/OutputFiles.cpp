// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OutputFiles.h"

#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One regular file whose new contents are stored in a temporary: staging and target are kept as
// encoded bytes for unlink and rename, and path is the name the caller gave, used only in
// messages.
struct Staged {
    QByteArray staging;
    QByteArray target;
    QString path;
};

QString cannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("cannot write \"%1\": %2").arg(path, why);
}

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// The path a new file would get: its folder's real path and its name.
QString pathOfNewFile(const QString &path)
{
    const QFileInfo file(path);
    // The folder's canonical path is empty when the folder does not exist; the cleaned absolute
    // path is used then.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                            : folder + QLatin1Char('/') + file.fileName();
}

} // namespace

QString writeOutputs(const QList<OutputFile> &files)
{
    std::vector<Staged> staged;
    // Removes every temporary stored so far; each failure calls it before any rename, so no staged
    // target is touched.
    const auto discardStaged = [&staged] {
        for (const Staged &file : staged)
            ::unlink(file.staging.constData());
    };
    QList<const OutputFile *> inPlace;
    for (const OutputFile &file : files) {
        struct stat status { };
        // stat follows links, so a link to a folder is refused here and a link to a device goes to
        // the in-place list.
        const bool exists = ::stat(QFile::encodeName(file.path).constData(), &status) == 0;
        if (exists && S_ISDIR(status.st_mode)) {
            discardStaged();
            return cannotWrite(file.path, errorText(EISDIR));
        }
        // Neither a folder nor a regular file, such as a device or a FIFO: it cannot be replaced
        // by a rename, so it is written after every regular file has been stored.
        if (exists && !S_ISREG(status.st_mode)) {
            inPlace << &file;
            continue;
        }
        // A link is followed: the file it names is replaced, the link stays.
        const QString target = exists ? QFileInfo(file.path).canonicalFilePath() : file.path;
        QString why;
        const QString staging = horvane::writeTemporaryBeside(
            target, file.contents, exists ? int(status.st_mode & 07777) : -1, &why);
        if (staging.isEmpty()) {
            discardStaged();
            return cannotWrite(file.path, why);
        }
        staged.push_back({QFile::encodeName(staging), QFile::encodeName(target), file.path});
    }
    // In-place writes run only once every temporary is stored and before any rename. A failure
    // discards the temporaries, but devices written earlier in this loop keep what was written.
    for (const OutputFile *file : inPlace) {
        QString why;
        if (!horvane::writeFileAtomically(file->path, file->contents, &why)) {
            discardStaged();
            return cannotWrite(file->path, why);
        }
    }
    for (size_t i = 0; i < staged.size(); ++i) {
        if (::rename(staged[i].staging.constData(), staged[i].target.constData()) != 0) {
            // errno is saved before the unlink calls, which may change it. The failing temporary
            // and every later one are removed.
            const int renameError = errno;
            for (size_t j = i; j < staged.size(); ++j)
                ::unlink(staged[j].staging.constData());
            return cannotWrite(staged[i].path, errorText(renameError));
        }
    }
    return {};
}

bool replaceSameFile(const QString &first, const QString &second)
{
    struct stat firstStatus { };
    struct stat secondStatus { };
    const bool firstExists = ::stat(QFile::encodeName(first).constData(), &firstStatus) == 0;
    const bool secondExists = ::stat(QFile::encodeName(second).constData(), &secondStatus) == 0;
    // If one exists and the other does not, they cannot name the same file.
    if (firstExists != secondExists)
        return false;
    if (!firstExists)
        return pathOfNewFile(first) == pathOfNewFile(second);
    // Device and inode identify one file across links and hard links. A non-regular file gives
    // false, so a device or a FIFO may take both outputs.
    return S_ISREG(firstStatus.st_mode) && firstStatus.st_dev == secondStatus.st_dev
           && firstStatus.st_ino == secondStatus.st_ino;
}
