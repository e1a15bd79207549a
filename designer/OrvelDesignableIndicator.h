// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// TOrvelLiquidIndicator for Qt Designer forms: the same control, its
// published properties again in the types Designer edits and a .ui file
// holds (enumerations the meta-object system knows, QColor for colours,
// QPixmap for materials, QString for the text). This is the class the
// designer plugin places on forms; uic and QUiLoader create it.
#pragma once

#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class OrvelDesignableIndicator : public TOrvelLiquidIndicator
{
    Q_OBJECT

public:
    // The control's own enumerations, value for value.
    enum TOVColorScheme {
        csSilver = ::csSilver,
        csInvSilver = ::csInvSilver,
        csWhite = ::csWhite,
        csBlack = ::csBlack,
        csPlasma = ::csPlasma,
        csInvPlasma = ::csInvPlasma,
        csZENTA = ::csZENTA
    };
    Q_ENUM(TOVColorScheme)
    enum TOVIndicatorKind {
        ik7segment = ::ik7segment,
        ik5x7matrix = ::ik5x7matrix,
        ik9segment = ::ik9segment
    };
    Q_ENUM(TOVIndicatorKind)
    enum TOVBevelKind { bkUP = ::bkUP, bkDown = ::bkDown, bkNone = ::bkNone };
    Q_ENUM(TOVBevelKind)
    enum TOVIndicatorStyle { isThin = ::isThin, isNormal = ::isNormal, isThick = ::isThick };
    Q_ENUM(TOVIndicatorStyle)
    enum TOVMouseAction {
        maNone = ::maNone,
        maColor = ::maColor,
        maWidth = ::maWidth,
        maBoth = ::maBoth
    };
    Q_ENUM(TOVMouseAction)
    enum TOVTransparentMode { tmNone = ::tmNone, tmBackOnly = ::tmBackOnly, tmAll = ::tmAll };
    Q_ENUM(TOVTransparentMode)
    enum TOVMaterialShadowMode { msmDark = ::msmDark, msmLight = ::msmLight, msmNone = ::msmNone };
    Q_ENUM(TOVMaterialShadowMode)
    enum TOVMaterialMode { mmStretch = ::mmStretch, mmTile = ::mmTile };
    Q_ENUM(TOVMaterialMode)

private:
    // Every published property again, in the control's order, so that a
    // form editor lists them together and in that order.
    Q_PROPERTY(TOVColorScheme ColorScheme READ formColorScheme WRITE setFormColorScheme)
    Q_PROPERTY(int SignNumber READ signNumber WRITE setSignNumber)
    Q_PROPERTY(int IndicatorWidth READ indicatorWidth WRITE setIndicatorWidth)
    Q_PROPERTY(int IndicatorHeight READ indicatorHeight WRITE setIndicatorHeight)
    Q_PROPERTY(int IndicatorAngle READ indicatorAngle WRITE setIndicatorAngle)
    Q_PROPERTY(int IndicatorGap READ indicatorGap WRITE setIndicatorGap)
    Q_PROPERTY(QString Indicatorstring READ formIndicatorstring WRITE setFormIndicatorstring)
    Q_PROPERTY(TOVIndicatorKind IndicatorKind READ formIndicatorKind WRITE setFormIndicatorKind)
    Q_PROPERTY(TOVBevelKind InnerBevel READ formInnerBevel WRITE setFormInnerBevel)
    Q_PROPERTY(TOVBevelKind OuterBevel READ formOuterBevel WRITE setFormOuterBevel)
    Q_PROPERTY(int InnerBevelWidth READ innerBevelWidth WRITE setInnerBevelWidth)
    Q_PROPERTY(int OuterBevelWidth READ outerBevelWidth WRITE setOuterBevelWidth)
    Q_PROPERTY(QColor BevelColor READ formBevelColor WRITE setFormBevelColor)
    Q_PROPERTY(QColor BackColor READ formBackColor WRITE setFormBackColor)
    Q_PROPERTY(QColor NumberForeColor READ formNumberForeColor WRITE setFormNumberForeColor)
    Q_PROPERTY(QColor NumberForeColor1 READ formNumberForeColor1 WRITE setFormNumberForeColor1)
    Q_PROPERTY(QColor NumberBackColor READ formNumberBackColor WRITE setFormNumberBackColor)
    Q_PROPERTY(TOVIndicatorStyle IndicatorStyle READ formIndicatorStyle WRITE setFormIndicatorStyle)
    Q_PROPERTY(TOVMouseAction MouseAction READ formMouseAction WRITE setFormMouseAction)
    Q_PROPERTY(
        TOVTransparentMode TransparentMode READ formTransparentMode WRITE setFormTransparentMode)
    Q_PROPERTY(QPixmap BackMaterial READ formBackMaterial WRITE setFormBackMaterial)
    Q_PROPERTY(QPixmap ForeMaterial READ formForeMaterial WRITE setFormForeMaterial)
    Q_PROPERTY(TOVMaterialShadowMode MaterialShadowMode READ formMaterialShadowMode WRITE
                   setFormMaterialShadowMode)
    Q_PROPERTY(TOVMaterialMode MaterialMode READ formMaterialMode WRITE setFormMaterialMode)
    Q_PROPERTY(
        TOVMaterialMode ForeMaterialMode READ formForeMaterialMode WRITE setFormForeMaterialMode)

public:
    // The control becomes active (Loaded) when it is first polished: a form
    // assigns all its properties before that. In Designer it is active at
    // once, in design mode.
    explicit OrvelDesignableIndicator(QWidget *parent = nullptr);

signals:
    // ColorScheme has just set the five colours.
    void colorSchemeApplied();

protected:
    bool event(QEvent *e) override;

private:
    TOVColorScheme formColorScheme() const { return TOVColorScheme(colorScheme()); }
    void setFormColorScheme(TOVColorScheme value);
    QString formIndicatorstring() const { return QString::fromLatin1(indicatorstring()); }
    void setFormIndicatorstring(const QString &value) { setIndicatorstring(value.toLatin1()); }
    TOVIndicatorKind formIndicatorKind() const { return TOVIndicatorKind(indicatorKind()); }
    void setFormIndicatorKind(TOVIndicatorKind value)
    {
        setIndicatorKind(::TOVIndicatorKind(value));
    }
    TOVBevelKind formInnerBevel() const { return TOVBevelKind(innerBevel()); }
    void setFormInnerBevel(TOVBevelKind value) { setInnerBevel(::TOVBevelKind(value)); }
    TOVBevelKind formOuterBevel() const { return TOVBevelKind(outerBevel()); }
    void setFormOuterBevel(TOVBevelKind value) { setOuterBevel(::TOVBevelKind(value)); }
    QColor formBevelColor() const { return toQColor(bevelColor()); }
    void setFormBevelColor(const QColor &value) { setBevelColor(toTColor(value)); }
    QColor formBackColor() const { return toQColor(backColor()); }
    void setFormBackColor(const QColor &value) { setBackColor(toTColor(value)); }
    QColor formNumberForeColor() const { return toQColor(numberForeColor()); }
    void setFormNumberForeColor(const QColor &value) { setNumberForeColor(toTColor(value)); }
    QColor formNumberForeColor1() const { return toQColor(numberForeColor1()); }
    void setFormNumberForeColor1(const QColor &value) { setNumberForeColor1(toTColor(value)); }
    QColor formNumberBackColor() const { return toQColor(numberBackColor()); }
    void setFormNumberBackColor(const QColor &value) { setNumberBackColor(toTColor(value)); }
    TOVIndicatorStyle formIndicatorStyle() const { return TOVIndicatorStyle(indicatorStyle()); }
    void setFormIndicatorStyle(TOVIndicatorStyle value)
    {
        setIndicatorStyle(::TOVIndicatorStyle(value));
    }
    TOVMouseAction formMouseAction() const { return TOVMouseAction(mouseAction()); }
    void setFormMouseAction(TOVMouseAction value) { setMouseAction(::TOVMouseAction(value)); }
    TOVTransparentMode formTransparentMode() const { return TOVTransparentMode(transparentMode()); }
    void setFormTransparentMode(TOVTransparentMode value)
    {
        setTransparentMode(::TOVTransparentMode(value));
    }
    QPixmap formBackMaterial() const { return QPixmap::fromImage(backMaterial()); }
    void setFormBackMaterial(const QPixmap &value) { setBackMaterial(value.toImage()); }
    QPixmap formForeMaterial() const { return QPixmap::fromImage(foreMaterial()); }
    void setFormForeMaterial(const QPixmap &value) { setForeMaterial(value.toImage()); }
    TOVMaterialShadowMode formMaterialShadowMode() const
    {
        return TOVMaterialShadowMode(materialShadowMode());
    }
    void setFormMaterialShadowMode(TOVMaterialShadowMode value)
    {
        setMaterialShadowMode(::TOVMaterialShadowMode(value));
    }
    TOVMaterialMode formMaterialMode() const { return TOVMaterialMode(materialMode()); }
    void setFormMaterialMode(TOVMaterialMode value) { setMaterialMode(::TOVMaterialMode(value)); }
    TOVMaterialMode formForeMaterialMode() const { return TOVMaterialMode(foreMaterialMode()); }
    void setFormForeMaterialMode(TOVMaterialMode value)
    {
        setForeMaterialMode(::TOVMaterialMode(value));
    }

    bool m_polished = false;
};
