// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// One value of the registry's text export: a DWORD, a string, or a type the
// store keeps but does not read (hex, hex(2), qword, ...).
#pragma once

#include <QString>
#include <QtGlobal>

namespace horvane {

struct RegistryValue {
    enum class Type { Dword, String, Other };

    Type type = Type::Other;
    quint32 dword = 0;
    QString string;

    static RegistryValue fromDword(quint32 value) { return {Type::Dword, value, {}}; }
    static RegistryValue fromString(const QString &value) { return {Type::String, 0, value}; }

    friend bool operator==(const RegistryValue &a, const RegistryValue &b)
    {
        return a.type == b.type && a.dword == b.dword && a.string == b.string;
    }
    friend bool operator!=(const RegistryValue &a, const RegistryValue &b) { return !(a == b); }
};

} // namespace horvane
