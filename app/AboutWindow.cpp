#include "AboutWindow.h"

#include "GlyphIcon.h"
#include "MakerPage.h"
#include "TaskbarHiding.h"
#include "WebAddressLabel.h"

#include <QDesktopServices>
#include <QLabel>

AboutWindow::AboutWindow(QWidget *mainWindow)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clockWindow(mainWindow)
{
    registerClockPictures();
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setFixedSize(185, 97);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Button));
    setPalette(framePalette);
    setAutoFillBackground(true);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(0, 0, 185, 97);
    picture->setPixmap(transparentPixmap(QStringLiteral(":/horvane/about.png")));

    webAddressLabel = new WebAddressLabel(Qt::blue, this);
    webAddressLabel->setObjectName(QStringLiteral("webAddressLabel"));
    webAddressLabel->setGeometry(44, 78, 104, 13);
    connect(webAddressLabel, &WebAddressLabel::clicked, this, &AboutWindow::openMakerPage);

    // However the window closes (its close button, Escape), the main
    // window comes back.
    connect(this, &QDialog::finished, this, &AboutWindow::showMainWindowAgain);
}

void AboutWindow::showModallyOver(QWidget *mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    move(main.center() - rect().center());
    // No taskbar button, like the main window's; window managers drop the
    // state when a window is hidden.
    hideFromTaskbar(this);
    exec();
}

void AboutWindow::showMainWindowAgain()
{
    clockWindow->show();
}

void AboutWindow::openMakerPage()
{
    QDesktopServices::openUrl(makerPageUrl());
}

