// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A liquid-crystal segment display: text drawn as seven-segment,
// nine-segment or 5x7 dot-matrix cells, with bevels, colour schemes,
// textures, a reaction to the pointer and any rotation.
//
// The widget draws eagerly: a property change rebuilds an off-screen
// picture at once (or, for a few, when a posted refresh event arrives),
// and painting only copies that picture. A hidden control renders when it
// is painted or its picture is read.
#pragma once

#include "IndicatorTypes.h"

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>

class IndicatorRenderer;
struct IndicatorLook;

class TOrvelLiquidIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TOVColorScheme ColorScheme READ colorScheme WRITE setColorScheme)
    Q_PROPERTY(int SignNumber READ signNumber WRITE setSignNumber)
    Q_PROPERTY(int IndicatorWidth READ indicatorWidth WRITE setIndicatorWidth)
    Q_PROPERTY(int IndicatorHeight READ indicatorHeight WRITE setIndicatorHeight)
    Q_PROPERTY(int IndicatorAngle READ indicatorAngle WRITE setIndicatorAngle)
    Q_PROPERTY(int IndicatorGap READ indicatorGap WRITE setIndicatorGap)
    Q_PROPERTY(QByteArray Indicatorstring READ indicatorstring WRITE setIndicatorstring)
    Q_PROPERTY(TOVIndicatorKind IndicatorKind READ indicatorKind WRITE setIndicatorKind)
    Q_PROPERTY(TOVBevelKind InnerBevel READ innerBevel WRITE setInnerBevel)
    Q_PROPERTY(TOVBevelKind OuterBevel READ outerBevel WRITE setOuterBevel)
    Q_PROPERTY(int InnerBevelWidth READ innerBevelWidth WRITE setInnerBevelWidth)
    Q_PROPERTY(int OuterBevelWidth READ outerBevelWidth WRITE setOuterBevelWidth)
    Q_PROPERTY(TColor BevelColor READ bevelColor WRITE setBevelColor)
    Q_PROPERTY(TColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(TColor NumberForeColor READ numberForeColor WRITE setNumberForeColor)
    Q_PROPERTY(TColor NumberForeColor1 READ numberForeColor1 WRITE setNumberForeColor1)
    Q_PROPERTY(TColor NumberBackColor READ numberBackColor WRITE setNumberBackColor)
    Q_PROPERTY(TOVIndicatorStyle IndicatorStyle READ indicatorStyle WRITE setIndicatorStyle)
    Q_PROPERTY(TOVMouseAction MouseAction READ mouseAction WRITE setMouseAction)
    Q_PROPERTY(TOVTransparentMode TransparentMode READ transparentMode WRITE setTransparentMode)
    Q_PROPERTY(QImage BackMaterial READ backMaterial WRITE setBackMaterial)
    Q_PROPERTY(QImage ForeMaterial READ foreMaterial WRITE setForeMaterial)
    Q_PROPERTY(TOVMaterialShadowMode MaterialShadowMode READ materialShadowMode WRITE
                   setMaterialShadowMode)
    Q_PROPERTY(TOVMaterialMode MaterialMode READ materialMode WRITE setMaterialMode)
    Q_PROPERTY(TOVMaterialMode ForeMaterialMode READ foreMaterialMode WRITE setForeMaterialMode)

public:
    explicit TOrvelLiquidIndicator(QWidget *parent = nullptr);
    ~TOrvelLiquidIndicator() override;

    // Every property acts when it is set, in any order; an owner written for
    // the design's life cycle calls this once its settings are applied, and
    // the picture is then brought up to date.
    void Loaded();

    // The turned display's size, and the smallest one whose cells still
    // keep a pixel for each segment or dot. Off the axes the control keeps
    // the turned display's size, so a layout may not stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TOVColorScheme colorScheme() const { return m_colorScheme; }
    int signNumber() const { return m_signNumber; }
    int indicatorWidth() const;
    int indicatorHeight() const;
    int indicatorAngle() const { return m_indicatorAngle; }
    int indicatorGap() const { return m_indicatorGap; }
    QByteArray indicatorstring() const { return m_indicatorstring; }
    TOVIndicatorKind indicatorKind() const { return m_indicatorKind; }
    TOVBevelKind innerBevel() const { return m_innerBevel; }
    TOVBevelKind outerBevel() const { return m_outerBevel; }
    int innerBevelWidth() const { return m_innerBevelWidth; }
    int outerBevelWidth() const { return m_outerBevelWidth; }
    TColor bevelColor() const { return m_bevelColor; }
    TColor backColor() const { return m_backColor; }
    TColor numberForeColor() const { return m_numberForeColor; }
    TColor numberForeColor1() const { return m_numberForeColor1; }
    TColor numberBackColor() const { return m_numberBackColor; }
    TOVIndicatorStyle indicatorStyle() const { return m_indicatorStyle; }
    TOVMouseAction mouseAction() const { return m_mouseAction; }
    TOVTransparentMode transparentMode() const { return m_transparentMode; }
    QImage backMaterial() const { return m_backMaterial; }
    QImage foreMaterial() const { return m_foreMaterial; }
    TOVMaterialShadowMode materialShadowMode() const { return m_materialShadowMode; }
    TOVMaterialMode materialMode() const { return m_materialMode; }
    TOVMaterialMode foreMaterialMode() const { return m_foreMaterialMode; }

    void setColorScheme(TOVColorScheme value);
    void setSignNumber(int value);
    void setIndicatorWidth(int value);
    void setIndicatorHeight(int value);
    void setIndicatorAngle(int value);
    void setIndicatorGap(int value);
    void setIndicatorstring(const QByteArray &value);
    void setIndicatorKind(TOVIndicatorKind value);
    void setInnerBevel(TOVBevelKind value);
    void setOuterBevel(TOVBevelKind value);
    void setInnerBevelWidth(int value);
    void setOuterBevelWidth(int value);
    void setBevelColor(TColor value);
    void setBackColor(TColor value);
    void setNumberForeColor(TColor value);
    void setNumberForeColor1(TColor value);
    void setNumberBackColor(TColor value);
    void setIndicatorStyle(TOVIndicatorStyle value);
    void setMouseAction(TOVMouseAction value);
    void setTransparentMode(TOVTransparentMode value);
    void setBackMaterial(const QImage &value);
    void setForeMaterial(const QImage &value);
    void setMaterialShadowMode(TOVMaterialShadowMode value);
    void setMaterialMode(TOVMaterialMode value);
    void setForeMaterialMode(TOVMaterialMode value);

    // The last render, for owners that compose or inspect the picture.
    const QImage &buffer() const;
    // Where painting copies the buffer; none means everywhere.
    const std::optional<QRegion> &clipRegion() const;
    const orvel::PolygonList &litPolygons() const;
    const orvel::PolygonList &unlitPolygons() const;
    // Corners of the turned display in control coordinates.
    QPolygon windowOutline() const;
    bool isMouseIn() const { return m_mouseIn; }

    // The type of the posted event that asks for a render.
    static QEvent::Type refreshEventType();

signals:
    void onMouseEnter(TOrvelLiquidIndicator *sender);
    void onMouseExit(TOrvelLiquidIndicator *sender);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    enum class FitForm { Full, Message };

    IndicatorLook look() const;
    qreal pictureRatio() const;
    QSize displaySize() const;
    void followSize();
    void postRefresh();
    void redraw();
    bool renderOrDefer();
    void settlePicture() const;
    void updateChangedArea();
    void handleResize();
    void fitToRotatedSize(FitForm form);
    void updateWindowRegion();
    void renderIndicator();
    void updateSizeHint();

    int m_signNumber = 10;
    int m_indicatorWidth = 172;
    int m_indicatorHeight = 36;
    int m_indicatorAngle = 0;
    int m_indicatorGap = 2;
    QByteArray m_indicatorstring;
    TOVIndicatorKind m_indicatorKind = ik7segment;
    TOVBevelKind m_innerBevel = bkDown;
    TOVBevelKind m_outerBevel = bkUP;
    int m_innerBevelWidth = 2;
    int m_outerBevelWidth = 2;
    TColor m_bevelColor = 0xDDDDDD;
    TColor m_backColor = 0xDDDDDD;
    TColor m_numberForeColor = 0x363636;
    TColor m_numberBackColor = 0xD3D3D3;
    TOVIndicatorStyle m_indicatorStyle = isNormal;
    TColor m_numberForeColor1 = 0x0000FF;
    TOVMouseAction m_mouseAction = maNone;
    TOVTransparentMode m_transparentMode = tmNone;
    TOVColorScheme m_colorScheme = csSilver;
    QImage m_backMaterial;
    QImage m_foreMaterial;
    TOVMaterialShadowMode m_materialShadowMode = msmDark;
    TOVMaterialMode m_materialMode = mmStretch;
    TOVMaterialMode m_foreMaterialMode = mmStretch;
    bool m_mouseIn = false;
    // A render was asked for while the control was hidden.
    bool m_renderPending = false;
    // The picture, its clip region and the polygons of the last render,
    // and what the next one reuses.
    std::unique_ptr<IndicatorRenderer> m_renderer;

    QSize m_handledSize;
    // The display's size as its owner last asked for it: layouts resizing
    // the control change the display, not what it prefers.
    QSize m_preferredSize{m_indicatorWidth, m_indicatorHeight};
    std::optional<QPoint> m_dragOffset;
};
