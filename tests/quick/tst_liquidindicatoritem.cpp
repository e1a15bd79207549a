// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The Qt Quick item against the widget: the same pictures as horvane-render
// draws for the same properties, every property named as the widget's,
// with its change signal, and bad values refused with a warning.
// Run once at the screen's own scale and once with QT_SCALE_FACTOR=2.
#include "HostileMaterials.h"
#include "LiquidIndicatorItem.h"
#include "MetaEnumsMatchTables.h"
#include "OrvelLiquidIndicator.h"
#include "ProgramRun.h"
#include "Rotation.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace orvel;

namespace {

// No scheme or material of the table has this colour.
const QColor kWindowColour(0x12, 0xFE, 0x34);

// Each expected picture comes from this separate horvane-render run, given the same NAME=VALUE
// assignments the item received.
ProgramRun runRender(const QStringList &arguments)
{
    return runProgram(QStringLiteral(HORVANE_RENDER), arguments, 60000);
}

QColor colourOf(TColor bgr)
{
    // TColor keeps red in the low byte and blue in the third, so 0x2080C0 gives red 0xC0, green
    // 0x80 and blue 0x20.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The item's property for a widget property: its name with a lower-case
// first letter.
QByteArray itemName(const QByteArray &widgetName)
{
    // Only the first byte is lowered, so "IndicatorKind" becomes "indicatorKind" and
    // "Indicatorstring" becomes "indicatorstring". The name must not be empty.
    QByteArray name = widgetName;
    name[0] = char(QChar::toLower(uint(name[0])));
    return name;
}

// Assigns a horvane-render "NAME=VALUE" to the item as QML would: the
// enumeration key with its first letter raised, colours as colours,
// material files as file: addresses.
QString assign(QObject &item, const QString &assignment)
{
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    const QByteArray name = itemName(assignment.left(equals).toLatin1());
    const QString text = assignment.mid(equals + 1);
    // An unknown name makes indexOfProperty return -1, and property(-1) gives an invalid
    // QMetaProperty. The check below reports that case instead of writing.
    const QMetaProperty property =
        item.metaObject()->property(item.metaObject()->indexOfProperty(name));
    if (!property.isValid())
        return QStringLiteral("no property ") + QLatin1String(name);
    QVariant value;
    // An enumeration key is matched with its first letter raised, so "ik9segment" is looked up as
    // "Ik9segment". An unknown key leaves ok false and is reported.
    if (property.isEnumType()) {
        QByteArray key = text.toLatin1();
        key[0] = char(QChar::toUpper(uint(key[0])));
        bool ok = false;
        value = property.enumerator().keyToValue(key.constData(), &ok);
        if (!ok)
            return QStringLiteral("no key ") + QLatin1String(key);
    } else if (property.metaType() == QMetaType::fromType<QColor>()) {
        // Base 0 lets "0x2080C0" parse as hexadecimal. The number is then reordered from TColor's
        // byte order into a QColor.
        value = colourOf(TColor(text.toUInt(nullptr, 0)));
    } else if (property.metaType() == QMetaType::fromType<QUrl>()) {
        // Material paths become file: URLs because the item's material properties are QUrl-typed.
        value = QUrl::fromLocalFile(text);
    } else if (property.metaType() == QMetaType::fromType<int>()) {
        // Base 0 also accepts hexadecimal for integers, while plain decimals such as "300" parse
        // as usual.
        value = text.toInt(nullptr, 0);
    } else {
        // The remaining properties, such as indicatorstring, take the text unchanged.
        value = text;
    }
    // An empty result tells show() the assignment was made. Any other text names what failed.
    return property.write(&item, value) ? QString() : QStringLiteral("cannot write ") + name;
}

// The colour changes every 3 columns and every 2 rows. Pixel (0, 0) takes b, (3, 0) takes a and
// (3, 2) takes b again, so a small shift in tiling or stretching changes many pixels.
QImage checkerMaterial(QSize size, QRgb a, QRgb b)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x / 3 + y / 2) % 2 ? a : b);
    return image;
}

// An item beneath that wants the pointer's hovering, as a MouseArea with
// hoverEnabled does.
class HoverRecorder : public QQuickItem
{
public:
    // Accepting hover events is what makes Qt Quick deliver hover enter and leave to this item.
    explicit HoverRecorder(QQuickItem *parent) : QQuickItem(parent) { setAcceptHoverEvents(true); }
    // These count hover enters and leaves, and the hover test compares them.
    int entered = 0;
    int left = 0;

protected:
    void hoverEnterEvent(QHoverEvent *) override { ++entered; }
    void hoverLeaveEvent(QHoverEvent *) override { ++left; }
};

} // namespace

