// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The arithmetic of the clock's counting modes, on the texts the display
// shows, so that the window's handlers only move the results around.
#pragma once

#include <cstdint>
#include <string>

namespace horvane {

// Serial number of a Gregorian date: consecutive dates differ by one for
// years 1601 to 2400 at least. Results outside the 32-bit range saturate
// (month 0, for one, gives the largest value).
std::int32_t dayNumber(std::int32_t Day, std::int32_t Month, std::int32_t Year);

// Whole seconds from the given local date and time of day to 23:59:59 on
// 31 December of that year: 43199 at noon on 31 December, 0 during its last
// second. Computed in 32-bit arithmetic that wraps around.
std::int32_t secondsBeforeNewYear(std::int32_t Year, std::int32_t Month, std::int32_t Day,
                                  std::int32_t Hour, std::int32_t Minute, std::int32_t Second);

// The stop-watch text one second later. A text whose second character is
// not ':' (the start text "00:00:00", or 10:00:00 after 9:59:59) restarts
// the count from "0:00:00"; so does a text that is not a time, as there is
// nothing to count on from.
std::string stopWatchStep(const std::string &DisplayText);

struct CountDownStepResult {
    std::string displayText;
    bool finished; // the count reached "0:00:00"
};

// The countdown text one second earlier. The count never goes below
// "0:00:00": from "0:00:00" itself, or from a text that is not a time, the
// countdown finishes at once.
CountDownStepResult countDownStep(const std::string &DisplayText);

// The New Year count one lower, in decimal; below the smallest 32-bit value
// it wraps around to the largest. A text that is not a 32-bit decimal
// integer is kept as it is: there is no count to lower.
std::string newYearStep(const std::string &DisplayText);

} // namespace horvane
