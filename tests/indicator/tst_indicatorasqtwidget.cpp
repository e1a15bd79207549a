// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The indicator as other Qt widgets behave: size hints that layouts
// respect, and properties that give the same display in any order.
#include "EnumNames.h"
#include "OrvelLiquidIndicator.h"

#include <QLabel>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace orvel;

namespace {

using Assignments = QList<std::pair<QByteArray, QVariant>>;

// The bounding box of a w x h rectangle turned by angle tenths of a degree.
QSize turned(int w, int h, int angle)
{
    // Angles are in tenths of a degree, so 900 is a quarter turn. The box is |c|w + |s|h by |s|w +
    // |c|h. For 172x36 at 300, that is 149 + 18 = 167 by 86 + 31 = 117.
    const double theta = angle * M_PI / 1800;
    const double c = std::fabs(std::cos(theta));
    const double s = std::fabs(std::sin(theta));
    return QSize(int(std::nearbyint(c * w + s * h)), int(std::nearbyint(s * w + c * h)));
}

// host is declared first, so it exists before the indicator is made its child. Deleting host then
// deletes the indicator.
struct Hosted {
    QWidget host;
    TOrvelLiquidIndicator *indicator = new TOrvelLiquidIndicator(&host);
    Hosted() { host.resize(600, 600); }
};

// Writes the properties by name in the listed order. Each write must succeed, and a failure
// reports the property's name.
void assign(TOrvelLiquidIndicator *indicator, const Assignments &assignments)
{
    for (const auto &[name, value] : assignments)
        QVERIFY2(indicator->setProperty(name, value), name.constData());
}

} // namespace

// Lets lists of name and value pairs be carried in a QTest data column.
Q_DECLARE_METATYPE(Assignments)

class tst_IndicatorAsQtWidget : public QObject
{
    Q_OBJECT

private slots:
    void sizeHintsFollowTheTurnedDisplay_data();
    void sizeHintsFollowTheTurnedDisplay();
    void layoutBesideALabelNeverCollapsesTheDisplay_data();
    void layoutBesideALabelNeverCollapsesTheDisplay();
    void propertyOrderNeverMatters_data();
    void propertyOrderNeverMatters();
    void everyPropertyWorksByName_data();
    void everyPropertyWorksByName();
};

void tst_IndicatorAsQtWidget::sizeHintsFollowTheTurnedDisplay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("display");
    for (const auto &kind : EnumNames<TOVIndicatorKind>::rows) {
        // Covers the four right angles, a negative angle and angles off the axes.
        for (const int angle : {0, 900, 1800, 2700, 300, -450, 1234}) {
            for (const QSize display : {QSize(172, 36), QSize(40, 12), QSize(500, 90)})
                QTest::addRow("%s angle %d %dx%d", kind.name, angle, display.width(),
                              display.height())
                    << int(kind.value) << angle << display;
        }
    }
}

