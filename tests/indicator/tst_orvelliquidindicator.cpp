// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorConversion.h"
#include "EnumNames.h"
#include "OrvelLiquidIndicator.h"

#include <QMetaProperty>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>

using namespace orvel;

namespace {

QRgb pixelOf(TColor color)
{
    // Gives the QRgb form that QImage::pixel returns, so expected colours compare directly with
    // picture pixels.
    return toQColor(color).rgb();
}

// Counts the posted refresh events as they are delivered.
class RefreshCounter : public QObject
{
public:
    explicit RefreshCounter(QObject *watched) { watched->installEventFilter(this); }
    int delivered = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning false lets the refresh still reach the control; the filter only counts.
        if (e->type() == TOrvelLiquidIndicator::refreshEventType())
            ++delivered;
        return false;
    }
};

struct Fixture {
    QWidget host;
    TOrvelLiquidIndicator *indicator;

    // The host owns the indicator and deletes it. Loaded is called unless load is false, and
    // posted events are then flushed so each test starts with no refresh pending.
    explicit Fixture(bool load = true) : indicator(new TOrvelLiquidIndicator(&host))
    {
        // 400x400 leaves room for rotated sizes such as 147x147 and for drags.
        host.resize(400, 400);
        if (load)
            indicator->Loaded();
        QCoreApplication::sendPostedEvents();
    }

    QRgb pixel(int x, int y) const { return indicator->buffer().pixel(x, y); }
};

// The union of the regions of the paint events a widget receives.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *watched) { watched->installEventFilter(this); }
    QRegion all;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Regions are added into one union, so several paints after a change show as their
        // combined area.
        if (e->type() == QEvent::Paint)
            all += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

} // namespace

class tst_OrvelLiquidIndicator : public QObject
{
    Q_OBJECT

private slots:
    void constructionGivesTheDefaults();
    void settersRefuseNonPositiveValues_data();
    void settersRefuseNonPositiveValues();
    void negativeGapAndAngleAreStored();
    void outsideResizeAtAxisAnglesResizesTheDisplay_data();
    void outsideResizeAtAxisAnglesResizesTheDisplay();
    void offAxisAnglesSnapTheControlBack_data();
    void offAxisAnglesSnapTheControlBack();
    void hiddenControlTakesAnOutsideResizeAtOnce_data();
    void hiddenControlTakesAnOutsideResizeAtOnce();
    void constructionPostsNoRefresh();
    void textShowsBeyondTheLaidOutCellCount();
    void undrawablePictureLeavesNothingVisible();
    void windowOutlineBecomesTheMask();
    void controlWithoutParentKeepsNoOutline();
    void pictureHasBackgroundBevelsAndSegments();
    void bevelsStayLitFromTheUpperLeftOfTheScreen_data();
    void bevelsStayLitFromTheUpperLeftOfTheScreen();
    void transparentModesChooseClipAndOpacity();
    void transparentAllWithNothingToShowHasEmptyClip();
    void paintCopiesThePicture();
    void refreshEventsAreNeverMerged();
    void repaintsWhatChanged_data();
    void repaintsWhatChanged();
    void dragOnTheOutlineMovesTheControl();
    void disabledControlDoesNotMove();
    void absurdValuesNeverCrash_data();
    void absurdValuesNeverCrash();
    void unnamedEnumerationValuesAreRefused_data();
    void unnamedEnumerationValuesAreRefused();
};

