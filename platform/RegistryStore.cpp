// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "RegistryStore.h"

#include "AtomicWrite.h"
#include "AutostartEntry.h"
#include "RegularFile.h"
#include "XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace horvane {

namespace {

const QLatin1String rootKey("HKEY_LOCAL_MACHINE");
const QLatin1String runKey("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QLatin1String autostartValue("Sandrix");

// "\SOFTWARE\SandRIX\" -> "SOFTWARE\SandRIX"
QString relativeKey(const QString &path)
{
    // SkipEmptyParts drops leading, trailing and doubled backslashes, so "\\SOFTWARE\\\\SandRIX\\"
    // also gives "SOFTWARE\SandRIX"; a path of nothing but backslashes gives "", which openKey
    // takes as the root key itself.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Nothing, with the reason in *error, when the file cannot be opened or a read fails; an empty
// file gives an empty array, not nothing.
std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return data;
}

// Why a folder cannot take the new file, or nothing when it can.
QString folderProblem(const QString &folder)
{
    // mkpath also succeeds when the folder already exists, so only a real failure stops here.
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder");
    struct stat status { };
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // As for the file: the owner's "no" holds for root too.
    if (!(status.st_mode & S_IWUSR) || !QFileInfo(folder).isWritable())
        return QStringLiteral("the folder is read-only");
    return {};
}

// The Run value is a command line holding the quoted executable path.
QString unquoted(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

qint32 signedBits(quint32 value)
{
    // Reinterprets the stored bits as two's complement: 0x7fffffff stays 2147483647, 0x80000000
    // gives -2147483648, 0xffffffff gives -1.
    return value <= 0x7fffffffu ? qint32(value) : qint32(qint64(value) - 0x100000000LL);
}

} // namespace

RegistryStore::~RegistryStore()
{
    closeKey();
}

QString RegistryStore::settingsFilePath()
{
    return xdgConfigHome() + QLatin1String("/horvane/registry.reg");
}

void RegistryStore::removeStaleTemporaries()
{
    horvane::removeStaleTemporaries(settingsFilePath());
    horvane::removeStaleTemporaries(AutostartEntry(autostartValue).filePath());
}

bool RegistryStore::fail(const QString &path, const QString &reason)
{
    m_error = path + QLatin1String(": ") + reason;
    return false;
}

bool RegistryStore::openKey(const QString &path, Access access, bool canCreate)
{
    // The key open before is saved here, before any state of the new one is set.
    closeKey();
    m_error.clear();
    const QString relative = relativeKey(path);
    // The Run key never touches the settings file; a Read open of it fails without setting an
    // error.
    if (sameName(relative, runKey)) {
        if (access != Access::Write)
            return false;
        m_target = Target::Autostart;
        m_access = access;
        return true;
    }

    const QString key =
        relative.isEmpty() ? QString(rootKey) : rootKey + QLatin1Char('\\') + relative;
    const QString filePath = settingsFilePath();
    const QFileInfo info(filePath);
    // A missing file counts as an empty one, which parses into a file without keys.
    std::optional<QByteArray> data = QByteArray();
    QString reason;
    if (info.exists())
        data = readFile(filePath, &reason);
    if (!data)
        return fail(filePath, reason);

    RegistryFile file = RegistryFile::parse(*data);
    // Read access still works on a file that takes no edit; only writing it back is refused.
    if (access == Access::Write && !file.acceptsEdits())
        return fail(filePath, QStringLiteral("the file is marked as UTF-16 but is not UTF-16"));
    bool changed = false;
    if (!file.hasKey(key)) {
        // A missing key is added only for Write; under Read with canCreate it stays absent, so
        // every value read from it is missing.
        if (!canCreate)
            return fail(filePath, QStringLiteral("no key ") + key);
        if (access == Access::Write) {
            if (!file.addKey(key))
                return fail(filePath, QStringLiteral("cannot add the key ") + key);
            // A new key alone is a change, so closeKey saves it even when no value is written.
            changed = true;
        }
    }
    // These checks come after parsing but before any member is set, so a failed open leaves the
    // store closed.
    if (access == Access::Write) {
        const QString folder = info.absolutePath();
        const QString problem = folderProblem(folder);
        if (!problem.isEmpty())
            return fail(folder, problem);
        // Refused now, before the save builds on it.
        if (info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner))
            return fail(filePath, QStringLiteral("the file is read-only"));
    }
    m_target = Target::Settings;
    m_access = access;
    m_key = key;
    m_filePath = filePath;
    m_file = std::move(file);
    m_changed = changed;
    return true;
}

bool RegistryStore::closeKey()
{
    QString reason;
    // Only a settings key with changes is saved; autostart writes have already happened, and an
    // unchanged file is not rewritten.
    const bool saved = m_target != Target::Settings || !m_changed
                       || writeFileAtomically(m_filePath, m_file.serialize(), &reason);
    if (!saved)
        fail(m_filePath, reason);
    // The state is reset even when the save failed, so unsaved edits are dropped and the next
    // closeKey returns true.
    m_target = Target::None;
    m_key.clear();
    m_filePath.clear();
    m_file = RegistryFile();
    m_changed = false;
    return saved;
}

bool RegistryStore::canRead() const
{
    return m_target == Target::Settings && m_access == Access::Read;
}

std::optional<qint32> RegistryStore::readInteger(const QString &name) const
{
    if (!canRead())
        return std::nullopt;
    const std::optional<RegistryValue> found = m_file.value(m_key, name);
    // A string stored under the name reads as no integer, not as a conversion.
    if (!found || found->type != RegistryValue::Type::Dword)
        return std::nullopt;
    return signedBits(found->dword);
}

std::optional<QString> RegistryStore::readString(const QString &name) const
{
    if (!canRead())
        return std::nullopt;
    const std::optional<RegistryValue> found = m_file.value(m_key, name);
    // A missing value reads as an empty text, while a DWORD under the name reads as nothing.
    if (!found)
        return QString();
    if (found->type != RegistryValue::Type::String)
        return std::nullopt;
    return found->string;
}

bool RegistryStore::canWrite(Target target) const
{
    return m_target == target && m_access == Access::Write;
}

bool RegistryStore::writeInteger(const QString &name, qint32 value)
{
    // quint32(value) keeps the bits, so -1 is stored as dword:ffffffff and readInteger gives back
    // -1.
    if (!canWrite(Target::Settings) || !m_file.setDword(m_key, name, quint32(value)))
        return fail(m_filePath, QStringLiteral("cannot store ") + name);
    m_changed = true;
    return true;
}

bool RegistryStore::writeString(const QString &name, const QString &value)
{
    if (canWrite(Target::Autostart)) {
        const AutostartEntry entry(autostartValue);
        // The default reason stands for a wrong name; entry.write may replace it with its own.
        QString reason = QStringLiteral("the Run key holds no ") + name;
        // The name matches without regard to case, and the surrounding quotes of the command line
        // are stripped before the entry is written.
        if (sameName(name, autostartValue) && entry.write(unquoted(value), &reason))
            return true;
        return fail(entry.filePath(), reason);
    }
    if (!canWrite(Target::Settings) || !m_file.setString(m_key, name, value))
        return fail(m_filePath, QStringLiteral("cannot store ") + name);
    m_changed = true;
    return true;
}

bool RegistryStore::deleteValue(const QString &name)
{
    if (canWrite(Target::Autostart))
        return !sameName(name, autostartValue) || AutostartEntry(autostartValue).remove();
    if (!canWrite(Target::Settings))
        return false;
    m_file.removeValue(m_key, name);
    // Marked as changed even when nothing was removed, so closeKey rewrites the file.
    m_changed = true;
    return true;
}

} // namespace horvane
