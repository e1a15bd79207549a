// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelLiquidIndicator.h"

#include "CellLayout.h"
#include "ColorConversion.h"
#include "DisplayGeometry.h"
#include "EvenOddSpans.h"
#include "IndicatorAccessible.h"
#include "MaterialLayer.h"
#include "Rotation.h"
#include "Saturating.h"
#include "Shades.h"
#include "SignShapes.h"
#include "SpanRegion.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using namespace orvel;

// One line for each render, for counting them:
// QT_LOGGING_RULES="orvel.indicator.render.debug=true".
Q_LOGGING_CATEGORY(lcRender, "orvel.indicator.render", QtInfoMsg)

namespace {

// Larger pictures are not drawn: the control keeps an empty picture rather
// than failing to allocate or overflowing the raster engine's coordinates.
constexpr int kMaxPictureSide = 32767;
// 2^21 pixels (a full-HD screen, 8 MB a picture) keep a render within a
// second and a quarter of a gigabyte with everything it holds.
constexpr qint64 kMaxPicturePixels = qint64(1) << 21;

bool pictureFits(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
        && size.height() <= kMaxPictureSide
        && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

// A length in device pixels, rounded as Qt rounds a window's size, so the
// picture covers the window's device pixels exactly.
int scaledLength(int length, qreal ratio)
{
    return ClampToInt32(std::floor(double(length) * ratio + 0.5));
}

// The display's lengths at a pixel ratio; a length the control requires to
// be positive stays at least one pixel.
FrameParams scaledFrame(FrameParams frame, qreal ratio)
{
    for (int *length : {&frame.IndicatorWidth, &frame.IndicatorHeight, &frame.OuterBevelWidth,
                        &frame.InnerBevelWidth})
        *length = std::max(1, scaledLength(*length, ratio));
    frame.IndicatorGap = scaledLength(frame.IndicatorGap, ratio);
    return frame;
}

QSize scaledSize(const QSize &size, qreal ratio)
{
    return QSize(scaledLength(size.width(), ratio), scaledLength(size.height(), ratio));
}

struct SchemeColours {
    TColor back;
    TColor bevel;
    TColor numberBack;
    TColor numberFore;
    TColor numberFore1;
};

constexpr SchemeColours kSchemes[] = {
    {0xDDDDDD, 0xDDDDDD, 0xD3D3D3, 0x363636, 0x0000FF}, // csSilver
    {0x000000, 0xDDDDDD, 0x363636, 0xDDDDDD, 0x0000FF}, // csInvSilver
    {0xFFFFFF, 0xDDDDDD, 0xFFFFFF, 0x000000, 0x0000FF}, // csWhite
    {0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x0080FF}, // csBlack
    {0x000080, 0x000080, 0x400080, 0x48BFFF, 0x80FFFF}, // csPlasma
    {0x48BFFF, 0x48BFFF, 0x57A3F7, 0x000080, 0x2747FC}, // csInvPlasma
    {0xA00000, 0xA00000, 0x804000, 0xDAF376, 0x00FFFF}, // csZENTA
};

// How far the back material's shaded copies move each colour byte.
constexpr int kLightShade = 64;
constexpr int kDarkShade = -64;

int shadowShade(TOVMaterialShadowMode mode)
{
    switch (mode) {
    case msmDark: return -32;
    case msmLight: return 32;
    default: return 0;
    }
}

QRgb toPixel(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

// What the background and the bevels were drawn from.
struct TOrvelLiquidIndicator::BaseLook {
    GeometryKey geometry;
    QRgb back = 0;
    TColor bevel = 0;
    qint64 material = 0;
    TOVMaterialMode mode = mmStretch;

    bool operator==(const BaseLook &o) const
    {
        return geometry == o.geometry && back == o.back && bevel == o.bevel
            && material == o.material && mode == o.mode;
    }
};

// What the lit and the unlit segments are painted with.
struct TOrvelLiquidIndicator::SegmentLook {
    QRgb lit = 0;
    qint64 foreMaterial = 0;
    TOVMaterialMode foreMode = mmStretch;
    QRgb unlit = 0;
    qint64 backMaterial = 0;
    TOVMaterialMode backMode = mmStretch;
    int shade = 0;

    bool operator==(const SegmentLook &o) const
    {
        return lit == o.lit && foreMaterial == o.foreMaterial && foreMode == o.foreMode
            && unlit == o.unlit && backMaterial == o.backMaterial && backMode == o.backMode
            && shade == o.shade;
    }
};

struct TOrvelLiquidIndicator::RenderCache {
    // The display as the picture draws it: its lengths at the ratio the
    // picture was made for.
    qreal ratio = 1;
    FrameParams frame;
    // Where the ratio is not 1: the control's own polygons, which owners
    // and the outline use, and the lists the picture is drawn from.
    DisplayGeometry logical;
    PolygonList drawnLit;
    PolygonList drawnUnlit;

    // Placed polygons of every position and, where exact, their pixels:
    // kept until the geometry changes.
    DisplayGeometry geometry;
    // What each polygon shows in the picture, and in the one being made.
    std::string shown;
    std::string nextShown;
    bool segmentsComposed = false; // the picture is base + the shown polygons
    SegmentLook segmentLook;
    // The background and the bevels, and the bevels' pixels.
    QImage base;
    std::optional<BaseLook> baseLook;
    std::vector<Span> bevelSpans;

    // What the last render changed in the picture, in its pixels: a box
    // when only polygons the text switched changed, none for everything.
    std::optional<QRect> changedArea;

    std::vector<Span> spans; // scratch
    std::vector<Span> clipSpans;

    // The back material as it is and as its shades start from (shaded on
    // the fly, pixel by pixel), and the fore material.
    MaterialLayer back;
    MaterialLayer shadeBase;
    MaterialLayer fore;
};

TOrvelLiquidIndicator::TOrvelLiquidIndicator(QWidget *parent)
    : QWidget(parent), FCache(std::make_unique<RenderCache>())
{
    IndicatorAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    resize(FIndicatorWidth, FIndicatorHeight);
    // The size set here is the display's own: there is nothing to follow.
    FHandledSize = size();
    UpdateWindowRegion();
    FRenderPending = true;
}

TOrvelLiquidIndicator::~TOrvelLiquidIndicator() = default;

QEvent::Type TOrvelLiquidIndicator::refreshEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void TOrvelLiquidIndicator::Loaded()
{
    FLoaded = true;
    followSize();
    UpdateWindowRegion();
    redraw();
}

void TOrvelLiquidIndicator::setDesignMode(bool designing)
{
    FDesigning = designing;
}

QPolygon TOrvelLiquidIndicator::windowOutline() const
{
    QPolygon outline;
    for (const TPoint &p :
         WindowOutline(FIndicatorWidth, FIndicatorHeight, FIndicatorAngle, width(), height()))
        outline << QPoint(p.x, p.y);
    return outline;
}

namespace {

enum class Axis { Level, Upright, Oblique };

// Where the display lies: along the control's width (a multiple of 180
// degrees), along its height (an odd multiple of 90) or neither.
Axis axisOf(int angle)
{
    const double theta = AngleInRadians(angle);
    if (std::fabs(std::sin(theta)) < 0.0001)
        return Axis::Level;
    if (std::fabs(std::cos(theta)) < 0.0001)
        return Axis::Upright;
    return Axis::Oblique;
}

} // namespace

int TOrvelLiquidIndicator::indicatorWidth() const
{
    return displaySize().width();
}

int TOrvelLiquidIndicator::indicatorHeight() const
{
    return displaySize().height();
}

// What the display's size is once the control has followed its own size.
QSize TOrvelLiquidIndicator::displaySize() const
{
    if (size() != FHandledSize) {
        switch (axisOf(FIndicatorAngle)) {
        case Axis::Level: return size();
        case Axis::Upright: return size().transposed();
        case Axis::Oblique: break;
        }
    }
    return QSize(FIndicatorWidth, FIndicatorHeight);
}

// Qt tells a hidden widget nothing of a resize (it only marks one pending
// for when it is shown), so the control follows its size when next drawn.
void TOrvelLiquidIndicator::followSize()
{
    if (size() != FHandledSize)
        handleResize();
}

// The picture is drawn at the device's pixel ratio, so that painting copies
// it pixel for pixel; where a picture so large would not be drawn, it is
// drawn at ratio 1 and scaled by painting.
qreal TOrvelLiquidIndicator::pictureRatio() const
{
    const qreal ratio = devicePixelRatioF();
    if (!(ratio > 0) || !std::isfinite(ratio) || ratio == 1
        || !pictureFits(scaledSize(size(), ratio)))
        return 1;
    return ratio;
}

bool TOrvelLiquidIndicator::hoverColourApplies() const
{
    return FMouseIn && (FMouseAction == maColor || FMouseAction == maBoth);
}

bool TOrvelLiquidIndicator::hoveredWidthsApply() const
{
    return FMouseIn && (FMouseAction == maWidth || FMouseAction == maBoth);
}

void TOrvelLiquidIndicator::postRefresh()
{
    QCoreApplication::postEvent(this, new QEvent(refreshEventType()));
}

void TOrvelLiquidIndicator::redraw()
{
    if (renderOrDefer())
        updateChangedArea();
}

// A hidden control shows its picture to no one: it renders when it is
// painted or its picture is read, and so does a control whose whole
// repaint is already due, so that an owner setting it up property by
// property, before or just after showing it, has it rendered once.
bool TOrvelLiquidIndicator::renderOrDefer()
{
    if (!isVisible() || FRenderPending) {
        // The size is followed at once all the same (see followSize).
        followSize();
        FRenderPending = true;
        update();
        return false;
    }
    RenderIndicator();
    return true;
}

void TOrvelLiquidIndicator::settlePicture() const
{
    // Rendering changes what the accessors show, not what the control is.
    if (FRenderPending)
        const_cast<TOrvelLiquidIndicator *>(this)->RenderIndicator();
}

// Only the box of the polygons a new text changed is repainted; any other
// change repaints the whole control.
void TOrvelLiquidIndicator::updateChangedArea()
{
    const std::optional<QRect> &changed = FCache->changedArea;
    if (!changed) {
        update();
        return;
    }
    if (changed->isEmpty())
        return;
    const qreal ratio = FCache->ratio;
    update(ratio == 1 ? *changed
                      : QRectF(changed->x() / ratio, changed->y() / ratio,
                               changed->width() / ratio, changed->height() / ratio)
                                .toAlignedRect());
}

// --- Property setters ---

void TOrvelLiquidIndicator::setColorScheme(TOVColorScheme value)
{
    FColorScheme = value;
    if (!isActive() || value >= std::size(kSchemes))
        return;
    const SchemeColours &scheme = kSchemes[value];
    FBackColor = scheme.back;
    FBevelColor = scheme.bevel;
    FNumberBackColor = scheme.numberBack;
    FNumberForeColor = scheme.numberFore;
    FNumberForeColor1 = scheme.numberFore1;
    postRefresh();
}

void TOrvelLiquidIndicator::setSignNumber(int value)
{
    if (value <= 0 || value == FSignNumber)
        return;
    FSignNumber = value;
    if (!isActive())
        return;
    followSize();
    UpdateWindowRegion();
    redraw();
}

void TOrvelLiquidIndicator::setIndicatorWidth(int value)
{
    followSize();
    if (value <= 0 || value == FIndicatorWidth)
        return;
    FIndicatorWidth = value;
    if (isActive())
        FitToRotatedSize(FitForm::Full);
}

void TOrvelLiquidIndicator::setIndicatorHeight(int value)
{
    followSize();
    if (value <= 0 || value == FIndicatorHeight)
        return;
    FIndicatorHeight = value;
    if (isActive())
        FitToRotatedSize(FitForm::Full);
}

void TOrvelLiquidIndicator::setIndicatorAngle(int value)
{
    followSize();
    if (value == FIndicatorAngle)
        return;
    FIndicatorAngle = value;
    if (!isActive())
        return;
    const TSize rotated = GetRotatedSize(FIndicatorWidth, FIndicatorHeight, FIndicatorAngle);
    setGeometry(x(), y(), rotated.width, rotated.height);
    if (size() != FHandledSize)
        handleResize();
    UpdateWindowRegion();
    redraw();
}

void TOrvelLiquidIndicator::setIndicatorGap(int value)
{
    if (value == FIndicatorGap)
        return;
    FIndicatorGap = value;
    redraw();
}

void TOrvelLiquidIndicator::setIndicatorstring(const QByteArray &value)
{
    if (value == FIndicatorstring)
        return;
    FIndicatorstring = value;
    redraw();
    IndicatorAccessible::notifyTextChanged(this);
}

#define ORVEL_PLAIN_SETTER(Setter, Type, Field) \
    void TOrvelLiquidIndicator::Setter(Type value) \
    { \
        if (value == Field) \
            return; \
        Field = value; \
        redraw(); \
    }

ORVEL_PLAIN_SETTER(setIndicatorKind, TOVIndicatorKind, FIndicatorKind)
ORVEL_PLAIN_SETTER(setInnerBevel, TOVBevelKind, FInnerBevel)
ORVEL_PLAIN_SETTER(setOuterBevel, TOVBevelKind, FOuterBevel)
ORVEL_PLAIN_SETTER(setBevelColor, TColor, FBevelColor)
ORVEL_PLAIN_SETTER(setBackColor, TColor, FBackColor)
ORVEL_PLAIN_SETTER(setNumberForeColor, TColor, FNumberForeColor)
ORVEL_PLAIN_SETTER(setNumberForeColor1, TColor, FNumberForeColor1)
ORVEL_PLAIN_SETTER(setNumberBackColor, TColor, FNumberBackColor)
ORVEL_PLAIN_SETTER(setIndicatorStyle, TOVIndicatorStyle, FIndicatorStyle)
ORVEL_PLAIN_SETTER(setMouseAction, TOVMouseAction, FMouseAction)
ORVEL_PLAIN_SETTER(setMaterialMode, TOVMaterialMode, FMaterialMode)
ORVEL_PLAIN_SETTER(setForeMaterialMode, TOVMaterialMode, FForeMaterialMode)

#undef ORVEL_PLAIN_SETTER

void TOrvelLiquidIndicator::setInnerBevelWidth(int value)
{
    if (value <= 0 || value == FInnerBevelWidth)
        return;
    FInnerBevelWidth = value;
    redraw();
}

void TOrvelLiquidIndicator::setOuterBevelWidth(int value)
{
    if (value <= 0 || value == FOuterBevelWidth)
        return;
    FOuterBevelWidth = value;
    redraw();
}

void TOrvelLiquidIndicator::setTransparentMode(TOVTransparentMode value)
{
    if (value == FTransparentMode)
        return;
    FTransparentMode = value;
    // An opaque control paints every pixel itself; a transparent one lets
    // the widget's own background show where the clip region leaves gaps.
    const bool opaque = value == tmNone;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    setAutoFillBackground(!opaque);
    redraw();
}

void TOrvelLiquidIndicator::setBackMaterial(const QImage &value)
{
    FBackMaterial = value;
    redraw();
}

void TOrvelLiquidIndicator::setForeMaterial(const QImage &value)
{
    FForeMaterial = value;
    redraw();
}

void TOrvelLiquidIndicator::setMaterialShadowMode(TOVMaterialShadowMode value)
{
    if (value == FMaterialShadowMode)
        return;
    FMaterialShadowMode = value;
    redraw();
}

// --- Size, outline and events ---

void TOrvelLiquidIndicator::handleResize()
{
    FHandledSize = size();
    switch (axisOf(FIndicatorAngle)) {
    case Axis::Level:
        FIndicatorHeight = height();
        FIndicatorWidth = width();
        UpdateWindowRegion();
        postRefresh();
        break;
    case Axis::Upright:
        FIndicatorHeight = width();
        FIndicatorWidth = height();
        UpdateWindowRegion();
        redraw();
        break;
    case Axis::Oblique:
        FitToRotatedSize(FitForm::Message);
        break;
    }
}

void TOrvelLiquidIndicator::FitToRotatedSize(FitForm form)
{
    QRegion oldOutline = mask().isEmpty() ? QRegion(rect()) : mask();
    oldOutline.translate(pos());
    const TSize rotated = GetRotatedSize(FIndicatorWidth, FIndicatorHeight, FIndicatorAngle);
    setGeometry(x(), y(), rotated.width, rotated.height);
    // A hidden widget hears of its new size only when shown; the size
    // handler must have run before this returns.
    if (size() != FHandledSize)
        handleResize();
    if (form == FitForm::Full)
        UpdateWindowRegion();
    QWidget *parent = parentWidget();
    if (parent)
        parent->update(oldOutline);
    if (form == FitForm::Full)
        renderOrDefer();
    if (parent)
        parent->update();
    if (form == FitForm::Message)
        postRefresh();
}

void TOrvelLiquidIndicator::UpdateWindowRegion()
{
    if (!parentWidget())
        return;
    if (!pictureFits(size())) {
        // Nothing is drawn at such a size, so nothing may show or take the
        // pointer. An empty region would remove the mask: a pixel outside
        // the control leaves none of it.
        setMask(QRegion(-1, -1, 1, 1));
        return;
    }
    const auto outline =
        WindowOutline(FIndicatorWidth, FIndicatorHeight, FIndicatorAngle, width(), height());
    const std::int32_t four = 4;
    std::vector<Span> spans;
    EvenOddSpans(outline.data(), 4, &four, 1, width(), height(), spans);
    setMask(RegionFromSpans(std::move(spans)));
}

bool TOrvelLiquidIndicator::event(QEvent *e)
{
    if (e->type() == refreshEventType()) {
        redraw();
        return true;
    }
    if (e->type() == QEvent::Show && FRenderPending)
        update(); // rendered by the paint that shows it
    return QWidget::event(e);
}

void TOrvelLiquidIndicator::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (size() != FHandledSize)
        handleResize();
}

void TOrvelLiquidIndicator::paintEvent(QPaintEvent *)
{
    // Painted while hidden (grabbed), or moved to a screen of another
    // pixel ratio.
    if (FRenderPending || pictureRatio() != FCache->ratio)
        RenderIndicator();
    QPainter painter(this);
    if (FClipRegion)
        painter.setClipRegion(*FClipRegion);
    painter.drawImage(0, 0, FBuffer);
}

void TOrvelLiquidIndicator::enterEvent(QEnterEvent *e)
{
    FMouseIn = true;
    postRefresh();
    QWidget::enterEvent(e);
    emit onMouseEnter(this);
}

void TOrvelLiquidIndicator::leaveEvent(QEvent *e)
{
    FMouseIn = false;
    postRefresh();
    QWidget::leaveEvent(e);
    emit onMouseExit(this);
}

// The visible outline acts as a caption: pressing and dragging it moves
// the control (or, for a control that is a window, the window).
void TOrvelLiquidIndicator::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    if (isWindow() && windowHandle() && windowHandle()->startSystemMove())
        return;
    FDragOffset = e->position().toPoint();
}

void TOrvelLiquidIndicator::mouseMoveEvent(QMouseEvent *e)
{
    if (!FDragOffset || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    move(mapToParent(e->position().toPoint()) - *FDragOffset);
}

void TOrvelLiquidIndicator::mouseReleaseEvent(QMouseEvent *e)
{
    FDragOffset.reset();
    QWidget::mouseReleaseEvent(e);
}

// --- The render ---

namespace {

using SpanRange = std::pair<const Span *, const Span *>;

SpanRange rangeOf(const std::vector<Span> &spans)
{
    return {spans.data(), spans.data() + spans.size()};
}

QRgb *lineOf(QImage &picture, int y)
{
    return reinterpret_cast<QRgb *>(picture.bits() + y * picture.bytesPerLine());
}

void fillSpans(QImage &picture, SpanRange spans, QRgb pixel)
{
    for (const Span *s = spans.first; s != spans.second; ++s) {
        QRgb *line = lineOf(picture, s->y);
        std::fill(line + s->x0, line + s->x1, pixel);
    }
}

void copySpans(QImage &picture, SpanRange spans, const MaterialLayer &layer)
{
    for (const Span *s = spans.first; s != spans.second; ++s)
        layer.copyRow(s->y, s->x0, s->x1, lineOf(picture, s->y));
}

void shadeSpans(QImage &picture, SpanRange spans, const MaterialLayer &layer, int amount)
{
    const ColourShift shift(amount);
    for (const Span *s = spans.first; s != spans.second; ++s)
        layer.copyShiftedRow(s->y, s->x0, s->x1, shift, lineOf(picture, s->y));
}

void restoreSpans(QImage &picture, SpanRange spans, const QImage &from)
{
    for (const Span *s = spans.first; s != spans.second; ++s) {
        const auto *source = reinterpret_cast<const QRgb *>(from.constScanLine(s->y));
        std::copy(source + s->x0, source + s->x1, lineOf(picture, s->y) + s->x0);
    }
}

} // namespace

void TOrvelLiquidIndicator::drawBevelFrame(QImage &picture, int inset, int frameWidth,
                                           TOVBevelKind kind)
{
    if (kind == bkNone)
        return;
    RenderCache &cache = *FCache;
    const FrameParams &display = cache.frame;
    Tpoints frame = BevelFramePoints(display.IndicatorWidth, display.IndicatorHeight, inset,
                                     frameWidth);
    PlaceInControl(frame, display.IndicatorWidth, display.IndicatorHeight, FIndicatorAngle,
                   picture.width(), picture.height());
    const TColor bevel = ColorToRGB(FBevelColor);
    const bool material = FBackMaterial.width() != 0;
    const auto order = BevelSideOrder(LightBandForAngle(FIndicatorAngle));
    const std::int32_t four = 4;
    for (int i = 0; i < 4; ++i) {
        const bool lightSide = (i < 2) == (kind == bkUP);
        EvenOddSpans(frame.data() + 4 * order[i], 4, &four, 1, picture.width(), picture.height(),
                     cache.spans);
        cache.bevelSpans.insert(cache.bevelSpans.end(), cache.spans.begin(), cache.spans.end());
        if (material)
            shadeSpans(picture, rangeOf(cache.spans), cache.shadeBase,
                       lightSide ? kLightShade : kDarkShade);
        else
            fillSpans(picture, rangeOf(cache.spans),
                      toPixel(lightSide ? LighterColor(bevel) : DarkerColor(bevel)));
    }
}

// The background and the bevels, which no text changes.
void TOrvelLiquidIndicator::drawBase()
{
    RenderCache &cache = *FCache;
    QImage &base = cache.base;
    if (base.size() != FBuffer.size())
        base = QImage(FBuffer.size(), QImage::Format_RGB32);
    if (FBackMaterial.width() != 0) {
        for (int y = 0; y < base.height(); ++y)
            cache.back.copyRow(y, 0, base.width(), lineOf(base, y));
    } else {
        base.fill(toPixel(FBackColor));
    }
    cache.bevelSpans.clear();
    const FrameParams &frame = cache.frame;
    drawBevelFrame(base, 0, frame.OuterBevelWidth, FOuterBevel);
    drawBevelFrame(base, FOuterBevel != bkNone ? frame.OuterBevelWidth : 0,
                   frame.InnerBevelWidth, FInnerBevel);
}

void TOrvelLiquidIndicator::paintLit(SpanRange spans)
{
    if (FForeMaterial.width() != 0 && !hoverColourApplies())
        copySpans(FBuffer, spans, FCache->fore);
    else
        fillSpans(FBuffer, spans,
                  toPixel(hoverColourApplies() ? FNumberForeColor1 : FNumberForeColor));
}

void TOrvelLiquidIndicator::paintUnlit(SpanRange spans)
{
    if (FBackMaterial.width() != 0)
        shadeSpans(FBuffer, spans, FCache->shadeBase, shadowShade(FMaterialShadowMode));
    else
        fillSpans(FBuffer, spans, toPixel(FNumberBackColor));
}

// Where no two polygons share a pixel, the even-odd fill of a list is the
// union of its polygons' kept pixels: nothing is scan-converted, and when
// only the text changed only the polygons whose state changed are painted.
void TOrvelLiquidIndicator::composeSegments(const SegmentLook &look)
{
    RenderCache &cache = *FCache;
    const DisplayGeometry &geometry = cache.geometry;
    const bool onlyChanges = cache.segmentsComposed && cache.segmentLook == look
        && cache.shown.size() == cache.nextShown.size();
    if (!onlyChanges)
        std::memcpy(FBuffer.bits(), cache.base.constBits(), size_t(FBuffer.sizeInBytes()));
    else
        cache.changedArea = QRect();
    for (size_t i = 0; i < cache.nextShown.size(); ++i) {
        const char state = cache.nextShown[i];
        if (onlyChanges && state == cache.shown[i])
            continue;
        const SpanRange spans{geometry.spansBegin(i), geometry.spansEnd(i)};
        if (onlyChanges) {
            for (const Span *s = spans.first; s != spans.second; ++s)
                *cache.changedArea |= QRect(s->x0, s->y, s->x1 - s->x0, 1);
        }
        if (state == SignShapeSet::kLit)
            paintLit(spans);
        else if (state == SignShapeSet::kUnlit)
            paintUnlit(spans);
        else if (onlyChanges)
            restoreSpans(FBuffer, spans, cache.base);
    }
    cache.shown.swap(cache.nextShown);
    cache.segmentLook = look;
    cache.segmentsComposed = true;
    if (FTransparentMode == tmNone)
        return;
    for (size_t i = 0; i < cache.shown.size(); ++i) {
        const char state = cache.shown[i];
        if (state == SignShapeSet::kLit
            || (state == SignShapeSet::kUnlit && FTransparentMode == tmBackOnly))
            cache.clipSpans.insert(cache.clipSpans.end(), geometry.spansBegin(i),
                                   geometry.spansEnd(i));
    }
}

// Polygons that overlap cancel under the even-odd rule: the lists are
// scan-converted whole.
void TOrvelLiquidIndicator::scanSegments()
{
    RenderCache &cache = *FCache;
    cache.segmentsComposed = false;
    std::memcpy(FBuffer.bits(), cache.base.constBits(), size_t(FBuffer.sizeInBytes()));
    const PolygonList &lit = cache.ratio != 1 ? cache.drawnLit : FLit;
    const PolygonList &unlit = cache.ratio != 1 ? cache.drawnUnlit : FUnlit;
    if (!lit.points.empty()) {
        EvenOddSpans(lit.points.data(), int(lit.points.size()), lit.counts.data(), lit.number,
                     FBuffer.width(), FBuffer.height(), cache.spans);
        if (FTransparentMode != tmNone)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        paintLit(rangeOf(cache.spans));
    }
    if (!unlit.points.empty()) {
        EvenOddSpans(unlit.points.data(), int(unlit.points.size()), unlit.counts.data(),
                     unlit.number, FBuffer.width(), FBuffer.height(), cache.spans);
        if (FTransparentMode == tmBackOnly)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        paintUnlit(rangeOf(cache.spans));
    }
}

void TOrvelLiquidIndicator::RenderIndicator()
{
    FRenderPending = false;
    followSize();
    RenderCache &cache = *FCache;
    cache.changedArea.reset();
    qCDebug(lcRender) << this << "renders" << FIndicatorstring;
    FClipRegion.reset();
    cache.clipSpans.clear();

    const FrameParams frame{FIndicatorWidth, FIndicatorHeight, FIndicatorGap,
                            FSignNumber,     FOuterBevel,      FInnerBevel,
                            FOuterBevelWidth, FInnerBevelWidth};
    const SignShapeStyle shape{FIndicatorKind, FIndicatorStyle, hoveredWidthsApply()};
    const qreal ratio = pictureRatio();
    const bool scaled = ratio != 1;
    if (!scaled && cache.ratio != 1) {
        // Back at ratio 1: the logical polygons are the drawn ones again.
        cache.logical = DisplayGeometry();
        cache.drawnLit = PolygonList();
        cache.drawnUnlit = PolygonList();
    }
    cache.ratio = ratio;
    cache.frame = scaled ? scaledFrame(frame, ratio) : frame;
    const QSize pictureSize = scaled ? scaledSize(size(), ratio) : size();
    const GeometryKey geometry{cache.frame,         shape,
                               FIndicatorAngle,     pictureSize.width(),
                               pictureSize.height(), pictureFits(pictureSize)};
    if (cache.geometry.update(geometry))
        cache.segmentsComposed = false;
    const std::vector<SignCell> cells = LayoutText(
        std::string(FIndicatorstring.constData(), size_t(FIndicatorstring.size())), FSignNumber,
        FIndicatorKind);
    if (scaled) {
        cache.geometry.collect(cells, cache.drawnLit, cache.drawnUnlit, cache.nextShown);
        cache.logical.update({frame, shape, FIndicatorAngle, width(), height(), false});
        std::string logicalShown;
        cache.logical.collect(cells, FLit, FUnlit, logicalShown);
    } else {
        cache.geometry.collect(cells, FLit, FUnlit, cache.nextShown);
    }

    if (!pictureFits(pictureSize)) {
        FBuffer = QImage();
        cache.base = QImage();
    } else if (FBuffer.size() != pictureSize || FBuffer.format() != QImage::Format_RGB32) {
        FBuffer = QImage(pictureSize, QImage::Format_RGB32);
        cache.segmentsComposed = false;
    }
    FBuffer.setDevicePixelRatio(ratio);
    if (FBuffer.isNull()) {
        cache.segmentsComposed = false;
        if (FTransparentMode != tmNone)
            FClipRegion = QRegion();
        return;
    }

    const bool backMaterial = FBackMaterial.width() != 0;
    const bool foreMaterial = FForeMaterial.width() != 0 && !hoverColourApplies();
    if (backMaterial) {
        cache.back.update(FBackMaterial, FMaterialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);
        cache.shadeBase.update(FBackMaterial, FMaterialMode, pictureSize,
                               MaterialLayer::Depth::Through24Bits);
    }
    if (foreMaterial)
        cache.fore.update(FForeMaterial, FForeMaterialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);

    const BaseLook baseLook{geometry, toPixel(FBackColor), ColorToRGB(FBevelColor),
                            backMaterial ? FBackMaterial.cacheKey() : 0, FMaterialMode};
    if (cache.base.size() != pictureSize || !cache.baseLook || !(*cache.baseLook == baseLook)) {
        drawBase();
        cache.baseLook = baseLook;
        cache.segmentsComposed = false;
    }

    if (cache.geometry.composable()) {
        const SegmentLook look{
            toPixel(hoverColourApplies() ? FNumberForeColor1 : FNumberForeColor),
            foreMaterial ? FForeMaterial.cacheKey() : 0,
            FForeMaterialMode,
            toPixel(FNumberBackColor),
            backMaterial ? FBackMaterial.cacheKey() : 0,
            FMaterialMode,
            shadowShade(FMaterialShadowMode)};
        composeSegments(look);
    } else {
        scanSegments();
    }

    if (FTransparentMode != tmNone) {
        cache.clipSpans.insert(cache.clipSpans.end(), cache.bevelSpans.begin(),
                               cache.bevelSpans.end());
        FClipRegion = RegionFromSpans(cache.clipSpans, ratio);
    }
}