void tst_OrvelLiquidIndicator::constructionGivesTheDefaults()
{
    TOrvelLiquidIndicator indicator;
    // At angle 0 the control's size equals the display's 172x36.
    QCOMPARE(indicator.size(), QSize(172, 36));
    QCOMPARE(indicator.colorScheme(), csSilver);
    QCOMPARE(indicator.signNumber(), 10);
    QCOMPARE(indicator.indicatorWidth(), 172);
    QCOMPARE(indicator.indicatorHeight(), 36);
    QCOMPARE(indicator.indicatorAngle(), 0);
    QCOMPARE(indicator.indicatorGap(), 2);
    QCOMPARE(indicator.indicatorstring(), QByteArray());
    QCOMPARE(indicator.indicatorKind(), ik7segment);
    QCOMPARE(indicator.innerBevel(), bkDown);
    QCOMPARE(indicator.outerBevel(), bkUP);
    QCOMPARE(indicator.innerBevelWidth(), 2);
    QCOMPARE(indicator.outerBevelWidth(), 2);
    QCOMPARE(indicator.bevelColor(), TColor(0xDDDDDD));
    QCOMPARE(indicator.backColor(), TColor(0xDDDDDD));
    QCOMPARE(indicator.numberForeColor(), TColor(0x363636));
    QCOMPARE(indicator.numberForeColor1(), TColor(0x0000FF));
    QCOMPARE(indicator.numberBackColor(), TColor(0xD3D3D3));
    QCOMPARE(indicator.indicatorStyle(), isNormal);
    QCOMPARE(indicator.mouseAction(), maNone);
    QCOMPARE(indicator.transparentMode(), tmNone);
    QVERIFY(indicator.backMaterial().isNull());
    QVERIFY(indicator.foreMaterial().isNull());
    QCOMPARE(indicator.materialShadowMode(), msmDark);
    QCOMPARE(indicator.materialMode(), mmStretch);
    QCOMPARE(indicator.foreMaterialMode(), mmStretch);
    QVERIFY(indicator.testAttribute(Qt::WA_OpaquePaintEvent));
    // The constructor renders: ten blank cells, all unlit.
    QCOMPARE(indicator.buffer().size(), QSize(172, 36));
    // Ten blank cells give 80 unlit polygons, eight per cell, and none lit.
    QCOMPARE(indicator.unlitPolygons().number, 80);
    QCOMPARE(indicator.litPolygons().number, 0);
    // clipRegion holds no value in tmNone, so no clip is applied.
    QVERIFY(!indicator.clipRegion());
}

void tst_OrvelLiquidIndicator::settersRefuseNonPositiveValues_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::newRow("SignNumber 0") << QByteArray("SignNumber") << 0;
    QTest::newRow("IndicatorWidth -1") << QByteArray("IndicatorWidth") << -1;
    QTest::newRow("IndicatorHeight 0") << QByteArray("IndicatorHeight") << 0;
    QTest::newRow("InnerBevelWidth 0") << QByteArray("InnerBevelWidth") << 0;
    QTest::newRow("OuterBevelWidth -2") << QByteArray("OuterBevelWidth") << -2;
}

void tst_OrvelLiquidIndicator::settersRefuseNonPositiveValues()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    Fixture f;
    // For SignNumber 0 the warning reads "SignNumber: 0 is not a number above 0; it stays 10";
    // ignoreMessage also fails the test if that warning never comes.
    const QVariant before = f.indicator->property(property);
    const QSize size = f.indicator->size();
    const QImage picture = f.indicator->buffer();
    // Refused aloud: the property, what it takes, and what it keeps.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1: %2 is not a number above 0; "
                                                                 "it stays %3")
                                                      .arg(QLatin1String(property))
                                                      .arg(value)
                                                      .arg(before.toInt())));
    f.indicator->setProperty(property, value);
    // Flushing lets any refresh the setter queued run before the picture is compared, so an
    // unchanged buffer shows nothing was redrawn.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.indicator->property(property), before);
    QCOMPARE(f.indicator->size(), size);
    QCOMPARE(f.indicator->buffer(), picture);
}