// Qt Test runs each private slot as a test function. Each _data slot fills the rows its namesake
// then runs once per row.
class tst_LiquidIndicatorItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureMatchesRender_data();
    void pictureMatchesRender();
    void everyWidgetPropertyIsThere();
    void roundTrip_data();
    void roundTrip();
    void schemeSetsItsColours();
    void itemFollowsTurnedSize();
    void badValuesWarnAndChangeNothing_data();
    void badValuesWarnAndChangeNothing();
    void missingMaterialWarnsAndDrawsNone();
    void hostileMaterialsAreReadOrRefused_data();
    void hostileMaterialsAreReadOrRefused();
    void displayTooLargeKeepsNoPicture();
    void turnedOutlineTakesThePointer();
    void hoverReachesTheItemBeneathUnlessTheDisplayReacts_data();
    void hoverReachesTheItemBeneathUnlessTheDisplayReacts();
    void paintingOnlyCopies();

private:
    // The window is owned here. The item is a child of the window's content item, so it is
    // destroyed with the window. A Shown whose item is null means showing failed.
    struct Shown {
        std::unique_ptr<QQuickWindow> window;
        LiquidIndicatorItem *item = nullptr;
    };
    Shown show(const QStringList &assignments);

    // The scratch folder holds the checker materials and each expected.png written by the render
    // program.
    QTemporaryDir FDir;
    // These paths are set once in initTestCase and used by the data rows and by roundTrip.
    QString FBackMaterial;
    QString FForeMaterial;
};

void tst_LiquidIndicatorItem::initTestCase()
{
    QVERIFY(FDir.isValid());
    FBackMaterial = FDir.filePath(QStringLiteral("back.png"));
    FForeMaterial = FDir.filePath(QStringLiteral("fore.png"));
    // The two checkers differ in size (23 x 11 and 7 x 9). A 172-pixel-wide display tiles the
    // first 7 whole times plus 11 columns, so partial tiles are exercised.
    QVERIFY(checkerMaterial(QSize(23, 11), 0xFF8090A0, 0xFF405060).save(FBackMaterial));
    QVERIFY(checkerMaterial(QSize(7, 9), 0xFFC02030, 0xFF30E050).save(FForeMaterial));
}

// The item in a window of the offscreen platform, drawn by Qt Quick's
// software renderer, which the offscreen platform always offers.
tst_LiquidIndicatorItem::Shown tst_LiquidIndicatorItem::show(const QStringList &assignments)
{
    Shown shown;
    shown.window = std::make_unique<QQuickWindow>();
    // Pixels the display leaves uncovered show this colour. pictureMatchesRender expects it
    // wherever the rendered picture is fully transparent.
    shown.window->setColor(kWindowColour);
    // The item is created before the assignments so each one goes through the item's own property
    // setters.
    shown.item = new LiquidIndicatorItem(shown.window->contentItem());
    for (const QString &assignment : assignments) {
        const QString error = assign(*shown.item, assignment);
        if (!error.isEmpty()) {
            // A failed assignment is logged, and an empty Shown is returned whose null item fails
            // the caller's QVERIFY.
            qWarning() << assignment << error;
            return {};
        }
    }
    // The window is sized only after all assignments, because size and angle properties change the
    // item's size.
    shown.window->resize(shown.item->size().toSize());
    // Away from where the last test left it: Qt Quick hovers an item that
    // appears under the pointer.
    QCursor::setPos(shown.window->screen(), QPoint(-100, -100));
    shown.window->show();
    // If the window is never exposed, an empty Shown keeps callers from grabbing a window that was
    // never drawn.
    if (!QTest::qWaitForWindowExposed(shown.window.get()))
        return {};
    return shown;
}

