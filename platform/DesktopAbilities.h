// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the desktop in use lets a window do for itself, told once at the
// start; the window adapts to each ability on its own.
#pragma once

#include <QStringView>

struct DesktopAbilities {
    // The window stands where it asks to, and is told where it stands.
    bool canPlaceWindows = true;
    // The window can ask to be kept above others.
    bool canStackWindows = true;
    // The window's own opacity is composited.
    bool canSetOpacity = true;
};

// What a window can do on Qt's windowing platform of that name ("xcb",
// "wayland-egl"): all of it where the platform is not known to refuse.
DesktopAbilities desktopAbilities(QStringView platformName);