void tst_OrvelLiquidIndicator::negativeGapAndAngleAreStored()
{
    Fixture f;
    f.indicator->setIndicatorGap(-5);
    f.indicator->setIndicatorAngle(-450);
    QCOMPARE(f.indicator->indicatorGap(), -5);
    QCOMPARE(f.indicator->indicatorAngle(), -450);
    // Angles are in tenths of a degree; -450 turns the 172x36 display as 450 does: 172·cos45° +
    // 36·sin45° ≈ 147 each way, giving 147x147.
    QCOMPARE(f.indicator->size(), QSize(147, 147));
}

void tst_OrvelLiquidIndicator::outsideResizeAtAxisAnglesResizesTheDisplay_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");
    QTest::newRow("0") << 0 << QSize(200, 40) << 200 << 40;
    // At 900 the control stands upright, so a 40x200 control means a 200x40 display; at 0 and 1800
    // the two sizes agree.
    QTest::newRow("900") << 900 << QSize(40, 200) << 200 << 40;
    QTest::newRow("1800") << 1800 << QSize(90, 30) << 90 << 30;
}

void tst_OrvelLiquidIndicator::outsideResizeAtAxisAnglesResizesTheDisplay()
{
    QFETCH(int, angle);
    QFETCH(QSize, newSize);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);
    Fixture f;
    // The host is shown so the resize arrives as a resize event; the hidden case is covered by
    // hiddenControlTakesAnOutsideResizeAtOnce.
    f.host.show();
    f.indicator->setIndicatorAngle(angle);
    f.indicator->resize(newSize);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.indicator->size(), newSize);
    QCOMPARE(f.indicator->indicatorWidth(), expectedWidth);
    QCOMPARE(f.indicator->indicatorHeight(), expectedHeight);
    QCOMPARE(f.indicator->buffer().size(), newSize);
}

void tst_OrvelLiquidIndicator::offAxisAnglesSnapTheControlBack_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("rotated");
    // Each size is the bounding box of 172x36 turned: at 300 (30°), 172·cos30° + 36·sin30° ≈ 167
    // wide and 172·sin30° + 36·cos30° ≈ 117 high.
    QTest::newRow("300") << 300 << QSize(167, 117);
    QTest::newRow("450") << 450 << QSize(147, 147);
    QTest::newRow("-450") << -450 << QSize(147, 147);
}

void tst_OrvelLiquidIndicator::offAxisAnglesSnapTheControlBack()
{
    QFETCH(int, angle);
    QFETCH(QSize, rotated);
    // Runs once with the host hidden and once shown, each pass on a fresh fixture.
    for (bool shown : {false, true}) {
        Fixture f;
        if (shown)
            f.host.show();
        f.indicator->setIndicatorAngle(angle);
        QCOMPARE(f.indicator->size(), rotated);
        // No turned 172x36 box is 60x300, so the control must return to its rotated size while the
        // display keeps 172x36.
        f.indicator->resize(60, 300);
        if (!shown)
            f.host.show(); // a hidden control hears of the resize when shown
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.indicator->size(), rotated);
        QCOMPARE(f.indicator->indicatorWidth(), 172);
        QCOMPARE(f.indicator->indicatorHeight(), 36);
        QCOMPARE(f.indicator->buffer().size(), rotated);
    }
}

void tst_OrvelLiquidIndicator::hiddenControlTakesAnOutsideResizeAtOnce_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("control");
    QTest::newRow("0") << 0 << QSize(200, 40) << QSize(200, 40) << QSize(200, 40);
    QTest::newRow("900") << 900 << QSize(40, 200) << QSize(200, 40) << QSize(40, 200);
    // At 300 the display stays 172x36 and the control returns to 167x117, as it does when shown.
    QTest::newRow("300") << 300 << QSize(60, 300) << QSize(172, 36) << QSize(167, 117);
}

