// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A main window driven the way its user drives it: menu items, buttons and
// the colour list, found by their names.
#pragma once

#include "ClockWindow.h"
#include "ColorBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColor>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <optional>

// A caption as the menu shows it: '&' marks the underlined letter and is not
// shown, "&&" shows as one '&'.
inline QString shownCaption(const QAction *item)
{
    QString shown;
    const QString text = item->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

struct DrivenClock {
    ClockWindow window;

    // The offscreen platform has no tray host; the clock's user has one.
    explicit DrivenClock(const DesktopAbilities &abilities = {}) : window(abilities)
    {
        window.setTrayHost(TrayHost::XEmbed);
    }

    QAction *item(const char *name) const
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }
    QToolButton *button(const char *name) const
    {
        return window.findChild<QToolButton *>(QLatin1String(name));
    }
    // The popup menu, which the tray icon shows too.
    QMenu *menu() const { return window.findChild<QMenu *>(QStringLiteral("contextMenu")); }
    ColorBox *colorList() const
    {
        return window.findChild<ColorBox *>(QStringLiteral("colorList"));
    }
    QColor windowColor() const { return window.palette().color(QPalette::Window); }

    // The names among Names whose items carry a check mark.
    QStringList checked(const QStringList &names) const
    {
        QStringList marked;
        for (const QString &name : names) {
            if (window.findChild<QAction *>(name)->isChecked())
                marked << name;
        }
        return marked;
    }

    // Opens the list and presses Return on the row of the given caption.
    void pickFromList(const QString &caption) const
    {
        ColorBox *list = colorList();
        const int row = list->findText(caption);
        QVERIFY2(row >= 0, qPrintable(caption));
        list->showPopup();
        QAbstractItemView *view = list->view();
        view->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    // The custom entry, with the colour dialog answering Answer (no value:
    // the user cancels).
    void pickCustom(std::optional<QColor> answer) const
    {
        colorList()->setColorDialog([answer](const QColor &, QWidget *) { return answer; });
        pickFromList(colorList()->itemText(ColorBox::kCustomIndex));
    }
};

inline const QStringList styleItems{"thinStyleAction", "normalStyleAction", "thickStyleAction"};
inline const QStringList transparencyItems{
    "opaqueAction",        "transparent10Action", "transparent20Action", "transparent25Action",
    "transparent50Action", "transparent75Action", "transparent85Action"};
