// The popup menu's appearance commands, the title buttons, the tray icon
// and the About window.
#include "Unit1.h"

#include "ColorBox.h"
#include "ColorConversion.h"
#include "MakerPage.h"
#include "OrvelLiquidIndicator.h"
#include "TaskbarHiding.h"
#include "Unit2.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

using namespace Unit1;

void TForm1::SpeedButton4Click()
{
    // Opens the popup menu 5 pixels to the right of and below the pointer.
    PopupMenu1->popup(QCursor::pos() + QPoint(5, 5));
}

TColor TForm1::formColor() const
{
    // The form colour is the palette's Window role, the same role setFormColor writes.
    return QColorToTColor(palette().color(QPalette::Window));
}

void TForm1::setFormColor(TColor color)
{
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, TColorToQColor(color));
    setPalette(framePalette);
}

void TForm1::openColorPicker(int target, TColor current)
{
    // ColorTarget tells ColorComboBox1Change which colour the pick goes to. The stopwatch buttons
    // share the 95-pixel strip with the colour box, so they are hidden while it shows.
    ColorTarget = target;
    ColorComboBox1->setSelectedColor(current);
    setClientHeight(kStripHeight);
    ColorComboBox1->show();
    for (QToolButton *button : {SpeedButton9, SpeedButton10, SpeedButton11})
        button->hide();
}

void TForm1::Color1Click()
{
    openColorPicker(ctFormColor, formColor());
}

void TForm1::IndicatorBackColor1Click()
{
    openColorPicker(ctIndicatorBack, OrvelLiquidIndicator1->backColor());
}

void TForm1::NumberBackColor1Click()
{
    openColorPicker(ctNumberBack, OrvelLiquidIndicator1->numberBackColor());
}

void TForm1::Number1Click()
{
    openColorPicker(ctNumberFore, OrvelLiquidIndicator1->numberForeColor());
}

void TForm1::ColorComboBox1Change()
{
    const TColor picked = ColorComboBox1->selectedColor();
    // ctNone, or any other value, applies nothing but still closes the picker below.
    switch (ColorTarget) {
    case ctFormColor:
        // The form colour also becomes the display's bevel colour, as in LoadSettings and the
        // defaults.
        setFormColor(picked);
        OrvelLiquidIndicator1->setBevelColor(picked);
        break;
    case ctIndicatorBack: OrvelLiquidIndicator1->setBackColor(picked); break;
    case ctNumberBack: OrvelLiquidIndicator1->setNumberBackColor(picked); break;
    case ctNumberFore: OrvelLiquidIndicator1->setNumberForeColor(picked); break;
    default: break;
    }
    // Closing the picker: in stopwatch mode the strip stays at 95 pixels with its buttons back; in
    // any other mode the window shrinks to the 73-pixel clock.
    if (Sekundomer1->isChecked()) {
        setClientHeight(kStripHeight);
        ColorComboBox1->hide();
        for (QToolButton *button : {SpeedButton9, SpeedButton10, SpeedButton11})
            button->show();
    } else {
        setClientHeight(kClockHeight);
    }
}

void TForm1::setStyle(TOVIndicatorStyle style, QAction *item)
{
    OrvelLiquidIndicator1->setIndicatorStyle(style);
    // Only the chosen style item keeps its check mark, as with radio buttons.
    for (QAction *styleItem : {N31, N11, N21})
        styleItem->setChecked(styleItem == item);
}

void TForm1::N31Click() { setStyle(isThin, N31); }
void TForm1::N11Click() { setStyle(isNormal, N11); }
void TForm1::N21Click() { setStyle(isThick, N21); }

void TForm1::setTransparency(int opacity, QAction *item)
{
    // Opacity runs from 0 to 255; for example 127 gives 127 / 255, about 0.498.
    setWindowOpacity(opacity / 255.0);
    for (QAction *transparencyItem : {N100, N90, N80, N75, N50, N25, N15})
        transparencyItem->setChecked(transparencyItem == item);
}

// Opacity 255 x (100 - p) / 100 with the fraction dropped.
void TForm1::N100Click() { setTransparency(255, N100); }
void TForm1::N90Click() { setTransparency(229, N90); }
void TForm1::N80Click() { setTransparency(204, N80); }
void TForm1::N75Click() { setTransparency(191, N75); }
void TForm1::N50Click() { setTransparency(127, N50); }
void TForm1::N25Click() { setTransparency(63, N25); }
void TForm1::N15Click() { setTransparency(38, N15); }

void TForm1::SpeedButton3Click()
{
    // Changing a window's flags hides it; it comes back where it was.
    const QPoint place = pos();
    const bool visible = isVisible();
    // The button's own checked state decides whether the window stays on top; taskbar hiding is
    // then applied again to the changed window before its place and visibility are restored.
    setWindowFlag(Qt::WindowStaysOnTopHint, SpeedButton3->isChecked());
    hideFromTaskbar(this);
    move(place);
    if (visible)
        show();
}

void TForm1::HideProgram1Click()
{
    // HiddenToTray and the item's text change together, and the text names what the next click
    // will do.
    if (HiddenToTray) {
        show();
        HideProgram1->setText(QStringLiteral("Hide to tray"));
        HiddenToTray = false;
    } else {
        hide();
        HideProgram1->setText(QStringLiteral("Show Program"));
        HiddenToTray = true;
    }
}

void TForm1::SpeedButton2Click()
{
    hide();
    HideProgram1->setText(QStringLiteral("Show Program"));
    HiddenToTray = true;
}

void TForm1::RxTrayIcon1DblClick()
{
    show();
    // The window is raised and activated as well as shown, so a window lying under others comes to
    // the front.
    raise();
    activateWindow();
    HideProgram1->setText(QStringLiteral("Hide To Tray"));
    HiddenToTray = false;
}

void TForm1::About2Click()
{
    // The main window stays hidden while About is open, and Form2's FormClose shows it again.
    // Form2 is made on first use and kept for later ones.
    hide();
    if (!Form2)
        Form2 = std::make_unique<TForm2>(this);
    Form2->showModallyOver(this);
}

void TForm1::Label3Click()
{
    QDesktopServices::openUrl(makerPageUrl());
}
