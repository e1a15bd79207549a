// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PropertiesOnForm.h"

#include "OrvelLiquidIndicator.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QMetaProperty>

// Each step returns quietly when Designer is absent: no form window around the control, or no
// property sheet for it.
void storeAllPropertiesWithForm(QWidget *indicator)
{
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(indicator);
    if (!form)
        return;
    QDesignerFormEditorInterface *core = form->core();
    auto *sheet =
        qt_extension<QDesignerPropertySheetExtension *>(core->extensionManager(), indicator);
    if (!sheet)
        return;
    const QMetaObject &published = TOrvelLiquidIndicator::staticMetaObject;
    // Starting at TOrvelLiquidIndicator's own property offset covers only the properties that
    // class declares, not QWidget's; a name the sheet does not list (index below zero) is skipped.
    for (int i = published.propertyOffset(); i < published.propertyCount(); ++i) {
        const int index = sheet->indexOf(QLatin1String(published.property(i).name()));
        if (index >= 0)
            sheet->setChanged(index, true);
    }
    // Setting the same object again makes the editor reread values and changed marks; a selection
    // of another widget is left alone.
    QDesignerPropertyEditorInterface *editor = core->propertyEditor();
    if (editor && editor->object() == indicator)
        editor->setObject(indicator);
}
