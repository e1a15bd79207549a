// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "IndicatorRenderer.h"

#include "CellLayout.h"
#include "ColorConversion.h"
#include "DisplayGeometry.h"
#include "EvenOddSpans.h"
#include "MaterialLayer.h"
#include "Rotation.h"
#include "Saturating.h"
#include "Shades.h"
#include "SignShapes.h"
#include "SpanRegion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace orvel {

namespace {

// Larger pictures are not drawn: the control keeps an empty picture rather
// than failing to allocate or overflowing the raster engine's coordinates.
constexpr int kMaxPictureSide = 32767;
// 2^21 pixels (a full-HD screen, 8 MB a picture) keep a render within a
// second and a quarter of a gigabyte with everything it holds.
constexpr qint64 kMaxPicturePixels = qint64(1) << 21;

// A length in device pixels, rounded as Qt rounds a window's size, so the
// picture covers the window's device pixels exactly.
int scaledLength(int length, qreal ratio)
{
    return clampToInt32(std::floor(double(length) * ratio + 0.5));
}

// The display's lengths at a pixel ratio; a length the control requires to
// be positive stays at least one pixel.
FrameParams scaledFrame(FrameParams frame, qreal ratio)
{
    for (int *length : {&frame.indicatorWidth, &frame.indicatorHeight, &frame.outerBevelWidth,
                        &frame.innerBevelWidth})
        *length = std::max(1, scaledLength(*length, ratio));
    frame.indicatorGap = scaledLength(frame.indicatorGap, ratio);
    return frame;
}

QSize scaledSize(const QSize &size, qreal ratio)
{
    return QSize(scaledLength(size.width(), ratio), scaledLength(size.height(), ratio));
}

// How far the back material's shaded copies move each colour byte.
constexpr int kLightShade = 64;
constexpr int kDarkShade = -64;

int shadowShade(TOVMaterialShadowMode mode)
{
    switch (mode) {
    case msmDark:
        return -32;
    case msmLight:
        return 32;
    default:
        return 0;
    }
}

QRgb toPixel(TColor color)
{
    const TColor rgb = colorToRgb(color);
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

// What the background and the bevels were drawn from.
struct IndicatorRenderer::BaseLook {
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
struct IndicatorRenderer::SegmentLook {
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

struct IndicatorRenderer::RenderCache {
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

bool IndicatorRenderer::hoverColourApplies() const
{
    return m_mouseIn && (m_look.mouseAction == maColor || m_look.mouseAction == maBoth);
}

bool IndicatorRenderer::hoveredWidthsApply() const
{
    return m_mouseIn && (m_look.mouseAction == maWidth || m_look.mouseAction == maBoth);
}

IndicatorRenderer::IndicatorRenderer() : m_cache(std::make_unique<RenderCache>()) { }

IndicatorRenderer::~IndicatorRenderer() = default;

bool IndicatorRenderer::pictureFits(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
           && size.height() <= kMaxPictureSide
           && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

qreal IndicatorRenderer::pictureRatio(const QSize &size, qreal deviceRatio)
{
    if (!(deviceRatio > 0) || !std::isfinite(deviceRatio) || deviceRatio == 1
        || !pictureFits(scaledSize(size, deviceRatio)))
        return 1;
    return deviceRatio;
}

QRegion IndicatorRenderer::outlineRegion(const IndicatorLook &look, const QSize &size)
{
    if (!pictureFits(size))
        return {};
    const auto outline = turnedDisplayCorners(look.indicatorWidth, look.indicatorHeight,
                                              look.indicatorAngle, size.width(), size.height());
    const std::int32_t four = 4;
    std::vector<Span> spans;
    evenOddSpans(outline.data(), 4, &four, 1, size.width(), size.height(), spans);
    return regionFromSpans(std::move(spans));
}

qreal IndicatorRenderer::ratio() const
{
    return m_cache->ratio;
}

std::optional<QRect> IndicatorRenderer::changedArea() const
{
    return m_cache->changedArea;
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

void IndicatorRenderer::drawBevelFrame(QImage &picture, int inset, int frameWidth,
                                       TOVBevelKind kind)
{
    if (kind == bkNone)
        return;
    RenderCache &cache = *m_cache;
    const FrameParams &display = cache.frame;
    PointList frame =
        bevelFramePoints(display.indicatorWidth, display.indicatorHeight, inset, frameWidth);
    placeInControl(frame, display.indicatorWidth, display.indicatorHeight, m_look.indicatorAngle,
                   picture.width(), picture.height());
    const TColor bevel = colorToRgb(m_look.bevelColor);
    const bool material = m_look.backMaterial.width() != 0;
    const auto order = bevelSideOrder(lightBandForAngle(m_look.indicatorAngle));
    const std::int32_t four = 4;
    for (int i = 0; i < 4; ++i) {
        const bool lightSide = (i < 2) == (kind == bkUP);
        evenOddSpans(frame.data() + 4 * order[i], 4, &four, 1, picture.width(), picture.height(),
                     cache.spans);
        cache.bevelSpans.insert(cache.bevelSpans.end(), cache.spans.begin(), cache.spans.end());
        if (material)
            shadeSpans(picture, rangeOf(cache.spans), cache.shadeBase,
                       lightSide ? kLightShade : kDarkShade);
        else
            fillSpans(picture, rangeOf(cache.spans),
                      toPixel(lightSide ? lighterColor(bevel) : darkerColor(bevel)));
    }
}

// The background and the bevels, which no text changes.
void IndicatorRenderer::drawBase()
{
    RenderCache &cache = *m_cache;
    QImage &base = cache.base;
    if (base.size() != m_buffer.size())
        base = QImage(m_buffer.size(), QImage::Format_RGB32);
    if (m_look.backMaterial.width() != 0) {
        for (int y = 0; y < base.height(); ++y)
            cache.back.copyRow(y, 0, base.width(), lineOf(base, y));
    } else {
        base.fill(toPixel(m_look.backColor));
    }
    cache.bevelSpans.clear();
    const FrameParams &frame = cache.frame;
    drawBevelFrame(base, 0, frame.outerBevelWidth, m_look.outerBevel);
    drawBevelFrame(base, m_look.outerBevel != bkNone ? frame.outerBevelWidth : 0,
                   frame.innerBevelWidth, m_look.innerBevel);
}

void IndicatorRenderer::paintLit(SpanRange spans)
{
    if (m_look.foreMaterial.width() != 0 && !hoverColourApplies())
        copySpans(m_buffer, spans, m_cache->fore);
    else
        fillSpans(m_buffer, spans,
                  toPixel(hoverColourApplies() ? m_look.numberForeColor1 : m_look.numberForeColor));
}

void IndicatorRenderer::paintUnlit(SpanRange spans)
{
    if (m_look.backMaterial.width() != 0)
        shadeSpans(m_buffer, spans, m_cache->shadeBase, shadowShade(m_look.materialShadowMode));
    else
        fillSpans(m_buffer, spans, toPixel(m_look.numberBackColor));
}

// Where no two polygons share a pixel, the even-odd fill of a list is the
// union of its polygons' kept pixels: nothing is scan-converted, and when
// only the text changed only the polygons whose state changed are painted.
void IndicatorRenderer::composeSegments(const SegmentLook &look)
{
    RenderCache &cache = *m_cache;
    const DisplayGeometry &geometry = cache.geometry;
    const bool onlyChanges = cache.segmentsComposed && cache.segmentLook == look
                             && cache.shown.size() == cache.nextShown.size();
    if (!onlyChanges)
        std::memcpy(m_buffer.bits(), cache.base.constBits(), size_t(m_buffer.sizeInBytes()));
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
            restoreSpans(m_buffer, spans, cache.base);
    }
    cache.shown.swap(cache.nextShown);
    cache.segmentLook = look;
    cache.segmentsComposed = true;
    if (m_look.transparentMode == tmNone)
        return;
    for (size_t i = 0; i < cache.shown.size(); ++i) {
        const char state = cache.shown[i];
        if (state == SignShapeSet::kLit
            || (state == SignShapeSet::kUnlit && m_look.transparentMode == tmBackOnly))
            cache.clipSpans.insert(cache.clipSpans.end(), geometry.spansBegin(i),
                                   geometry.spansEnd(i));
    }
}

// Polygons that overlap cancel under the even-odd rule: the lists are
// scan-converted whole.
void IndicatorRenderer::scanSegments()
{
    RenderCache &cache = *m_cache;
    cache.segmentsComposed = false;
    std::memcpy(m_buffer.bits(), cache.base.constBits(), size_t(m_buffer.sizeInBytes()));
    const PolygonList &lit = cache.ratio != 1 ? cache.drawnLit : m_lit;
    const PolygonList &unlit = cache.ratio != 1 ? cache.drawnUnlit : m_unlit;
    if (!lit.points.empty()) {
        evenOddSpans(lit.points.data(), int(lit.points.size()), lit.counts.data(), lit.number,
                     m_buffer.width(), m_buffer.height(), cache.spans);
        if (m_look.transparentMode != tmNone)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        paintLit(rangeOf(cache.spans));
    }
    if (!unlit.points.empty()) {
        evenOddSpans(unlit.points.data(), int(unlit.points.size()), unlit.counts.data(),
                     unlit.number, m_buffer.width(), m_buffer.height(), cache.spans);
        if (m_look.transparentMode == tmBackOnly)
            cache.clipSpans.insert(cache.clipSpans.end(), cache.spans.begin(), cache.spans.end());
        paintUnlit(rangeOf(cache.spans));
    }
}

void IndicatorRenderer::render(const IndicatorLook &look, const QSize &size, qreal ratio,
                               bool mouseIn)
{
    m_look = look;
    m_size = size;
    m_mouseIn = mouseIn;
    RenderCache &cache = *m_cache;
    cache.changedArea.reset();
    m_clipRegion.reset();
    cache.clipSpans.clear();

    const FrameParams frame{m_look.indicatorWidth,  m_look.indicatorHeight, m_look.indicatorGap,
                            m_look.signNumber,      m_look.outerBevel,      m_look.innerBevel,
                            m_look.outerBevelWidth, m_look.innerBevelWidth};
    const SignShapeStyle shape{m_look.indicatorKind, m_look.indicatorStyle, hoveredWidthsApply()};
    const bool scaled = ratio != 1;
    if (!scaled && cache.ratio != 1) {
        // Back at ratio 1: the logical polygons are the drawn ones again.
        cache.logical = DisplayGeometry();
        cache.drawnLit = PolygonList();
        cache.drawnUnlit = PolygonList();
    }
    cache.ratio = ratio;
    cache.frame = scaled ? scaledFrame(frame, ratio) : frame;
    const QSize pictureSize = scaled ? scaledSize(m_size, ratio) : m_size;
    const GeometryKey geometry{cache.frame,           shape,
                               m_look.indicatorAngle, pictureSize.width(),
                               pictureSize.height(),  pictureFits(pictureSize)};
    if (cache.geometry.update(geometry))
        cache.segmentsComposed = false;
    const std::vector<SignCell> cells = layoutText(
        std::string(m_look.indicatorstring.constData(), size_t(m_look.indicatorstring.size())),
        m_look.signNumber, m_look.indicatorKind);
    if (scaled) {
        cache.geometry.collect(cells, cache.drawnLit, cache.drawnUnlit, cache.nextShown);
        cache.logical.update(
            {frame, shape, m_look.indicatorAngle, m_size.width(), m_size.height(), false});
        std::string logicalShown;
        cache.logical.collect(cells, m_lit, m_unlit, logicalShown);
    } else {
        cache.geometry.collect(cells, m_lit, m_unlit, cache.nextShown);
    }

    if (!pictureFits(pictureSize)) {
        m_buffer = QImage();
        cache.base = QImage();
    } else if (m_buffer.size() != pictureSize || m_buffer.format() != QImage::Format_RGB32) {
        m_buffer = QImage(pictureSize, QImage::Format_RGB32);
        cache.segmentsComposed = false;
    }
    m_buffer.setDevicePixelRatio(ratio);
    if (m_buffer.isNull()) {
        cache.segmentsComposed = false;
        if (m_look.transparentMode != tmNone)
            m_clipRegion = QRegion();
        return;
    }

    const bool backMaterial = m_look.backMaterial.width() != 0;
    const bool foreMaterial = m_look.foreMaterial.width() != 0 && !hoverColourApplies();
    if (backMaterial) {
        cache.back.update(m_look.backMaterial, m_look.materialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);
        cache.shadeBase.update(m_look.backMaterial, m_look.materialMode, pictureSize,
                               MaterialLayer::Depth::Through24Bits);
    }
    if (foreMaterial)
        cache.fore.update(m_look.foreMaterial, m_look.foreMaterialMode, pictureSize,
                          MaterialLayer::Depth::AsGiven);

    const BaseLook baseLook{geometry, toPixel(m_look.backColor), colorToRgb(m_look.bevelColor),
                            backMaterial ? m_look.backMaterial.cacheKey() : 0, m_look.materialMode};
    if (cache.base.size() != pictureSize || !cache.baseLook || !(*cache.baseLook == baseLook)) {
        drawBase();
        cache.baseLook = baseLook;
        cache.segmentsComposed = false;
    }

    if (cache.geometry.composable()) {
        const SegmentLook look{
            toPixel(hoverColourApplies() ? m_look.numberForeColor1 : m_look.numberForeColor),
            foreMaterial ? m_look.foreMaterial.cacheKey() : 0,
            m_look.foreMaterialMode,
            toPixel(m_look.numberBackColor),
            backMaterial ? m_look.backMaterial.cacheKey() : 0,
            m_look.materialMode,
            shadowShade(m_look.materialShadowMode)};
        composeSegments(look);
    } else {
        scanSegments();
    }

    if (m_look.transparentMode != tmNone) {
        cache.clipSpans.insert(cache.clipSpans.end(), cache.bevelSpans.begin(),
                               cache.bevelSpans.end());
        m_clipRegion = regionFromSpans(cache.clipSpans, ratio);
    }
}

} // namespace orvel
