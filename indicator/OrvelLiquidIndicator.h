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
    Q_PROPERTY(TOVMaterialShadowMode MaterialShadowMode READ materialShadowMode
                       WRITE setMaterialShadowMode)
    Q_PROPERTY(TOVMaterialMode MaterialMode READ materialMode WRITE setMaterialMode)
    Q_PROPERTY(TOVMaterialMode ForeMaterialMode READ foreMaterialMode WRITE setForeMaterialMode)

public:
    explicit TOrvelLiquidIndicator(QWidget *parent = nullptr);
    ~TOrvelLiquidIndicator() override;

    // The owner calls this once it has applied its design settings; until
    // then size, angle, cell count and scheme are only stored.
    void Loaded();
    // A control shown in a form designer is active before it is loaded.
    void setDesignMode(bool designing);

    TOVColorScheme colorScheme() const { return FColorScheme; }
    int signNumber() const { return FSignNumber; }
    int indicatorWidth() const;
    int indicatorHeight() const;
    int indicatorAngle() const { return FIndicatorAngle; }
    int indicatorGap() const { return FIndicatorGap; }
    QByteArray indicatorstring() const { return FIndicatorstring; }
    TOVIndicatorKind indicatorKind() const { return FIndicatorKind; }
    TOVBevelKind innerBevel() const { return FInnerBevel; }
    TOVBevelKind outerBevel() const { return FOuterBevel; }
    int innerBevelWidth() const { return FInnerBevelWidth; }
    int outerBevelWidth() const { return FOuterBevelWidth; }
    TColor bevelColor() const { return FBevelColor; }
    TColor backColor() const { return FBackColor; }
    TColor numberForeColor() const { return FNumberForeColor; }
    TColor numberForeColor1() const { return FNumberForeColor1; }
    TColor numberBackColor() const { return FNumberBackColor; }
    TOVIndicatorStyle indicatorStyle() const { return FIndicatorStyle; }
    TOVMouseAction mouseAction() const { return FMouseAction; }
    TOVTransparentMode transparentMode() const { return FTransparentMode; }
    QImage backMaterial() const { return FBackMaterial; }
    QImage foreMaterial() const { return FForeMaterial; }
    TOVMaterialShadowMode materialShadowMode() const { return FMaterialShadowMode; }
    TOVMaterialMode materialMode() const { return FMaterialMode; }
    TOVMaterialMode foreMaterialMode() const { return FForeMaterialMode; }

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
    bool isMouseIn() const { return FMouseIn; }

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

    bool isActive() const { return FLoaded || FDesigning; }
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
    void FitToRotatedSize(FitForm form);
    void UpdateWindowRegion();
    void RenderIndicator();

    int FSignNumber = 10;
    int FIndicatorWidth = 172;
    int FIndicatorHeight = 36;
    int FIndicatorAngle = 0;
    int FIndicatorGap = 2;
    QByteArray FIndicatorstring;
    TOVIndicatorKind FIndicatorKind = ik7segment;
    TOVBevelKind FInnerBevel = bkDown;
    TOVBevelKind FOuterBevel = bkUP;
    int FInnerBevelWidth = 2;
    int FOuterBevelWidth = 2;
    TColor FBevelColor = 0xDDDDDD;
    TColor FBackColor = 0xDDDDDD;
    TColor FNumberForeColor = 0x363636;
    TColor FNumberBackColor = 0xD3D3D3;
    TOVIndicatorStyle FIndicatorStyle = isNormal;
    TColor FNumberForeColor1 = 0x0000FF;
    TOVMouseAction FMouseAction = maNone;
    TOVTransparentMode FTransparentMode = tmNone;
    TOVColorScheme FColorScheme = csSilver;
    QImage FBackMaterial;
    QImage FForeMaterial;
    TOVMaterialShadowMode FMaterialShadowMode = msmDark;
    TOVMaterialMode FMaterialMode = mmStretch;
    TOVMaterialMode FForeMaterialMode = mmStretch;
    bool FMouseIn = false;
    bool FLoaded = false;
    bool FDesigning = false;
    // A render was asked for while the control was hidden.
    bool FRenderPending = false;
    // The picture, its clip region and the polygons of the last render,
    // and what the next one reuses.
    std::unique_ptr<IndicatorRenderer> FRenderer;

    QSize FHandledSize;
    std::optional<QPoint> FDragOffset;
};
