// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PropertyAssignment.h"

#include "ColorConversion.h"
#include "EnumNames.h"
#include "MaterialFile.h"
#include "OrvelLiquidIndicator.h"

#include <QMetaProperty>

#include <limits>
#include <optional>

using namespace orvel;

namespace {

// names is in the order of EnumNames rows, and a name's index is the int that make turns into the
// enum with E(v).
struct EnumType {
    QMetaType type;
    QStringList names;
    QVariant (*make)(int);
};

template<typename E>
EnumType enumType()
{
    QStringList names;
    for (const EnumName<E> &row : EnumNames<E>::rows)
        names << QLatin1String(row.name);
    return {QMetaType::fromType<E>(), names, [](int v) { return QVariant::fromValue(E(v)); }};
}

const QList<EnumType> &enumTypes()
{
    // Built once, on the first call, with one entry for each enumeration that forEachEnumeration
    // visits.
    static const QList<EnumType> types = [] {
        QList<EnumType> all;
        forEachEnumeration([&all](auto value) { all << enumType<decltype(value)>(); });
        return all;
    }();
    return types;
}

const EnumType *findEnum(QMetaType type)
{
    // A linear search; nullptr for any type that is not a listed enumeration, which parseValue
    // then handles as the other types.
    for (const EnumType &e : enumTypes()) {
        if (e.type == type)
            return &e;
    }
    return nullptr;
}

// Decimal, or hexadecimal after 0x, within [low, high].
std::optional<qint64> parseInteger(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    qint64 value = 0;
    // The prefix is matched in any case, so "0X1F" gives 31. toLongLong fails on trailing text or
    // overflow, so "12abc" and a bare "0x" are refused like out-of-range values.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// Where a material is laid: the picture, in the mode its property follows.
struct MaterialUse {
    QSize area;
    TOVMaterialMode mode;
};

QVariant parseValue(const QMetaProperty &property, const QString &text, const MaterialUse &use,
                    QString &error)
{
    const QMetaType type = property.metaType();
    if (const EnumType *e = findEnum(type)) {
        // A name is matched exactly, case-sensitively. Otherwise a number selects by index: with
        // three names, "2" picks the third and "3" is refused.
        int index = int(e->names.indexOf(text));
        if (index < 0) {
            if (auto number = parseInteger(text, 0, e->names.size() - 1))
                index = int(*number);
        }
        if (index < 0) {
            error =
                QStringLiteral("bad value \"%1\" for %2 (one of %3)")
                    .arg(text, QLatin1String(property.name()), e->names.join(QLatin1String(", ")));
            return {};
        }
        return e->make(index);
    }
    // The text's bytes, one character each, as the control shows them.
    if (type == QMetaType::fromType<QString>())
        return QString::fromLatin1(text.toLocal8Bit());
    if (type == QMetaType::fromType<QPixmap>()) {
        QString why;
        // The material is returned as a QImage, not a QPixmap; assignProperty recognises that type
        // and sets it directly.
        const QImage image = readMaterial(text, use.area, use.mode, &why);
        if (image.isNull()) {
            error = QStringLiteral("cannot read image \"%1\" for %2: %3")
                        .arg(text, QLatin1String(property.name()), why);
            return {};
        }
        return image;
    }
    if (type == QMetaType::fromType<int>()) {
        if (auto number = parseInteger(text, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max()))
            return int(*number);
    } else if (type == QMetaType::fromType<QColor>()) {
        // Any number from 0 to TColor's maximum, converted by toQColor.
        if (auto number = parseInteger(text, 0, std::numeric_limits<TColor>::max()))
            return toQColor(TColor(*number));
    }
    // Reached when an int or colour number does not parse, and for any type not handled above.
    error = QStringLiteral("bad value \"%1\" for %2").arg(text, QLatin1String(property.name()));
    return {};
}

// The help text's value list. Any type not named here is described as an integer.
QString valuesOf(const QMetaProperty &property)
{
    const QMetaType type = property.metaType();
    if (const EnumType *e = findEnum(type))
        return e->names.join(QLatin1String(" | "));
    if (type == QMetaType::fromType<QString>())
        return QStringLiteral("text");
    if (type == QMetaType::fromType<QPixmap>())
        return QStringLiteral("image file (PNG, JPEG, BMP, ...)");
    if (type == QMetaType::fromType<QColor>())
        return QStringLiteral("colour 0x00BBGGRR");
    return QStringLiteral("integer");
}

} // namespace

namespace {

// The indicator's own published property that NAME=VALUE names, if any
// (not QWidget's).
std::optional<QMetaProperty> namedProperty(const QString &assignment)
{
    const QString name = assignment.left(assignment.indexOf(QLatin1Char('=')));
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    // The name is the text before '='; with no '=' it is the whole text. An unknown name gives -1
    // and an inherited one an index below propertyOffset, so both are refused.
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    if (index < meta.propertyOffset())
        return std::nullopt;
    return meta.property(index);
}

} // namespace

bool assignsMaterial(const QString &assignment)
{
    const std::optional<QMetaProperty> property = namedProperty(assignment);
    return property && property->metaType() == QMetaType::fromType<QPixmap>();
}

QString assignProperty(TOrvelLiquidIndicator &indicator, const QString &assignment,
                       const QSize &pictureSize)
{
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    // equals is -1 without '=' and 0 for an empty name; both are refused.
    if (equals <= 0)
        return QStringLiteral("expected NAME=VALUE, got \"%1\"").arg(assignment);
    const std::optional<QMetaProperty> found = namedProperty(assignment);
    if (!found)
        return QStringLiteral("unknown property \"%1\"").arg(assignment.left(equals));
    const QMetaProperty &property = *found;
    // ForeMaterial is read in the fore material mode and every other property in materialMode;
    // only material properties use it.
    const MaterialUse use{pictureSize, qstrcmp(property.name(), "ForeMaterial") == 0
                                           ? indicator.foreMaterialMode()
                                           : indicator.materialMode()};
    QString error;
    const QVariant value = parseValue(property, assignment.mid(equals + 1), use, error);
    if (!error.isEmpty())
        return error;
    // A material goes in as read, without a trip through a pixmap.
    if (value.metaType() == QMetaType::fromType<QImage>()) {
        if (qstrcmp(property.name(), "ForeMaterial") == 0)
            indicator.setForeMaterial(value.value<QImage>());
        else
            indicator.setBackMaterial(value.value<QImage>());
        return {};
    }
    // Qt converts the variant to the property's type; the write fails, for example, on a read-only
    // property.
    if (!property.write(&indicator, value))
        return QStringLiteral("cannot assign %1").arg(QLatin1String(property.name()));
    return {};
}

QStringList describeProperties()
{
    QStringList lines;
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    // Only the indicator's own properties, from propertyOffset on. Field width -20 left-aligns
    // each name in 20 columns.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        lines << QStringLiteral("  %1 = %2")
                     .arg(QLatin1String(property.name()), -20)
                     .arg(valuesOf(property));
    }
    return lines;
}