void tst_LiquidIndicatorItem::pictureMatchesRender_data()
{
    QTest::addColumn<QStringList>("assignments");
    // This column says whether the pointer is moved onto the display before the grab and --hover
    // passed to the render program.
    QTest::addColumn<bool>("hover");
    // The text mixes digits, a colon, a point and a minus sign.
    const QString text = QStringLiteral("Indicatorstring=12:34.5-8");
    QTest::newRow("7-segment") << QStringList{text} << false;
    QTest::newRow("9-segment") << QStringList{text, "IndicatorKind=ik9segment"} << false;
    QTest::newRow("5x7 matrix") << QStringList{"Indicatorstring=Ab3:x", "IndicatorKind=ik5x7matrix"}
                                << false;
    // This adds one row per colour scheme in the enumeration-name table, named after the scheme.
    for (const EnumName<TOVColorScheme> &scheme : EnumNames<TOVColorScheme>::rows)
        QTest::newRow(scheme.name)
            << QStringList{QStringLiteral("ColorScheme=") + scheme.name, text} << false;
    QTest::newRow("bevels up and down") << QStringList{text,
                                                       "OuterBevel=bkDown",
                                                       "InnerBevel=bkUP",
                                                       "OuterBevelWidth=4",
                                                       "InnerBevelWidth=3",
                                                       "BevelColor=0x2080C0"}
                                        << false;
    QTest::newRow("no bevels") << QStringList{text, "OuterBevel=bkNone", "InnerBevel=bkNone"}
                               << false;
    // At 300 the display is neither level nor upright, so its corners leave the window colour
    // showing. 900 is the upright case, as itemFollowsTurnedSize shows.
    QTest::newRow("turned 300") << QStringList{text, "ColorScheme=csPlasma", "IndicatorAngle=300"}
                                << false;
    QTest::newRow("turned 300, 9-segment, thick, transparent")
        << QStringList{text, "IndicatorKind=ik9segment", "IndicatorStyle=isThick",
                       "IndicatorAngle=300", "TransparentMode=tmAll"}
        << false;
    QTest::newRow("upright") << QStringList{text, "IndicatorAngle=900"} << false;
    QTest::newRow("transparent back only")
        << QStringList{text, "TransparentMode=tmBackOnly", "IndicatorGap=6"} << false;
    QTest::newRow("materials tiled") << QStringList{text,
                                                    "BackMaterial=" + FBackMaterial,
                                                    "ForeMaterial=" + FForeMaterial,
                                                    "MaterialMode=mmTile",
                                                    "ForeMaterialMode=mmTile",
                                                    "MaterialShadowMode=msmLight"}
                                     << false;
    QTest::newRow("material stretched, turned 300")
        << QStringList{text, "BackMaterial=" + FBackMaterial, "IndicatorAngle=300"} << false;
    QTest::newRow("hover colour and widths")
        << QStringList{text, "MouseAction=maBoth", "NumberForeColor1=0x00A0F0"} << true;
    QTest::newRow("hover widths, turned 300")
        << QStringList{text, "MouseAction=maWidth", "IndicatorAngle=300", "SignNumber=6"} << true;
    // With the default mouse action the item must still report isMouseIn after the pointer
    // arrives.
    QTest::newRow("hover without a reaction") << QStringList{text} << true;
}

void tst_LiquidIndicatorItem::pictureMatchesRender()
{
    QFETCH(QStringList, assignments);
    QFETCH(bool, hover);

    Shown shown = show(assignments);
    QVERIFY(shown.item);
    LiquidIndicatorItem &item = *shown.item;
    // Materials are read asynchronously, so the grab waits until reading has finished.
    QTRY_VERIFY(!item.isReadingMaterials());
    if (hover) {
        // Through the window, as a pointer comes: Qt Quick's hover
        // delivery, then the posted render.
        QSignalSpy entered(&item, &LiquidIndicatorItem::mouseEnter);
        QTest::mouseMove(shown.window.get(), QPoint(int(item.width()) / 2, int(item.height()) / 2));
        // Hover delivery is asynchronous, so the test waits for exactly one mouseEnter.
        QTRY_COMPARE(entered.count(), 1);
        QCoreApplication::sendPostedEvents();
    }
    // Rows without hover rely on show() having parked the pointer off the window.
    QCOMPARE(item.isMouseIn(), hover);
    const qreal ratio = shown.window->effectiveDevicePixelRatio();
    // The ratio must be 2 under QT_SCALE_FACTOR=2 and 1 without it. The same ratio goes to the
    // render program as --scale, so both pictures have the same pixel size.
    QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                        : 1.0);
    // RGB32 makes every grabbed pixel opaque 0xFFrrggbb, the form the comparison below expects.
    const QImage grabbed = shown.window->grabWindow().convertToFormat(QImage::Format_RGB32);

    QStringList arguments;
    // Each assignment is passed as --set NAME=VALUE, the same strings the item was given.
    for (const QString &assignment : assignments)
        arguments << QStringLiteral("--set") << assignment;
    if (hover)
        arguments << QStringLiteral("--hover");
    const QString expectedPath = FDir.filePath(QStringLiteral("expected.png"));
    arguments << QStringLiteral("--scale") << QString::number(ratio) << QStringLiteral("-o")
              << expectedPath;
    const ProgramRun run = runRender(arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // ARGB32 keeps the expected picture's alpha, which marks where the display does not draw.
    const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_ARGB32);

    QCOMPARE(grabbed.size(), expected.size());
    int shownPixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            // Where the display does not show, the window does.
            const QRgb wanted = qAlpha(want) == 0 ? kWindowColour.rgb() : want | 0xFF000000u;
            shownPixels += qAlpha(want) != 0;
            if (grabbed.pixel(x, y) != wanted) {
                grabbed.save(FDir.filePath(QStringLiteral("grabbed.png")));
                // The mismatch is reported with both pixels as 8-digit hexadecimal ARGB, together
                // with the device pixel ratio.
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4 (ratio %5)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(grabbed.pixel(x, y), 8, 16)
                                     .arg(wanted, 8, 16)
                                     .arg(ratio)));
            }
        }
    }
    // This rejects an expected picture that is wholly transparent, which would otherwise match an
    // empty window.
    QVERIFY(shownPixels > 0);
}

