/*
 * Builds the About dialog: a tool window with no parent, filled with the button colour, with a
 * picture covering all of it and the clickable web address placed over the picture's lower part.
 * showModallyOver centres the dialog on the main window and runs it modally. However the dialog
 * finishes, FormClose shows the main window again, which TForm1::About2Click hid before calling.
 */
#include "Unit2.h"

#include "GlyphIcon.h"
#include "MakerPage.h"
#include "WebAddressLabel.h"

#include <QDesktopServices>
#include <QLabel>

// With no Qt parent the dialog is a window of its own; the main window is kept only so that it can
// be shown again.
TForm2::TForm2(QWidget *mainWindow)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FMainWindow(mainWindow)
{
    registerClockPictures();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setFixedSize(185, 97);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Button));
    setPalette(framePalette);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 185, 97);
    Image1->setPixmap(transparentPixmap(QStringLiteral(":/horvane/about.png")));

    Label3 = new WebAddressLabel(Qt::blue, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(44, 78, 104, 13);
    connect(Label3, &WebAddressLabel::clicked, this, &TForm2::Label3Click);

    // However the window closes (its close button, Escape), the main
    // window comes back.
    connect(this, &QDialog::finished, this, &TForm2::FormClose);
}

void TForm2::showModallyOver(QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    // Centres on the main window's frame: for a frame centred at (400, 300) and this 185 x 97 rect
    // centred at (92, 48), the dialog moves to (308, 252).
    move(main.center() - rect().center());
    exec();
}

void TForm2::FormClose()
{
    FMainWindow->show();
}

void TForm2::Label3Click()
{
    QDesktopServices::openUrl(makerPageUrl());
}

