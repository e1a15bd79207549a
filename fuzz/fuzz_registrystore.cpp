// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings store over any settings file: load, change, save, reload.
// The written values read back, every other value stays as it was, and the
// save leaves no temporary behind; a file that takes no edit is left alone.
#include "RegistryFile.h"
#include "RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using horvane::RegistryFile;
using horvane::RegistryStore;

namespace {

// The key path the store opens, with a backslash at both ends; the fixture file may or may not
// hold it.
const QString kKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
// The clock's own names, and the two the edits below write.
const QStringList kNames = {"BackGroundColor", "FontColor",   "SymbolColor", "Transparency",
                            "IndicatorStyle",  "Left",        "Top",         "StayOnTop",
                            "HideToTray",      "FuzzInteger", "FuzzString"};

// Kept for the whole run: XDG_CONFIG_HOME points into it, and the settings file's folder is made
// there once, so each input writes its fixture and saves beside it.
std::unique_ptr<QTemporaryDir> home;

void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Each name is read both as an integer and as a string, so a value that changes type or text shows
// up as a difference.
struct Reading {
    std::optional<qint32> integer;
    std::optional<QString> string;
    bool operator==(const Reading &o) const { return integer == o.integer && string == o.string; }
};

// Every watched value; nothing when the key cannot be opened.
std::optional<std::vector<Reading>> readAll()
{
    RegistryStore store;
    if (!store.openKey(kKey, RegistryStore::Access::Read, false))
        return std::nullopt;
    // Kept in kNames order, so entry i of before and after belongs to kNames[i].
    std::vector<Reading> values;
    for (const QString &name : kNames)
        values.push_back({store.readInteger(name), store.readString(name)});
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
    QDir().mkpath(QFileInfo(RegistryStore::settingsFilePath()).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = RegistryStore::settingsFilePath();
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fixture is written");
        file.write(reinterpret_cast<const char *>(bytes), qsizetype(size));
    }
    const QByteArray original(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const std::optional<std::vector<Reading>> before = readAll();
    // Loading the key for reading must leave the fixture exactly as long as the input was.
    check(QFile(path).size() == qint64(size), "reading writes nothing");

    // Marked as UTF-16 but not UTF-16: no save could give it back as it was.
    if (!RegistryFile::parse(original).acceptsEdits()) {
        // Such a file must refuse a write open and stay byte for byte as given; the edits below
        // are skipped.
        RegistryStore store;
        check(!store.openKey(kKey, RegistryStore::Access::Write, true),
              "a file that takes no edit does not open to write");
        QFile file(path);
        check(file.open(QIODevice::ReadOnly) && file.readAll() == original,
              "a file that takes no edit stays as it was");
        return 0;
    }

    // Derived from the input size with unsigned wrap-around, then cut to 32 bits: size 1 gives
    // 2654435761, which as qint32 is -1640531535.
    const qint32 integer = qint32(size * 2654435761u);
    // At most the first 24 bytes, with line breaks removed, because the check below expects the
    // store to take the text as a one-line string.
    const QString text =
        QString::fromUtf8(original.left(24)).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    bool saved = false;
    {
        RegistryStore store;
        check(store.openKey(kKey, RegistryStore::Access::Write, true), "the key opens to write");
        check(store.writeInteger(QStringLiteral("FuzzInteger"), integer), "an integer is taken");
        check(store.writeString(QStringLiteral("FuzzString"), text), "a one-line text is taken");
        // closeKey() reports whether the save worked; the store goes out of scope before the
        // folder is listed.
        saved = store.closeKey();
    }
    check(saved, "the save succeeds in a writable folder");
    // Hidden files are listed too, so a dot-named temporary left by the save would make the list
    // longer than the one settings file.
    check(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden)
              == QStringList{QFileInfo(path).fileName()},
          "the save leaves no temporary");

    const std::optional<std::vector<Reading>> after = readAll();
    check(after.has_value(), "the saved key opens");
    for (qsizetype i = 0; i < kNames.size(); ++i) {
        const QString &name = kNames[i];
        const Reading &now = (*after)[size_t(i)];
        // The two written names must read back what was written. Every other name must match its
        // earlier reading or, when the key could not open before, hold no integer and an empty
        // string (present, not absent).
        if (name == QLatin1String("FuzzInteger"))
            check(now.integer == integer, "the written integer reads back");
        else if (name == QLatin1String("FuzzString"))
            check(now.string == text, "the written text reads back");
        else if (before)
            check(now == (*before)[size_t(i)], "an unwritten value stays as it was");
        else
            check(now == Reading{std::nullopt, QString()}, "a new key holds only what was written");
    }
    return 0;
}
