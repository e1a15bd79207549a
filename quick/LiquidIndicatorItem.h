// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The segment display as a Qt Quick item: LiquidIndicator in the QML module
// Orvel.Indicator. It has the widget's published properties, named with a
// lower-case first letter, and draws through the widget's renderer: a
// change renders the picture at once, at the window's pixel ratio, and
// painting only copies it.
#pragma once

#include "IndicatorLook.h"
#include "IndicatorRenderer.h"
#include "MaterialSource.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QRegion>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Every property lives in m_look. A setter validates the value, returns if it is unchanged,
// snapshots the look, stores the value and calls commit. commit refits the item's size if width,
// height or angle changed, redraws, then emits the signal of each field that differs from the
// snapshot.
class LiquidIndicatorItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LiquidIndicator)
    Q_PROPERTY(
        ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(int signNumber READ signNumber WRITE setSignNumber NOTIFY signNumberChanged)
    Q_PROPERTY(
        int indicatorWidth READ indicatorWidth WRITE setIndicatorWidth NOTIFY indicatorWidthChanged)
    Q_PROPERTY(int indicatorHeight READ indicatorHeight WRITE setIndicatorHeight NOTIFY
                   indicatorHeightChanged)
    Q_PROPERTY(
        int indicatorAngle READ indicatorAngle WRITE setIndicatorAngle NOTIFY indicatorAngleChanged)
    Q_PROPERTY(int indicatorGap READ indicatorGap WRITE setIndicatorGap NOTIFY indicatorGapChanged)
    Q_PROPERTY(QString indicatorstring READ indicatorstring WRITE setIndicatorstring NOTIFY
                   indicatorstringChanged)
    Q_PROPERTY(IndicatorKind indicatorKind READ indicatorKind WRITE setIndicatorKind NOTIFY
                   indicatorKindChanged)
    Q_PROPERTY(BevelKind innerBevel READ innerBevel WRITE setInnerBevel NOTIFY innerBevelChanged)
    Q_PROPERTY(BevelKind outerBevel READ outerBevel WRITE setOuterBevel NOTIFY outerBevelChanged)
    Q_PROPERTY(int innerBevelWidth READ innerBevelWidth WRITE setInnerBevelWidth NOTIFY
                   innerBevelWidthChanged)
    Q_PROPERTY(int outerBevelWidth READ outerBevelWidth WRITE setOuterBevelWidth NOTIFY
                   outerBevelWidthChanged)
    Q_PROPERTY(QColor bevelColor READ bevelColor WRITE setBevelColor NOTIFY bevelColorChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(QColor numberForeColor READ numberForeColor WRITE setNumberForeColor NOTIFY
                   numberForeColorChanged)
    Q_PROPERTY(QColor numberForeColor1 READ numberForeColor1 WRITE setNumberForeColor1 NOTIFY
                   numberForeColor1Changed)
    Q_PROPERTY(QColor numberBackColor READ numberBackColor WRITE setNumberBackColor NOTIFY
                   numberBackColorChanged)
    Q_PROPERTY(IndicatorStyle indicatorStyle READ indicatorStyle WRITE setIndicatorStyle NOTIFY
                   indicatorStyleChanged)
    Q_PROPERTY(
        MouseAction mouseAction READ mouseAction WRITE setMouseAction NOTIFY mouseActionChanged)
    Q_PROPERTY(TransparentMode transparentMode READ transparentMode WRITE setTransparentMode NOTIFY
                   transparentModeChanged)
    Q_PROPERTY(QUrl backMaterial READ backMaterial WRITE setBackMaterial NOTIFY backMaterialChanged)
    Q_PROPERTY(QUrl foreMaterial READ foreMaterial WRITE setForeMaterial NOTIFY foreMaterialChanged)
    Q_PROPERTY(MaterialShadowMode materialShadowMode READ materialShadowMode WRITE
                   setMaterialShadowMode NOTIFY materialShadowModeChanged)
    Q_PROPERTY(MaterialMode materialMode READ materialMode WRITE setMaterialMode NOTIFY
                   materialModeChanged)
    Q_PROPERTY(MaterialMode foreMaterialMode READ foreMaterialMode WRITE setForeMaterialMode NOTIFY
                   foreMaterialModeChanged)

public:
    // The widget's enumerations, with their values. QML reaches only keys
    // that start with a capital letter: each key is the widget's with its
    // first letter raised (csPlasma is LiquidIndicator.CsPlasma). Of type
    // int, so that any number QML passes is a value the setter can refuse.
    enum ColorScheme : int {
        CsSilver = Orvel::csSilver,
        CsInvSilver = Orvel::csInvSilver,
        CsWhite = Orvel::csWhite,
        CsBlack = Orvel::csBlack,
        CsPlasma = Orvel::csPlasma,
        CsInvPlasma = Orvel::csInvPlasma,
        CsZENTA = Orvel::csZENTA
    };
    // The registration lets isKnown find a value's key through QMetaEnum. A number without a key
    // is refused, with a warning listing every key.
    Q_ENUM(ColorScheme)
    enum IndicatorKind : int {
        Ik7segment = Orvel::ik7segment,
        Ik5x7matrix = Orvel::ik5x7matrix,
        Ik9segment = Orvel::ik9segment
    };
    Q_ENUM(IndicatorKind)
    enum BevelKind : int { BkUP = Orvel::bkUP, BkDown = Orvel::bkDown, BkNone = Orvel::bkNone };
    Q_ENUM(BevelKind)
    enum IndicatorStyle : int {
        IsThin = Orvel::isThin,
        IsNormal = Orvel::isNormal,
        IsThick = Orvel::isThick
    };
    Q_ENUM(IndicatorStyle)
    enum MouseAction : int {
        MaNone = Orvel::maNone,
        MaColor = Orvel::maColor,
        MaWidth = Orvel::maWidth,
        MaBoth = Orvel::maBoth
    };
    Q_ENUM(MouseAction)
    enum TransparentMode : int {
        TmNone = Orvel::tmNone,
        TmBackOnly = Orvel::tmBackOnly,
        TmAll = Orvel::tmAll
    };
    Q_ENUM(TransparentMode)
    enum MaterialShadowMode : int {
        MsmDark = Orvel::msmDark,
        MsmLight = Orvel::msmLight,
        MsmNone = Orvel::msmNone
    };
    Q_ENUM(MaterialShadowMode)
    enum MaterialMode : int { MmStretch = Orvel::mmStretch, MmTile = Orvel::mmTile };
    Q_ENUM(MaterialMode)

    explicit LiquidIndicatorItem(QQuickItem *parent = nullptr);
    ~LiquidIndicatorItem() override;

    ColorScheme colorScheme() const { return ColorScheme(m_look.colorScheme); }
    int signNumber() const { return m_look.signNumber; }
    int indicatorWidth() const { return m_look.indicatorWidth; }
    int indicatorHeight() const { return m_look.indicatorHeight; }
    int indicatorAngle() const { return m_look.indicatorAngle; }
    int indicatorGap() const { return m_look.indicatorGap; }
    // The text is stored as Latin-1 bytes, so a character outside Latin-1 is stored, and read
    // back, as '?'.
    QString indicatorstring() const { return QString::fromLatin1(m_look.indicatorstring); }
    IndicatorKind indicatorKind() const { return IndicatorKind(m_look.indicatorKind); }
    BevelKind innerBevel() const { return BevelKind(m_look.innerBevel); }
    BevelKind outerBevel() const { return BevelKind(m_look.outerBevel); }
    int innerBevelWidth() const { return m_look.innerBevelWidth; }
    int outerBevelWidth() const { return m_look.outerBevelWidth; }
    // The five colours are stored in the renderer's colour type and converted on each read.
    QColor bevelColor() const;
    QColor backColor() const;
    QColor numberForeColor() const;
    QColor numberForeColor1() const;
    QColor numberBackColor() const;
    IndicatorStyle indicatorStyle() const { return IndicatorStyle(m_look.indicatorStyle); }
    MouseAction mouseAction() const { return MouseAction(m_look.mouseAction); }
    TransparentMode transparentMode() const { return TransparentMode(m_look.transparentMode); }
    // Returned as set; the URL is resolved against the QML context only when the material is
    // requested.
    QUrl backMaterial() const { return m_backMaterialUrl; }
    QUrl foreMaterial() const { return m_foreMaterialUrl; }
    MaterialShadowMode materialShadowMode() const
    {
        return MaterialShadowMode(m_look.materialShadowMode);
    }
    MaterialMode materialMode() const { return MaterialMode(m_look.materialMode); }
    MaterialMode foreMaterialMode() const { return MaterialMode(m_look.foreMaterialMode); }

    // Before the component is complete, only the scheme is stored and marked pending. Afterwards,
    // it overwrites all five colours at once.
    void setColorScheme(ColorScheme value);
    // signNumber, the two sizes and the two bevel widths must be above zero. Angle and gap take
    // any int.
    void setSignNumber(int value);
    void setIndicatorWidth(int value);
    void setIndicatorHeight(int value);
    void setIndicatorAngle(int value);
    void setIndicatorGap(int value);
    // Bypasses commit: redraws and emits only indicatorstringChanged.
    void setIndicatorstring(const QString &value);
    void setIndicatorKind(IndicatorKind value);
    void setInnerBevel(BevelKind value);
    void setOuterBevel(BevelKind value);
    void setInnerBevelWidth(int value);
    void setOuterBevelWidth(int value);
    // An invalid colour is refused. Before completion, each colour setter marks its bit: back 0,
    // bevel 1, number back 2, number fore 3, number fore1 4. With colorScheme CsPlasma and
    // backColor red declared together, m_coloursSet is 1, so the scheme later sets the other four
    // colours and keeps red.
    void setBevelColor(const QColor &value);
    void setBackColor(const QColor &value);
    void setNumberForeColor(const QColor &value);
    void setNumberForeColor1(const QColor &value);
    void setNumberBackColor(const QColor &value);
    void setIndicatorStyle(IndicatorStyle value);
    void setMouseAction(MouseAction value);
    void setTransparentMode(TransparentMode value);
    // An empty URL drops the image at once. Any other URL only redraws, which requests the
    // material, and the old image shows until MaterialSource::read delivers the new one. A null
    // result logs a warning and clears the material.
    void setBackMaterial(const QUrl &value);
    void setForeMaterial(const QUrl &value);
    void setMaterialShadowMode(MaterialShadowMode value);
    void setMaterialMode(MaterialMode value);
    void setForeMaterialMode(MaterialMode value);

    // The last render, as the widget's buffer(): what painting copies.
    const QImage &picture() const { return m_renderer.picture(); }
    bool isMouseIn() const { return m_mouseIn; }
    // Whether a material is still being read: off the GUI thread, and
    // drawn once read.
    bool isReadingMaterials() const;

    // Where the display is turned, only its outline takes the pointer.
    bool contains(const QPointF &point) const override;
    // Re-renders first if the pixel ratio no longer matches the picture, then clips to the
    // outline, narrowed by the renderer's clip region when it has one.
    void paint(QPainter *painter) override;

signals:
    // The change signals come from emitChanges, so a resize of the item can also emit
    // indicatorWidthChanged and indicatorHeightChanged.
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
    // Emitted by setMaterial when the URL changes, not when the image arrives.
    void backMaterialChanged();
    void foreMaterialChanged();
    void materialShadowModeChanged();
    void materialModeChanged();
    void foreMaterialModeChanged();
    // The pointer came over the display, or left it.
    void mouseEnter();
    // Connecting a handler to either signal makes the item accept hover.
    void mouseExit();

protected:
    // Consumes the refresh event that postRefresh posts and redraws.
    bool event(QEvent *e) override;
    // Order: hover acceptance, then the base class, then the pending scheme keeping the colours
    // declared with it, then the first real redraw.
    void componentComplete() override;
    // Ignores resizes made by the item itself and those whose rounded size is unchanged. Otherwise
    // a level display takes the item's width and height, an upright one takes them swapped (a
    // 200x50 item gives width 50, height 200), and an oblique one snaps the item back to its
    // turned size.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // On a scene or pixel-ratio change, redraws only when the picture's ratio would differ.
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void hoverEnterEvent(QHoverEvent *e) override;
    void hoverLeaveEvent(QHoverEvent *e) override;
    // The check is queued because Qt holds its connection lock during this call.
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    // An invalid method counts as every signal, as when all are disconnected at once.
    static bool affectsHover(const QMetaMethod &signal);

private:
    void updateHoverAcceptance();
    QSize itemSize() const;
    // 1 while the item has no window.
    qreal deviceRatio() const;
    template<typename Enum>
    bool isKnown(Enum value, const char *property) const;
    bool isKnownColour(const QColor &value, const char *property) const;
    // keptColours uses the bits the colour setters mark; a set bit leaves that colour alone.
    // Nothing is committed when neither the scheme nor any colour changed.
    void applyScheme(Orvel::TOVColorScheme value, unsigned keptColours);
    void setMaterial(QImage orvel::IndicatorLook::*image, QUrl &url, const QUrl &value,
                     MaterialSource &source, void (LiquidIndicatorItem::*changed)());
    void takeMaterial(QImage orvel::IndicatorLook::*image, const QUrl &url, const QImage &material,
                      const QString &why);
    void requestMaterials();
    // Sets m_fitting around the resize so geometryChange does not treat it as a user resize.
    void fitToRotatedSize();
    void followSize();
    void commit(const orvel::IndicatorLook &before);
    void emitChanges(const orvel::IndicatorLook &before);
    // Posted so the render reads m_mouseIn as it is when the event runs.
    void postRefresh();
    // Does nothing before completion. The outline is rebuilt only when the size, width, height or
    // angle changed. The texture is 1x1 when the picture is null. Materials are requested on every
    // redraw.
    void redraw();

    orvel::IndicatorLook m_look;
    QUrl m_backMaterialUrl;
    QUrl m_foreMaterialUrl;
    // Reads off the GUI thread; its read signal is connected in the constructor to takeMaterial.
    MaterialSource m_backSource;
    MaterialSource m_foreSource;
    bool m_mouseIn = false;
    bool m_fitting = false;
    // While QML creates the item: a scheme set, and the colours set.
    bool m_schemePending = false;
    // Bitmask of colours set during creation; cleared at completion.
    unsigned m_coloursSet = 0;
    // The pixels the turned display covers, and what they were found for.
    QRegion m_outline;
    QSize m_outlineSize;
    // Only width, height and angle are kept here, as the key for reusing m_outline.
    orvel::IndicatorLook m_outlineLook;
    // Holds the last picture, its pixel ratio and its optional clip region.
    orvel::IndicatorRenderer m_renderer;
};