// The hint is the size the control takes for its display; the smallest
// size keeps every cell drawable, and off the axes the control cannot be
// stretched at all.
void tst_IndicatorAsQtWidget::sizeHintsFollowTheTurnedDisplay()
{
    QFETCH(int, kind);
    QFETCH(int, angle);
    QFETCH(QSize, display);
    Hosted h;
    h.indicator->setIndicatorKind(TOVIndicatorKind(kind));
    h.indicator->setIndicatorAngle(angle);
    h.indicator->setIndicatorWidth(display.width());
    h.indicator->setIndicatorHeight(display.height());
    // The hint must equal the bounding box of the turned display, and the control itself takes
    // that size.
    const QSize expected = turned(display.width(), display.height(), angle);
    QCOMPARE(h.indicator->sizeHint(), expected);
    QCOMPARE(h.indicator->size(), expected);

    const QSize minimum = h.indicator->minimumSizeHint();
    // For -450, the remainder -450 % 900 is -450, which is not zero, so negative angles off the
    // axes count as oblique too.
    const bool oblique = angle % 900 != 0;
    if (oblique) {
        QCOMPARE(minimum, expected);
        QCOMPARE(h.indicator->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(h.indicator->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        return;
    }
    QVERIFY(minimum.width() > 0 && minimum.height() > 0);
    QVERIFY(minimum.width() <= expected.width() && minimum.height() <= expected.height());
    QVERIFY(h.indicator->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag);
    QVERIFY(h.indicator->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag);
    // At its smallest the display still shows a lit "8" in every cell.
    if (angle % 1800 != 0 || minimum == display)
        return;
    h.indicator->setIndicatorWidth(minimum.width());
    h.indicator->setIndicatorHeight(minimum.height());
    // The loop below counts pixels of exactly qRgb(255, 0, 0), the colour this test expects number
    // colour 0x0000FF to paint.
    h.indicator->setNumberForeColor(0x0000FF);
    h.indicator->setIndicatorstring(QByteArray(h.indicator->signNumber(), '8'));
    const QImage picture = h.indicator->buffer().convertToFormat(QImage::Format_RGB32);
    const int cells = h.indicator->signNumber();
    const int inset = h.indicator->indicatorGap() + h.indicator->innerBevelWidth()
                      + h.indicator->outerBevelWidth();
    // Bevels and gap are removed from both sides. Each remaining column maps to a cell by
    // proportion: with 100 columns and 4 cells, columns 0 to 24 fall in cell 0.
    const int cellsWidth = picture.width() - 2 * inset;
    QList<int> litInCell(cells);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = inset; x < inset + cellsWidth; ++x) {
            if (picture.pixel(x, y) == qRgb(255, 0, 0))
                ++litInCell[(x - inset) * cells / cellsWidth];
        }
    }
    // The message names the first cell that got no lit pixel.
    QVERIFY2(!litInCell.contains(0), qPrintable(QString::number(litInCell.indexOf(0))));
    // Shrinking the display to its minimum must leave the minimum hint unchanged.
    QCOMPARE(h.indicator->minimumSizeHint(), minimum);
}

void tst_IndicatorAsQtWidget::layoutBesideALabelNeverCollapsesTheDisplay_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("followsTheLayout");
    // Level and upright controls resize with the layout; the one turned by 300 keeps a fixed size.
    QTest::newRow("level") << 0 << true;
    QTest::newRow("upright") << 900 << true;
    QTest::newRow("turned") << 300 << false;
}

// Beside a label in a column the display takes its hint; when the window
// grows, the layout resizes the display as a direct resize does.
void tst_IndicatorAsQtWidget::layoutBesideALabelNeverCollapsesTheDisplay()
{
    QFETCH(int, angle);
    QFETCH(bool, followsTheLayout);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Departure"));
    column->addWidget(label);
    auto *indicator = new TOrvelLiquidIndicator;
    indicator->setIndicatorAngle(angle);
    indicator->setIndicatorstring("12:34");
    column->addWidget(indicator);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSize hint = indicator->sizeHint();
    // A new indicator's display is 172x36, so its hint is that box turned.
    QCOMPARE(hint, turned(172, 36, angle));
    QVERIFY(indicator->height() >= indicator->minimumSizeHint().height());
    QCOMPARE(indicator->height(), hint.height());
    QCOMPARE(indicator->buffer().size(), indicator->size());

    // Room enough that the column shares it out to both.
    window.resize(window.width() + 100, window.height() + 400);
    if (!followsTheLayout) {
        // The layout offers more room; the turned control keeps its size.
        QTRY_VERIFY(label->height() > label->sizeHint().height());
        QCOMPARE(indicator->size(), hint);
        QCOMPARE(indicator->buffer().size(), hint);
        return;
    }
    QTRY_VERIFY(indicator->width() > hint.width() && indicator->height() > hint.height());
    // Runs any pending posted events before the buffer size is compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(indicator->buffer().size(), indicator->size());
    // At 900 the display is upright, so its width and height are the control's swapped.
    const QSize display = angle == 0 ? indicator->size() : indicator->size().transposed();
    QCOMPARE(indicator->indicatorWidth(), display.width());
    QCOMPARE(indicator->indicatorHeight(), display.height());
    // The hint stays what the owner asked for, so the label keeps its room
    // when the window shrinks again.
    QCOMPARE(indicator->sizeHint(), hint);
}

