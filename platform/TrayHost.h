// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The kinds of notification area a desktop offers.
#pragma once

enum class TrayHost {
    None,
    // A window owning the X11 system tray selection, which embeds icons.
    XEmbed,
    // A StatusNotifierWatcher on the session bus with a host registered.
    StatusNotifier,
};

// StatusNotifierItem hosts report a single activation and never a double-click.
constexpr bool reportsNoDoubleClick(TrayHost host)
{
    return host == TrayHost::StatusNotifier;
}
