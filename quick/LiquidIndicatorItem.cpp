// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "LiquidIndicatorItem.h"

#include "ColorConversion.h"
#include "ColorSchemes.h"
#include "MaterialSource.h"
#include "Rotation.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPainter>
#include <QQmlContext>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QtMath>

#include <iterator>
#include <utility>

using namespace orvel;

namespace {

// The colours a scheme sets, in the order of SchemeColours.
constexpr unsigned colourBit(unsigned index)
{
    return 1u << index;
}

QEvent::Type refreshEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

LiquidIndicatorItem::LiquidIndicatorItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptHoverEvents(true);
    fitToRotatedSize();
    redraw();
}

LiquidIndicatorItem::~LiquidIndicatorItem() = default;

QColor LiquidIndicatorItem::bevelColor() const
{
    return TColorToQColor(FLook.BevelColor);
}

QColor LiquidIndicatorItem::backColor() const
{
    return TColorToQColor(FLook.BackColor);
}

QColor LiquidIndicatorItem::numberForeColor() const
{
    return TColorToQColor(FLook.NumberForeColor);
}

QColor LiquidIndicatorItem::numberForeColor1() const
{
    return TColorToQColor(FLook.NumberForeColor1);
}

QColor LiquidIndicatorItem::numberBackColor() const
{
    return TColorToQColor(FLook.NumberBackColor);
}

QSize LiquidIndicatorItem::itemSize() const
{
    return size().toSize();
}

qreal LiquidIndicatorItem::deviceRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1;
}

// --- Property setters: each refuses what the widget cannot show, with a
// warning, and leaves the display as it was.

template <typename Enum>
bool LiquidIndicatorItem::isKnown(Enum value, const char *property) const
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    if (meta.valueToKey(int(value)))
        return true;
    QStringList keys;
    for (int i = 0; i < meta.keyCount(); ++i)
        keys << QLatin1String(meta.key(i));
    qmlWarning(this) << property << ": " << int(value) << " is not one of "
                     << keys.join(QLatin1String(", "));
    return false;
}

bool LiquidIndicatorItem::isKnownColour(const QColor &value, const char *property) const
{
    if (value.isValid())
        return true;
    qmlWarning(this) << property << ": not a valid colour";
    return false;
}

namespace {

bool isPositive(QObject *item, int value, const char *property)
{
    if (value > 0)
        return true;
    qmlWarning(item) << property << ": " << value << " is not a positive length";
    return false;
}

} // namespace

// QML assigns an item's properties in no set order (bindings after plain
// values), so while it does, a scheme waits and then sets only the colours
// the same declaration left alone. Afterwards a scheme sets all five, as
// the widget's does once loaded.
void LiquidIndicatorItem::setColorScheme(ColorScheme value)
{
    if (!isKnown(value, "colorScheme"))
        return;
    if (!isComponentComplete()) {
        FSchemePending = true;
        if (FLook.ColorScheme != TOVColorScheme(value)) {
            FLook.ColorScheme = TOVColorScheme(value);
            emit colorSchemeChanged();
        }
        return;
    }
    applyScheme(TOVColorScheme(value), 0);
}

void LiquidIndicatorItem::applyScheme(TOVColorScheme value, unsigned keptColours)
{
    const IndicatorLook before = FLook;
    FLook.ColorScheme = value;
    const SchemeColours *scheme = schemeColours(FLook.ColorScheme);
    const std::pair<TColor *, TColor> colours[] = {
        {&FLook.BackColor, scheme->back},
        {&FLook.BevelColor, scheme->bevel},
        {&FLook.NumberBackColor, scheme->numberBack},
        {&FLook.NumberForeColor, scheme->numberFore},
        {&FLook.NumberForeColor1, scheme->numberFore1}};
    for (unsigned i = 0; i < std::size(colours); ++i) {
        if (!(keptColours & colourBit(i)))
            *colours[i].first = colours[i].second;
    }
    if (FLook.ColorScheme == before.ColorScheme && FLook.BackColor == before.BackColor
        && FLook.BevelColor == before.BevelColor && FLook.NumberBackColor == before.NumberBackColor
        && FLook.NumberForeColor == before.NumberForeColor
        && FLook.NumberForeColor1 == before.NumberForeColor1)
        return;
    commit(before);
}

