// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The five colours each colour scheme sets; each scheme's are in its row
// in EnumNames.h.
#pragma once

#include "IndicatorTypes.h"

namespace orvel {

struct SchemeColours {
    TColor back;
    TColor bevel;
    TColor numberBack;
    TColor numberFore;
    TColor numberFore1;
};

// Null for a value that names no scheme.
const SchemeColours *schemeColours(TOVColorScheme scheme);

} // namespace orvel
