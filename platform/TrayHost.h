// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the notification area in use reports of clicks on its icons.
#pragma once

// True where the tray host speaks the StatusNotifierItem protocol: such
// hosts report a single activation and never a double-click.
bool trayReportsNoDoubleClick();
