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
    connect(this, &LiquidIndicatorItem::mouseActionChanged, this,
            &LiquidIndicatorItem::updateHoverAcceptance);
    connect(&m_backSource, &MaterialSource::read, this,
            [this](const QImage &material, const QString &why) {
                takeMaterial(&IndicatorLook::backMaterial, m_backMaterialUrl, material, why);
            });
    connect(&m_foreSource, &MaterialSource::read, this,
            [this](const QImage &material, const QString &why) {
                takeMaterial(&IndicatorLook::foreMaterial, m_foreMaterialUrl, material, why);
            });
    fitToRotatedSize();
    redraw();
}

LiquidIndicatorItem::~LiquidIndicatorItem() = default;

QColor LiquidIndicatorItem::bevelColor() const
{
    return toQColor(m_look.bevelColor);
}

QColor LiquidIndicatorItem::backColor() const
{
    return toQColor(m_look.backColor);
}

QColor LiquidIndicatorItem::numberForeColor() const
{
    return toQColor(m_look.numberForeColor);
}

QColor LiquidIndicatorItem::numberForeColor1() const
{
    return toQColor(m_look.numberForeColor1);
}

QColor LiquidIndicatorItem::numberBackColor() const
{
    return toQColor(m_look.numberBackColor);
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

template<typename Enum>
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
        m_schemePending = true;
        if (m_look.colorScheme != TOVColorScheme(value)) {
            m_look.colorScheme = TOVColorScheme(value);
            emit colorSchemeChanged();
        }
        return;
    }
    applyScheme(TOVColorScheme(value), 0);
}

void LiquidIndicatorItem::applyScheme(TOVColorScheme value, unsigned keptColours)
{
    const IndicatorLook before = m_look;
    m_look.colorScheme = value;
    const SchemeColours *scheme = schemeColours(m_look.colorScheme);
    const std::pair<TColor *, TColor> colours[] = {{&m_look.backColor, scheme->back},
                                                   {&m_look.bevelColor, scheme->bevel},
                                                   {&m_look.numberBackColor, scheme->numberBack},
                                                   {&m_look.numberForeColor, scheme->numberFore},
                                                   {&m_look.numberForeColor1, scheme->numberFore1}};
    for (unsigned i = 0; i < std::size(colours); ++i) {
        if (!(keptColours & colourBit(i)))
            *colours[i].first = colours[i].second;
    }
    if (m_look.colorScheme == before.colorScheme && m_look.backColor == before.backColor
        && m_look.bevelColor == before.bevelColor
        && m_look.numberBackColor == before.numberBackColor
        && m_look.numberForeColor == before.numberForeColor
        && m_look.numberForeColor1 == before.numberForeColor1)
        return;
    commit(before);
}

// Sets Field of the look to value unless it already is, then draws.
#define ORVEL_LOOK_SETTER(Setter, Type, Field, ...) \
    void LiquidIndicatorItem::Setter(Type value) \
    { \
        __VA_ARGS__ \
        if (decltype(m_look.Field)(value) == m_look.Field) \
            return; \
        const IndicatorLook before = m_look; \
        m_look.Field = decltype(m_look.Field)(value); \
        commit(before); \
    }

#define ORVEL_LENGTH_CHECK(property) \
    if (!isPositive(this, value, property)) \
        return;
#define ORVEL_ENUM_CHECK(property) \
    if (!isKnown(value, property)) \
        return;

ORVEL_LOOK_SETTER(setSignNumber, int, signNumber, ORVEL_LENGTH_CHECK("signNumber"))
ORVEL_LOOK_SETTER(setIndicatorWidth, int, indicatorWidth, ORVEL_LENGTH_CHECK("indicatorWidth"))
ORVEL_LOOK_SETTER(setIndicatorHeight, int, indicatorHeight, ORVEL_LENGTH_CHECK("indicatorHeight"))
ORVEL_LOOK_SETTER(setIndicatorAngle, int, indicatorAngle)
ORVEL_LOOK_SETTER(setIndicatorGap, int, indicatorGap)
ORVEL_LOOK_SETTER(setIndicatorKind, IndicatorKind, indicatorKind, ORVEL_ENUM_CHECK("indicatorKind"))
ORVEL_LOOK_SETTER(setInnerBevel, BevelKind, innerBevel, ORVEL_ENUM_CHECK("innerBevel"))
ORVEL_LOOK_SETTER(setOuterBevel, BevelKind, outerBevel, ORVEL_ENUM_CHECK("outerBevel"))
ORVEL_LOOK_SETTER(setInnerBevelWidth, int, innerBevelWidth, ORVEL_LENGTH_CHECK("innerBevelWidth"))
ORVEL_LOOK_SETTER(setOuterBevelWidth, int, outerBevelWidth, ORVEL_LENGTH_CHECK("outerBevelWidth"))
ORVEL_LOOK_SETTER(setIndicatorStyle, IndicatorStyle, indicatorStyle,
                  ORVEL_ENUM_CHECK("indicatorStyle"))