// Every published property of the widget, lower-cased, of the QML type
// its type becomes, writable and with a change signal; every enumeration
// key there with its first letter raised, and the same value.
void tst_LiquidIndicatorItem::everyWidgetPropertyIsThere()
{
    const QMetaObject &widget = TOrvelLiquidIndicator::staticMetaObject;
    const QMetaObject &item = LiquidIndicatorItem::staticMetaObject;
    // The property offsets leave out inherited properties, so the item and the widget must declare
    // equally many of their own.
    QCOMPARE(item.propertyCount() - item.propertyOffset(),
             widget.propertyCount() - widget.propertyOffset());
    for (int i = widget.propertyOffset(); i < widget.propertyCount(); ++i) {
        const QMetaProperty from = widget.property(i);
        const QByteArray name = itemName(from.name());
        // An unknown name gives an invalid property, and the failure is reported by that name.
        const QMetaProperty to = item.property(item.indexOfProperty(name));
        QVERIFY2(to.isValid(), name.constData());
        QVERIFY2(to.isWritable() && to.hasNotifySignal(), name.constData());
        const QMetaType type = from.metaType();
        // A QPixmap property becomes a QUrl on the item, and colours, strings and ints keep their
        // types. Any other widget type must become an enumeration.
        if (type == QMetaType::fromType<QColor>())
            QCOMPARE(to.metaType(), QMetaType::fromType<QColor>());
        else if (type == QMetaType::fromType<QPixmap>())
            QCOMPARE(to.metaType(), QMetaType::fromType<QUrl>());
        else if (type == QMetaType::fromType<QString>())
            QCOMPARE(to.metaType(), QMetaType::fromType<QString>());
        else if (type == QMetaType::fromType<int>())
            QCOMPARE(to.metaType(), QMetaType::fromType<int>());
        else
            QVERIFY2(to.isEnumType(), name.constData());
    }
    // The widget's enumerations, named without its TOV prefix, and their
    // keys with the first letter raised.
    const metaenums::Naming forQml{[](const QByteArray &type) { return type.mid(3); },
                                   [](const QByteArray &key) {
                                       // A key is raised as in assign(), so "ik9segment" becomes
                                       // "Ik9segment". The type lambda above drops three letters,
                                       // so "TOVColorScheme" becomes "ColorScheme".
                                       QByteArray raised = key;
                                       raised[0] = char(QChar::toUpper(uint(raised[0])));
                                       return raised;
                                   }};
    // Each mismatch between the item's enumerations and the tables comes back as text, joined into
    // the failure message.
    const QStringList differences = metaenums::differencesFromTables(item, forQml);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1String("; "))));
}

