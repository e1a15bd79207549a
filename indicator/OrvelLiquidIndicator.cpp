// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelLiquidIndicator.h"

#include "CellLayout.h"
#include "ColorConversion.h"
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

namespace {

// One line for each render, for counting them:
// QT_LOGGING_RULES="orvel.indicator.render.debug=true".
Q_LOGGING_CATEGORY(lcRender, "orvel.indicator.render", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProperties, "orvel.indicator.properties")

// A number cast to an enumeration (through a property, a form or a stored
// setting) that names none of its values is refused, and said so.
template<typename Enum>
bool isKnown(Enum value, Enum current, const char *property)
{
    if (isKnownValue(value))
        return true;
    qCWarning(lcProperties, "%s: %d is not one of %s; it stays %s", property, int(value),
              joinedNames<Enum>(", ").c_str(), enumName(current));
    return false;
}

// Counts and widths of nothing or less are refused, and said so.
bool isPositive(int value, int current, const char *property)
{
    if (value > 0)
        return true;
    qCWarning(lcProperties, "%s: %d is not a number above 0; it stays %d", property, value,
              current);
    return false;
}

// The smallest cell in which a digit still reads: its segments apart from
// each other, or the matrix's dots apart in rows and columns.
QSize smallestCell(TOVIndicatorKind kind)
{
    return kind == ik5x7matrix ? QSize(10, 16) : QSize(8, 12);
}

QSize boundedToWidgetSize(std::int64_t width, std::int64_t height)
{
    return QSize(int(std::clamp<std::int64_t>(width, 0, QWIDGETSIZE_MAX)),
                 int(std::clamp<std::int64_t>(height, 0, QWIDGETSIZE_MAX)));
}

QSizePolicy policyFor(int angle)
{
    // Off the axes an outside resize snaps back, so none is asked for.
    return axisOf(angle) == DisplayAxis::Oblique
               ? QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed)
               : QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

TOrvelLiquidIndicator::TOrvelLiquidIndicator(QWidget *parent)
    : QWidget(parent), m_renderer(std::make_unique<IndicatorRenderer>())
{
    IndicatorAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setSizePolicy(policyFor(m_indicatorAngle));
    resize(m_indicatorWidth, m_indicatorHeight);
    // The size set here is the display's own: there is nothing to follow.
    m_handledSize = size();
    updateWindowRegion();
    m_renderPending = true;
}

TOrvelLiquidIndicator::~TOrvelLiquidIndicator() = default;

QEvent::Type TOrvelLiquidIndicator::refreshEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void TOrvelLiquidIndicator::Loaded()
{
    followSize();
    updateWindowRegion();
    redraw();
}

QSize TOrvelLiquidIndicator::sizeHint() const
{
    const Size turned =
        getRotatedSize(m_preferredSize.width(), m_preferredSize.height(), m_indicatorAngle);
    return boundedToWidgetSize(turned.width, turned.height);
}

QSize TOrvelLiquidIndicator::minimumSizeHint() const
{
    const DisplayAxis axis = axisOf(m_indicatorAngle);
    if (axis == DisplayAxis::Oblique)
        return sizeHint();
    FrameParams frame;
    frame.indicatorGap = m_indicatorGap;
    frame.outerBevel = m_outerBevel;
    frame.innerBevel = m_innerBevel;
    frame.outerBevelWidth = m_outerBevelWidth;
    frame.innerBevelWidth = m_innerBevelWidth;
    const std::int64_t inset = std::max(computeFrame(frame).inset, 0);
    const QSize cell = smallestCell(m_indicatorKind);
    QSize smallest = boundedToWidgetSize(2 * inset + std::int64_t(m_signNumber) * cell.width(),
                                         2 * inset + cell.height());
    // A display its owner made smaller still is taken as it is.
    smallest = smallest.boundedTo(m_preferredSize);
    return axis == DisplayAxis::Upright ? smallest.transposed() : smallest;
}

// What the hints are computed from has changed.
void TOrvelLiquidIndicator::updateSizeHint()
{
    const QSizePolicy policy = policyFor(m_indicatorAngle);
    if (sizePolicy() != policy
        && (policy.horizontalPolicy() == QSizePolicy::Fixed
            || sizePolicy().horizontalPolicy() == QSizePolicy::Fixed))
        setSizePolicy(policy);
    updateGeometry();
}

const QImage &TOrvelLiquidIndicator::buffer() const
{
    settlePicture();
    return m_renderer->picture();
}

const std::optional<QRegion> &TOrvelLiquidIndicator::clipRegion() const
{
    settlePicture();
    return m_renderer->clipRegion();
}

const PolygonList &TOrvelLiquidIndicator::litPolygons() const
{
    settlePicture();
    return m_renderer->litPolygons();
}

const PolygonList &TOrvelLiquidIndicator::unlitPolygons() const
{
    settlePicture();
    return m_renderer->unlitPolygons();
}

QPolygon TOrvelLiquidIndicator::windowOutline() const
{
    QPolygon outline;
    for (const Point &p : turnedDisplayCorners(m_indicatorWidth, m_indicatorHeight,
                                               m_indicatorAngle, width(), height()))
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
    if (size() != m_handledSize) {
        switch (axisOf(m_indicatorAngle)) {
        case DisplayAxis::Level:
            return size();
        case DisplayAxis::Upright:
            return size().transposed();
        case DisplayAxis::Oblique:
            break;
        }
    }
    return QSize(m_indicatorWidth, m_indicatorHeight);
}

// Qt tells a hidden widget nothing of a resize (it only marks one pending
// for when it is shown), so the control follows its size when next drawn.
void TOrvelLiquidIndicator::followSize()
{
    if (size() != m_handledSize)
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
    if (!isVisible() || m_renderPending) {
        // The size is followed at once all the same (see followSize).
        followSize();
        m_renderPending = true;
        update();
        return false;
    }
    renderIndicator();
    return true;
}

void TOrvelLiquidIndicator::settlePicture() const
{
    // Rendering changes what the accessors show, not what the control is.
    if (m_renderPending)
        const_cast<TOrvelLiquidIndicator *>(this)->renderIndicator();
}

// Only the box of the polygons a new text changed is repainted; any other
// change repaints the whole control.
void TOrvelLiquidIndicator::updateChangedArea()
{
    const std::optional<QRect> changed = m_renderer->changedArea();
    if (!changed) {
        update();
        return;
    }
    if (changed->isEmpty())
        return;
    const qreal ratio = m_renderer->ratio();
    update(ratio == 1 ? *changed
                      : QRectF(changed->x() / ratio, changed->y() / ratio, changed->width() / ratio,
                               changed->height() / ratio)
                            .toAlignedRect());
}

// --- Property setters ---

void TOrvelLiquidIndicator::setColorScheme(TOVColorScheme value)
{
    if (!isKnown(value, m_colorScheme, "ColorScheme"))
        return;
    const bool changed = value != m_colorScheme;
    m_colorScheme = value;
    const SchemeColours *scheme = schemeColours(value);
    const auto take = [this](TColor &field, TColor colour,
                             void (TOrvelLiquidIndicator::*notify)()) {
        if (field == colour)
            return;
        field = colour;
        emit(this->*notify)();
    };
    take(m_backColor, scheme->back, &TOrvelLiquidIndicator::backColorChanged);
    take(m_bevelColor, scheme->bevel, &TOrvelLiquidIndicator::bevelColorChanged);
    take(m_numberBackColor, scheme->numberBack, &TOrvelLiquidIndicator::numberBackColorChanged);
    take(m_numberForeColor, scheme->numberFore, &TOrvelLiquidIndicator::numberForeColorChanged);
    take(m_numberForeColor1, scheme->numberFore1, &TOrvelLiquidIndicator::numberForeColor1Changed);
    postRefresh();
    if (changed)
        emit colorSchemeChanged();
}

void TOrvelLiquidIndicator::setSignNumber(int value)
{
    if (!isPositive(value, m_signNumber, "SignNumber") || value == m_signNumber)
        return;
    m_signNumber = value;
    updateSizeHint();
    followSize();
    updateWindowRegion();
    redraw();
    emit signNumberChanged();
}

void TOrvelLiquidIndicator::setIndicatorWidth(int value)
{
    followSize();
    if (!isPositive(value, m_indicatorWidth, "IndicatorWidth") || value == m_indicatorWidth)
        return;
    const QSize before(m_indicatorWidth, m_indicatorHeight);
    m_indicatorWidth = value;
    m_preferredSize.setWidth(value);
    updateSizeHint();
    fitToRotatedSize(FitForm::Full);
    emitDisplaySizeChanges(before);
}

void TOrvelLiquidIndicator::setIndicatorHeight(int value)
{
    followSize();
    if (!isPositive(value, m_indicatorHeight, "IndicatorHeight") || value == m_indicatorHeight)
        return;
    const QSize before(m_indicatorWidth, m_indicatorHeight);
    m_indicatorHeight = value;
    m_preferredSize.setHeight(value);
    updateSizeHint();
    fitToRotatedSize(FitForm::Full);
    emitDisplaySizeChanges(before);
}

void TOrvelLiquidIndicator::setIndicatorAngle(int value)
{
    followSize();
    if (value == m_indicatorAngle)
        return;
    m_indicatorAngle = value;
    updateSizeHint();
    const Size rotated = getRotatedSize(m_indicatorWidth, m_indicatorHeight, m_indicatorAngle);
    setGeometry(x(), y(), rotated.width, rotated.height);
    if (size() != m_handledSize)
        handleResize();
    updateWindowRegion();
    redraw();
    emit indicatorAngleChanged();
}

void TOrvelLiquidIndicator::setIndicatorGap(int value)
{
    if (value == m_indicatorGap)
        return;
    m_indicatorGap = value;
    updateSizeHint();
    redraw();
    emit indicatorGapChanged();
}

void TOrvelLiquidIndicator::setIndicatorstring(const QByteArray &value)
{
    if (value == m_indicatorstring)
        return;
    m_indicatorstring = value;
    redraw();
    IndicatorAccessible::notifyTextChanged(this);
    emit indicatorstringChanged();
}

QString TOrvelLiquidIndicator::indicatorText() const
{
    return QString::fromLatin1(m_indicatorstring);
}

void TOrvelLiquidIndicator::setIndicatorText(const QString &value)
{
    setIndicatorstring(value.toLatin1());
}

#define ORVEL_SETTER(Setter, Type, Field, notify, check, after) \
    void TOrvelLiquidIndicator::Setter(Type value) \
    { \
        check if (value == Field) return; \
        Field = value; \
        after redraw(); \
        emit notify(); \
    }

#define ORVEL_PLAIN_SETTER(Setter, Type, Field, notify) \
    ORVEL_SETTER(Setter, Type, Field, notify, , )
#define ORVEL_ENUM_SETTER(Setter, Type, Field, notify, property) \
    ORVEL_SETTER(Setter, Type, Field, notify, if (!isKnown(value, Field, property)) return;, )
// The cells' smallest size depends on these.
#define ORVEL_FRAME_SETTER(Setter, Type, Field, notify, property) \
    ORVEL_SETTER(Setter, Type, Field, notify, if (!isKnown(value, Field, property)) return; \
                 , updateSizeHint();)
// The property system reads and writes the colours as QColor.
#define ORVEL_COLOUR_SETTER(Setter, getter, Field, notify) \
    ORVEL_PLAIN_SETTER(Setter, TColor, Field, notify) \
    QColor TOrvelLiquidIndicator::getter##QColor() const \
    { \
        return toQColor(Field); \
    } \
    void TOrvelLiquidIndicator::Setter##QColor(const QColor &value) \
    { \
        Setter(toTColor(value)); \
    }

ORVEL_FRAME_SETTER(setIndicatorKind, TOVIndicatorKind, m_indicatorKind, indicatorKindChanged,
                   "IndicatorKind")
ORVEL_FRAME_SETTER(setInnerBevel, TOVBevelKind, m_innerBevel, innerBevelChanged, "InnerBevel")
ORVEL_FRAME_SETTER(setOuterBevel, TOVBevelKind, m_outerBevel, outerBevelChanged, "OuterBevel")
ORVEL_COLOUR_SETTER(setBevelColor, bevelColor, m_bevelColor, bevelColorChanged)
ORVEL_COLOUR_SETTER(setBackColor, backColor, m_backColor, backColorChanged)
ORVEL_COLOUR_SETTER(setNumberForeColor, numberForeColor, m_numberForeColor, numberForeColorChanged)
ORVEL_COLOUR_SETTER(setNumberForeColor1, numberForeColor1, m_numberForeColor1,
                    numberForeColor1Changed)
ORVEL_COLOUR_SETTER(setNumberBackColor, numberBackColor, m_numberBackColor, numberBackColorChanged)
ORVEL_ENUM_SETTER(setIndicatorStyle, TOVIndicatorStyle, m_indicatorStyle, indicatorStyleChanged,
                  "IndicatorStyle")
ORVEL_ENUM_SETTER(setMouseAction, TOVMouseAction, m_mouseAction, mouseActionChanged, "MouseAction")
ORVEL_ENUM_SETTER(setMaterialMode, TOVMaterialMode, m_materialMode, materialModeChanged,
                  "MaterialMode")
ORVEL_ENUM_SETTER(setForeMaterialMode, TOVMaterialMode, m_foreMaterialMode, foreMaterialModeChanged,
                  "ForeMaterialMode")

#undef ORVEL_COLOUR_SETTER
#undef ORVEL_FRAME_SETTER
#undef ORVEL_ENUM_SETTER
#undef ORVEL_PLAIN_SETTER
#undef ORVEL_SETTER

void TOrvelLiquidIndicator::setInnerBevelWidth(int value)
{
    if (!isPositive(value, m_innerBevelWidth, "InnerBevelWidth") || value == m_innerBevelWidth)
        return;
    m_innerBevelWidth = value;
    updateSizeHint();
    redraw();
    emit innerBevelWidthChanged();
}

void TOrvelLiquidIndicator::setOuterBevelWidth(int value)
{
    if (!isPositive(value, m_outerBevelWidth, "OuterBevelWidth") || value == m_outerBevelWidth)
        return;
    m_outerBevelWidth = value;
    updateSizeHint();
    redraw();
    emit outerBevelWidthChanged();
}

void TOrvelLiquidIndicator::setTransparentMode(TOVTransparentMode value)
{
    if (!isKnown(value, m_transparentMode, "TransparentMode"))
        return;
    if (value == m_transparentMode)
        return;
    m_transparentMode = value;
    // An opaque control paints every pixel itself; a transparent one lets
    // the widget's own background show where the clip region leaves gaps.
    const bool opaque = value == tmNone;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    setAutoFillBackground(!opaque);
    redraw();
    emit transparentModeChanged();
}

void TOrvelLiquidIndicator::setBackMaterial(const QImage &value)
{
    m_backMaterial = value;
    redraw();
    emit backMaterialChanged();
}

void TOrvelLiquidIndicator::setForeMaterial(const QImage &value)
{
    m_foreMaterial = value;
    redraw();
    emit foreMaterialChanged();
}

void TOrvelLiquidIndicator::setMaterialShadowMode(TOVMaterialShadowMode value)
{
    if (!isKnown(value, m_materialShadowMode, "MaterialShadowMode"))
        return;
    if (value == m_materialShadowMode)
        return;
    m_materialShadowMode = value;
    redraw();
    emit materialShadowModeChanged();
}

// --- Size, outline and events ---

void TOrvelLiquidIndicator::emitDisplaySizeChanges(QSize before)
{
    if (m_indicatorWidth != before.width())
        emit indicatorWidthChanged();
    if (m_indicatorHeight != before.height())
        emit indicatorHeightChanged();
}

void TOrvelLiquidIndicator::handleResize()
{
    m_handledSize = size();
    const QSize before(m_indicatorWidth, m_indicatorHeight);
    switch (axisOf(m_indicatorAngle)) {
    case DisplayAxis::Level:
        m_indicatorHeight = height();
        m_indicatorWidth = width();
        updateWindowRegion();
        postRefresh();
        break;
    case DisplayAxis::Upright:
        m_indicatorHeight = width();
        m_indicatorWidth = height();
        updateWindowRegion();
        redraw();
        break;
    case DisplayAxis::Oblique:
        fitToRotatedSize(FitForm::Message);
        break;
    }
    emitDisplaySizeChanges(before);
}

void TOrvelLiquidIndicator::fitToRotatedSize(FitForm form)
{
    QRegion oldOutline = mask().isEmpty() ? QRegion(rect()) : mask();
    oldOutline.translate(pos());
    const Size rotated = getRotatedSize(m_indicatorWidth, m_indicatorHeight, m_indicatorAngle);
    setGeometry(x(), y(), rotated.width, rotated.height);
    // A hidden widget hears of its new size only when shown; the size
    // handler must have run before this returns.
    if (size() != m_handledSize)
        handleResize();
    if (form == FitForm::Full)
        updateWindowRegion();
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

void TOrvelLiquidIndicator::updateWindowRegion()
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
    if (e->type() == QEvent::Show && m_renderPending)
        update(); // rendered by the paint that shows it
    return QWidget::event(e);
}

void TOrvelLiquidIndicator::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (size() != m_handledSize)
        handleResize();
}

