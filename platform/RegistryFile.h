// The registry's text export format (UTF-8, LF line ends):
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
#pragma once

#include "RegistryValue.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace horvane {

class RegistryFile
{
public:
    static RegistryFile parse(const QByteArray &data);
    QByteArray serialize() const;

    // Key is a full path without brackets, e.g. "HKEY_LOCAL_MACHINE\SOFTWARE\SandRIX".
    // A key exists when it has a section or a section below it.
    bool hasKey(const QString &key) const;
    // Adds an empty section at the end unless the key has one; false when the
    // key cannot be written (it holds a line break).
    bool addKey(const QString &key);

    // No value when the key or the value is missing; the default value is "".
    std::optional<RegistryValue> value(const QString &key, const QString &name) const;

    // Replace the value in place or add it to the key's last section, adding
    // the key if needed. False, with nothing changed, when the key, the name
    // or the text holds a line break, which the format cannot carry.
    bool setDword(const QString &key, const QString &name, quint32 value);
    bool setString(const QString &key, const QString &name, const QString &value);

    // Removes every occurrence of the value in the key; a missing one is fine.
    void removeValue(const QString &key, const QString &name);

private:
    struct Chunk {
        enum class Kind { Other, Section, Entry };
        Kind kind;
        QByteArray bytes; // exactly as in the file, line ends included
    };

    bool setEntry(const QString &key, const QString &name, const QByteArray &valueText);
    void terminateLastLine();

    std::vector<Chunk> m_chunks;
};

} // namespace horvane
