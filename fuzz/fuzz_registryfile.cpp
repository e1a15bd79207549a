// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings file's parser: any bytes give back themselves, and an edit
// changes the edited value only.
#include "RegistryFile.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using horvane::RegistryFile;
using horvane::RegistryValue;

namespace {

const QString kKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX");

void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The names the edits below could touch, and one the input names.
QStringList watchedNames(const QByteArray &data)
{
    QStringList names{QStringLiteral("BackGroundColor"), QStringLiteral("Transparency"), QString()};
    const qsizetype quote = data.indexOf('"');
    if (quote >= 0)
        names << QString::fromUtf8(data.mid(quote + 1, data.indexOf('"', quote + 1) - quote - 1));
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray data(reinterpret_cast<const char *>(bytes) + 1, qsizetype(size) - 1);
    const uint8_t operation = bytes[0];
    RegistryFile file = RegistryFile::parse(data);
    check(file.serialize() == data, "parsing and serializing gives back the bytes");

    const QStringList names = watchedNames(data);
    std::vector<std::optional<RegistryValue>> before;
    for (const QString &name : names)
        before.push_back(file.value(kKey, name));

    // The edited name, and a text from the input for the string.
    const QString edited = names.last();
    const QString text = QString::fromUtf8(data.left(operation % 32));
    bool changed = true;
    std::optional<RegistryValue> expected;
    switch (operation % 3) {
    case 0:
        changed = file.setDword(kKey, edited, quint32(size * 2654435761u));
        expected = RegistryValue::fromDword(quint32(size * 2654435761u));
        break;
    case 1:
        changed = file.setString(kKey, edited, text);
        expected = RegistryValue::fromString(text);
        break;
    default:
        // A file whose encoding cannot be written back keeps every value.
        changed = file.acceptsEdits();
        file.removeValue(kKey, edited);
        break;
    }
    const QByteArray saved = file.serialize();
    const RegistryFile reread = RegistryFile::parse(saved);
    check(reread.serialize() == saved, "a saved file parses back to itself");
    if (!changed) {
        check(saved == data, "a refused edit changes nothing");
        return 0;
    }
    for (size_t i = 0; i < size_t(names.size()); ++i) {
        const bool sameName = names[qsizetype(i)].compare(edited, Qt::CaseInsensitive) == 0;
        if (!sameName)
            check(reread.value(kKey, names[qsizetype(i)]) == before[i],
                  "an edit leaves the other values as they were");
    }
    check(reread.value(kKey, edited) == expected, "an edited value reads back");
    return 0;
}