// Sets Field of the look to value unless it already is, then draws.
#define ORVEL_LOOK_SETTER(Setter, Type, Field, ...) \
    void LiquidIndicatorItem::Setter(Type value) \
    { \
        __VA_ARGS__ \
        if (decltype(FLook.Field)(value) == FLook.Field) \
            return; \
        const IndicatorLook before = FLook; \
        FLook.Field = decltype(FLook.Field)(value); \
        commit(before); \
    }

#define ORVEL_LENGTH_CHECK(property) \
    if (!isPositive(this, value, property)) \
        return;
#define ORVEL_ENUM_CHECK(property) \
    if (!isKnown(value, property)) \
        return;

ORVEL_LOOK_SETTER(setSignNumber, int, SignNumber, ORVEL_LENGTH_CHECK("signNumber"))
ORVEL_LOOK_SETTER(setIndicatorWidth, int, IndicatorWidth, ORVEL_LENGTH_CHECK("indicatorWidth"))
ORVEL_LOOK_SETTER(setIndicatorHeight, int, IndicatorHeight, ORVEL_LENGTH_CHECK("indicatorHeight"))
ORVEL_LOOK_SETTER(setIndicatorAngle, int, IndicatorAngle)
ORVEL_LOOK_SETTER(setIndicatorGap, int, IndicatorGap)
ORVEL_LOOK_SETTER(setIndicatorKind, IndicatorKind, IndicatorKind,
                  ORVEL_ENUM_CHECK("indicatorKind"))
ORVEL_LOOK_SETTER(setInnerBevel, BevelKind, InnerBevel, ORVEL_ENUM_CHECK("innerBevel"))
ORVEL_LOOK_SETTER(setOuterBevel, BevelKind, OuterBevel, ORVEL_ENUM_CHECK("outerBevel"))
ORVEL_LOOK_SETTER(setInnerBevelWidth, int, InnerBevelWidth, ORVEL_LENGTH_CHECK("innerBevelWidth"))
ORVEL_LOOK_SETTER(setOuterBevelWidth, int, OuterBevelWidth, ORVEL_LENGTH_CHECK("outerBevelWidth"))
ORVEL_LOOK_SETTER(setIndicatorStyle, IndicatorStyle, IndicatorStyle,
                  ORVEL_ENUM_CHECK("indicatorStyle"))
ORVEL_LOOK_SETTER(setMouseAction, MouseAction, MouseAction, ORVEL_ENUM_CHECK("mouseAction"))
ORVEL_LOOK_SETTER(setTransparentMode, TransparentMode, TransparentMode,
                  ORVEL_ENUM_CHECK("transparentMode"))
ORVEL_LOOK_SETTER(setMaterialShadowMode, MaterialShadowMode, MaterialShadowMode,
                  ORVEL_ENUM_CHECK("materialShadowMode"))
ORVEL_LOOK_SETTER(setMaterialMode, MaterialMode, MaterialMode, ORVEL_ENUM_CHECK("materialMode"))
ORVEL_LOOK_SETTER(setForeMaterialMode, MaterialMode, ForeMaterialMode,
                  ORVEL_ENUM_CHECK("foreMaterialMode"))

#undef ORVEL_ENUM_CHECK
#undef ORVEL_LENGTH_CHECK
#undef ORVEL_LOOK_SETTER

#define ORVEL_COLOUR_SETTER(Setter, Field, property, bit) \
    void LiquidIndicatorItem::Setter(const QColor &value) \
    { \
        if (!isKnownColour(value, property)) \
            return; \
        if (!isComponentComplete()) \
            FColoursSet |= colourBit(bit); \
        if (QColorToTColor(value) == FLook.Field) \
            return; \
        const IndicatorLook before = FLook; \
        FLook.Field = QColorToTColor(value); \
        commit(before); \
    }

ORVEL_COLOUR_SETTER(setBackColor, BackColor, "backColor", 0)
ORVEL_COLOUR_SETTER(setBevelColor, BevelColor, "bevelColor", 1)
ORVEL_COLOUR_SETTER(setNumberBackColor, NumberBackColor, "numberBackColor", 2)
ORVEL_COLOUR_SETTER(setNumberForeColor, NumberForeColor, "numberForeColor", 3)
ORVEL_COLOUR_SETTER(setNumberForeColor1, NumberForeColor1, "numberForeColor1", 4)

