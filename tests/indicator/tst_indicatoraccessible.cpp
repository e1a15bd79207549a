// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The indicator as a screen reader meets it: a label named by its text,
// announced whenever the text changes.
#include "OrvelLiquidIndicator.h"
#include "ReaderStandIn.h"

#include <QAccessible>
#include <QTest>

// A program's own indicator class, which Qt asks about under its own name first.
class ClockFace : public TOrvelLiquidIndicator
{
    Q_OBJECT
};

class tst_IndicatorAccessible : public QObject
{
    Q_OBJECT

private slots:
    void readsAsALabelNamedByItsText_data();
    void readsAsALabelNamedByItsText();
    void aNameTheProgramGaveStands();
    void announcesEveryNewText();
};

void tst_IndicatorAccessible::readsAsALabelNamedByItsText_data()
{
    QTest::addColumn<bool>("derived");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("time") << false << true << QByteArray("12:34:56");
    // Disabled so that presses fall through to the window beneath: still readable.
    QTest::newRow("disabled") << false << false << QByteArray(".s-DRIX.");
    QTest::newRow("derived class") << true << true << QByteArray("-1.5E");
}

void tst_IndicatorAccessible::readsAsALabelNamedByItsText()
{
    QFETCH(bool, derived);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, text);

    QWidget window;
    TOrvelLiquidIndicator *indicator = derived ? new ClockFace : new TOrvelLiquidIndicator;
    indicator->setParent(&window);
    indicator->setIndicatorstring(text);
    indicator->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(indicator);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(text));
    QVERIFY(!iface->state().disabled);
    QVERIFY(!iface->state().invisible);
    // Found from the window down, as a reader walks the tree.
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(parent->indexOfChild(iface), 0);
}

void tst_IndicatorAccessible::aNameTheProgramGaveStands()
{
    TOrvelLiquidIndicator indicator;
    indicator.setAccessibleName(QStringLiteral("Kitchen timer"));
    const ReaderStandIn reader(&indicator);
    QVERIFY(reader.listening());
    indicator.setIndicatorstring("00:05:00");

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&indicator);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kitchen timer"));
    QCOMPARE(reader.namesAnnounced(), QStringList());
}

void tst_IndicatorAccessible::announcesEveryNewText()
{
    TOrvelLiquidIndicator indicator;
    const ReaderStandIn reader(&indicator);
    QVERIFY(reader.listening());

    indicator.setIndicatorstring("12:34:56");
    indicator.setIndicatorstring("12:34:57");
    // The same text again changes nothing to announce.
    indicator.setIndicatorstring("12:34:57");
    QCOMPARE(reader.namesAnnounced(), QStringList({"12:34:56", "12:34:57"}));
}

QTEST_MAIN(tst_IndicatorAccessible)
#include "tst_indicatoraccessible.moc"
