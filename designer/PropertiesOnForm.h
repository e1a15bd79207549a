// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Designer stores only the properties it saw being edited. The indicator's
// properties depend on each other (a scheme sets five colours, a resize
// sets the display's width and height, an angle resizes the control), so a
// form that stores some of them can load into another picture.
#pragma once

class QWidget;

// Marks every published property of the indicator as set on its Designer
// form, so that saving the form stores them all, and shows their current
// values in the property editor. Does nothing outside a form.
void storeAllPropertiesWithForm(QWidget *indicator);