ORVEL_LOOK_SETTER(setMouseAction, MouseAction, mouseAction, ORVEL_ENUM_CHECK("mouseAction"))
ORVEL_LOOK_SETTER(setTransparentMode, TransparentMode, transparentMode,
                  ORVEL_ENUM_CHECK("transparentMode"))
ORVEL_LOOK_SETTER(setMaterialShadowMode, MaterialShadowMode, materialShadowMode,
                  ORVEL_ENUM_CHECK("materialShadowMode"))
ORVEL_LOOK_SETTER(setMaterialMode, MaterialMode, materialMode, ORVEL_ENUM_CHECK("materialMode"))
ORVEL_LOOK_SETTER(setForeMaterialMode, MaterialMode, foreMaterialMode,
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
            m_coloursSet |= colourBit(bit); \
        if (toTColor(value) == m_look.Field) \
            return; \
        const IndicatorLook before = m_look; \
        m_look.Field = toTColor(value); \
        commit(before); \
    }

ORVEL_COLOUR_SETTER(setBackColor, backColor, "backColor", 0)
ORVEL_COLOUR_SETTER(setBevelColor, bevelColor, "bevelColor", 1)
ORVEL_COLOUR_SETTER(setNumberBackColor, numberBackColor, "numberBackColor", 2)
ORVEL_COLOUR_SETTER(setNumberForeColor, numberForeColor, "numberForeColor", 3)
ORVEL_COLOUR_SETTER(setNumberForeColor1, numberForeColor1, "numberForeColor1", 4)

#undef ORVEL_COLOUR_SETTER

// The clock's path: one text after another, nothing else changes.
void LiquidIndicatorItem::setIndicatorstring(const QString &value)
{
    QByteArray text = value.toLatin1();
    if (text == m_look.indicatorstring)
        return;
    m_look.indicatorstring = std::move(text);
    redraw();
    emit indicatorstringChanged();
}

// A material is read off the GUI thread, for the picture it is laid over
// (read again when that changes size or the material its mode); the
// display keeps the material it had until the new one is read.
void LiquidIndicatorItem::setMaterial(QImage IndicatorLook::*image, QUrl &url, const QUrl &value,
                                      MaterialSource &source,
                                      void (LiquidIndicatorItem::*changed)())
{
    if (value == url)
        return;
    url = value;
    if (value.isEmpty()) {
        source.request(value, QSize(), mmStretch);
        m_look.*image = QImage();
    }
    redraw();
    emit(this->*changed)();
}

void LiquidIndicatorItem::takeMaterial(QImage IndicatorLook::*image, const QUrl &url,
                                       const QImage &material, const QString &why)
{
    // As the widget given a picture that could not be read: no material.
    if (material.isNull())
        qmlWarning(this) << "cannot read the material " << url.toString() << ": " << why;
    m_look.*image = material;
    redraw();
}

void LiquidIndicatorItem::requestMaterials()
{
    // A display too large to draw reads its materials as for one pixel,
    // for their errors, as the render command does.
    const QSize area = picture().isNull() ? QSize(1, 1) : picture().size();
    const QQmlContext *context = qmlContext(this);
    const auto resolved = [context](const QUrl &url) {
        return context ? context->resolvedUrl(url) : url;
    };
    m_backSource.request(resolved(m_backMaterialUrl), area, m_look.materialMode);
    m_foreSource.request(resolved(m_foreMaterialUrl), area, m_look.foreMaterialMode);
}

bool LiquidIndicatorItem::isReadingMaterials() const
{
    return m_backSource.isReading() || m_foreSource.isReading();
}

