// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Another program the user works in: an ordinary window with a text field,
// which, as toolkits do, tells the window manager the time of the user's
// every click and key press there (_NET_WM_USER_TIME).
#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("Busy program"));
    field.setGeometry(0, 0, 400, 300);
    field.show();
    return QApplication::exec();
}
