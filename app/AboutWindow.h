// The About window: the program's title, version and notice, and the
// maker's web address.
#pragma once

#include <QDialog>

class QLabel;
class WebAddressLabel;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *mainWindow);

    // Centres the window on the main window and shows it modally; returns
    // when it has closed, by which time the main window is shown again.
    void showModallyOver(QWidget *mainWindow);

public slots:
    void openMakerPage();

private:
    void showMainWindowAgain();

    QWidget *clockWindow;
    QLabel *picture = nullptr;
    WebAddressLabel *webAddressLabel = nullptr;
};
