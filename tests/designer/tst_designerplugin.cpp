// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The indicator in Qt Designer: its widget box entry and property editor,
// the control active while designing, and forms that Designer saves,
// loaded with QUiLoader or compiled with uic, showing what the same
// properties set in code show.
#include "ColorConversion.h"
#include "DesignerSession.h"
#include "MetaEnumsMatchTables.h"
#include "OrvelDesignableIndicator.h"
#include "ui_indicators.h"

#include <QBuffer>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QDesignerWidgetBoxInterface>
#include <QMetaProperty>
#include <QTest>
#include <QUiLoader>

#include <memory>

using namespace orvel;

namespace {

using InCode = void (*)(TOrvelLiquidIndicator &);

// Designer's .ui elements for property values, as it writes them.
QString enumProperty(const char *name, const char *value)
{
    // Gives the element as Designer writes it, with the key qualified by Orvel::. For example,
    // ("ColorScheme", "csPlasma") gives <enum>Orvel::csPlasma</enum>.
    return QStringLiteral("<property name=\"%1\"><enum>Orvel::%2</enum>"
                          "</property>")
        .arg(QLatin1String(name), QLatin1String(value));
}

QString numberProperty(const char *name, int value)
{
    // The number goes through a second arg call because it is an int. numberProperty("SignNumber",
    // 8) gives <number>8</number>.
    return QStringLiteral("<property name=\"%1\"><number>%2</number></property>")
        .arg(QLatin1String(name))
        .arg(value);
}

QString stringProperty(const char *name, const char *value)
{
    return QStringLiteral("<property name=\"%1\"><string>%2</string></property>")
        .arg(QLatin1String(name), QLatin1String(value));
}

QString colourProperty(const char *name, QColor value)
{
    // Only red, green and blue are written; alpha is dropped. QColor(20, 40, 60) gives red 20,
    // green 40, blue 60.
    return QStringLiteral("<property name=\"%1\"><color><red>%2</red><green>%3</green>"
                          "<blue>%4</blue></color></property>")
        .arg(QLatin1String(name))
        .arg(value.red())
        .arg(value.green())
        .arg(value.blue());
}

QString pictureProperty(const char *name, const char *resource)
{
    // The resource attribute names the same materials.qrc that formWithIndicator includes. The
    // text is a resource path such as :/materials/back.png.
    return QStringLiteral("<property name=\"%1\"><pixmap resource=\"materials.qrc\">%2"
                          "</pixmap></property>")
        .arg(QLatin1String(name), QLatin1String(resource));
}

// A form holding one indicator, placed as the widget box places it.
QString formWithIndicator(const QString &name, const QString &properties)
{
    // %1 is the indicator's object name and %2 the property elements, which sit after the
    // geometry. The 400x300 container and the indicator's 10,10 172x36 rectangle are the same ones
    // CodeForm uses.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ui version=\"4.0\"><class>IndicatorForm</class>"
                          "<widget class=\"QWidget\" name=\"IndicatorForm\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width>"
                          "<height>300</height></rect></property>"
                          "<widget class=\"OrvelDesignableIndicator\" name=\"%1\">"
                          "<property name=\"geometry\"><rect><x>10</x><y>10</y><width>172</width>"
                          "<height>36</height></rect></property>%2</widget></widget>"
                          "<customwidgets><customwidget><class>OrvelDesignableIndicator</class>"
                          "<extends>QWidget</extends>"
                          "<header location=\"global\">OrvelDesignableIndicator.h</header>"
                          "</customwidget></customwidgets>"
                          "<resources><include location=\"materials.qrc\"/></resources>"
                          "<connections/></ui>\n")
        .arg(name, properties);
}

// The properties of the control itself, as its class publishes them.
QList<QMetaProperty> publishedProperties()
{
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    QList<QMetaProperty> properties;
    // Starting at propertyOffset skips everything inherited from QWidget and QObject. The list
    // therefore holds only what TOrvelLiquidIndicator declares itself, in declaration order.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << meta.property(i);
    return properties;
}

