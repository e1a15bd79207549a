// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The About window: the program's title, version and notice, and the
// maker's web address.
#pragma once

#include <QDialog>
#include <QMargins>

class QLabel;
class WebAddressLabel;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *mainWindow);

    // Centres the window, frame and all, on the main window and shows it
    // modally; returns when it has closed, by which time the main window is
    // shown again.
    void showModally();

protected:
    void moveEvent(QMoveEvent *e) override;

private:
    void showMainWindowAgain();
    void centreFrame();

    QWidget *m_clockWindow;
    QLabel *m_picture = nullptr;
    WebAddressLabel *m_webAddressLabel = nullptr;
    // The window manager's frame as it was when the window was last centred.
    QMargins m_centredWithFrame;
};
