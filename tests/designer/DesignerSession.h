// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Qt Designer's own form editor, headless: it loads the designer plugins
// as Designer does, opens forms and writes them as Designer saves them.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QDesignerPropertySheetExtension;

class DesignerSession
{
public:
    DesignerSession();
    ~DesignerSession();
    DesignerSession(const DesignerSession &) = delete;
    DesignerSession &operator=(const DesignerSession &) = delete;

    QDesignerFormEditorInterface *core() const { return FCore; }
    // Opens a form given as .ui text, as if read from FileName (relative
    // picture paths are relative to its folder).
    QDesignerFormWindowInterface *openForm(const QString &uiText, const QString &fileName);
    QDesignerPropertySheetExtension *propertySheet(QObject *object) const;
    // The property editor's groups and rows (name, shown value) for Object.
    QList<QPair<QString, QStringList>> propertyEditorRows(QObject *object) const;

private:
    QMainWindow FTopLevel;
    QDesignerFormEditorInterface *FCore = nullptr;
    QList<QPointer<QDesignerFormWindowInterface>> FForms;
};
