// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DesignerSession.h"

#include <QCoreApplication>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QDesignerWidgetBoxInterface>
#include <QExtensionManager>
#include <QTreeWidget>

// The same steps as Designer's own start-up.
DesignerSession::DesignerSession()
{
    // The core is created with no parent, so the destructor deletes it, and it goes last. Plugins
    // are initialised right after it because initializePlugins needs the core, and the plugin
    // search uses the library paths set before this constructor runs.
    FCore = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::initializeResources();
    QDesignerComponents::initializePlugins(FCore);
    FCore->setTopLevel(&FTopLevel);
    // The widget box, the property editor and the integration are also created with no parent. The
    // destructor deletes each of them before the core they were built on.
    FCore->setWidgetBox(QDesignerComponents::createWidgetBox(FCore, nullptr));
    FCore->setPropertyEditor(QDesignerComponents::createPropertyEditor(FCore, nullptr));
    FCore->setIntegration(new QDesignerIntegration(FCore, nullptr));
}

// Forms and tools go before the editor they belong to.
DesignerSession::~DesignerSession()
{
    // FForms holds QPointers, so a form already destroyed elsewhere reads as null here, and
    // deleting null does nothing.
    for (const QPointer<QDesignerFormWindowInterface> &form : std::as_const(FForms))
        delete form;
    delete FCore->integration();
    delete FCore->propertyEditor();
    delete FCore->widgetBox();
    delete FCore;
}

QDesignerFormWindowInterface *DesignerSession::openForm(const QString &uiText,
                                                        const QString &fileName)
{
    // The form window has no parent; it is recorded in FForms so the destructor deletes it before
    // the core.
    QDesignerFormWindowInterface *form = FCore->formWindowManager()->createFormWindow(nullptr);
    FForms << form;
    // The file name is set before the contents so that relative picture paths in the .ui text are
    // resolved against that file's folder.
    form->setFileName(fileName);
    form->setContents(uiText);
    FCore->formWindowManager()->setActiveFormWindow(form);
    return form;
}

QDesignerPropertySheetExtension *DesignerSession::propertySheet(QObject *object) const
{
    // Asks the core's extension manager for the property sheet registered for this object's class.
    // The result is null when none is registered.
    return qt_extension<QDesignerPropertySheetExtension *>(FCore->extensionManager(), object);
}

QList<QPair<QString, QStringList>> DesignerSession::propertyEditorRows(QObject *object) const
{
    FCore->propertyEditor()->setObject(object);
    // The property editor fills its tree in response to setObject; processing events first lets
    // the tree be complete before it is read below.
    QCoreApplication::processEvents();
    QList<QPair<QString, QStringList>> groups;
    // Designer's tree view of properties: one top-level item per class.
    const auto trees = FCore->propertyEditor()->findChildren<QTreeWidget *>();
    // Each top-level item of each tree becomes one group. Each child becomes a "name=value" row
    // from columns 0 and 1, for example "ColorScheme=csSilver".
    for (const QTreeWidget *tree : trees) {
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            const QTreeWidgetItem *group = tree->topLevelItem(g);
            QStringList rows;
            for (int r = 0; r < group->childCount(); ++r)
                rows << group->child(r)->text(0) + QLatin1Char('=') + group->child(r)->text(1);
            groups.append({group->text(0), rows});
        }
    }
    return groups;
}
