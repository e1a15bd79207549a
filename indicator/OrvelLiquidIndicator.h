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
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace orvel {
class IndicatorRenderer;
struct IndicatorLook;
} // namespace orvel

class TOrvelLiquidIndicator : public QWidget
{
    Q_OBJECT
    // The published properties in their stored order. Through the property
    // system colours are QColor, the text QString (Latin-1) and materials
    // QPixmap, as forms and Designer hold them; the C++ accessors keep
    // Orvel::TColor, the 8-bit text and QImage.
    Q_PROPERTY(Orvel::TOVColorScheme ColorScheme READ colorScheme WRITE setColorScheme NOTIFY
                   colorSchemeChanged)
    Q_PROPERTY(int SignNumber READ signNumber WRITE setSignNumber NOTIFY signNumberChanged)
    Q_PROPERTY(
        int IndicatorWidth READ indicatorWidth WRITE setIndicatorWidth NOTIFY indicatorWidthChanged)
    Q_PROPERTY(int IndicatorHeight READ indicatorHeight WRITE setIndicatorHeight NOTIFY
                   indicatorHeightChanged)
    Q_PROPERTY(
        int IndicatorAngle READ indicatorAngle WRITE setIndicatorAngle NOTIFY indicatorAngleChanged)
    Q_PROPERTY(int IndicatorGap READ indicatorGap WRITE setIndicatorGap NOTIFY indicatorGapChanged)
    Q_PROPERTY(QString Indicatorstring READ indicatorText WRITE setIndicatorText NOTIFY
                   indicatorstringChanged)
    Q_PROPERTY(Orvel::TOVIndicatorKind IndicatorKind READ indicatorKind WRITE setIndicatorKind
                   NOTIFY indicatorKindChanged)
    Q_PROPERTY(
        Orvel::TOVBevelKind InnerBevel READ innerBevel WRITE setInnerBevel NOTIFY innerBevelChanged)
    Q_PROPERTY(
        Orvel::TOVBevelKind OuterBevel READ outerBevel WRITE setOuterBevel NOTIFY outerBevelChanged)
    Q_PROPERTY(int InnerBevelWidth READ innerBevelWidth WRITE setInnerBevelWidth NOTIFY
                   innerBevelWidthChanged)
    Q_PROPERTY(int OuterBevelWidth READ outerBevelWidth WRITE setOuterBevelWidth NOTIFY
                   outerBevelWidthChanged)
    Q_PROPERTY(
        QColor BevelColor READ bevelColorQColor WRITE setBevelColorQColor NOTIFY bevelColorChanged)
    Q_PROPERTY(
        QColor BackColor READ backColorQColor WRITE setBackColorQColor NOTIFY backColorChanged)
    Q_PROPERTY(QColor NumberForeColor READ numberForeColorQColor WRITE setNumberForeColorQColor
                   NOTIFY numberForeColorChanged)
    Q_PROPERTY(QColor NumberForeColor1 READ numberForeColor1QColor WRITE setNumberForeColor1QColor
                   NOTIFY numberForeColor1Changed)
    Q_PROPERTY(QColor NumberBackColor READ numberBackColorQColor WRITE setNumberBackColorQColor
                   NOTIFY numberBackColorChanged)
    Q_PROPERTY(Orvel::TOVIndicatorStyle IndicatorStyle READ indicatorStyle WRITE setIndicatorStyle
                   NOTIFY indicatorStyleChanged)
    Q_PROPERTY(Orvel::TOVMouseAction MouseAction READ mouseAction WRITE setMouseAction NOTIFY
                   mouseActionChanged)
    Q_PROPERTY(Orvel::TOVTransparentMode TransparentMode READ transparentMode WRITE
                   setTransparentMode NOTIFY transparentModeChanged)
    Q_PROPERTY(QPixmap BackMaterial READ backMaterialPixmap WRITE setBackMaterialPixmap NOTIFY
                   backMaterialChanged)
    Q_PROPERTY(QPixmap ForeMaterial READ foreMaterialPixmap WRITE setForeMaterialPixmap NOTIFY
                   foreMaterialChanged)
    Q_PROPERTY(Orvel::TOVMaterialShadowMode MaterialShadowMode READ materialShadowMode WRITE
                   setMaterialShadowMode NOTIFY materialShadowModeChanged)
    Q_PROPERTY(Orvel::TOVMaterialMode MaterialMode READ materialMode WRITE setMaterialMode NOTIFY
                   materialModeChanged)
    Q_PROPERTY(Orvel::TOVMaterialMode ForeMaterialMode READ foreMaterialMode WRITE
                   setForeMaterialMode NOTIFY foreMaterialModeChanged)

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