// Qt tells a hidden widget nothing of a resize; the control must not wait
// until it is shown to follow one.
void tst_OrvelLiquidIndicator::hiddenControlTakesAnOutsideResizeAtOnce()
{
    QFETCH(int, angle);
    QFETCH(QSize, newSize);
    QFETCH(QSize, display);
    QFETCH(QSize, control);
    Fixture f;
    f.indicator->setIndicatorAngle(angle);
    // No posted events are flushed and the host is never shown, so the values must change inside
    // resize itself.
    f.indicator->resize(newSize);
    QCOMPARE(f.indicator->indicatorWidth(), display.width());
    QCOMPARE(f.indicator->indicatorHeight(), display.height());
    QCOMPARE(f.indicator->property("IndicatorWidth").toInt(), display.width());
    // Setting a text renders the picture, whose size then must match the control's.
    f.indicator->setIndicatorstring("12");
    QCOMPARE(f.indicator->size(), control);
    QCOMPARE(f.indicator->buffer().size(), control);
    QVERIFY(!f.indicator->isVisible());
}

void tst_OrvelLiquidIndicator::constructionPostsNoRefresh()
{
    QWidget host;
    auto *indicator = new TOrvelLiquidIndicator(&host);
    // The counter is installed after construction but before posted events are delivered, so a
    // refresh posted by the constructor would be counted.
    RefreshCounter counter(indicator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counter.delivered, 0);
}

// The text stands right-aligned in the last cells; a display with more
// cells than are laid out must still show it.
void tst_OrvelLiquidIndicator::textShowsBeyondTheLaidOutCellCount()
{
    Fixture f;
    // 30000 pixels for 5000 cells leaves 6 per cell; the two digits must land in the last two
    // cells.
    f.indicator->setIndicatorWidth(30000);
    f.indicator->setSignNumber(5000);
    f.indicator->setIndicatorstring("12");
    QVERIFY(f.indicator->litPolygons().number > 0);
    const QImage &picture = f.indicator->buffer();
    const QRgb lit = pixelOf(f.indicator->numberForeColor());
    int litPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            litPixels += picture.pixel(x, y) == lit;
    QVERIFY(litPixels > 0);
}

void tst_OrvelLiquidIndicator::undrawablePictureLeavesNothingVisible()
{
    Fixture f;
    f.indicator->setIndicatorWidth(20000);
    f.indicator->setIndicatorHeight(20000);
    // A 20000x20000 picture is expected not to be made, leaving the buffer null.
    QVERIFY(f.indicator->buffer().isNull());
    // An empty region would mean no mask, the whole control visible.
    QVERIFY(!f.indicator->mask().isEmpty());
    // The mask is non-empty yet shares nothing with the control's rectangle, so no pixel of the
    // control shows.
    QVERIFY((f.indicator->mask() & f.indicator->rect()).isEmpty());
}

void tst_OrvelLiquidIndicator::windowOutlineBecomesTheMask()
{
    Fixture f;
    f.indicator->setIndicatorAngle(300);
    const QPolygon outline = f.indicator->windowOutline();
    // Corners such as (150,-1) lie outside the 167x117 control, so the mask is the outline clipped
    // to the control's rectangle.
    QCOMPARE(outline, QPolygon({QPoint(1, 85), QPoint(150, -1), QPoint(168, 30), QPoint(19, 116)}));
    const QRegion expected = QRegion(outline, Qt::OddEvenFill) & QRegion(f.indicator->rect());
    QCOMPARE(f.indicator->mask(), expected);
    // (0,0) lies in a corner cut off by the turned outline; (83,58) is about the centre of
    // 167x117.
    QVERIFY(!f.indicator->mask().contains(QPoint(0, 0)));
    QVERIFY(f.indicator->mask().contains(QPoint(83, 58)));

    f.indicator->setIndicatorAngle(0);
    QCOMPARE(f.indicator->size(), QSize(172, 36));
    // Back at 0 the outline covers the whole control.
    QCOMPARE(f.indicator->mask(), QRegion(0, 0, 172, 36));
}

