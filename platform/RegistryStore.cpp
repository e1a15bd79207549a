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

namespace horvane {

namespace {

const QLatin1String rootKey("HKEY_LOCAL_MACHINE");
const QLatin1String runKey("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QLatin1String autostartValue("Sandrix");

// "\SOFTWARE\SandRIX\" -> "SOFTWARE\SandRIX"
QString relativeKey(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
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

bool RegistryStore::openKey(const QString &path, Access access, bool canCreate)
{
    closeKey();
    const QString relative = relativeKey(path);
    if (sameName(relative, runKey)) {
        if (access != Access::Write)
            return false;
        m_target = Target::Autostart;
        m_access = access;
        return true;
    }

    const QString key
            = relative.isEmpty() ? QString(rootKey) : rootKey + QLatin1Char('\\') + relative;
    const QString filePath = settingsFilePath();
    const QFileInfo info(filePath);
    std::optional<QByteArray> data = QByteArray();
    if (info.exists())
        data = readFile(filePath);
    if (!data)
        return false;

    RegistryFile file = RegistryFile::parse(*data);
    bool changed = false;
    if (!file.hasKey(key)) {
        if (!canCreate)
            return false;
        if (access == Access::Write) {
            if (!file.addKey(key))
                return false;
            changed = true;
        }
    }
    if (access == Access::Write) {
        const QString folder = info.absolutePath();
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
            return false;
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
    const bool saved = m_target != Target::Settings || !m_changed
                       || writeFileAtomically(m_filePath, m_file.serialize());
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
    if (!found || found->type != RegistryValue::Type::Dword)
        return std::nullopt;
    return signedBits(found->dword);
}

std::optional<QString> RegistryStore::readString(const QString &name) const
{
    if (!canRead())
        return std::nullopt;
    const std::optional<RegistryValue> found = m_file.value(m_key, name);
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
    if (!canWrite(Target::Settings) || !m_file.setDword(m_key, name, quint32(value)))
        return false;
    m_changed = true;
    return true;
}

bool RegistryStore::writeString(const QString &name, const QString &value)
{
    if (canWrite(Target::Autostart))
        return sameName(name, autostartValue)
               && AutostartEntry(autostartValue).write(unquoted(value));
    if (!canWrite(Target::Settings) || !m_file.setString(m_key, name, value))
        return false;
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
    m_changed = true;
    return true;
}

} // namespace horvane