void tst_LiquidIndicatorItem::roundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    using I = LiquidIndicatorItem;
    const auto row = [](const char *name, const QVariant &value) {
        // The row name doubles as the name of the property to test.
        QTest::newRow(name) << QByteArray(name) << value;
    };
    // Every value here differs from the item's default, which roundTrip checks before writing.
    row("colorScheme", QVariant::fromValue(I::CsZENTA));
    row("signNumber", 8);
    row("indicatorWidth", 200);
    row("indicatorHeight", 50);
    row("indicatorAngle", 300);
    row("indicatorGap", 5);
    row("indicatorstring", QStringLiteral("12:34"));
    row("indicatorKind", QVariant::fromValue(I::Ik9segment));
    row("innerBevel", QVariant::fromValue(I::BkNone));
    row("outerBevel", QVariant::fromValue(I::BkDown));
    row("innerBevelWidth", 4);
    row("outerBevelWidth", 3);
    row("bevelColor", QColor(1, 2, 3));
    row("backColor", QColor(4, 5, 6));
    row("numberForeColor", QColor(7, 8, 9));
    row("numberForeColor1", QColor(10, 11, 12));
    row("numberBackColor", QColor(13, 14, 15));
    row("indicatorStyle", QVariant::fromValue(I::IsThick));
    row("mouseAction", QVariant::fromValue(I::MaBoth));
    row("transparentMode", QVariant::fromValue(I::TmAll));
    row("backMaterial", QUrl::fromLocalFile(QStringLiteral("@back")));
    row("foreMaterial", QUrl::fromLocalFile(QStringLiteral("@fore")));
    row("materialShadowMode", QVariant::fromValue(I::MsmLight));
    row("materialMode", QVariant::fromValue(I::MmTile));
    row("foreMaterialMode", QVariant::fromValue(I::MmTile));
}

// The value reads back, its signal fires once, and the same value again
// fires nothing and draws nothing.
void tst_LiquidIndicatorItem::roundTrip()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    // For a URL row, a local file named @back selects the back checker and any other name selects
    // the fore checker.
    if (value.metaType() == QMetaType::fromType<QUrl>())
        value = QUrl::fromLocalFile(
            value.toUrl().toLocalFile() == QLatin1String("@back") ? FBackMaterial : FForeMaterial);
    LiquidIndicatorItem item;
    const QMetaProperty property =
        item.metaObject()->property(item.metaObject()->indexOfProperty(name.constData()));
    QVERIFY(property.isValid());
    // The value must differ from the default so that the first write is a real change.
    QVERIFY(property.read(&item) != value);
    // The spy is found through the meta-object, so each row watches the signal of its own
    // property.
    QSignalSpy changed(&item, property.notifySignal());
    QVERIFY(property.write(&item, value));
    QCOMPARE(property.read(&item), value);
    QCOMPARE(changed.count(), 1);
    // A material write starts a read, so the cache key is taken only once reading has finished.
    QTRY_VERIFY(!item.isReadingMaterials());
    // The cache key identifies the image data. An unchanged key after the second, equal write
    // shows nothing was redrawn.
    const qint64 drawn = item.picture().cacheKey();
    QVERIFY(property.write(&item, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(item.picture().cacheKey(), drawn);
}

// As the widget once loaded: a scheme sets the five colours, each of which
// says so.
void tst_LiquidIndicatorItem::schemeSetsItsColours()
{
    LiquidIndicatorItem item;
    QSignalSpy back(&item, &LiquidIndicatorItem::backColorChanged);
    QSignalSpy fore(&item, &LiquidIndicatorItem::numberForeColorChanged);
    // Setting one scheme must set all five colours below, each in TColor byte order. For example,
    // 0x48BFFF gives red 0xFF, green 0xBF and blue 0x48.
    item.setColorScheme(LiquidIndicatorItem::CsPlasma);
    QCOMPARE(item.backColor(), colourOf(0x000080));
    QCOMPARE(item.bevelColor(), colourOf(0x000080));
    QCOMPARE(item.numberBackColor(), colourOf(0x400080));
    QCOMPARE(item.numberForeColor(), colourOf(0x48BFFF));
    QCOMPARE(item.numberForeColor1(), colourOf(0x80FFFF));
    // Each colour's change signal fires exactly once per scheme change. Only two of the five are
    // watched here.
    QCOMPARE(back.count(), 1);
    QCOMPARE(fore.count(), 1);
    // A colour set afterwards wins, as on the widget.
    item.setBackColor(Qt::red);
    QCOMPARE(item.backColor(), QColor(Qt::red));
}

// The item takes the turned display's size; a level or upright display
// follows the item's size; another keeps its own.
void tst_LiquidIndicatorItem::itemFollowsTurnedSize()
{
    LiquidIndicatorItem item;
    // A new item takes the default display size, 172 x 36.
    QCOMPARE(item.size(), QSizeF(172, 36));
    QSignalSpy width(&item, &LiquidIndicatorItem::indicatorWidthChanged);
    // While the display is level, resizing the item sets the display size, fires one width change
    // and redraws at 200 x 40.
    item.setSize(QSizeF(200, 40));
    QCOMPARE(item.indicatorWidth(), 200);
    QCOMPARE(item.indicatorHeight(), 40);
    QCOMPARE(width.count(), 1);
    QCOMPARE(item.picture().size(), QSize(200, 40));

    // At 900 the item swaps width and height, so a 200 x 40 display gives a 40 x 200 item.
    item.setIndicatorAngle(900);
    QCOMPARE(item.size(), QSizeF(40, 200));
    // Resizing an upright item maps back swapped: an item of 50 x 220 gives a display 220 wide and
    // 50 high.
    item.setSize(QSizeF(50, 220));
    QCOMPARE(item.indicatorWidth(), 220);
    QCOMPARE(item.indicatorHeight(), 50);

    item.setIndicatorAngle(300);
    const QSizeF turned = item.size();
    // At 300 the item's size must equal getRotatedSize for the 220 x 50 display. A resize to 90 x
    // 90 is then ignored, and the implicit size follows the turned width.
    const orvel::Size rotated = orvel::getRotatedSize(220, 50, 300);
    QCOMPARE(turned, QSizeF(rotated.width, rotated.height));
    item.setSize(QSizeF(90, 90));
    QCOMPARE(item.size(), turned);
    QCOMPARE(item.indicatorWidth(), 220);
    QCOMPARE(item.implicitWidth(), turned.width());
}

void tst_LiquidIndicatorItem::badValuesWarnAndChangeNothing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    // Each value lies outside what the property accepts: an enumeration number past its keys, a
    // zero or negative length, or an invalid colour.
    QTest::newRow("unknown scheme") << QByteArray("colorScheme") << QVariant(42);
    QTest::newRow("unknown kind") << QByteArray("indicatorKind") << QVariant(3);
    QTest::newRow("unknown bevel") << QByteArray("outerBevel") << QVariant(-1);
    QTest::newRow("unknown style") << QByteArray("indicatorStyle") << QVariant(200);
    QTest::newRow("unknown action") << QByteArray("mouseAction") << QVariant(4);
    QTest::newRow("unknown transparency") << QByteArray("transparentMode") << QVariant(3);
    QTest::newRow("unknown shadow") << QByteArray("materialShadowMode") << QVariant(3);
    QTest::newRow("unknown mode") << QByteArray("foreMaterialMode") << QVariant(2);
    QTest::newRow("no cells") << QByteArray("signNumber") << QVariant(0);
    QTest::newRow("negative width") << QByteArray("indicatorWidth") << QVariant(-5);
    QTest::newRow("no bevel width") << QByteArray("innerBevelWidth") << QVariant(0);
    QTest::newRow("invalid colour") << QByteArray("backColor") << QVariant(QColor());
}