// A form built in code: the indicator at the place the form puts it, the
// properties assigned, then loaded as its owner does.
struct CodeForm {
    // The parent has the size of the form's container, so both indicators sit in equal
    // surroundings.
    QWidget host;
    TOrvelLiquidIndicator *indicator = nullptr;

    explicit CodeForm(InCode assign)
    {
        host.resize(400, 300);
        // The host owns the indicator as its parent, and both are destroyed when the CodeForm
        // goes.
        indicator = new TOrvelLiquidIndicator(&host);
        indicator->setGeometry(10, 10, 172, 36);
        // Every setter runs before Loaded(), in the order the sample lists them.
        assign(*indicator);
        indicator->Loaded();
        host.show();
        // Delivers the events queued by show(), so that geometry, mask and picture are settled
        // before the comparison.
        QCoreApplication::sendPostedEvents();
    }
};

// Picture, size, outline and every published property alike. A form loaded
// with QUiLoader holds the plugin's copy of the class, so the shown control
// is compared as a widget and through its properties.
void compareIndicators(QWidget &shown, TOrvelLiquidIndicator &code)
{
    QCOMPARE(shown.metaObject()->className(), "OrvelDesignableIndicator");
    QCOMPARE(shown.geometry(), code.geometry());
    QCOMPARE(shown.mask(), code.mask());
    // A null picture would make the grab comparison below meaningless, so it must not be null.
    const QImage picture = code.grab().toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(shown.grab().toImage(), picture);
    for (const QMetaProperty &property : publishedProperties()) {
        QVariant value = property.read(&code);
        // The code control's enumeration values become plain int, because the shown control
        // belongs to the plugin's copy of the class and its enum types need not match.
        if (property.metaType().flags() & QMetaType::IsEnumeration)
            value.convert(QMetaType::fromType<int>());
        QVariant shownValue = shown.property(property.name());
        // Pictures have no equality of their own.
        if (shownValue.metaType() == QMetaType::fromType<QPixmap>()) {
            // QPixmap has no operator==, so both sides become QImage, which compares pixel data.
            shownValue = shownValue.value<QPixmap>().toImage();
            value = value.value<QPixmap>().toImage();
        } else {
            // Every other value is converted to the type read from the code control. That makes an
            // enum and its int, or two colour types, comparable.
            shownValue.convert(value.metaType());
        }
        // The failing property's name is the message.
        QVERIFY2(shownValue == value, property.name());
    }
}

} // namespace

// This lets the function-pointer type serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(InCode)

class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgetBoxHasTheIndicatorInItsOwnGroup();
    void propertyEditorEditsEveryProperty();
    void controlIsActiveWhileDesigning();
    void enumerationsAreTheWidgetTables();
    void savedFormLoadsAsInCode_data();
    void savedFormLoadsAsInCode();
    void compiledFormShowsAsInCode_data();
    void compiledFormShowsAsInCode();

private:
    QWidget *openIndicator(const QString &name, const QString &properties);
    // Created in initTestCase and destroyed in cleanupTestCase; every test function shares this
    // one session and the forms it accumulates.
    std::unique_ptr<DesignerSession> FDesigner;
};

void tst_DesignerPlugin::initTestCase()
{
    // Where the build puts the plugin, as Qt's plugin folder holds it.
    QCoreApplication::addLibraryPath(QStringLiteral(HORVANE_PLUGIN_DIR));
    // The session loads plugins in its constructor, so the plugin folder has to be on the library
    // path before it is built.
    FDesigner = std::make_unique<DesignerSession>();
}

void tst_DesignerPlugin::cleanupTestCase()
{
    // Destroys the forms, tools and core in the order the session's destructor follows, at the end
    // of the run rather than with the test object.
    FDesigner.reset();
}

