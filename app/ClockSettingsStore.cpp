// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockSettingsStore.h"

#include "RegistryStore.h"

#include <QCoreApplication>

using horvane::RegistryStore;

namespace {

const QString kSettingsKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
const QString kRunKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\");
const QString kRunValue = QStringLiteral("Sandrix");

void setError(QString *error, const RegistryStore &store)
{
    // A null error pointer means the caller does not want the message; the store's errorString is
    // then dropped.
    if (error)
        *error = store.errorString();
}

std::optional<StoredValue> read(const RegistryStore &store, const StoredSetting &row)
{
    const QString name = QLatin1String(row.name);
    // The row's type decides what is read. An integer row holding text, or a text row holding a
    // number, reads as nothing, and that ends a load.
    if (row.type == StoredSetting::Type::Integer) {
        if (const auto number = store.readInteger(name))
            return *number;
        return std::nullopt;
    }
    if (auto text = store.readString(name))
        return *std::move(text);
    return std::nullopt;
}

bool write(RegistryStore &store, const StoredSetting &row, const StoredValue &value)
{
    const QString name = QLatin1String(row.name);
    // The value's own alternative chooses the write, not row.type; each stored function returns
    // the alternative that matches its row.
    if (const auto *number = std::get_if<qint32>(&value))
        return store.writeInteger(name, *number);
    return store.writeString(name, std::get<QString>(value));
}

// The entry is written or removed at once, outside the settings file.
bool carryOutAutorun(bool autorun, QString *error)
{
    RegistryStore store;
    if (!store.openKey(kRunKey, RegistryStore::Access::Write, true)) {
        setError(error, store);
        return false;
    }
    if (!autorun) {
        // A failed removal is not a failed save: the choice is stored as
        // "NO", and the next close tries again.
        store.deleteValue(kRunValue);
        return true;
    }
    const QString quoted =
        QLatin1Char('"') + QCoreApplication::applicationFilePath() + QLatin1Char('"');
    if (!store.writeString(kRunValue, quoted)) {
        setError(error, store);
        return false;
    }
    return true;
}

} // namespace

namespace ClockSettingsStore {

bool load(ClockSettings &settings, ClockSettings::Fields *taken)
{
    // Cleared first, so a failed load reports only the fields taken before the stop. Settings keep
    // those values too, because nothing is rolled back.
    if (taken)
        *taken = {};
    RegistryStore store;
    // If the key cannot be opened, settings and taken are left exactly as they were on entry.
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Read, true))
        return false;
    for (const StoredSetting &row : storedSettings()) {
        const std::optional<StoredValue> value = read(store, row);
        if (!value)
            return false;
        // A refused value is skipped, but reading goes on with the next row.
        if (row.take(settings, *value) && taken)
            *taken |= row.field;
    }
    return true;
}

bool save(const ClockSettings &settings, QString *error)
{
    RegistryStore store;
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Write, true)) {
        setError(error, store);
        return false;
    }
    for (const StoredSetting &row : storedSettings()) {
        const std::optional<StoredValue> value = row.stored(settings);
        if (value && !write(store, row, *value)) {
            setError(error, store);
            // What was written so far is still saved.
            store.closeKey();
            return false;
        }
        // The autostart entry is changed right after the AutoRun row is written. If that fails,
        // the rows after it, PosLeft and PosTop, are not written.
        if (row.field == ClockSettings::Autorun && !carryOutAutorun(settings.autorun, error)) {
            store.closeKey();
            return false;
        }
    }
    // A failure at close still fails the save, with the store's reason in Error.
    if (!store.closeKey()) {
        setError(error, store);
        return false;
    }
    return true;
}

} // namespace ClockSettingsStore
