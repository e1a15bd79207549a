// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The indicator as other Qt widgets behave: size hints that layouts
// respect, and properties that give the same display in any order.
#include "EnumNames.h"
#include "OrvelLiquidIndicator.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

using Assignments = QList<std::pair<QByteArray, QVariant>>;

// The bounding box of a w x h rectangle turned by angle tenths of a degree.
QSize turned(int w, int h, int angle)
{
    const double theta = angle * M_PI / 1800;
    const double c = std::fabs(std::cos(theta));
    const double s = std::fabs(std::sin(theta));
    return QSize(int(std::nearbyint(c * w + s * h)), int(std::nearbyint(s * w + c * h)));
}

struct Hosted {
    QWidget host;
    TOrvelLiquidIndicator *indicator = new TOrvelLiquidIndicator(&host);
    Hosted() { host.resize(600, 600); }
};

void assign(TOrvelLiquidIndicator *indicator, const Assignments &assignments)
{
    for (const auto &[name, value] : assignments)
        QVERIFY2(indicator->setProperty(name, value), name.constData());
}

} // namespace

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
};

void tst_IndicatorAsQtWidget::sizeHintsFollowTheTurnedDisplay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("display");
    for (const auto &kind : EnumNames<TOVIndicatorKind>::rows) {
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
    const QSize expected = turned(display.width(), display.height(), angle);
    QCOMPARE(h.indicator->sizeHint(), expected);
    QCOMPARE(h.indicator->size(), expected);

    const QSize minimum = h.indicator->minimumSizeHint();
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
    h.indicator->setNumberForeColor(0x0000FF);
    h.indicator->setIndicatorstring(QByteArray(h.indicator->signNumber(), '8'));
    const QImage picture = h.indicator->buffer().convertToFormat(QImage::Format_RGB32);
    const int cells = h.indicator->signNumber();
    const int inset = h.indicator->indicatorGap() + h.indicator->innerBevelWidth()
                      + h.indicator->outerBevelWidth();
    const int cellsWidth = picture.width() - 2 * inset;
    QList<int> litInCell(cells);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = inset; x < inset + cellsWidth; ++x) {
            if (picture.pixel(x, y) == qRgb(255, 0, 0))
                ++litInCell[(x - inset) * cells / cellsWidth];
        }
    }
    QVERIFY2(!litInCell.contains(0), qPrintable(QString::number(litInCell.indexOf(0))));
    QCOMPARE(h.indicator->minimumSizeHint(), minimum);
}

void tst_IndicatorAsQtWidget::layoutBesideALabelNeverCollapsesTheDisplay_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("followsTheLayout");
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
    QCoreApplication::sendPostedEvents();
    QCOMPARE(indicator->buffer().size(), indicator->size());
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
    QTest::newRow("larger display")
        << Assignments{{"IndicatorWidth", 300}, {"IndicatorHeight", 60}};
    QTest::newRow("turned, fewer cells") << Assignments{{"IndicatorWidth", 200},
                                                        {"IndicatorAngle", 300},
                                                        {"SignNumber", 6},
                                                        {"Indicatorstring", QByteArray("12:34")}};
    QTest::newRow("upright matrix") << Assignments{{"IndicatorAngle", 900},
                                                   {"IndicatorHeight", 50},
                                                   {"IndicatorKind", int(ik5x7matrix)},
                                                   {"Indicatorstring", QByteArray("AB")}};
    QTest::newRow("scheme, then a colour") << Assignments{{"ColorScheme", int(csPlasma)},
                                                          {"BackColor", 0x123456},
                                                          {"Indicatorstring", QByteArray("8.8")}};
    QTest::newRow("colour, then a scheme") << Assignments{{"NumberForeColor", 0x00FF00},
                                                          {"ColorScheme", int(csBlack)},
                                                          {"Indicatorstring", QByteArray("42")}};
    // A form places the control first, as the clock does.
    QTest::newRow("placed, then sized") << Assignments{{"geometry", QRect(5, 39, 153, 29)},
                                                       {"SignNumber", 8},
                                                       {"IndicatorWidth", 153},
                                                       {"IndicatorHeight", 29},
                                                       {"IndicatorKind", int(ik9segment)},
                                                       {"Indicatorstring", QByteArray("1:23:45")}};
}

// The render command loads the control before it assigns anything; a
// program may load it last, or never: the display is the same.
void tst_IndicatorAsQtWidget::propertyOrderNeverMatters()
{
    QFETCH(Assignments, assignments);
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
    QCOMPARE(reference.size(), turned(reference.indicatorWidth(), reference.indicatorHeight(),
                                      reference.indicatorAngle()));
    QCOMPARE(reference.buffer().size(), reference.size());
    for (const TOrvelLiquidIndicator *other : {loadedLast.indicator, neverLoaded.indicator}) {
        QCOMPARE(other->geometry(), reference.geometry());
        QCOMPARE(other->indicatorWidth(), reference.indicatorWidth());
        QCOMPARE(other->indicatorHeight(), reference.indicatorHeight());
        QCOMPARE(other->backColor(), reference.backColor());
        QCOMPARE(other->numberForeColor(), reference.numberForeColor());
        QCOMPARE(other->mask(), reference.mask());
        QCOMPARE(other->buffer(), reference.buffer());
    }
}

QTEST_MAIN(tst_IndicatorAsQtWidget)
#include "tst_indicatorasqtwidget.moc"