QWidget *tst_DesignerPlugin::openIndicator(const QString &name, const QString &properties)
{
    // The file name lies in HORVANE_FORMS_DIR, the same folder QUiLoader is pointed at later.
    // Relative picture paths therefore resolve alike in both.
    QDesignerFormWindowInterface *form = FDesigner->openForm(
        formWithIndicator(name, properties), QStringLiteral(HORVANE_FORMS_DIR "/designed.ui"));
    // The control stores its properties with the form once it is placed.
    QCoreApplication::processEvents();
    // Looked up by object name below the form's main container; the result is null when no widget
    // of that name was created.
    return form->mainContainer()->findChild<QWidget *>(name);
}

void tst_DesignerPlugin::widgetBoxHasTheIndicatorInItsOwnGroup()
{
    const QDesignerWidgetBoxInterface *box = FDesigner->core()->widgetBox();
    QStringList entries;
    // Scans every entry of every category. An entry counts when its DOM XML names
    // OrvelDesignableIndicator, so a second registration, or one in another group, changes the
    // list.
    for (int c = 0; c < box->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category category = box->category(c);
        for (int w = 0; w < category.widgetCount(); ++w) {
            if (category.widget(w).domXml().contains("OrvelDesignableIndicator"))
                entries << category.name() + '/' + category.widget(w).name();
        }
    }
    // Exactly one entry is expected, as "category/entry".
    QCOMPARE(entries, QStringList{"Orvel Indicators/Liquid Indicator"});
}

void tst_DesignerPlugin::propertyEditorEditsEveryProperty()
{
    // An empty property string leaves every property at its default.
    QWidget *indicator = openIndicator("display", {});
    QVERIFY(indicator);
    QCOMPARE(indicator->metaObject()->className(), "OrvelDesignableIndicator");

    // One group lists every published property, in the class's order, each
    // once, showing enumerations by their names.
    const auto groups = FDesigner->propertyEditorRows(indicator);
    QStringList groupNames;
    QStringList rows;
    for (const auto &group : groups) {
        groupNames << group.first;
        if (group.first == QLatin1String("TOrvelLiquidIndicator"))
            rows = group.second;
    }
    // The group list must be exactly these three. OrvelDesignableIndicator must add no group of
    // its own, and its properties must appear under TOrvelLiquidIndicator.
    QCOMPARE(groupNames, (QStringList{"QObject", "QWidget", "TOrvelLiquidIndicator"}));
    QStringList names;
    for (const QMetaProperty &property : publishedProperties())
        names << QLatin1String(property.name());
    QCOMPARE(rows.size(), names.size());
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY2(rows.at(i).startsWith(names.at(i) + '='), qPrintable(rows.at(i)));
    QVERIFY(rows.contains("ColorScheme=csSilver"));
    QVERIFY(rows.contains("IndicatorKind=ik7segment"));

    // The editor Designer picks follows the value's type: drop-downs for
    // enumerations, colour buttons, pictures from files or resources.
    QDesignerPropertySheetExtension *sheet = FDesigner->propertySheet(indicator);
    QVERIFY(sheet);
    for (const QMetaProperty &property : publishedProperties()) {
        const QMetaType type = property.metaType();
        // The expected value type is chosen from the property's type. Anything that is not an
        // enumeration, colour, pixmap or string is expected as int.
        const QByteArray editorValue =
            (type.flags() & QMetaType::IsEnumeration) ? "PropertySheetEnumValue"
            : type == QMetaType::fromType<QColor>()   ? "QColor"
            : type == QMetaType::fromType<QPixmap>()  ? "PropertySheetPixmapValue"
            : type == QMetaType::fromType<QString>()  ? "PropertySheetStringValue"
                                                      : "int";
        const int index = sheet->indexOf(QLatin1String(property.name()));
        // The name is the failure message.
        QVERIFY2(sheet->isVisible(index), property.name());
        const QByteArray valueType = sheet->property(index).typeName();
        // Only the part after the last colon is compared, so a namespace prefix is ignored. For
        // example, ns::PropertySheetEnumValue is compared as PropertySheetEnumValue.
        QCOMPARE(valueType.mid(valueType.lastIndexOf(':') + 1), editorValue);
    }
}