void tst_IndicatorAsQtWidget::propertyOrderNeverMatters_data()
{
    QTest::addColumn<Assignments>("assignments");
    // Each row is a sequence of writes that the three hosts below repeat in the same order.
    QTest::newRow("larger display")
        << Assignments{{"IndicatorWidth", 300}, {"IndicatorHeight", 60}};
    QTest::newRow("turned, fewer cells")
        << Assignments{{"IndicatorWidth", 200},
                       {"IndicatorAngle", 300},
                       {"SignNumber", 6},
                       {"Indicatorstring", QStringLiteral("12:34")}};
    QTest::newRow("upright matrix") << Assignments{{"IndicatorAngle", 900},
                                                   {"IndicatorHeight", 50},
                                                   {"IndicatorKind", "ik5x7matrix"},
                                                   {"Indicatorstring", QStringLiteral("AB")}};
    QTest::newRow("scheme, then a colour")
        << Assignments{{"ColorScheme", "csPlasma"},
                       {"BackColor", QColor(0x56, 0x34, 0x12)},
                       {"Indicatorstring", QStringLiteral("8.8")}};
    QTest::newRow("colour, then a scheme")
        << Assignments{{"NumberForeColor", QColor(Qt::green)},
                       {"ColorScheme", "csBlack"},
                       {"Indicatorstring", QStringLiteral("42")}};
    // A form places the control first, as the clock does.
    QTest::newRow("placed, then sized")
        << Assignments{{"geometry", QRect(5, 39, 153, 29)},
                       {"SignNumber", 8},
                       {"IndicatorWidth", 153},
                       {"IndicatorHeight", 29},
                       {"IndicatorKind", "ik9segment"},
                       {"Indicatorstring", QStringLiteral("1:23:45")}};
}

// The render command loads the control before it assigns anything; a
// program may load it last, or never: the display is the same.
void tst_IndicatorAsQtWidget::propertyOrderNeverMatters()
{
    QFETCH(Assignments, assignments);
    // The three hosts differ only in when Loaded runs: before the writes, after them, or not at
    // all. Posted events are run after each so that any deferred work is finished.
    Hosted loadedFirst;
    loadedFirst.indicator->Loaded();
    assign(loadedFirst.indicator, assignments);
    QCoreApplication::sendPostedEvents();

    Hosted loadedLast;
    assign(loadedLast.indicator, assignments);
    loadedLast.indicator->Loaded();
    QCoreApplication::sendPostedEvents();

    Hosted neverLoaded;
    assign(neverLoaded.indicator, assignments);
    QCoreApplication::sendPostedEvents();

    const TOrvelLiquidIndicator &reference = *loadedFirst.indicator;
    // The reference's size must still be the turned bounding box of its final display.
    QCOMPARE(reference.size(), turned(reference.indicatorWidth(), reference.indicatorHeight(),
                                      reference.indicatorAngle()));
    QCOMPARE(reference.buffer().size(), reference.size());
    for (const TOrvelLiquidIndicator *other : {loadedLast.indicator, neverLoaded.indicator}) {
        QCOMPARE(other->geometry(), reference.geometry());
        QCOMPARE(other->indicatorWidth(), reference.indicatorWidth());
        QCOMPARE(other->indicatorHeight(), reference.indicatorHeight());
        QCOMPARE(other->backColor(), reference.backColor());
        QCOMPARE(other->numberForeColor(), reference.numberForeColor());
        // The mask and the full buffer must match too, not just the values read back.
        QCOMPARE(other->mask(), reference.mask());
        QCOMPARE(other->buffer(), reference.buffer());
    }
}

