// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PropertyAssignment.h"

#include "OrvelLiquidIndicator.h"
#include "RegularFile.h"

#include <QImageReader>
#include <QMetaProperty>

#include <limits>
#include <optional>

namespace {

struct EnumType {
    QMetaType type;
    QStringList names;
    QVariant (*make)(int);
};

template <typename E>
EnumType enumType(QStringList names)
{
    return {QMetaType::fromType<E>(), names, [](int v) { return QVariant::fromValue(E(v)); }};
}

const QList<EnumType> &enumTypes()
{
    static const QList<EnumType> types = {
        enumType<TOVIndicatorKind>({"ik7segment", "ik5x7matrix", "ik9segment"}),
        enumType<TOVBevelKind>({"bkUP", "bkDown", "bkNone"}),
        enumType<TOVIndicatorStyle>({"isThin", "isNormal", "isThick"}),
        enumType<TOVMouseAction>({"maNone", "maColor", "maWidth", "maBoth"}),
        enumType<TOVTransparentMode>({"tmNone", "tmBackOnly", "tmAll"}),
        enumType<TOVColorScheme>({"csSilver", "csInvSilver", "csWhite", "csBlack", "csPlasma",
                                  "csInvPlasma", "csZENTA"}),
        enumType<TOVMaterialShadowMode>({"msmDark", "msmLight", "msmNone"}),
        enumType<TOVMaterialMode>({"mmStretch", "mmTile"}),
    };
    return types;
}

const EnumType *findEnum(QMetaType type)
{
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
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

QVariant parseValue(const QMetaProperty &property, const QString &text, QString &error)
{
    const QMetaType type = property.metaType();
    if (const EnumType *e = findEnum(type)) {
        int index = int(e->names.indexOf(text));
        if (index < 0) {
            if (auto number = parseInteger(text, 0, e->names.size() - 1))
                index = int(*number);
        }
        if (index < 0) {
            error = QStringLiteral("bad value \"%1\" for %2 (one of %3)")
                        .arg(text, QLatin1String(property.name()), e->names.join(QLatin1String(", ")));
            return {};
        }
        return e->make(index);
    }
    if (type == QMetaType::fromType<QByteArray>())
        return text.toLocal8Bit();
    if (type == QMetaType::fromType<QImage>()) {
        QFile file(text);
        QString why;
        QImage image;
        if (horvane::openRegularFile(file, &why)) {
            QImageReader reader(&file);
            image = reader.read();
            why = reader.errorString();
        }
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
    } else if (type == QMetaType::fromType<TColor>()) {
        if (auto number = parseInteger(text, 0, std::numeric_limits<TColor>::max()))
            return TColor(*number);
    }
    error = QStringLiteral("bad value \"%1\" for %2").arg(text, QLatin1String(property.name()));
    return {};
}

QString valuesOf(const QMetaProperty &property)
{
    const QMetaType type = property.metaType();
    if (const EnumType *e = findEnum(type))
        return e->names.join(QLatin1String(" | "));
    if (type == QMetaType::fromType<QByteArray>())
        return QStringLiteral("text");
    if (type == QMetaType::fromType<QImage>())
        return QStringLiteral("image file (PNG, JPEG, BMP, ...)");
    if (type == QMetaType::fromType<TColor>())
        return QStringLiteral("colour 0x00BBGGRR");
    return QStringLiteral("integer");
}

} // namespace

QString assignProperty(TOrvelLiquidIndicator &indicator, const QString &assignment)
{
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return QStringLiteral("expected NAME=VALUE, got \"%1\"").arg(assignment);
    const QString name = assignment.left(equals);
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    // Only the indicator's own published properties, not QWidget's.
    if (index < meta.propertyOffset())
        return QStringLiteral("unknown property \"%1\"").arg(name);
    const QMetaProperty property = meta.property(index);
    QString error;
    const QVariant value = parseValue(property, assignment.mid(equals + 1), error);
    if (!error.isEmpty())
        return error;
    if (!property.write(&indicator, value))
        return QStringLiteral("cannot assign %1").arg(name);
    return {};
}

QStringList describeProperties()
{
    QStringList lines;
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        lines << QStringLiteral("  %1 = %2").arg(QLatin1String(property.name()), -20).arg(valuesOf(property));
    }
    return lines;
}