void tst_DesignerPlugin::controlIsActiveWhileDesigning()
{
    // A control that only stored its angle would keep the widget box's size.
    QWidget *indicator = openIndicator("turned", numberProperty("IndicatorAngle", 300));
    QVERIFY(indicator);
    QCOMPARE(indicator->size(), QSize(167, 117));
    QVERIFY(!static_cast<TOrvelLiquidIndicator *>(indicator)->mask().isEmpty());
}

// Designer offers the keys the class publishes: those of the widget's
// tables, value for value.
void tst_DesignerPlugin::enumerationsAreTheWidgetTables()
{
    // Both functions return their argument, so type and key names are compared as they stand.
    const metaenums::Naming same{[](const QByteArray &type) { return type; },
                                 [](const QByteArray &key) { return key; }};
    const QStringList differences = metaenums::differencesFromTables(Orvel::staticMetaObject, same);
    // An empty list passes; otherwise the differences, joined by "; ", are the message.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
}

// The property sets tried, as a user sets them in Designer and as code
// assigns them, in the order a form lists them.
void addSamples()
{
    // The same three columns feed both the saved-form test and the compiled-form test.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<InCode>("inCode");

    // No properties and a setter that does nothing: both sides stay at the class defaults.
    QTest::newRow("defaults") << "defaults" << QString() << InCode([](TOrvelLiquidIndicator &) {});
    QTest::newRow("scheme") << "scheme"
                            << enumProperty("ColorScheme", "csPlasma")
                                   + numberProperty("SignNumber", 8)
                                   + stringProperty("Indicatorstring", "12:34:56")
                            << InCode([](TOrvelLiquidIndicator &i) {
                                   i.setColorScheme(csPlasma);
                                   i.setSignNumber(8);
                                   i.setIndicatorstring("12:34:56");
                                   // Besides the scheme, the code sets the five colours
                                   // schemeColours gives for csPlasma. The form lists only
                                   // ColorScheme, SignNumber and Indicatorstring, so the
                                   // comparison checks that the loaded control ends with the same
                                   // colours.
                                   const SchemeColours &c = *schemeColours(csPlasma);
                                   i.setBevelColor(c.bevel);
                                   i.setBackColor(c.back);
                                   i.setNumberForeColor(c.numberFore);
                                   i.setNumberForeColor1(c.numberFore1);
                                   i.setNumberBackColor(c.numberBack);
                               });
    QTest::newRow("cells") << "cells"
                           << numberProperty("IndicatorGap", 5)
                                  + stringProperty("Indicatorstring", "HELLO")
                                  + enumProperty("IndicatorKind", "ik5x7matrix")
                                  + enumProperty("InnerBevel", "bkUP")
                                  + enumProperty("OuterBevel", "bkNone")
                                  + numberProperty("InnerBevelWidth", 4)
                                  + colourProperty("BackColor", QColor(20, 40, 60))
                                  + colourProperty("NumberForeColor", QColor(250, 200, 0))
                                  + colourProperty("NumberBackColor", QColor(60, 60, 90))
                                  + enumProperty("IndicatorStyle", "isThick")
                                  + enumProperty("MouseAction", "maBoth")
                           << InCode([](TOrvelLiquidIndicator &i) {
                                  i.setIndicatorGap(5);
                                  i.setIndicatorstring("HELLO");
                                  i.setIndicatorKind(ik5x7matrix);
                                  i.setInnerBevel(bkUP);
                                  i.setOuterBevel(bkNone);
                                  i.setInnerBevelWidth(4);
                                  // These colours are given as integers, where the form gives
                                  // colour elements. compareIndicators checks the two sides agree.
                                  i.setBackColor(0x3C2814);
                                  i.setNumberForeColor(0x00C8FA);
                                  i.setNumberBackColor(0x5A3C3C);
                                  i.setIndicatorStyle(isThick);
                                  i.setMouseAction(maBoth);
                              });
    // Designer resizes the turned control; the form's size then must not
    // become the display's width and height when the form is loaded.
    QTest::newRow("turned") << "turned"
                            << numberProperty("IndicatorAngle", 300)
                                   + stringProperty("Indicatorstring", "-1.5")
                                   + enumProperty("TransparentMode", "tmBackOnly")
                            << InCode([](TOrvelLiquidIndicator &i) {
                                   // The code side takes the 167x117 geometry the turned control
                                   // has in Designer. The display itself stays 172x36.
                                   i.setGeometry(10, 10, 167, 117);
                                   i.setIndicatorWidth(172);
                                   i.setIndicatorHeight(36);
                                   i.setIndicatorAngle(300);
                                   i.setIndicatorstring("-1.5");
                                   i.setTransparentMode(tmBackOnly);
                               });
    QTest::newRow("materials") << "materials"
                               << stringProperty("Indicatorstring", "88")
                                      + pictureProperty("BackMaterial", ":/materials/back.png")
                                      + pictureProperty("ForeMaterial", ":/materials/fore.png")
                                      + enumProperty("MaterialShadowMode", "msmLight")
                                      + enumProperty("MaterialMode", "mmTile")
                               << InCode([](TOrvelLiquidIndicator &i) {
                                      i.setIndicatorstring("88");
                                      // The same resource paths the form's pixmap elements name,
                                      // loaded as images. compareIndicators compares both sides as
                                      // QImage.
                                      i.setBackMaterial(QImage(":/materials/back.png"));
                                      i.setForeMaterial(QImage(":/materials/fore.png"));
                                      i.setMaterialShadowMode(msmLight);
                                      i.setMaterialMode(mmTile);
                                  });
}

