// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The widget's enumerations as the meta-object system knows them, and the
// Qt Quick item's copies written out for QML; this finds where one differs from the widget's tables (a value added to one but not
// the other, a key misspelt, a value moved).
#pragma once

#include "EnumNames.h"

#include <QByteArray>
#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaType>
#include <QStringList>

namespace metaenums {

using namespace orvel;

// How a published copy names an enumeration (from the widget's type name)
// and a key (from the widget's key).
struct Naming {
    QByteArray (*enumeration)(const QByteArray &typeName);
    QByteArray (*key)(const QByteArray &name);
};

template<typename Enum>
void compareOne(const QMetaObject &object, const Naming &naming, QStringList &differences)
{
    // The type's name without its namespace.
    QByteArray typeName = QMetaType::fromType<Enum>().name();
    typeName = typeName.mid(typeName.lastIndexOf(':') + 1);
    const QByteArray enumeration = naming.enumeration(typeName);
    const QMetaEnum meta = object.enumerator(object.indexOfEnumerator(enumeration.constData()));
    if (!meta.isValid()) {
        differences << QStringLiteral("%1: not published").arg(QLatin1String(enumeration));
        return;
    }
    if (meta.keyCount() != int(enumCount<Enum>()))
        differences << QStringLiteral("%1: %2 keys, the table has %3 rows")
                           .arg(QLatin1String(enumeration))
                           .arg(meta.keyCount())
                           .arg(enumCount<Enum>());
    for (const EnumName<Enum> &row : EnumNames<Enum>::rows) {
        const QByteArray key = naming.key(row.name);
        if (meta.keyToValue(key.constData()) != int(row.value))
            differences << QStringLiteral("%1: %2 is not %3")
                               .arg(QLatin1String(enumeration), QLatin1String(key))
                               .arg(int(row.value));
    }
}

// Empty when every enumeration of the widget is published by object under
// naming, with the table's keys and values and no others.
inline QStringList differencesFromTables(const QMetaObject &object, const Naming &naming)
{
    QStringList differences;
    forEachEnumeration(
        [&](auto value) { compareOne<decltype(value)>(object, naming, differences); });
    return differences;
}

} // namespace metaenums