#undef ORVEL_COLOUR_SETTER

// The clock's path: one text after another, nothing else changes.
void LiquidIndicatorItem::setIndicatorstring(const QString &value)
{
    QByteArray text = value.toLatin1();
    if (text == FLook.Indicatorstring)
        return;
    FLook.Indicatorstring = std::move(text);
    redraw();
    emit indicatorstringChanged();
}

void LiquidIndicatorItem::setMaterial(QImage IndicatorLook::*image, QUrl &url, const QUrl &value,
                                      void (LiquidIndicatorItem::*changed)())
{
    if (value == url)
        return;
    url = value;
    const QQmlContext *context = qmlContext(this);
    QString why;
    QImage material = readMaterial(context ? context->resolvedUrl(value) : value, &why);
    // As the widget given a picture that could not be read: no material.
    if (material.isNull() && !value.isEmpty())
        qmlWarning(this) << "cannot read the material " << value.toString() << ": " << why;
    FLook.*image = std::move(material);
    redraw();
    emit(this->*changed)();
}

void LiquidIndicatorItem::setBackMaterial(const QUrl &value)
{
    setMaterial(&IndicatorLook::BackMaterial, FBackMaterialUrl, value,
                &LiquidIndicatorItem::backMaterialChanged);
}

void LiquidIndicatorItem::setForeMaterial(const QUrl &value)
{
    setMaterial(&IndicatorLook::ForeMaterial, FForeMaterialUrl, value,
                &LiquidIndicatorItem::foreMaterialChanged);
}

// A change of the display's size or angle sizes the item to the turned
// display, as the widget sizes itself; then the picture is drawn and each
// property that changed says so.
void LiquidIndicatorItem::commit(const IndicatorLook &before)
{
    if (before.IndicatorWidth != FLook.IndicatorWidth
        || before.IndicatorHeight != FLook.IndicatorHeight
        || before.IndicatorAngle != FLook.IndicatorAngle)
        fitToRotatedSize();
    redraw();
    emitChanges(before);
}

void LiquidIndicatorItem::emitChanges(const IndicatorLook &before)
{
#define ORVEL_EMIT_IF_CHANGED(Field, signal) \
    if (before.Field != FLook.Field) \
        emit signal();
    ORVEL_EMIT_IF_CHANGED(ColorScheme, colorSchemeChanged)
    ORVEL_EMIT_IF_CHANGED(SignNumber, signNumberChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorWidth, indicatorWidthChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorHeight, indicatorHeightChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorAngle, indicatorAngleChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorGap, indicatorGapChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorKind, indicatorKindChanged)
    ORVEL_EMIT_IF_CHANGED(InnerBevel, innerBevelChanged)
    ORVEL_EMIT_IF_CHANGED(OuterBevel, outerBevelChanged)
    ORVEL_EMIT_IF_CHANGED(InnerBevelWidth, innerBevelWidthChanged)
    ORVEL_EMIT_IF_CHANGED(OuterBevelWidth, outerBevelWidthChanged)
    ORVEL_EMIT_IF_CHANGED(BevelColor, bevelColorChanged)
    ORVEL_EMIT_IF_CHANGED(BackColor, backColorChanged)
    ORVEL_EMIT_IF_CHANGED(NumberForeColor, numberForeColorChanged)
    ORVEL_EMIT_IF_CHANGED(NumberForeColor1, numberForeColor1Changed)
    ORVEL_EMIT_IF_CHANGED(NumberBackColor, numberBackColorChanged)
    ORVEL_EMIT_IF_CHANGED(IndicatorStyle, indicatorStyleChanged)
    ORVEL_EMIT_IF_CHANGED(MouseAction, mouseActionChanged)
    ORVEL_EMIT_IF_CHANGED(TransparentMode, transparentModeChanged)
    ORVEL_EMIT_IF_CHANGED(MaterialShadowMode, materialShadowModeChanged)
    ORVEL_EMIT_IF_CHANGED(MaterialMode, materialModeChanged)
    ORVEL_EMIT_IF_CHANGED(ForeMaterialMode, foreMaterialModeChanged)
#undef ORVEL_EMIT_IF_CHANGED
}

