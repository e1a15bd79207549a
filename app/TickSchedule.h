// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Where the one-second tick lands: just after each second of the wall
// clock, so that the display turns with the system's clock.
#pragma once

#include <cstdint>

namespace horvane {

// How far after a whole second the tick aims. The wait is timed on the
// monotonic clock; NTP slews the wall clock by at most 0.5 ms a second, so
// this margin keeps a tick from ever landing before the second it shows.
constexpr int kTickLandingMs = 1;

// Milliseconds from Now (wall-clock milliseconds since the epoch, before
// 1970 too) to kTickLandingMs after the next whole second: from 1 to 1000
// plus the margin. Computed afresh at every tick, so a clock stepped
// forward or back, or a resume from suspend, puts the tick back on the
// second at the next tick.
int msToNextTick(std::int64_t NowMs);

} // namespace horvane
