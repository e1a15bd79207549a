// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OutputFiles.h"

#include "AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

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

// An unused "<target>.XXXXXX": the form of an atomic write's temporaries.
QString stagingName(const QString &target)
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QString name = target + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(
                kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        struct stat status { };
        if (::lstat(QFile::encodeName(name).constData(), &status) != 0 && errno == ENOENT)
            return name;
    }
}

} // namespace

QString writeOutputs(const QList<OutputFile> &files)
{
    std::vector<Staged> staged;
    const auto discardStaged = [&staged] {
        for (const Staged &file : staged)
            ::unlink(file.staging.constData());
    };
    QList<const OutputFile *> inPlace;
    for (const OutputFile &file : files) {
        struct stat status { };
        const bool exists = ::stat(QFile::encodeName(file.path).constData(), &status) == 0;
        if (exists && S_ISDIR(status.st_mode)) {
            discardStaged();
            return cannotWrite(file.path, errorText(EISDIR));
        }
        if (exists && !S_ISREG(status.st_mode)) {
            inPlace << &file;
            continue;
        }
        // A link is followed: the file it names is replaced, the link stays.
        const QString target = exists ? QFileInfo(file.path).canonicalFilePath() : file.path;
        const QString staging = stagingName(target);
        QString why;
        if (!horvane::writeFileAtomically(staging, file.contents, &why)) {
            discardStaged();
            return cannotWrite(file.path, why);
        }
        staged.push_back({QFile::encodeName(staging), QFile::encodeName(target), file.path});
        if (exists)
            ::chmod(staged.back().staging.constData(), status.st_mode & 07777);
    }
    for (const OutputFile *file : inPlace) {
        QString why;
        if (!horvane::writeFileAtomically(file->path, file->contents, &why)) {
            discardStaged();
            return cannotWrite(file->path, why);
        }
    }
    for (size_t i = 0; i < staged.size(); ++i) {
        if (::rename(staged[i].staging.constData(), staged[i].target.constData()) != 0) {
            const int renameError = errno;
            for (size_t j = i; j < staged.size(); ++j)
                ::unlink(staged[j].staging.constData());
            return cannotWrite(staged[i].path, errorText(renameError));
        }
    }
    return {};
}
