// The About window: the program's title, version and notice, and the
// maker's web address.
#pragma once

#include <QDialog>

class QLabel;
class WebAddressLabel;

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *mainWindow);

    // Centres the window on the main window and shows it modally; returns
    // when it has closed, by which time the main window is shown again.
    void showModallyOver(QWidget *mainWindow);

public slots:
    void Label3Click();

private:
    void FormClose();

    QWidget *FMainWindow;
    QLabel *Image1 = nullptr;
    WebAddressLabel *Label3 = nullptr;
};
