// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorSchemes.h"

#include "EnumNames.h"

namespace orvel {

const SchemeColours *schemeColours(TOVColorScheme scheme)
{
    return isKnownValue(scheme) ? &EnumNames<TOVColorScheme>::rows[scheme].colours : nullptr;
}

} // namespace orvel
