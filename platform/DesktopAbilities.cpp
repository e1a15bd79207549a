// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DesktopAbilities.h"

#include <QString>

namespace {

struct PlatformAbilities {
    // A platform name, or the start of a family of them.
    const char *platform;
    DesktopAbilities abilities;
};

// Every platform's refusals, in one place; the first row whose name starts
// the platform's name holds.
constexpr PlatformAbilities kPlatformAbilities[] = {
    // A Wayland compositor keeps them all to itself: a window asking gets
    // nothing but warnings.
    //           place  stack  opacity
    {"wayland", {false, false, false}},
};

} // namespace

DesktopAbilities desktopAbilities(QStringView platformName)
{
    for (const PlatformAbilities &row : kPlatformAbilities) {
        if (platformName.startsWith(QLatin1String(row.platform)))
            return row.abilities;
    }
    return {};
}
