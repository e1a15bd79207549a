// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings registry: keys of HKEY_LOCAL_MACHINE kept per user in
// $XDG_CONFIG_HOME/horvane/registry.reg, with the registry's rules for
// reading and writing typed values.
//
// Writes go to memory and reach the file when the key is closed, in one
// atomic save, so closeKey() tells whether they were stored. The Run key
// "\Software\Microsoft\Windows\CurrentVersion\Run\" is not in the file: its
// value "Sandrix", the quoted path of the executable, is the program's XDG
// autostart entry, written or removed at once. Failures are results, never
// exceptions.
#pragma once

#include "RegistryFile.h"

#include <QString>

#include <optional>

namespace horvane {

class RegistryStore
{
public:
    enum class Access { Read, Write };

    RegistryStore() = default;
    ~RegistryStore(); // closes the key; a failed save is then lost
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    // Path is below HKEY_LOCAL_MACHINE, e.g. "\SOFTWARE\SandRIX\". Closes the
    // key open before. Read access never writes; a key created for reading
    // just reads as empty. Fails when the key is missing and CanCreate is
    // false, when the file cannot be read, and for Write access when its
    // folder cannot be created or written or the file cannot be written back
    // in its encoding. The Run key opens for Write only.
    bool openKey(const QString &path, Access access, bool canCreate);
    // Saves the changes made since the key was opened; false when the save
    // failed, leaving the file as it was. True when nothing was open.
    bool closeKey();

    // Need Read access. An integer is a DWORD, its bits read as signed: no
    // value when it is missing or of another type.
    std::optional<qint32> readInteger(const QString &name) const;
    // An empty text when the value is missing; no value when it has another type.
    std::optional<QString> readString(const QString &name) const;

    // Need Write access. False when the value cannot be stored (a string with
    // a line break, a name the Run key does not hold).
    bool writeInteger(const QString &name, qint32 value);
    bool writeString(const QString &name, const QString &value);
    // True also when the value does not exist.
    bool deleteValue(const QString &name);

    // Why the last openKey(), closeKey() or write failed: the file, then the
    // reason ("/home/ann/.config/horvane/registry.reg: No space left on device").
    QString errorString() const { return m_error; }

    static QString settingsFilePath();
    // Removes what saves killed midway left beside the settings file and the
    // autostart entry. Only for a process that holds the single-instance lock.
    static void removeStaleTemporaries();

private:
    enum class Target { None, Settings, Autostart };

    bool canRead() const;
    bool canWrite(Target target) const;
    bool fail(const QString &path, const QString &reason);

    Target m_target = Target::None;
    Access m_access = Access::Read;
    QString m_key;
    QString m_filePath;
    RegistryFile m_file;
    bool m_changed = false;
    QString m_error;
};

} // namespace horvane