void tst_LiquidIndicatorItem::badValuesWarnAndChangeNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    LiquidIndicatorItem item;
    // Setting a text gives the picture something drawn, so the comparison of pictures is
    // meaningful.
    item.setIndicatorstring(QStringLiteral("12:34"));
    const QMetaProperty property =
        item.metaObject()->property(item.metaObject()->indexOfProperty(name.constData()));
    const QVariant before = property.read(&item);
    // A deep copy keeps the reference picture separate from whatever the item later holds.
    const QImage picture = item.picture().copy();
    QSignalSpy changed(&item, property.notifySignal());
    // Qt Test fails the test if no warning matches, and the match needs "LiquidIndicator" before
    // the property's name.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("LiquidIndicator.*") + name));
    // The write's result is not checked. What matters is that the value, the signals and the
    // picture all stay unchanged.
    property.write(&item, value);
    QCOMPARE(property.read(&item), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(item.picture(), picture);
}

// As the widget given a picture that could not be read: a warning, and
// the display drawn without a material; the address stays as set.
void tst_LiquidIndicatorItem::missingMaterialWarnsAndDrawsNone()
{
    // This plain item, with the same text and no material, is the reference picture.
    LiquidIndicatorItem plain;
    plain.setIndicatorstring(QStringLiteral("12:34"));
    LiquidIndicatorItem item;
    item.setIndicatorstring(QStringLiteral("12:34"));
    item.setBackMaterial(QUrl::fromLocalFile(FBackMaterial));
    // The back material is read asynchronously, so the test retries until the drawn picture
    // differs from the plain one.
    QTRY_VERIFY(item.picture() != plain.picture());

    const QUrl missing = QUrl::fromLocalFile(FDir.filePath(QStringLiteral("none.png")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the material.*none.png"));
    item.setBackMaterial(missing);
    // A failed read still keeps the URL as it was set.
    QCOMPARE(item.backMaterial(), missing);
    QTRY_VERIFY(!item.isReadingMaterials());
    QCOMPARE(item.picture(), plain.picture());

    // Not a picture, a directory, and an address not read here.
    for (const QUrl &bad :
         {QUrl::fromLocalFile(FDir.path()), QUrl::fromLocalFile(FDir.path() + "/x"),
          QUrl(QStringLiteral("https://example.org/m.png"))}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the material"));
        item.setForeMaterial(bad);
        QTRY_VERIFY(!item.isReadingMaterials());
        QCOMPARE(item.picture(), plain.picture());
    }
    // The file's name ends in .png, but its content is text, so reading it as a picture fails.
    QFile notPicture(FDir.filePath(QStringLiteral("text.png")));
    QVERIFY(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("not a picture");
    notPicture.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the material.*text.png"));
    item.setForeMaterial(QUrl::fromLocalFile(notPicture.fileName()));
    QTRY_VERIFY(!item.isReadingMaterials());
    QCOMPARE(item.picture(), plain.picture());
}

void tst_LiquidIndicatorItem::hostileMaterialsAreReadOrRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("drawable");
    // The files are written into the scratch folder. Each row carries a file and whether it should
    // be drawn.
    const QList<HostileMaterial> family = writeHostileMaterials(FDir.path());
    QVERIFY(!family.isEmpty());
    for (const HostileMaterial &material : family)
        QTest::newRow(material.name) << material.fileName << material.drawable;
}

// The render command's material files, with its bounds: each is drawn, or
// refused with a warning before the work it describes is done, and the
// display drawn without it.
void tst_LiquidIndicatorItem::hostileMaterialsAreReadOrRefused()
{
    QFETCH(QString, file);
    QFETCH(bool, drawable);
    Shown shown = show({QStringLiteral("Indicatorstring=12:34")});
    QVERIFY(shown.item);
    LiquidIndicatorItem &item = *shown.item;
    // The plain picture is copied before the material is set, to compare against afterwards.
    const QImage plain = item.picture().copy();
    // Only a refused file must produce the warning. Its file name is escaped because it is matched
    // inside a regular expression.
    if (!drawable)
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("LiquidIndicator.*cannot read the "
                                              "material.*")
                               + QRegularExpression::escape(QFileInfo(file).fileName())));
    item.setBackMaterial(QUrl::fromLocalFile(file));
    // Some files take long to read or refuse, so the wait allows up to 30000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!item.isReadingMaterials(), 30000);
    // A drawable file must change the picture, and a refused one must leave it exactly as it was.
    QCOMPARE(item.picture() != plain, drawable);
}