void LiquidIndicatorItem::setBackMaterial(const QUrl &value)
{
    setMaterial(&IndicatorLook::backMaterial, m_backMaterialUrl, value, m_backSource,
                &LiquidIndicatorItem::backMaterialChanged);
}

void LiquidIndicatorItem::setForeMaterial(const QUrl &value)
{
    setMaterial(&IndicatorLook::foreMaterial, m_foreMaterialUrl, value, m_foreSource,
                &LiquidIndicatorItem::foreMaterialChanged);
}

// A change of the display's size or angle sizes the item to the turned
// display, as the widget sizes itself; then the picture is drawn and each
// property that changed says so.
void LiquidIndicatorItem::commit(const IndicatorLook &before)
{
    if (before.indicatorWidth != m_look.indicatorWidth
        || before.indicatorHeight != m_look.indicatorHeight
        || before.indicatorAngle != m_look.indicatorAngle)
        fitToRotatedSize();
    redraw();
    emitChanges(before);
}

void LiquidIndicatorItem::emitChanges(const IndicatorLook &before)
{
#define ORVEL_EMIT_IF_CHANGED(Field, signal) \
    if (before.Field != m_look.Field) \
        emit signal();
    ORVEL_EMIT_IF_CHANGED(colorScheme, colorSchemeChanged)
    ORVEL_EMIT_IF_CHANGED(signNumber, signNumberChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorWidth, indicatorWidthChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorHeight, indicatorHeightChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorAngle, indicatorAngleChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorGap, indicatorGapChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorKind, indicatorKindChanged)
    ORVEL_EMIT_IF_CHANGED(innerBevel, innerBevelChanged)
    ORVEL_EMIT_IF_CHANGED(outerBevel, outerBevelChanged)
    ORVEL_EMIT_IF_CHANGED(innerBevelWidth, innerBevelWidthChanged)
    ORVEL_EMIT_IF_CHANGED(outerBevelWidth, outerBevelWidthChanged)
    ORVEL_EMIT_IF_CHANGED(bevelColor, bevelColorChanged)
    ORVEL_EMIT_IF_CHANGED(backColor, backColorChanged)
    ORVEL_EMIT_IF_CHANGED(numberForeColor, numberForeColorChanged)
    ORVEL_EMIT_IF_CHANGED(numberForeColor1, numberForeColor1Changed)
    ORVEL_EMIT_IF_CHANGED(numberBackColor, numberBackColorChanged)
    ORVEL_EMIT_IF_CHANGED(indicatorStyle, indicatorStyleChanged)
    ORVEL_EMIT_IF_CHANGED(mouseAction, mouseActionChanged)
    ORVEL_EMIT_IF_CHANGED(transparentMode, transparentModeChanged)
    ORVEL_EMIT_IF_CHANGED(materialShadowMode, materialShadowModeChanged)
    ORVEL_EMIT_IF_CHANGED(materialMode, materialModeChanged)
    ORVEL_EMIT_IF_CHANGED(foreMaterialMode, foreMaterialModeChanged)
#undef ORVEL_EMIT_IF_CHANGED
}

// --- Size, outline, hover and painting ---

void LiquidIndicatorItem::fitToRotatedSize()
{
    const Size rotated =
        getRotatedSize(m_look.indicatorWidth, m_look.indicatorHeight, m_look.indicatorAngle);
    m_fitting = true;
    setImplicitSize(rotated.width, rotated.height);
    setSize(QSizeF(rotated.width, rotated.height));
    m_fitting = false;
}

// A display along the item's width or height takes the item's new size; a
// display at any other angle keeps its own, and the item its turned size.
void LiquidIndicatorItem::followSize()
{
    const QSize size = itemSize();
    switch (axisOf(m_look.indicatorAngle)) {
    case DisplayAxis::Level:
        m_look.indicatorWidth = size.width();
        m_look.indicatorHeight = size.height();
        break;
    case DisplayAxis::Upright:
        m_look.indicatorWidth = size.height();
        m_look.indicatorHeight = size.width();
        break;
    case DisplayAxis::Oblique:
        fitToRotatedSize();
        break;
    }
}

void LiquidIndicatorItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (m_fitting || newGeometry.size().toSize() == oldGeometry.size().toSize())
        return;
    const IndicatorLook before = m_look;
    m_fitting = true;
    followSize();
    m_fitting = false;
    redraw();
    emitChanges(before);
}

