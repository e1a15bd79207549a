// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelLiquidIndicator.h"

#include "ColorSchemes.h"
#include "EnumNames.h"
#include "IndicatorAccessible.h"
#include "IndicatorRenderer.h"
#include "Rotation.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using namespace orvel;

// One line for each render, for counting them:
// QT_LOGGING_RULES="orvel.indicator.render.debug=true".
Q_LOGGING_CATEGORY(lcRender, "orvel.indicator.render", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProperties, "orvel.indicator.properties")

namespace {

// A number cast to an enumeration (through a property, a form or a stored
// setting) that names none of its values is refused, and said so.
template <typename Enum>
bool isKnown(Enum value, Enum current, const char *property)
{
    if (isKnownValue(value))
        return true;
    qCWarning(lcProperties, "%s: %d is not one of %s; it stays %s", property, int(value),
              joinedNames<Enum>(", ").c_str(), enumName(current));
    return false;
}

} // namespace

TOrvelLiquidIndicator::TOrvelLiquidIndicator(QWidget *parent)
    : QWidget(parent), FRenderer(std::make_unique<IndicatorRenderer>())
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

const QImage &TOrvelLiquidIndicator::buffer() const
{
    settlePicture();
    return FRenderer->picture();
}

const std::optional<QRegion> &TOrvelLiquidIndicator::clipRegion() const
{
    settlePicture();
    return FRenderer->clipRegion();
}

const PolygonList &TOrvelLiquidIndicator::litPolygons() const
{
    settlePicture();
    return FRenderer->litPolygons();
}

const PolygonList &TOrvelLiquidIndicator::unlitPolygons() const
{
    settlePicture();
    return FRenderer->unlitPolygons();
}

QPolygon TOrvelLiquidIndicator::windowOutline() const
{
    QPolygon outline;
    for (const TPoint &p :
         WindowOutline(FIndicatorWidth, FIndicatorHeight, FIndicatorAngle, width(), height()))
        outline << QPoint(p.x, p.y);
    return outline;
}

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
        switch (AxisOf(FIndicatorAngle)) {
        case DisplayAxis::Level: return size();
        case DisplayAxis::Upright: return size().transposed();
        case DisplayAxis::Oblique: break;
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
    return IndicatorRenderer::pictureRatio(size(), devicePixelRatioF());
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
    const std::optional<QRect> changed = FRenderer->changedArea();
    if (!changed) {
        update();
        return;
    }
    if (changed->isEmpty())
        return;
    const qreal ratio = FRenderer->ratio();
    update(ratio == 1 ? *changed
                      : QRectF(changed->x() / ratio, changed->y() / ratio,
                               changed->width() / ratio, changed->height() / ratio)
                                .toAlignedRect());
}

// --- Property setters ---

void TOrvelLiquidIndicator::setColorScheme(TOVColorScheme value)
{
    if (!isKnown(value, FColorScheme, "ColorScheme"))
        return;
    FColorScheme = value;
    if (!isActive())
        return;
    const SchemeColours *scheme = schemeColours(value);
    FBackColor = scheme->back;
    FBevelColor = scheme->bevel;
    FNumberBackColor = scheme->numberBack;
    FNumberForeColor = scheme->numberFore;
    FNumberForeColor1 = scheme->numberFore1;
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

#define ORVEL_PLAIN_SETTER(Setter, Type, Field, ...) \
    void TOrvelLiquidIndicator::Setter(Type value) \
    { \
        __VA_ARGS__ \
        if (value == Field) \
            return; \
        Field = value; \
        redraw(); \
    }

#define ORVEL_ENUM_SETTER(Setter, Type, Field, property) \
    ORVEL_PLAIN_SETTER(Setter, Type, Field, if (!isKnown(value, Field, property)) return;)

ORVEL_ENUM_SETTER(setIndicatorKind, TOVIndicatorKind, FIndicatorKind, "IndicatorKind")
ORVEL_ENUM_SETTER(setInnerBevel, TOVBevelKind, FInnerBevel, "InnerBevel")
ORVEL_ENUM_SETTER(setOuterBevel, TOVBevelKind, FOuterBevel, "OuterBevel")
ORVEL_PLAIN_SETTER(setBevelColor, TColor, FBevelColor)
ORVEL_PLAIN_SETTER(setBackColor, TColor, FBackColor)
ORVEL_PLAIN_SETTER(setNumberForeColor, TColor, FNumberForeColor)
ORVEL_PLAIN_SETTER(setNumberForeColor1, TColor, FNumberForeColor1)
ORVEL_PLAIN_SETTER(setNumberBackColor, TColor, FNumberBackColor)
ORVEL_ENUM_SETTER(setIndicatorStyle, TOVIndicatorStyle, FIndicatorStyle, "IndicatorStyle")
ORVEL_ENUM_SETTER(setMouseAction, TOVMouseAction, FMouseAction, "MouseAction")
ORVEL_ENUM_SETTER(setMaterialMode, TOVMaterialMode, FMaterialMode, "MaterialMode")
ORVEL_ENUM_SETTER(setForeMaterialMode, TOVMaterialMode, FForeMaterialMode, "ForeMaterialMode")

#undef ORVEL_ENUM_SETTER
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
    if (!isKnown(value, FTransparentMode, "TransparentMode"))
        return;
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
    if (!isKnown(value, FMaterialShadowMode, "MaterialShadowMode"))
        return;
    if (value == FMaterialShadowMode)
        return;
    FMaterialShadowMode = value;
    redraw();
}

// --- Size, outline and events ---

void TOrvelLiquidIndicator::handleResize()
{
    FHandledSize = size();
    switch (AxisOf(FIndicatorAngle)) {
    case DisplayAxis::Level:
        FIndicatorHeight = height();
        FIndicatorWidth = width();
        UpdateWindowRegion();
        postRefresh();
        break;
    case DisplayAxis::Upright:
        FIndicatorHeight = width();
        FIndicatorWidth = height();
        UpdateWindowRegion();
        redraw();
        break;
    case DisplayAxis::Oblique:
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
    if (!IndicatorRenderer::pictureFits(size())) {
        // Nothing is drawn at such a size, so nothing may show or take the
        // pointer. An empty region would remove the mask: a pixel outside
        // the control leaves none of it.
        setMask(QRegion(-1, -1, 1, 1));
        return;
    }
    setMask(IndicatorRenderer::outlineRegion(look(), size()));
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
    if (FRenderPending || pictureRatio() != FRenderer->ratio())
        RenderIndicator();
    QPainter painter(this);
    if (clipRegion())
        painter.setClipRegion(*clipRegion());
    painter.drawImage(0, 0, buffer());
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

IndicatorLook TOrvelLiquidIndicator::look() const
{
    return {FSignNumber,        FIndicatorWidth,    FIndicatorHeight,  FIndicatorAngle,
            FIndicatorGap,      FIndicatorstring,   FIndicatorKind,    FInnerBevel,
            FOuterBevel,        FInnerBevelWidth,   FOuterBevelWidth,  FBevelColor,
            FBackColor,         FNumberForeColor,   FNumberBackColor,  FIndicatorStyle,
            FNumberForeColor1,  FMouseAction,       FTransparentMode,  FColorScheme,
            FBackMaterial,      FForeMaterial,      FMaterialShadowMode, FMaterialMode,
            FForeMaterialMode};
}

void TOrvelLiquidIndicator::RenderIndicator()
{
    FRenderPending = false;
    followSize();
    qCDebug(lcRender) << this << "renders" << FIndicatorstring;
    FRenderer->render(look(), size(), pictureRatio(), FMouseIn);
}