// As the render command's: a display of more pixels than a full-HD screen
// keeps no picture, and no texture of its size either; it shows nothing
// until it is made smaller again.
void tst_LiquidIndicatorItem::displayTooLargeKeepsNoPicture()
{
    Shown shown = show({QStringLiteral("Indicatorstring=12:34")});
    QVERIFY(shown.item);
    LiquidIndicatorItem &item = *shown.item;
    // The item follows the display to 20000 x 20000, that is 400000000 pixels.
    item.setIndicatorWidth(20000);
    item.setIndicatorHeight(20000);
    QCOMPARE(item.size(), QSizeF(20000, 20000));
    QVERIFY(item.picture().isNull());
    // An empty texture size stands for the item's.
    const QSize texture = item.textureSize();
    // The texture must be non-empty and at most 1 << 21, which is 2097152 pixels. A full-HD screen
    // of 1920 x 1080 is 2073600 pixels.
    QVERIFY2(!texture.isEmpty() && qint64(texture.width()) * texture.height() <= qint64(1) << 21,
             qPrintable(QStringLiteral("%1 x %2").arg(texture.width()).arg(texture.height())));
    const QImage grabbed = shown.window->grabWindow().convertToFormat(QImage::Format_RGB32);
    // With no picture, the centre of the window shows only the window colour.
    QCOMPARE(grabbed.pixel(grabbed.width() / 2, grabbed.height() / 2), kWindowColour.rgb());

    // Back at the default size, the picture is drawn again and the texture size matches the
    // display.
    item.setIndicatorWidth(172);
    item.setIndicatorHeight(36);
    QVERIFY(!item.picture().isNull());
    QCOMPARE(item.textureSize(), QSize(172, 36));
}