void tst_OrvelLiquidIndicator::controlWithoutParentKeepsNoOutline()
{
    TOrvelLiquidIndicator indicator;
    indicator.Loaded();
    indicator.setIndicatorAngle(450);
    // Without a parent no mask is set, even at 450.
    QVERIFY(indicator.mask().isEmpty());
    QWidget host;
    indicator.setParent(&host);
    indicator.setIndicatorAngle(300);
    QVERIFY(!indicator.mask().isEmpty());
    // host is destroyed before indicator and would delete its child, a stack object, so the parent
    // is cleared first.
    indicator.setParent(nullptr);
}

void tst_OrvelLiquidIndicator::pictureHasBackgroundBevelsAndSegments()
{
    Fixture f;
    f.indicator->setIndicatorKind(ik7segment);
    f.indicator->setIndicatorstring("8");
    // Outer raised bevel, 2 wide: light on top, dark at the bottom.
    QCOMPARE(f.pixel(86, 0), pixelOf(0xFDFDFD));
    QCOMPARE(f.pixel(86, 35), pixelOf(0xBDBDBD));
    // Inner sunken bevel inside it: dark on top, light at the bottom.
    QCOMPARE(f.pixel(86, 2), pixelOf(0xBDBDBD));
    QCOMPARE(f.pixel(86, 33), pixelOf(0xFDFDFD));
    // Background in the gap.
    QCOMPARE(f.pixel(86, 4), pixelOf(0xDDDDDD));
    // The last cell (x 150..166, inset 6) shows a lit 8; the one before it
    // is blank, its middle bar unlit. Middle bars lie at y 6 + 12.
    QCOMPARE(f.pixel(6 + 9 * 16 + 8, 18), pixelOf(0x363636));
    QCOMPARE(f.pixel(6 + 8 * 16 + 8, 18), pixelOf(0xD3D3D3));
    // An 8 lights the seven segments of its cell; the other 73 of the 80 polygons stay unlit.
    QCOMPARE(f.indicator->litPolygons().number, 7);
    QCOMPARE(f.indicator->unlitPolygons().number, 73);
}

void tst_OrvelLiquidIndicator::bevelsStayLitFromTheUpperLeftOfTheScreen_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("0") << 0;
    QTest::newRow("1800") << 1800;
    QTest::newRow("-1800") << -1800;
    QTest::newRow("3600") << 3600;
}

void tst_OrvelLiquidIndicator::bevelsStayLitFromTheUpperLeftOfTheScreen()
{
    QFETCH(int, angle);
    Fixture f;
    // With the inner bevel off, only the outer bevel is checked on all four sides.
    f.indicator->setInnerBevel(bkNone);
    f.indicator->setIndicatorAngle(angle);
    // Half and full turns keep the control 172x36; the light edges must stay top and left instead
    // of turning with the display.
    QCOMPARE(f.indicator->size(), QSize(172, 36));
    QCOMPARE(f.pixel(86, 0), pixelOf(0xFDFDFD));
    QCOMPARE(f.pixel(0, 18), pixelOf(0xFDFDFD));
    QCOMPARE(f.pixel(86, 35), pixelOf(0xBDBDBD));
    QCOMPARE(f.pixel(171, 18), pixelOf(0xBDBDBD));
}

