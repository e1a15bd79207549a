// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The display's eager render, apart from any kind of control: draws a look
// into an off-screen picture that painting only copies, with the clip
// region of a transparent display and the segment polygons. It keeps what
// a render can reuse, so that a new text repaints only the changed cells.
// Qt GUI only: the widget and the Qt Quick item both draw through it.
#pragma once

#include "IndicatorLook.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <memory>
#include <optional>
#include <utility>

namespace orvel {

struct Span;

class IndicatorRenderer
{
public:
    IndicatorRenderer();
    ~IndicatorRenderer();
    IndicatorRenderer(const IndicatorRenderer &) = delete;
    IndicatorRenderer &operator=(const IndicatorRenderer &) = delete;

    // Whether a picture of that many device pixels is drawn at all.
    static bool pictureFits(const QSize &size);
    // The ratio a control of size on a device of deviceRatio draws its
    // picture at: the device's, so that painting copies it pixel for pixel;
    // 1 where a picture so large would not be drawn (painting scales it).
    static qreal pictureRatio(const QSize &size, qreal deviceRatio);
    // The pixels of a control of size that the turned display covers; empty
    // where no picture is drawn at that size.
    static QRegion outlineRegion(const IndicatorLook &look, const QSize &size);

    // Draws look into a picture of the control's size at ratio, with the
    // pointer over the control or not.
    void render(const IndicatorLook &look, const QSize &size, qreal ratio, bool mouseIn);

    // The last render; null when the control is too large to draw.
    const QImage &picture() const { return m_buffer; }
    // Where painting copies the picture; none means everywhere.
    const std::optional<QRegion> &clipRegion() const { return m_clipRegion; }
    const PolygonList &litPolygons() const { return m_lit; }
    const PolygonList &unlitPolygons() const { return m_unlit; }
    // The ratio the last render drew at.
    qreal ratio() const;
    // What the last render changed in the picture, in its pixels: a box
    // (empty if nothing) when only polygons a new text switched changed;
    // none when the whole picture may have changed.
    std::optional<QRect> changedArea() const;

private:
    bool hoverColourApplies() const;
    bool hoveredWidthsApply() const;

    using SpanRange = std::pair<const Span *, const Span *>;
    struct BaseLook;
    struct SegmentLook;
    void drawBevelFrame(QImage &picture, int inset, int frameWidth, TOVBevelKind kind);
    void drawBase();
    void paintLit(SpanRange spans);
    void paintUnlit(SpanRange spans);
    void composeSegments(const SegmentLook &look);
    void scanSegments();

    IndicatorLook m_look;
    QSize m_size;
    bool m_mouseIn = false;
    QImage m_buffer;
    std::optional<QRegion> m_clipRegion;
    PolygonList m_lit;
    PolygonList m_unlit;

    // Scratch lists and the materials as laid over the picture, kept
    // between renders so that a render allocates little.
    struct RenderCache;
    std::unique_ptr<RenderCache> m_cache;
};

} // namespace orvel
