// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Loads a form whose display the designer plugin, found on QT_PLUGIN_PATH,
// creates; the program itself knows nothing of the indicator.
#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QBuffer form;
    form.setData("<ui version=\"4.0\"><widget class=\"OrvelDesignableIndicator\" name=\"d\">"
                 "<property name=\"Indicatorstring\" stdset=\"0\"><string>12:34</string>"
                 "</property></widget></ui>");
    QUiLoader loader;
    QWidget *display = loader.load(&form);
    if (!display || qstrcmp(display->metaObject()->className(), "OrvelDesignableIndicator")
        || display->property("Indicatorstring").toString() != QLatin1String("12:34")) {
        std::fprintf(stderr, "the form's display was not made by the designer plugin\n");
        return 1;
    }
    display->show();
    return display->grab().isNull() ? 1 : 0;
}
