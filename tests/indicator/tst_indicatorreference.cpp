// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// docs/indicator.md against the code: its tables name every published
// property (with its QML name and default) and every enumeration value,
// in the code's order, and nothing the code does not have.
#include "OrvelLiquidIndicator.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

namespace {

// The rows of the Markdown table whose header row starts with `first`,
// each split into its cells with the backticks taken off.
QList<QStringList> tableRows(const QString &text, const QString &first)
{
    QList<QStringList> rows;
    bool inTable = false;
    // Rows are collected until the next line that does not start with a pipe, which ends the
    // table; a later table with the same first header adds its rows to the same list.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('|'))) {
            inTable = false;
            continue;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        // A row such as "| `Foo` | bar |" splits into "", " `Foo` ", " bar ", ""; dropping the
        // first and last pieces, trimming and taking off backticks leaves Foo and bar.
        cells = cells.mid(1, cells.size() - 2);
        for (QString &cell : cells)
            cell = cell.trimmed().remove(QLatin1Char('`'));
        if (cells.first() == first) {
            inTable = true;
            continue;
        }
        // Neither the header nor the --- separator row under it is returned.
        if (inTable && !cells.first().startsWith(QLatin1String("---")))
            rows << cells;
    }
    return rows;
}

// Gives a property's value on a freshly built control as the reference table writes it: the key
// name for an enumeration, QColor::name (#rrggbb) for a colour, none for a pixmap, empty for an
// empty string, and the integer otherwise.
QString defaultText(const QMetaProperty &property, const TOrvelLiquidIndicator &fresh)
{
    const QVariant value = property.read(&fresh);
    if (property.isEnumType())
        return QLatin1String(property.enumerator().valueToKey(value.toInt()));
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>().name();
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        return QStringLiteral("none");
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString().isEmpty() ? QStringLiteral("empty") : value.toString();
    return QString::number(value.toInt());
}

} // namespace

class tst_IndicatorReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPropertyIsDescribed();
    void everyEnumerationValueIsNamed();

private:
    QString m_text;
};

void tst_IndicatorReference::initTestCase()
{
    // The reference's path comes from the HORVANE_INDICATOR_REFERENCE macro; QtTest runs
    // initTestCase before the other slots, so both checks read m_text.
    QFile file(QStringLiteral(HORVANE_INDICATOR_REFERENCE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    m_text = QString::fromUtf8(file.readAll());
}

void tst_IndicatorReference::everyPropertyIsDescribed()
{
    const QList<QStringList> rows = tableRows(m_text, QStringLiteral("Property"));
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    const TOrvelLiquidIndicator fresh;
    QStringList documented, published;
    for (const QStringList &row : rows)
        documented << row.first();
    // propertyOffset skips the properties inherited from QWidget, so only the control's own
    // properties must appear, in declaration order.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        published << QLatin1String(meta.property(i).name());
    QCOMPARE(documented, published);
    // Rows and properties are paired by position, which the list comparison above has just shown
    // to agree.
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QString qmlName = row.first();
        // The QML name is the property name with its first letter lowered, e.g. IndicatorWidth
        // gives indicatorWidth.
        qmlName[0] = qmlName.at(0).toLower();
        QCOMPARE(row.at(1), qmlName);
        // Only enumeration properties have their type column checked.
        if (property.isEnumType())
            QCOMPARE(row.at(2), QLatin1String(property.enumerator().name()));
        QCOMPARE(row.at(3), defaultText(property, fresh));
    }
}

void tst_IndicatorReference::everyEnumerationValueIsNamed()
{
    const QList<QStringList> rows = tableRows(m_text, QStringLiteral("Type"));
    // Enumerations come from the Orvel namespace's meta-object, in declared order, one table row
    // each.
    const QMetaObject &meta = Orvel::staticMetaObject;
    QCOMPARE(rows.size(), meta.enumeratorCount());
    for (int e = 0; e < meta.enumeratorCount(); ++e) {
        const QMetaEnum enumeration = meta.enumerator(e);
        QCOMPARE(rows.at(e).first(), QLatin1String(enumeration.name()));
        QStringList keys;
        for (int k = 0; k < enumeration.keyCount(); ++k)
            keys << QLatin1String(enumeration.key(k));
        // The second cell lists the keys separated by a comma and a space, in declaration order.
        QCOMPARE(rows.at(e).at(1).split(QStringLiteral(", ")), keys);
    }
}

QTEST_MAIN(tst_IndicatorReference)
#include "tst_indicatorreference.moc"