void tst_DesignerPlugin::savedFormLoadsAsInCode_data()
{
    // Both data functions share addSamples, so each sample is tried both through QUiLoader and
    // through uic.
    addSamples();
}

void tst_DesignerPlugin::savedFormLoadsAsInCode()
{
    QFETCH(QString, name);
    QFETCH(QString, properties);
    QFETCH(InCode, inCode);

    QWidget *designed = openIndicator(name, properties);
    QVERIFY(designed);
    const QByteArray saved =
        QDesignerFormWindowInterface::findFormWindow(designed)->contents().toUtf8();

    QBuffer file;
    file.setData(saved);
    QUiLoader loader;
    // The working directory matches the folder of the file name given in openIndicator.
    loader.setWorkingDirectory(QDir(QStringLiteral(HORVANE_FORMS_DIR)));
    // The unique_ptr owns the loaded top-level widget and deletes it at the end of the test.
    const std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));
    form->show();
    // Delivers the events queued by show(), as CodeForm does, so both sides are compared in the
    // same state.
    QCoreApplication::sendPostedEvents();
    QWidget *loaded = form->findChild<QWidget *>(name);
    // If the indicator is missing, the whole saved text is the message.
    QVERIFY2(loaded, saved.constData());

    CodeForm code(inCode);
    compareIndicators(*loaded, *code.indicator);
}

void tst_DesignerPlugin::compiledFormShowsAsInCode_data()
{
    addSamples();
}

void tst_DesignerPlugin::compiledFormShowsAsInCode()
{
    QFETCH(QString, name);
    QFETCH(InCode, inCode);

    // forms/indicators.ui: the same samples, saved by Designer, compiled by uic.
    QWidget host;
    Ui::IndicatorForm ui;
    // setupUi builds the compiled form into the host; the object names are those of the sample
    // rows.
    ui.setupUi(&host);
    host.show();
    QCoreApplication::sendPostedEvents();
    // The compiled form uses the class directly, so a typed lookup finds it. This differs from the
    // QUiLoader form, which holds the plugin's copy.
    auto *compiled = host.findChild<TOrvelLiquidIndicator *>(name);
    QVERIFY(compiled);

    CodeForm code(inCode);
    compareIndicators(*compiled, *code.indicator);
}

// QTEST_MAIN creates the application object that the widgets and the Designer core need, then runs
// the slots in declaration order.
QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
