#include "OrvelDesignableIndicator.h"

#include "ColorConversion.h"

OrvelDesignableIndicator::OrvelDesignableIndicator(QWidget *parent)
    : TOrvelLiquidIndicator(parent)
{
}

bool OrvelDesignableIndicator::event(QEvent *e)
{
    // A form assigns every property right after creating the control and
    // before anything polishes it: the moment a stored form is loaded.
    if (e->type() == QEvent::Polish && !FPolished) {
        FPolished = true;
        Loaded();
    }
    return TOrvelLiquidIndicator::event(e);
}

void OrvelDesignableIndicator::setFormColorScheme(TOVColorScheme value)
{
    setColorScheme(::TOVColorScheme(value));
    emit colorSchemeApplied();
}

QColor OrvelDesignableIndicator::formBevelColor() const
{
    return TColorToQColor(bevelColor());
}

void OrvelDesignableIndicator::setFormBevelColor(const QColor &value)
{
    setBevelColor(QColorToTColor(value));
}

QColor OrvelDesignableIndicator::formBackColor() const
{
    return TColorToQColor(backColor());
}

void OrvelDesignableIndicator::setFormBackColor(const QColor &value)
{
    setBackColor(QColorToTColor(value));
}

QColor OrvelDesignableIndicator::formNumberForeColor() const
{
    return TColorToQColor(numberForeColor());
}

void OrvelDesignableIndicator::setFormNumberForeColor(const QColor &value)
{
    setNumberForeColor(QColorToTColor(value));
}

QColor OrvelDesignableIndicator::formNumberForeColor1() const
{
    return TColorToQColor(numberForeColor1());
}

void OrvelDesignableIndicator::setFormNumberForeColor1(const QColor &value)
{
    setNumberForeColor1(QColorToTColor(value));
}

QColor OrvelDesignableIndicator::formNumberBackColor() const
{
    return TColorToQColor(numberBackColor());
}

void OrvelDesignableIndicator::setFormNumberBackColor(const QColor &value)
{
    setNumberBackColor(QColorToTColor(value));
}
