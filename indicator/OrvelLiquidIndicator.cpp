#include "OrvelLiquidIndicator.h"

#include "CellLayout.h"
#include "ColorConversion.h"
#include "EvenOddSpans.h"
#include "MaterialLayer.h"
#include "Rotation.h"
#include "Saturating.h"
#include "Shades.h"
#include "SignShapes.h"
#include "SpanRegion.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using namespace orvel;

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

struct TOrvelLiquidIndicator::RenderCache {
    SignShapeSet shapes;
    PolygonList cellLit;
    PolygonList cellUnlit;
    std::vector<Span> spans;
    std::vector<Span> clipSpans;
    bool clipping = false;

    // The back material as it is and as its shades start from (shaded on
    // the fly, pixel by pixel), and the fore material.
    MaterialLayer back;
    MaterialLayer shadeBase;
    MaterialLayer fore;
};

TOrvelLiquidIndicator::TOrvelLiquidIndicator(QWidget *parent)
    : QWidget(parent), FCache(std::make_unique<RenderCache>())
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    resize(FIndicatorWidth, FIndicatorHeight);
    // The size set here is the display's own: there is nothing to follow.
    FHandledSize = size();
    UpdateWindowRegion();
    RenderIndicator();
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
    RenderIndicator();
    update();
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
        RenderIndicator();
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

void TOrvelLiquidIndicator::fillSpans(TColor colour)
{
    uchar *bits = FBuffer.bits();
    const qsizetype stride = FBuffer.bytesPerLine();
    const QRgb pixel = toPixel(colour);
    for (const Span &s : FCache->spans) {
        auto *line = reinterpret_cast<QRgb *>(bits + s.y * stride);
        std::fill(line + s.x0, line + s.x1, pixel);
    }
}

void TOrvelLiquidIndicator::copySpans(const MaterialLayer &layer)
{
    uchar *bits = FBuffer.bits();
    const qsizetype stride = FBuffer.bytesPerLine();
    for (const Span &s : FCache->spans)
        layer.copyRow(s.y, s.x0, s.x1, reinterpret_cast<QRgb *>(bits + s.y * stride));
}

void TOrvelLiquidIndicator::shadeSpans(int amount)
{
    const ColourShift shift(amount);
    uchar *bits = FBuffer.bits();
    const qsizetype stride = FBuffer.bytesPerLine();
    for (const Span &s : FCache->spans) {
        FCache->shadeBase.copyShiftedRow(s.y, s.x0, s.x1, shift,
                                         reinterpret_cast<QRgb *>(bits + s.y * stride));
    }
}

void TOrvelLiquidIndicator::drawBevelFrame(int inset, int frameWidth, TOVBevelKind kind,
                                           bool drawing)
{
    Tpoints frame = BevelFramePoints(FIndicatorWidth, FIndicatorHeight, inset, frameWidth);
    PlaceInControl(frame, FIndicatorWidth, FIndicatorHeight, FIndicatorAngle, width(), height());
    if (kind == bkNone || !drawing)
        return;
    RenderCache &cache = *FCache;
    const TColor bevel = ColorToRGB(FBevelColor);
    const bool material = FBackMaterial.width() != 0;
    const auto order = BevelSideOrder(LightBandForAngle(FIndicatorAngle));
    const std::int32_t four = 4;
    for (int i = 0; i < 4; ++i) {
        const bool lightSide = (i < 2) == (kind == bkUP);
        EvenOddSpans(frame.data() + 4 * order[i], 4, &four, 1, width(), height(), cache.spans);
        if (cache.clipping)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        if (material)
            shadeSpans(lightSide ? kLightShade : kDarkShade);
        else
            fillSpans(lightSide ? LighterColor(bevel) : DarkerColor(bevel));
    }
}