void tst_OrvelLiquidIndicator::transparentModesChooseClipAndOpacity()
{
    Fixture f;
    f.indicator->setIndicatorstring("1");
    const QPoint background(86, 4);
    // The ninth cell's middle bar stays unlit, as "1" fills only the last cell.
    const QPoint unlitBar(6 + 8 * 16 + 8, 18);
    const QPoint litStroke = [&] {
        // Any pixel of the lit polygons: the first vertex's neighbourhood is
        // not reliable, so find one painted in the lit colour.
        for (int y = 0; y < 36; ++y)
            for (int x = 150; x < 172; ++x)
                if (f.pixel(x, y) == pixelOf(0x363636))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }();
    QVERIFY(litStroke.x() >= 0);

    f.indicator->setTransparentMode(tmBackOnly);
    // With WA_OpaquePaintEvent cleared, Qt no longer takes the control to cover every pixel, so
    // what lies behind can show outside the clip.
    QVERIFY(!f.indicator->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(f.indicator->clipRegion());
    // tmBackOnly clips the background away while keeping unlit and lit strokes and the bevel at
    // (86,0).
    QVERIFY(!f.indicator->clipRegion()->contains(background));
    QVERIFY(f.indicator->clipRegion()->contains(unlitBar));
    QVERIFY(f.indicator->clipRegion()->contains(litStroke));
    QVERIFY(f.indicator->clipRegion()->contains(QPoint(86, 0)));

    f.indicator->setTransparentMode(tmAll);
    // tmAll also drops the unlit strokes.
    QVERIFY(!f.indicator->clipRegion()->contains(unlitBar));
    QVERIFY(f.indicator->clipRegion()->contains(litStroke));
    QVERIFY(f.indicator->clipRegion()->contains(QPoint(86, 0)));

    f.indicator->setTransparentMode(tmNone);
    QVERIFY(f.indicator->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!f.indicator->clipRegion());
}

void tst_OrvelLiquidIndicator::transparentAllWithNothingToShowHasEmptyClip()
{
    Fixture f;
    f.indicator->setOuterBevel(bkNone);
    f.indicator->setInnerBevel(bkNone);
    f.indicator->setTransparentMode(tmAll);
    QVERIFY(f.indicator->clipRegion());
    // With no bevels and no text, tmAll keeps an empty clip rather than none, since no clip would
    // mean painting everything.
    QVERIFY(f.indicator->clipRegion()->isEmpty());
}

void tst_OrvelLiquidIndicator::paintCopiesThePicture()
{
    Fixture f;
    f.indicator->setIndicatorstring("12.5");
    // grab paints through paintEvent; converting to RGB32 makes the comparison pixel for pixel.
    const QImage painted = f.indicator->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted, f.indicator->buffer());
}

void tst_OrvelLiquidIndicator::refreshEventsAreNeverMerged()
{
    Fixture f;
    RefreshCounter counter(f.indicator);
    QSignalSpy entered(f.indicator, &TOrvelLiquidIndicator::onMouseEnter);
    QSignalSpy exited(f.indicator, &TOrvelLiquidIndicator::onMouseExit);
    const QImage before = f.indicator->buffer();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once, so isMouseIn and the signals change immediately while the
    // refreshes wait in the queue.
    QCoreApplication::sendEvent(f.indicator, &enter);
    QVERIFY(f.indicator->isMouseIn());
    QCoreApplication::sendEvent(f.indicator, &leave);
    QVERIFY(!f.indicator->isMouseIn());
    QCOMPARE(entered.count(), 1);
    QCOMPARE(exited.count(), 1);
    QCOMPARE(entered.first().first().value<TOrvelLiquidIndicator *>(), f.indicator);
    QCOMPARE(counter.delivered, 0);
    QCoreApplication::sendPostedEvents();
    // Enter and leave each post a refresh, and both arrive instead of being merged into one.
    QCOMPARE(counter.delivered, 2);
    // With mouseAction maNone the refreshes leave the picture as it was.
    QCOMPARE(f.indicator->buffer(), before);
}

