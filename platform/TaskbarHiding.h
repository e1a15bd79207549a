// Keeping a window out of the taskbar (and the pager).
#pragma once

class QWidget;

// Marks the top-level window as one the taskbar does not list. Qt never
// does this by itself; call it before every show, as window managers drop
// the state when a window is hidden. Does nothing off X11.
void hideFromTaskbar(QWidget *window);