void TOrvelLiquidIndicator::paintEvent(QPaintEvent *)
{
    // Painted while hidden (grabbed), or moved to a screen of another
    // pixel ratio.
    if (m_renderPending || pictureRatio() != m_renderer->ratio())
        renderIndicator();
    QPainter painter(this);
    if (clipRegion())
        painter.setClipRegion(*clipRegion());
    painter.drawImage(0, 0, buffer());
}

void TOrvelLiquidIndicator::enterEvent(QEnterEvent *e)
{
    m_mouseIn = true;
    postRefresh();
    QWidget::enterEvent(e);
    emit onMouseEnter(this);
}

void TOrvelLiquidIndicator::leaveEvent(QEvent *e)
{
    m_mouseIn = false;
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
    m_dragOffset = e->position().toPoint();
}

void TOrvelLiquidIndicator::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragOffset || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    move(mapToParent(e->position().toPoint()) - *m_dragOffset);
}

void TOrvelLiquidIndicator::mouseReleaseEvent(QMouseEvent *e)
{
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(e);
}

// --- The render ---

IndicatorLook TOrvelLiquidIndicator::look() const
{
    return {m_signNumber,       m_indicatorWidth,  m_indicatorHeight,    m_indicatorAngle,
            m_indicatorGap,     m_indicatorstring, m_indicatorKind,      m_innerBevel,
            m_outerBevel,       m_innerBevelWidth, m_outerBevelWidth,    m_bevelColor,
            m_backColor,        m_numberForeColor, m_numberBackColor,    m_indicatorStyle,
            m_numberForeColor1, m_mouseAction,     m_transparentMode,    m_colorScheme,
            m_backMaterial,     m_foreMaterial,    m_materialShadowMode, m_materialMode,
            m_foreMaterialMode};
}

void TOrvelLiquidIndicator::renderIndicator()
{
    m_renderPending = false;
    followSize();
    qCDebug(lcRender) << this << "renders" << m_indicatorstring;
    m_renderer->render(look(), size(), pictureRatio(), m_mouseIn);
}
