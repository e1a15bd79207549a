// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "OrvelIndicatorPlugin.h"

#include "OrvelDesignableIndicator.h"
#include "PropertiesOnForm.h"

#include <QCoreApplication>
#include <QDesignerFormWindowInterface>
#include <QIcon>
#include <QPainter>

// Designer keeps one plugin object for the widget box; each control it puts on a form comes from
// createWidget below.
OrvelIndicatorPlugin::OrvelIndicatorPlugin(QObject *parent) : QObject(parent) { }

QString OrvelIndicatorPlugin::name() const
{
    return QStringLiteral("OrvelDesignableIndicator");
}

QString OrvelIndicatorPlugin::group() const
{
    return QStringLiteral("Orvel Indicators");
}

QString OrvelIndicatorPlugin::toolTip() const
{
    return QStringLiteral("Liquid-crystal segment display");
}

QString OrvelIndicatorPlugin::whatsThis() const
{
    return QStringLiteral("Shows a short text as seven-segment, nine-segment or 5x7 dot-matrix "
                          "cells, with bevels, colour schemes, materials and any rotation.");
}

QString OrvelIndicatorPlugin::includeFile() const
{
    return QStringLiteral("<OrvelDesignableIndicator.h>");
}

// The icon is drawn by a real control built on the stack: two cells, a display of 32 x 22, told it
// is loaded, and then handed any events posted to it, because no event loop turns before buffer()
// is read and the sample is destroyed.
QIcon OrvelIndicatorPlugin::icon() const
{
    // The control itself, showing "88" in the default scheme.
    OrvelDesignableIndicator sample;
    sample.setSignNumber(2);
    sample.setIndicatorWidth(32);
    sample.setIndicatorHeight(22);
    sample.setIndicatorstring("88");
    // As in lcd-demo, the cell count and display size take effect only from here on, so buffer()
    // would not yet have the 32 x 22 picture without this call.
    sample.Loaded();
    QCoreApplication::sendPostedEvents(&sample);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    // The 22 rows go 5 pixels down, leaving 5 above and 5 below in the 32 x 32 pixmap, so the
    // display sits centred on a transparent ground.
    QPainter(&picture).drawImage(QPoint(0, 5), sample.buffer());
    return QIcon(picture);
}

bool OrvelIndicatorPlugin::isContainer() const
{
    return false;
}

// The template Designer drops onto a form: a 172 x 36 control, declared as extending QWidget,
// whose header matches includeFile() so that uic writes the same include.
QString OrvelIndicatorPlugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\" displayname=\"Liquid Indicator\">\n"
                          " <widget class=\"OrvelDesignableIndicator\" name=\"liquidIndicator\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>172</width><height>36</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          " <customwidgets>\n"
                          "  <customwidget>\n"
                          "   <class>OrvelDesignableIndicator</class>\n"
                          "   <extends>QWidget</extends>\n"
                          "   <header location=\"global\">OrvelDesignableIndicator.h</header>\n"
                          "  </customwidget>\n"
                          " </customwidgets>\n"
                          "</ui>\n");
}

// A control is always returned; the property store hook is added only when initialize() has given
// a core and the parent lies inside a Designer form window, so other callers get a plain control.
QWidget *OrvelIndicatorPlugin::createWidget(QWidget *parent)
{
    auto *indicator = new OrvelDesignableIndicator(parent);
    if (isInitialized() && QDesignerFormWindowInterface::findFormWindow(parent)) {
        // Once Designer has placed the control; and after each scheme, once
        // Designer has recorded it, so that the editor shows the new colours.
        const auto storeAll = [indicator] { storeAllPropertiesWithForm(indicator); };
        // Queued, so the store runs on a later event loop turn and not inside createWidget itself.
        QMetaObject::invokeMethod(indicator, storeAll, Qt::QueuedConnection);
        // Six signals: the scheme and the five colour properties it may set, so that a scheme
        // change or a single colour edit both mark every property stored again.
        for (const auto colours :
             {&TOrvelLiquidIndicator::colorSchemeChanged, &TOrvelLiquidIndicator::backColorChanged,
              &TOrvelLiquidIndicator::bevelColorChanged,
              &TOrvelLiquidIndicator::numberBackColorChanged,
              &TOrvelLiquidIndicator::numberForeColorChanged,
              &TOrvelLiquidIndicator::numberForeColor1Changed})
            connect(indicator, colours, indicator, storeAll, Qt::QueuedConnection);
    }
    return indicator;
}

// True once Designer has called initialize() with a non-null core.
bool OrvelIndicatorPlugin::isInitialized() const
{
    return m_core != nullptr;
}

void OrvelIndicatorPlugin::initialize(QDesignerFormEditorInterface *core)
{
    m_core = core;
}
