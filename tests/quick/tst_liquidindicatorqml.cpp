// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// LiquidIndicator as QML programs meet it: imported from the built module
// (its qmldir and plugin, not linked in), set in QML.
#include "TestFiles.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The warnings seen, passed on to Qt Test's own handler: a material's comes
// once it has been read, off the GUI thread.
QStringList warningsSeen;
// This holds the handler that was installed before noteWarning, which is Qt Test's own, and the
// scope guard in badValuesFromQmlWarn restores it.
QtMessageHandler testHandler = nullptr;

void noteWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings are recorded and then passed on, so Qt Test's ignoreMessage and failOnWarning still
    // see every message.
    if (type == QtWarningMsg)
        warningsSeen << message;
    testHandler(type, context, message);
}

} // namespace

class tst_LiquidIndicatorQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void propertiesFromQml();
    void badValuesFromQmlWarn_data();
    void badValuesFromQmlWarn();

private:
    std::unique_ptr<QObject> create(const QByteArray &body);

    QTemporaryDir FDir;
    // One engine serves every test. Its import path is set once in initTestCase.
    QQmlEngine FEngine;
};

void tst_LiquidIndicatorQml::initTestCase()
{
    QVERIFY(FDir.isValid());
    // The import path lets "import Orvel.Indicator" load the built module through its qmldir and
    // plugin.
    FEngine.addImportPath(QStringLiteral(HORVANE_QML_DIR));
    // This 5 x 5 picture is what the QML refers to by the relative name material.png.
    QImage material(5, 5, QImage::Format_RGB32);
    material.fill(Qt::darkCyan);
    QVERIFY(material.save(FDir.filePath(QStringLiteral("material.png"))));
}

// An item made from a QML file in the scratch folder, so that relative
// addresses resolve there.
std::unique_ptr<QObject> tst_LiquidIndicatorQml::create(const QByteArray &body)
{
    const QString path = FDir.filePath(QStringLiteral("Display.qml"));
    if (!writeFile(path,
                   "import QtQuick\nimport Orvel.Indicator\nLiquidIndicator {\n" + body + "\n}\n"))
        return nullptr;
    // Display.qml is overwritten on each call, so the cache is cleared to keep the engine from
    // reusing the previous component.
    FEngine.clearComponentCache();
    QQmlComponent component(&FEngine, QUrl::fromLocalFile(path));
    std::unique_ptr<QObject> object(component.create());
    // On a QML error the component's errors are logged, and the null object fails the caller's
    // QVERIFY.
    if (!object)
        qWarning() << component.errors();
    return object;
}

void tst_LiquidIndicatorQml::propertiesFromQml()
{
    // The pattern matches any non-empty message, so any warning fails this test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const auto item = create(R"(
        colorScheme: LiquidIndicator.CsZENTA
        indicatorKind: LiquidIndicator.Ik5x7matrix
        mouseAction: LiquidIndicator.MaBoth
        indicatorstring: "AB:12"
        numberForeColor: "#102030"
        backMaterial: "material.png"
        materialMode: LiquidIndicator.MmTile
        indicatorAngle: 300)");
    QVERIFY(item);
    // The enumerations read back as their numbers: 6 for CsZENTA, 1 for Ik5x7matrix, 3 for MaBoth
    // and 1 for MmTile.
    QCOMPARE(item->property("colorScheme").toInt(), 6);
    QCOMPARE(item->property("indicatorKind").toInt(), 1);
    QCOMPARE(item->property("mouseAction").toInt(), 3);
    QCOMPARE(item->property("materialMode").toInt(), 1);
    QCOMPARE(item->property("indicatorstring").toString(), QStringLiteral("AB:12"));
    QCOMPARE(item->property("numberForeColor").value<QColor>(), QColor(0x10, 0x20, 0x30));
    // The scheme's colours where none was set, whatever order QML
    // assigned them in.
    QCOMPARE(item->property("backColor").value<QColor>(), QColor(0, 0, 0xA0));
    QCOMPARE(item->property("backMaterial").toUrl().fileName(), QStringLiteral("material.png"));
    QCOMPARE(item->property("indicatorAngle").toInt(), 300);
    // Sized to the turned display.
    QCOMPARE(item->property("height").toReal(), 117.0);
}

void tst_LiquidIndicatorQml::badValuesFromQmlWarn_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("kept");
    // A literal QML refuses itself; a computed value reaches the item.
    QTest::newRow("unknown scheme") << QByteArray("colorScheme: Math.max(42, 0)")
                                    << QStringLiteral("colorScheme: 42 is not one of")
                                    << QByteArray("colorScheme") << QVariant(0);
    QTest::newRow("no cells") << QByteArray("signNumber: 0")
                              << QStringLiteral("signNumber: 0 is not a positive length")
                              << QByteArray("signNumber") << QVariant(10);
    // A missing material is reported only after it has been read, and the warning names the file
    // as it was written in QML.
    QTest::newRow("missing material") << QByteArray("foreMaterial: \"none.png\"")
                                      << QStringLiteral("cannot read the material none.png")
                                      << QByteArray("indicatorstring") << QVariant(QString());
}

void tst_LiquidIndicatorQml::badValuesFromQmlWarn()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, kept);
    // The warning must carry the QML file's location before the message text, which is escaped
    // because it is matched literally.
    const QRegularExpression expected(QStringLiteral("Display.qml.*")
                                      + QRegularExpression::escape(warning));
    QTest::ignoreMessage(QtWarningMsg, expected);
    warningsSeen.clear();
    // The recording handler is installed after ignoreMessage. The guard restores the previous
    // handler even when a QVERIFY returns early.
    testHandler = qInstallMessageHandler(noteWarning);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(testHandler); });
    const auto item = create(body);
    QVERIFY(item);
    // A material's warning can arrive late, so the test retries until a matching warning has been
    // recorded.
    QTRY_VERIFY(!warningsSeen.filter(expected).isEmpty());
    const QVariant value = item->property(property.constData());
    // Enumeration properties read back as their own type rather than as int, so integer rows are
    // compared as numbers.
    if (kept.metaType() == QMetaType::fromType<int>())
        QCOMPARE(value.toInt(), kept.toInt());
    else
        QCOMPARE(value, kept);
}

QTEST_MAIN(tst_LiquidIndicatorQml)

#include "tst_liquidindicatorqml.moc"
