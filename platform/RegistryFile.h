// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The registry's text export format:
//
//     Windows Registry Editor Version 5.00
//
//     [HKEY_LOCAL_MACHINE\SOFTWARE\SandRIX]
//     "BackGroundColor"=dword:00800000
//     "Transparency"="N100"
//
// Parsing never fails. Whatever is not a section header or a DWORD or string
// value (comments, other value types, lines that do not parse) is kept as
// the exact bytes it was, so serialize() gives back the input byte for byte
// and an edit touches only the lines of the value it changes. A line that does
// not parse reads as a missing value. Key and value names compare without
// regard to case, as in the registry; the last of repeated values wins.
//
// A file keeps its encoding and line ends: UTF-16 with a byte-order mark,
// as the registry editor exports, stays UTF-16 in its byte order, and the
// lines an edit adds end as the file's first line does. A new file is UTF-8
// with LF line ends. A file marked as UTF-16 that is not valid UTF-16 reads
// as bytes and takes no edit, which could only make it worse.
//
// Built for large files: parsing copies no line, and the first look-up in a
// key indexes that key's values in one pass, so further reads and writes in
// the same key cost next to nothing.
#pragma once

#include "RegistryValue.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace horvane {

class RegistryFile
{
public:
    static RegistryFile parse(const QByteArray &bytes);
    QByteArray serialize() const;

    // Key is a full path without brackets, e.g. "HKEY_LOCAL_MACHINE\SOFTWARE\SandRIX".
    // False for a file whose encoding cannot be written back unchanged;
    // every edit is then refused.
    bool acceptsEdits() const { return m_acceptsEdits; }

    // A key exists when it has a section or a section below it.
    bool hasKey(const QString &key) const;
    // Adds an empty section at the end unless the key has one; false when the
    // key cannot be written (it holds a line break) or the file takes no edit.
    bool addKey(const QString &key);

    // No value when the key or the value is missing; the default value is "".
    std::optional<RegistryValue> value(const QString &key, const QString &name) const;

    // Replace the value in place or add it to the key's last section, adding
    // the key if needed. False, with nothing changed, when the key, the name
    // or the text holds a line break, which the format cannot carry, or when
    // the file takes no edit.
    bool setDword(const QString &key, const QString &name, quint32 value);
    bool setString(const QString &key, const QString &name, const QString &value);

    // Removes every occurrence of the value in the key; a missing one is fine.
    // A file that takes no edit is left as it is.
    void removeValue(const QString &key, const QString &name);

private:
    struct Chunk {
        enum class Kind { Other, Section, Entry };
        Kind kind;
        QByteArray bytes; // exactly as in the file, line ends included
    };

    struct NamedEntry {
        size_t nameHash; // of the case-folded name
        qsizetype chunk;
    };
    // Where one key's sections and values are.
    struct KeyIndex {
        QString key;
        bool valid = false;
        bool exists = false;             // the key or a key below it has a section
        qsizetype last = -1;             // the last section or value of the key itself
        std::vector<NamedEntry> entries; // in file order
    };

    const KeyIndex &indexOf(const QString &key) const;
    // The chunks of the key's values of that name, in file order.
    std::vector<qsizetype> entriesNamed(const QString &key, const QString &name) const;
    bool setEntry(const QString &key, const QString &name, const QByteArray &valueText);
    void terminateLastLine();

    QByteArray m_data; // the parsed text, in UTF-8, which unchanged chunks point into
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_lineBreak = "\n"; // of the lines an edit adds
    bool m_acceptsEdits = true;
    std::vector<Chunk> m_chunks;
    mutable KeyIndex m_index;
};

} // namespace horvane