// Turned, only the display's outline is the item's: Qt Quick delivers the
// pointer there and not in the corners it leaves.
void tst_LiquidIndicatorItem::turnedOutlineTakesThePointer()
{
    Shown shown = show({QStringLiteral("IndicatorAngle=300")});
    QVERIFY(shown.item);
    LiquidIndicatorItem &item = *shown.item;
    // For the display turned to 300, the corner point (1, 1) lies outside its outline and the
    // centre lies inside.
    QVERIFY(!item.contains(QPointF(1, 1)));
    QVERIFY(item.contains(QPointF(item.width() / 2, item.height() / 2)));

    QSignalSpy entered(&item, &LiquidIndicatorItem::mouseEnter);
    QSignalSpy left(&item, &LiquidIndicatorItem::mouseExit);
    QTest::mouseMove(shown.window.get(), QPoint(1, 1));
    // With no signal to wait for, a short wait gives a stray enter the chance to arrive before it
    // is checked.
    QTest::qWait(50);
    QCOMPARE(entered.count(), 0);
    QTest::mouseMove(shown.window.get(), QPoint(int(item.width() / 2), int(item.height() / 2)));
    QTRY_COMPARE(entered.count(), 1);
    QVERIFY(item.isMouseIn());
    // Moving back to the corner must end the hover, even though the point is still inside the
    // item's bounding box.
    QTest::mouseMove(shown.window.get(), QPoint(1, 1));
    QTRY_COMPARE(left.count(), 1);
    QVERIFY(!item.isMouseIn());
}

// A new text is drawn at once; a frame copies that picture, drawing nothing.
void tst_LiquidIndicatorItem::paintingOnlyCopies()
{
    Shown shown = show({QStringLiteral("Indicatorstring=12:34")});
    QVERIFY(shown.item);
    const QImage before = shown.item->picture().copy();
    // The new text must change the picture at once, with no wait.
    shown.item->setIndicatorstring(QStringLiteral("12:35"));
    QVERIFY(shown.item->picture() != before);
    const qint64 drawn = shown.item->picture().cacheKey();
    // Grabbing renders a frame. An unchanged cache key shows the frame only copied the picture.
    shown.window->grabWindow();
    QCOMPARE(shown.item->picture().cacheKey(), drawn);
}

void tst_LiquidIndicatorItem::hoverReachesTheItemBeneathUnlessTheDisplayReacts_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("reachesBeneath");
    // Only MaNone lets hover through to the item beneath.
    QTest::newRow("MaNone") << int(LiquidIndicatorItem::MaNone) << true;
    QTest::newRow("MaColor") << int(LiquidIndicatorItem::MaColor) << false;
    QTest::newRow("MaWidth") << int(LiquidIndicatorItem::MaWidth) << false;
    QTest::newRow("MaBoth") << int(LiquidIndicatorItem::MaBoth) << false;
}

// Hovering passes to an item beneath, as it does under a Text, unless the
// display reacts to the pointer.
void tst_LiquidIndicatorItem::hoverReachesTheItemBeneathUnlessTheDisplayReacts()
{
    QFETCH(int, action);
    QFETCH(bool, reachesBeneath);
    QQuickWindow window;
    window.resize(300, 100);
    // The recorder covers the whole 300 x 100 window. The display sits at the origin at its
    // default 172 x 36, so (250, 90) is beside it and (20, 18) is over it.
    auto *beneath = new HoverRecorder(window.contentItem());
    beneath->setSize(QSizeF(300, 100));
    auto *item = new LiquidIndicatorItem(window.contentItem());
    item->setMouseAction(LiquidIndicatorItem::MouseAction(action));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Beside the display the item beneath has the pointer; over the display
    // it keeps it, unless the display takes it.
    QTest::mouseMove(&window, QPoint(250, 90));
    QTRY_COMPARE(beneath->entered, 1);
    QTest::mouseMove(&window, QPoint(20, 18));
    // The display takes hover events only when its mouse action reacts to the pointer.
    QTRY_COMPARE(item->acceptHoverEvents(), !reachesBeneath);
    if (reachesBeneath) {
        // A further move over the display must not make the item beneath lose the hover.
        QTest::mouseMove(&window, QPoint(30, 20));
        QCOMPARE(beneath->left, 0);
    } else {
        QTRY_COMPARE(beneath->left, 1);
    }
}

int main(int argc, char *argv[])
{
    // The graphics API must be chosen before any QQuickWindow exists. The software renderer is
    // what lets grabWindow work on the offscreen platform.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The widget's header makes Qt Test's qApp a QApplication.
    QApplication app(argc, argv);
    // The test object's private slots are run in order by qExec.
    tst_LiquidIndicatorItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liquidindicatoritem.moc"