void LiquidIndicatorItem::componentComplete()
{
    updateHoverAcceptance();
    QQuickPaintedItem::componentComplete();
    if (m_schemePending)
        applyScheme(m_look.colorScheme, m_coloursSet);
    m_schemePending = false;
    m_coloursSet = 0;
    redraw();
}

void LiquidIndicatorItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        && IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()) != m_renderer.ratio())
        redraw();
}

// Until QML has set every property the item only stores them.
void LiquidIndicatorItem::redraw()
{
    if (!isComponentComplete())
        return;
    const QSize size = itemSize();
    if (m_outlineSize != size || m_outlineLook.indicatorWidth != m_look.indicatorWidth
        || m_outlineLook.indicatorHeight != m_look.indicatorHeight
        || m_outlineLook.indicatorAngle != m_look.indicatorAngle) {
        m_outline = IndicatorRenderer::outlineRegion(m_look, size);
        m_outlineSize = size;
        m_outlineLook.indicatorWidth = m_look.indicatorWidth;
        m_outlineLook.indicatorHeight = m_look.indicatorHeight;
        m_outlineLook.indicatorAngle = m_look.indicatorAngle;
    }
    m_renderer.render(m_look, size, IndicatorRenderer::pictureRatio(size, deviceRatio()),
                      m_mouseIn);
    // A display too large to draw shows nothing, as the widget's: its
    // texture is not made at the item's size either.
    setTextureSize(picture().isNull() ? QSize(1, 1) : size);
    requestMaterials();
    update();
}

bool LiquidIndicatorItem::contains(const QPointF &point) const
{
    return m_outline.contains(QPoint(qFloor(point.x()), qFloor(point.y())));
}

void LiquidIndicatorItem::paint(QPainter *painter)
{
    // The window moved to a screen of another pixel ratio.
    if (IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()) != m_renderer.ratio())
        m_renderer.render(m_look, itemSize(),
                          IndicatorRenderer::pictureRatio(itemSize(), deviceRatio()), m_mouseIn);
    const QImage &picture = m_renderer.picture();
    if (picture.isNull())
        return;
    // Only the turned display shows, as the widget's mask shows it.
    QRegion visible = m_outline;
    if (m_renderer.clipRegion())
        visible &= *m_renderer.clipRegion();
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

// The item takes the pointer's hovering only when it reacts to it, by a
// mouse action or a handler of its own; otherwise hovering passes to the
// items beneath, as over a Text.
void LiquidIndicatorItem::updateHoverAcceptance()
{
    const bool reacts =
        m_look.mouseAction != maNone
        || isSignalConnected(QMetaMethod::fromSignal(&LiquidIndicatorItem::mouseEnter))
        || isSignalConnected(QMetaMethod::fromSignal(&LiquidIndicatorItem::mouseExit));
    setAcceptHoverEvents(reacts);
}

// Qt calls these two with its connection lock held, where asking who is
// connected would deadlock: the answer is taken once the call is over.
void LiquidIndicatorItem::connectNotify(const QMetaMethod &signal)
{
    QQuickPaintedItem::connectNotify(signal);
    if (affectsHover(signal))
        QMetaObject::invokeMethod(this, &LiquidIndicatorItem::updateHoverAcceptance,
                                  Qt::QueuedConnection);
}

void LiquidIndicatorItem::disconnectNotify(const QMetaMethod &signal)
{
    QQuickPaintedItem::disconnectNotify(signal);
    if (affectsHover(signal))
        QMetaObject::invokeMethod(this, &LiquidIndicatorItem::updateHoverAcceptance,
                                  Qt::QueuedConnection);
}

bool LiquidIndicatorItem::affectsHover(const QMetaMethod &signal)
{
    // An invalid method stands for every signal, as when all are disconnected.
    return !signal.isValid() || signal == QMetaMethod::fromSignal(&LiquidIndicatorItem::mouseEnter)
           || signal == QMetaMethod::fromSignal(&LiquidIndicatorItem::mouseExit);
}

void LiquidIndicatorItem::hoverEnterEvent(QHoverEvent *)
{
    m_mouseIn = true;
    postRefresh();
    emit mouseEnter();
}

void LiquidIndicatorItem::hoverLeaveEvent(QHoverEvent *)
{
    m_mouseIn = false;
    postRefresh();
    emit mouseExit();
}
