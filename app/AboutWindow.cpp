// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AboutWindow.h"

#include "GlyphIcon.h"
#include "MakerPage.h"
#include "ModalWindow.h"
#include "WebAddressLabel.h"
#include "WindowStates.h"

#include <QLabel>
#include <QWindow>

AboutWindow::AboutWindow(QWidget *mainWindow) : QDialog(mainWindow), m_clockWindow(mainWindow)
{
    makeModalToClock(this, Qt::Tool);
    registerClockPictures();
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setFixedSize(185, 97);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Button));
    setPalette(framePalette);
    setAutoFillBackground(true);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(0, 0, 185, 97);
    m_picture->setPixmap(transparentPixmap(QStringLiteral(":/horvane/about.png")));

    m_webAddressLabel = new WebAddressLabel(Qt::blue, this);
    m_webAddressLabel->setObjectName(QStringLiteral("webAddressLabel"));
    m_webAddressLabel->setGeometry(44, 78, 104, 13);
    connect(m_webAddressLabel, &WebAddressLabel::clicked, this, &openMakerPage);

    // However the window closes (its close button, Escape), the main
    // window comes back.
    connect(this, &QDialog::finished, this, &AboutWindow::showMainWindowAgain);
}

void AboutWindow::showModally()
{
    centreFrame();
    // Window managers drop the state when a window is hidden.
    hideFromTaskbar(this);
    exec();
}

// A top-level window's position is its frame's: centre the frame, as far as
// the window manager has told its size.
void AboutWindow::centreFrame()
{
    m_centredWithFrame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSizeF frame = size().grownBy(m_centredWithFrame);
    const QPointF centre = QRectF(m_clockWindow->frameGeometry()).center();
    move((centre - QPointF(frame.width(), frame.height()) / 2).toPoint());
}

void AboutWindow::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    // The frame is known only once the window manager has framed the window.
    if (isVisible() && windowHandle() && windowHandle()->frameMargins() != m_centredWithFrame)
        centreFrame();
}

void AboutWindow::showMainWindowAgain()
{
    m_clockWindow->show();
}
