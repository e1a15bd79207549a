// A main window driven the way its user drives it: menu items, buttons and
// the colour list, found by their names.
#pragma once

#include "ColorBox.h"
#include "Unit1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColor>
#include <QTest>
#include <QToolButton>

#include <optional>

struct ClockWindow {
    TForm1 form;

    QAction *item(const char *name) const
    {
        return form.findChild<QAction *>(QLatin1String(name));
    }
    QToolButton *button(const char *name) const
    {
        return form.findChild<QToolButton *>(QLatin1String(name));
    }
    TColorBox *colorList() const
    {
        return form.findChild<TColorBox *>(QStringLiteral("ColorComboBox1"));
    }
    QColor windowColor() const { return form.palette().color(QPalette::Window); }

    // The names among Names whose items carry a check mark.
    QStringList checked(const QStringList &names) const
    {
        QStringList marked;
        for (const QString &name : names) {
            if (form.findChild<QAction *>(name)->isChecked())
                marked << name;
        }
        return marked;
    }

    // Opens the list and presses Return on the row of the given caption.
    void pickFromList(const QString &caption) const
    {
        TColorBox *list = colorList();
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
        colorList()->setColorDialog(
            [answer](const QColor &, QWidget *) { return answer; });
        pickFromList(colorList()->itemText(TColorBox::kCustomIndex));
    }
};

inline const QStringList styleItems{"N31", "N11", "N21"};
inline const QStringList transparencyItems{"N100", "N90", "N80", "N75", "N50", "N25", "N15"};
