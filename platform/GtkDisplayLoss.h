// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// GNOME's desktop makes Qt load its GTK theme, and with it GDK, which holds
// a display connection of its own. When that connection breaks, GDK says so
// through GLib's log and ends the process with _exit() there and then, often
// before Qt has noticed its own connection: no exit handler runs, and Qt
// never reports the loss.
#pragma once

namespace horvane {

// From now on, GDK's report of a lost display (X11 or Wayland) runs
// beforeEnd on the reporting thread, just before GDK ends the process; other
// log messages are written as GLib writes them. Call it once, from the
// program: GLib lets a process choose its log writer only once.
void whenGtkLosesDisplay(void (*beforeEnd)());

} // namespace horvane