void tst_OrvelLiquidIndicator::repaintsWhatChanged_data()
{
    QTest::addColumn<std::function<void(TOrvelLiquidIndicator *)>>("change");
    QTest::addColumn<bool>("whole");
    using Change = std::function<void(TOrvelLiquidIndicator *)>;
    // From 12:00:00, :01 changes one cell and :19 changes two.
    QTest::newRow("one cell's text")
        << Change([](auto *d) { d->setIndicatorstring("12:00:01"); }) << false;
    QTest::newRow("two cells' text")
        << Change([](auto *d) { d->setIndicatorstring("12:00:19"); }) << false;
    QTest::newRow("lit colour") << Change([](auto *d) { d->setNumberForeColor(0x0000FF); }) << true;
    QTest::newRow("style") << Change([](auto *d) { d->setIndicatorStyle(isThick); }) << true;
    QTest::newRow("angle") << Change([](auto *d) { d->setIndicatorAngle(1800); }) << true;
    QTest::newRow("material") << Change([](auto *d) {
        QImage material(8, 8, QImage::Format_RGB32);
        material.fill(Qt::darkGreen);
        d->setBackMaterial(material);
    }) << true;
    QTest::newRow("hover colour") << Change([](auto *d) {
        d->setMouseAction(maColor);
        // Delivers what setMouseAction posted before the enter event arrives.
        QCoreApplication::processEvents();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(d, &enter);
    }) << true;
}