// --- Size, outline, hover and painting ---

void LiquidIndicatorItem::fitToRotatedSize()
{
    const TSize rotated =
        GetRotatedSize(FLook.IndicatorWidth, FLook.IndicatorHeight, FLook.IndicatorAngle);
    FFitting = true;
    setImplicitSize(rotated.width, rotated.height);
    setSize(QSizeF(rotated.width, rotated.height));
    FFitting = false;
}

// A display along the item's width or height takes the item's new size; a
// display at any other angle keeps its own, and the item its turned size.
void LiquidIndicatorItem::followSize()
{
    const QSize size = itemSize();
    switch (AxisOf(FLook.IndicatorAngle)) {
    case DisplayAxis::Level:
        FLook.IndicatorWidth = size.width();
        FLook.IndicatorHeight = size.height();
        break;
    case DisplayAxis::Upright:
        FLook.IndicatorWidth = size.height();
        FLook.IndicatorHeight = size.width();
        break;
    case DisplayAxis::Oblique:
        fitToRotatedSize();
        break;
    }
}

void LiquidIndicatorItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (FFitting || newGeometry.size().toSize() == oldGeometry.size().toSize())
        return;
    const IndicatorLook before = FLook;
    FFitting = true;
    followSize();
    FFitting = false;
    redraw();
    emitChanges(before);
}

void LiquidIndicatorItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (FSchemePending)
        applyScheme(FLook.ColorScheme, FColoursSet);
    FSchemePending = false;
    FColoursSet = 0;
    redraw();
}

void LiquidIndicatorItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        && IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()) != FRenderer.ratio())
        redraw();
}

// Until QML has set every property the item only stores them.
void LiquidIndicatorItem::redraw()
{
    if (!isComponentComplete())
        return;
    const QSize size = itemSize();
    if (FOutlineSize != size || FOutlineLook.IndicatorWidth != FLook.IndicatorWidth
        || FOutlineLook.IndicatorHeight != FLook.IndicatorHeight
        || FOutlineLook.IndicatorAngle != FLook.IndicatorAngle) {
        FOutline = IndicatorRenderer::outlineRegion(FLook, size);
        FOutlineSize = size;
        FOutlineLook.IndicatorWidth = FLook.IndicatorWidth;
        FOutlineLook.IndicatorHeight = FLook.IndicatorHeight;
        FOutlineLook.IndicatorAngle = FLook.IndicatorAngle;
    }
    FRenderer.render(FLook, size, IndicatorRenderer::pictureRatio(size, deviceRatio()), FMouseIn);
    update();
}

bool LiquidIndicatorItem::contains(const QPointF &point) const
{
    return FOutline.contains(QPoint(qFloor(point.x()), qFloor(point.y())));
}

void LiquidIndicatorItem::paint(QPainter *painter)
{
    // The window moved to a screen of another pixel ratio.
    if (IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()) != FRenderer.ratio())
        FRenderer.render(FLook, itemSize(),
                         IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()), FMouseIn);
    const QImage &picture = FRenderer.picture();
    if (picture.isNull())
        return;
    // Only the turned display shows, as the widget's mask shows it.
    QRegion visible = FOutline;
    if (FRenderer.clipRegion())
        visible &= *FRenderer.clipRegion();
    painter->setClipRegion(visible);
    painter->drawImage(0, 0, picture);
}

void LiquidIndicatorItem::postRefresh()
{
    QCoreApplication::postEvent(this, new QEvent(refreshEventType()));
}

// As with the widget, the render after the pointer comes or goes is
// posted: it uses whether the pointer is in when it runs.
bool LiquidIndicatorItem::event(QEvent *e)
{
    if (e->type() == refreshEventType()) {
        redraw();
        return true;
    }
    return QQuickPaintedItem::event(e);
}

void LiquidIndicatorItem::hoverEnterEvent(QHoverEvent *)
{
    FMouseIn = true;
    postRefresh();
    emit mouseEnter();
}

void LiquidIndicatorItem::hoverLeaveEvent(QHoverEvent *)
{
    FMouseIn = false;
    postRefresh();
    emit mouseExit();
}