    Orvel::TOVColorScheme colorScheme() const { return m_colorScheme; }
    int signNumber() const { return m_signNumber; }
    int indicatorWidth() const;
    int indicatorHeight() const;
    int indicatorAngle() const { return m_indicatorAngle; }
    int indicatorGap() const { return m_indicatorGap; }
    QByteArray indicatorstring() const { return m_indicatorstring; }
    Orvel::TOVIndicatorKind indicatorKind() const { return m_indicatorKind; }
    Orvel::TOVBevelKind innerBevel() const { return m_innerBevel; }
    Orvel::TOVBevelKind outerBevel() const { return m_outerBevel; }
    int innerBevelWidth() const { return m_innerBevelWidth; }
    int outerBevelWidth() const { return m_outerBevelWidth; }
    Orvel::TColor bevelColor() const { return m_bevelColor; }
    Orvel::TColor backColor() const { return m_backColor; }
    Orvel::TColor numberForeColor() const { return m_numberForeColor; }
    Orvel::TColor numberForeColor1() const { return m_numberForeColor1; }
    Orvel::TColor numberBackColor() const { return m_numberBackColor; }
    Orvel::TOVIndicatorStyle indicatorStyle() const { return m_indicatorStyle; }
    Orvel::TOVMouseAction mouseAction() const { return m_mouseAction; }
    Orvel::TOVTransparentMode transparentMode() const { return m_transparentMode; }
    QImage backMaterial() const { return m_backMaterial; }
    QImage foreMaterial() const { return m_foreMaterial; }
    Orvel::TOVMaterialShadowMode materialShadowMode() const { return m_materialShadowMode; }
    Orvel::TOVMaterialMode materialMode() const { return m_materialMode; }
    Orvel::TOVMaterialMode foreMaterialMode() const { return m_foreMaterialMode; }

    void setColorScheme(Orvel::TOVColorScheme value);
    void setSignNumber(int value);
    void setIndicatorWidth(int value);
    void setIndicatorHeight(int value);
    void setIndicatorAngle(int value);
    void setIndicatorGap(int value);
    void setIndicatorstring(const QByteArray &value);
    void setIndicatorKind(Orvel::TOVIndicatorKind value);
    void setInnerBevel(Orvel::TOVBevelKind value);
    void setOuterBevel(Orvel::TOVBevelKind value);
    void setInnerBevelWidth(int value);
    void setOuterBevelWidth(int value);
    void setBevelColor(Orvel::TColor value);
    void setBackColor(Orvel::TColor value);
    void setNumberForeColor(Orvel::TColor value);
    void setNumberForeColor1(Orvel::TColor value);
    void setNumberBackColor(Orvel::TColor value);
    void setIndicatorStyle(Orvel::TOVIndicatorStyle value);
    void setMouseAction(Orvel::TOVMouseAction value);
    void setTransparentMode(Orvel::TOVTransparentMode value);
    void setBackMaterial(const QImage &value);
    void setForeMaterial(const QImage &value);
    void setMaterialShadowMode(Orvel::TOVMaterialShadowMode value);
    void setMaterialMode(Orvel::TOVMaterialMode value);
    void setForeMaterialMode(Orvel::TOVMaterialMode value);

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
    void colorSchemeChanged();
    void signNumberChanged();
    void indicatorWidthChanged();
    void indicatorHeightChanged();
    void indicatorAngleChanged();
    void indicatorGapChanged();
    void indicatorstringChanged();
    void indicatorKindChanged();
    void innerBevelChanged();
    void outerBevelChanged();
    void innerBevelWidthChanged();
    void outerBevelWidthChanged();
    void bevelColorChanged();
    void backColorChanged();
    void numberForeColorChanged();
    void numberForeColor1Changed();
    void numberBackColorChanged();
    void indicatorStyleChanged();
    void mouseActionChanged();
    void transparentModeChanged();
    void backMaterialChanged();
    void foreMaterialChanged();
    void materialShadowModeChanged();
    void materialModeChanged();
    void foreMaterialModeChanged();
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

