// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Conversion between time values and time texts in the fixed form h:mm:ss.
// A time value is a fraction of a day: one second is 1/86400.
#pragma once

#include <optional>
#include <string>

namespace horvane {

// The time of day of Time as h:mm:ss: hours 0 to 23 without a leading zero,
// minutes and seconds with two digits. Milliseconds are dropped, not rounded.
// Whole days are dropped as well, also below zero, so 1 day + 5 s gives
// "0:00:05" and -1 s gives "23:59:59". A value that is not a finite number
// gives "0:00:00".
std::string timeToStr(double Time);

// The time value of "h:mm:ss" or "hh:mm:ss" (hours 0 to 23, minutes and
// seconds 0 to 59, nothing before or after); no value for any other text.
std::optional<double> strToTime(const std::string &Text);

} // namespace horvane