// A new text repaints the box of the pixels it changed, and the screen
// then shows the new picture; everything else repaints the whole control.
void tst_OrvelLiquidIndicator::repaintsWhatChanged()
{
    QFETCH(std::function<void(TOrvelLiquidIndicator *)>, change);
    QFETCH(bool, whole);
    Fixture f;
    // Text, kind and cell count are set before showing, so the first frame already holds them.
    f.indicator->setIndicatorstring("12:00:00");
    f.indicator->setIndicatorKind(ik9segment);
    f.indicator->setSignNumber(8);
    PaintedRegion painted(f.indicator);
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    // Waits for the first frame, then empties the union so only paints caused by change are
    // counted.
    QTRY_VERIFY(!painted.all.isEmpty()); // the first frame
    painted.all = QRegion();
    // copy keeps a separate image, so before holds the old pixels after the control redraws.
    const QImage before = f.indicator->buffer().copy();

    change(f.indicator);
    QTRY_VERIFY(!painted.all.isEmpty());
    // Takes in any paint that follows the first one seen.
    QCoreApplication::processEvents();
    if (whole) {
        QCOMPARE(painted.all, QRegion(f.indicator->rect()));
    } else {
        QRect changed;
        const QImage &after = f.indicator->buffer();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        // Less than half the width shows the repaint was partial, and it must match the painted
        // union exactly.
        QVERIFY(changed.width() < f.indicator->width() / 2);
        QCOMPARE(painted.all, QRegion(changed));
    }
    // The window is grabbed from the screen, so what was actually shown is compared, not only the
    // buffer.
    const QImage onScreen = f.host.screen()->grabWindow(f.host.winId()).toImage();
    QCOMPARE(onScreen.copy(f.indicator->geometry()).convertToFormat(QImage::Format_RGB32),
             f.indicator->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void tst_OrvelLiquidIndicator::dragOnTheOutlineMovesTheControl()
{
    Fixture f;
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.indicator->move(10, 10);
    QTest::mousePress(f.indicator, Qt::LeftButton, {}, QPoint(20, 10));
    // Built by hand with LeftButton among the held buttons, as a drag needs.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), f.indicator->mapToGlobal(QPointF(50, 30)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.indicator, &move);
    QTest::mouseRelease(f.indicator, Qt::LeftButton, {}, QPoint(50, 30));
    // The press at (20,10) and the move to (50,30) differ by (30,20), taking the control from
    // (10,10) to (40,30).
    QCOMPARE(f.indicator->pos(), QPoint(40, 30));
}

void tst_OrvelLiquidIndicator::disabledControlDoesNotMove()
{
    Fixture f;
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.indicator->move(10, 10);
    // Qt delivers no mouse events to a disabled widget, so the same drag must leave it at (10,10).
    f.indicator->setEnabled(false);
    QTest::mousePress(f.indicator, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(f.indicator, QPoint(50, 30));
    QTest::mouseRelease(f.indicator, Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(f.indicator->pos(), QPoint(10, 10));
}

void tst_OrvelLiquidIndicator::absurdValuesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("huge width") << QByteArray("IndicatorWidth") << QVariant(1000000000);
    QTest::newRow("huge height") << QByteArray("IndicatorHeight") << QVariant(2147483647);
    QTest::newRow("huge sign count") << QByteArray("SignNumber") << QVariant(2147483647);
    QTest::newRow("huge gap") << QByteArray("IndicatorGap") << QVariant(2147483647);
    QTest::newRow("lowest gap") << QByteArray("IndicatorGap") << QVariant(-2147483647 - 1);
    QTest::newRow("lowest angle") << QByteArray("IndicatorAngle") << QVariant(-2147483647 - 1);
    QTest::newRow("highest angle") << QByteArray("IndicatorAngle") << QVariant(2147483647);
    QTest::newRow("huge bevel") << QByteArray("OuterBevelWidth") << QVariant(2147483647);
    QTest::newRow("long text") << QByteArray("Indicatorstring")
                               << QVariant(QByteArray(4 << 20, '8'));
}

void tst_OrvelLiquidIndicator::absurdValuesNeverCrash()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Fixture f;
    f.indicator->setIndicatorstring("12:34");
    // Each value is tried with every listed kind, on top of a text with digits and a colon.
    for (TOVIndicatorKind kind : {ik7segment, ik9segment, ik5x7matrix}) {
        f.indicator->setIndicatorKind(kind);
        QVERIFY(f.indicator->setProperty(property, value));
        // Turn it further, away from the highest angle rather than past it.
        const int angle = f.indicator->indicatorAngle();
        // At the highest angle 2147483647, adding 450 would overflow int, so 450 is taken off
        // instead.
        f.indicator->setIndicatorAngle(angle <= INT_MAX - 450 ? angle + 450 : angle - 450);
        QCoreApplication::sendPostedEvents();
        // Either a picture of the control's size or none at all.
        const QImage &picture = f.indicator->buffer();
        // The picture must be null or match the control's size, never some other size.
        QVERIFY(picture.isNull() || picture.size() == f.indicator->size());
    }
}

// A number that names no value of a property's enumeration (cast, or
// written through the meta-object as a form or script does) is refused with
// a warning that lists the values; the control stays as it was.
void tst_OrvelLiquidIndicator::unnamedEnumerationValuesAreRefused_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("values");
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // forEachEnumeration calls the lambda once per enumeration type; a property takes part
        // only if its meta type is that enumeration.
        forEachEnumeration([&property](auto value) {
            using Enum = decltype(value);
            if (property.metaType() != QMetaType::fromType<Enum>())
                return;
            const QString values = QString::fromStdString(joinedNames<Enum>(", "));
            // Each matching property gets two rows, the value enumCount gives and 255, both
            // expected to name no value.
            for (const int unnamed : {int(enumCount<Enum>()), 255})
                QTest::addRow("%s=%d", property.name(), unnamed)
                    << QByteArray(property.name()) << unnamed << values;
        });
    }
}

void tst_OrvelLiquidIndicator::unnamedEnumerationValuesAreRefused()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QString, values);
    Fixture f;
    f.indicator->setIndicatorstring("12:34");
    QCoreApplication::sendPostedEvents();
    const QVariant before = f.indicator->property(property);
    const QImage picture = f.indicator->buffer();
    // The warning ends with the kept value's name, matched as \w+ after the escaped fixed part.
    const QString warning = QStringLiteral("%1: %2 is not one of %3; it stays ")
                                .arg(QLatin1String(property))
                                .arg(value)
                                .arg(values);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression('^' + QRegularExpression::escape(warning) + "\\w+$"));
    f.indicator->setProperty(property, value);
    QCoreApplication::sendPostedEvents();
    // The value and the picture must both be as before.
    QCOMPARE(f.indicator->property(property), before);
    QCOMPARE(f.indicator->buffer(), picture);
}

QTEST_MAIN(tst_OrvelLiquidIndicator)
#include "tst_orvelliquidindicator.moc"