    // The property system's side of the colours and the text.
    QColor bevelColorQColor() const;
    QColor backColorQColor() const;
    QColor numberForeColorQColor() const;
    QColor numberForeColor1QColor() const;
    QColor numberBackColorQColor() const;
    void setBevelColorQColor(const QColor &value);
    void setBackColorQColor(const QColor &value);
    void setNumberForeColorQColor(const QColor &value);
    void setNumberForeColor1QColor(const QColor &value);
    void setNumberBackColorQColor(const QColor &value);
    QString indicatorText() const;
    void setIndicatorText(const QString &value);
    QPixmap backMaterialPixmap() const { return QPixmap::fromImage(m_backMaterial); }
    void setBackMaterialPixmap(const QPixmap &value) { setBackMaterial(value.toImage()); }
    QPixmap foreMaterialPixmap() const { return QPixmap::fromImage(m_foreMaterial); }
    void setForeMaterialPixmap(const QPixmap &value) { setForeMaterial(value.toImage()); }
    void emitDisplaySizeChanges(QSize before);

    orvel::IndicatorLook look() const;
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
    Orvel::TOVIndicatorKind m_indicatorKind = Orvel::ik7segment;
    Orvel::TOVBevelKind m_innerBevel = Orvel::bkDown;
    Orvel::TOVBevelKind m_outerBevel = Orvel::bkUP;
    int m_innerBevelWidth = 2;
    int m_outerBevelWidth = 2;
    Orvel::TColor m_bevelColor = 0xDDDDDD;
    Orvel::TColor m_backColor = 0xDDDDDD;
    Orvel::TColor m_numberForeColor = 0x363636;
    Orvel::TColor m_numberBackColor = 0xD3D3D3;
    Orvel::TOVIndicatorStyle m_indicatorStyle = Orvel::isNormal;
    Orvel::TColor m_numberForeColor1 = 0x0000FF;
    Orvel::TOVMouseAction m_mouseAction = Orvel::maNone;
    Orvel::TOVTransparentMode m_transparentMode = Orvel::tmNone;
    Orvel::TOVColorScheme m_colorScheme = Orvel::csSilver;
    QImage m_backMaterial;
    QImage m_foreMaterial;
    Orvel::TOVMaterialShadowMode m_materialShadowMode = Orvel::msmDark;
    Orvel::TOVMaterialMode m_materialMode = Orvel::mmStretch;
    Orvel::TOVMaterialMode m_foreMaterialMode = Orvel::mmStretch;
    bool m_mouseIn = false;
    // A render was asked for while the control was hidden.
    bool m_renderPending = false;
    // The picture, its clip region and the polygons of the last render,
    // and what the next one reuses.
    std::unique_ptr<orvel::IndicatorRenderer> m_renderer;

    QSize m_handledSize;
    // The display's size as its owner last asked for it: layouts resizing
    // the control change the display, not what it prefers.
    QSize m_preferredSize{m_indicatorWidth, m_indicatorHeight};
    std::optional<QPoint> m_dragOffset;
};
