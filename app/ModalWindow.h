// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// How the clock's modal windows (the About window, the countdown's box) are
// set up.
#pragma once

#include <QDialog>

// Makes the dialog modal to its parent, the clock, alone: an application
// modal window would also block the tray icon, the one way back to a hidden
// clock. Its title bar gets a caption and a close button only: minimising a
// modal window takes the clock along (window managers minimise transients
// with their parent) while still blocking it.
inline void makeModalToClock(QDialog *dialog, Qt::WindowType type)
{
    // First: a message box resets its window flags when its modality changes.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    // Closed, it hands the keyboard back to the clock: in neither the
    // taskbar nor the window switcher, the clock is out of the keyboard's
    // reach otherwise. Queued: the About window shows the clock again first.
    if (QWidget *clock = dialog->parentWidget()) {
        QObject::connect(
            dialog, &QDialog::finished, clock,
            [clock] {
                if (!clock->isVisible())
                    return;
                clock->raise();
                clock->activateWindow();
            },
            Qt::QueuedConnection);
    }
}
