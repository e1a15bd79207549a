// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Draws a display made in code, through headers named without their folder
// here and with it in qualified.cpp.
#include <OrvelDesignableIndicator.h>
#include <OrvelLiquidIndicator.h>

#include <QApplication>

QByteArray shownText(const TOrvelLiquidIndicator &indicator);

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    OrvelDesignableIndicator display;
    display.setIndicatorstring("88");
    display.show();
    return shownText(display) == "88" && !display.grab().isNull() ? 0 : 1;
}