void tst_IndicatorAsQtWidget::everyPropertyWorksByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<bool>("showsAlone");
    // A 4x4 dark green image serves as both materials. It is written as a QPixmap and read back as
    // an image.
    QImage material(4, 4, QImage::Format_RGB32);
    material.fill(Qt::darkGreen);
    // What a Qt user writes: keys for enumerations, QColor for colours.
    const QList<std::tuple<const char *, QVariant, QVariant>> rows{
        {"ColorScheme", "csPlasma", "csPlasma"},
        {"SignNumber", 6, 6},
        {"IndicatorWidth", 240, 240},
        {"IndicatorHeight", 48, 48},
        {"IndicatorAngle", -450, -450},
        {"IndicatorGap", -3, -3},
        {"Indicatorstring", QStringLiteral("12:34"), QStringLiteral("12:34")},
        {"IndicatorKind", "ik5x7matrix", "ik5x7matrix"},
        {"InnerBevel", "bkNone", "bkNone"},
        {"OuterBevel", "bkDown", "bkDown"},
        {"InnerBevelWidth", 5, 5},
        {"OuterBevelWidth", 4, 4},
        {"BevelColor", QColor(Qt::red), QColor(255, 0, 0)},
        {"BackColor", QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)},
        {"NumberForeColor", QColor(Qt::yellow), QColor(255, 255, 0)},
        {"NumberForeColor1", QColor(QStringLiteral("#0080ff")), QColor(0, 0x80, 0xFF)},
        {"NumberBackColor", QColor(Qt::black), QColor(0, 0, 0)},
        {"IndicatorStyle", "isThick", "isThick"},
        {"MouseAction", "maBoth", "maBoth"},
        {"TransparentMode", "tmBackOnly", "tmBackOnly"},
        {"BackMaterial", QPixmap::fromImage(material), material},
        {"ForeMaterial", QPixmap::fromImage(material), material},
        {"MaterialShadowMode", "msmLight", "msmLight"},
        {"MaterialMode", "mmTile", "mmTile"},
        {"ForeMaterialMode", "mmTile", "mmTile"},
    };
    // Every property the class publishes has its row, and only those.
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    // propertyOffset skips the inherited QWidget properties. Since QStringList comparison is
    // ordered, the table must follow the class's declaration order.
    QStringList published, tabled;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        published << QLatin1String(meta.property(i).name());
    // These show only with the pointer over the display or a material.
    const QList<QByteArray> shownLater{"NumberForeColor1", "MouseAction", "MaterialShadowMode",
                                       "MaterialMode", "ForeMaterialMode"};
    for (const auto &[name, written, read] : rows) {
        tabled << QLatin1String(name);
        QTest::newRow(name) << QByteArray(name) << written << read << !shownLater.contains(name);
    }
    QCOMPARE(tabled, published);
}

// Each property is written and read by its name, as forms, scripts and
// generic tools do, and says when it changed, once.
void tst_IndicatorAsQtWidget::everyPropertyWorksByName()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);
    QFETCH(bool, showsAlone);
    Hosted h;
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    // An unknown name gives index -1 and an invalid property, so the notify check fails.
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));
    QVERIFY(property.hasNotifySignal());
    // Starting from "88" gives the display lit cells, so a change can show up.
    h.indicator->setIndicatorstring("88");
    QCoreApplication::sendPostedEvents();
    QSignalSpy changed(h.indicator, property.notifySignal());
    const QImage before = h.indicator->buffer();
    // The clip is kept as well, because some properties change only what is masked.
    const std::optional<QRegion> clipBefore = h.indicator->clipRegion();

    QVERIFY(h.indicator->setProperty(name, written));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(changed.count(), 1);
    const QVariant value = h.indicator->property(name);
    // Enumerations are compared by key, and pixmaps through toImage. Everything else uses QVariant
    // equality, so Qt::red must read back as QColor(255, 0, 0).
    if (property.isEnumType())
        QCOMPARE(QLatin1String(property.enumerator().valueToKey(value.toInt())), read.toString());
    else if (value.metaType() == QMetaType::fromType<QPixmap>())
        QCOMPARE(value.value<QPixmap>().toImage(), read.value<QImage>());
    else
        QCOMPARE(value, read);
    // A visible property must change the buffer or the clip region.
    if (showsAlone)
        QVERIFY(h.indicator->buffer() != before || h.indicator->clipRegion() != clipBefore);

    // The same value again changes nothing; a material is taken anew each
    // time.
    h.indicator->setProperty(name, written);
    // Only names ending in "Material" (BackMaterial and ForeMaterial) notify again for an equal
    // value. ForeMaterialMode and MaterialShadowMode do not end that way.
    const bool actsAlways = name.endsWith("Material");
    QCOMPARE(changed.count(), actsAlways ? 2 : 1);
}

QTEST_MAIN(tst_IndicatorAsQtWidget)
#include "tst_indicatorasqtwidget.moc"