void TOrvelLiquidIndicator::RenderIndicator()
{
    followSize();
    RenderCache &cache = *FCache;

    FClipRegion.reset();
    cache.clipping = FTransparentMode != tmNone;
    cache.clipSpans.clear();
    FLit.clear();
    FUnlit.clear();

    const FrameMetrics frame = ComputeFrame({FIndicatorWidth, FIndicatorHeight, FIndicatorGap,
                                             FSignNumber, FOuterBevel, FInnerBevel,
                                             FOuterBevelWidth, FInnerBevelWidth});
    const SignShapeStyle shape{FIndicatorKind, FIndicatorStyle, hoveredWidthsApply()};
    const std::vector<SignCell> cells = LayoutText(
        std::string(FIndicatorstring.constData(), size_t(FIndicatorstring.size())), FSignNumber,
        FIndicatorKind);
    const qint64 firstSign = FirstLaidOutSign(FSignNumber);
    for (size_t k = 0; k < cells.size(); ++k) {
        const qint64 sign = firstSign + qint64(k);
        const TRect signRect{SaturateToInt32(sign * frame.cellWidth), 0,
                             SaturateToInt32((sign + 1) * frame.cellWidth), frame.cellHeight};
        cache.shapes.prepare(shape, signRect);
        cache.shapes.build(signRect, cells[k].SignChar, cells[k].DecimalPoint, cache.cellLit,
                           cache.cellUnlit);
        AppendPolygonList(FLit.points, cache.cellLit.points, FLit.counts, cache.cellLit.counts,
                          FLit.number, cache.cellLit.number);
        AppendPolygonList(FUnlit.points, cache.cellUnlit.points, FUnlit.counts,
                          cache.cellUnlit.counts, FUnlit.number, cache.cellUnlit.number);
    }
    for (PolygonList *list : {&FLit, &FUnlit}) {
        OffsetPoints(list->points.data(), int(list->points.size()) - 1, frame.inset, frame.inset);
        PlaceInControl(list->points, FIndicatorWidth, FIndicatorHeight, FIndicatorAngle, width(),
                       height());
    }

    const QSize pictureSize = size();
    if (!pictureFits(pictureSize))
        FBuffer = QImage();
    else if (FBuffer.size() != pictureSize || FBuffer.format() != QImage::Format_RGB32)
        FBuffer = QImage(pictureSize, QImage::Format_RGB32);
    const bool drawing = !FBuffer.isNull();

    const bool backMaterial = FBackMaterial.width() != 0;
    const bool foreMaterial = FForeMaterial.width() != 0 && !hoverColourApplies();
    if (drawing && backMaterial) {
        cache.back.update(FBackMaterial, FMaterialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);
        cache.shadeBase.update(FBackMaterial, FMaterialMode, pictureSize,
                               MaterialLayer::Depth::Through24Bits);
        for (int y = 0; y < pictureSize.height(); ++y)
            cache.back.copyRow(y, 0, pictureSize.width(),
                               reinterpret_cast<QRgb *>(FBuffer.scanLine(y)));
    } else if (drawing) {
        FBuffer.fill(toPixel(FBackColor));
    }
    if (drawing && foreMaterial)
        cache.fore.update(FForeMaterial, FForeMaterialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);

    drawBevelFrame(0, FOuterBevelWidth, FOuterBevel, drawing);
    drawBevelFrame(FOuterBevel != bkNone ? FOuterBevelWidth : 0, FInnerBevelWidth, FInnerBevel,
                   drawing);

    if (drawing && !FLit.points.empty()) {
        EvenOddSpans(FLit.points.data(), int(FLit.points.size()), FLit.counts.data(),
                     FLit.number, width(), height(), cache.spans);
        if (cache.clipping)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        if (foreMaterial)
            copySpans(cache.fore);
        else
            fillSpans(hoverColourApplies() ? FNumberForeColor1 : FNumberForeColor);
    }
    if (drawing && !FUnlit.points.empty()) {
        EvenOddSpans(FUnlit.points.data(), int(FUnlit.points.size()), FUnlit.counts.data(),
                     FUnlit.number, width(), height(), cache.spans);
        if (FTransparentMode == tmBackOnly)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        if (backMaterial)
            shadeSpans(shadowShade(FMaterialShadowMode));
        else
            fillSpans(FNumberBackColor);
    }

    if (cache.clipping)
        FClipRegion = RegionFromSpans(cache.clipSpans);
}
