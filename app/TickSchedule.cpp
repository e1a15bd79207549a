// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TickSchedule.h"

namespace horvane {

int msToNextTick(std::int64_t NowMs)
{
    // The remainder toward minus infinity: 1969 has whole seconds too.
    const int intoSecond = int(((NowMs % 1000) + 1000) % 1000);
    return 1000 - intoSecond + kTickLandingMs;
}

} // namespace horvane
