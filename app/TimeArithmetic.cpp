// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TimeArithmetic.h"

#include "TimeText.h"

#include <cmath>
#include <limits>
#include <utility>

namespace horvane {

namespace {

using Extended = long double;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr double OneSecond = 1.0 / 86400;
const char ZeroTimeText[] = "0:00:00";

// Truncation toward zero.
Extended truncated(Extended Value)
{
    return std::trunc(Value);
}

// Two's complement wrap-around, spelled out so it is defined on every compiler.
std::int32_t wrapToInt32(std::int64_t Value)
{
    const std::uint32_t Bits = static_cast<std::uint32_t>(Value);
    if (Bits <= static_cast<std::uint32_t>(Int32Max))
        return static_cast<std::int32_t>(Bits);
    return static_cast<std::int32_t>(Bits - 0x80000000u) + Int32Min;
}

// Our own time texts always parse.
double timeValue(const std::string &Text)
{
    return strToTime(Text).value_or(0.0);
}

} // namespace

std::int32_t dayNumber(std::int32_t Day, std::int32_t Month, std::int32_t Year)
{
    // % keeps the sign of Year. Real dates have positive years, whose
    // remainders are never negative; below year 1 all three terms give 1,
    // so every such year counts as a leap year.
    const Extended Leap = std::rint(truncated((4 - Year % 4) / Extended(4))
                                    - truncated((100 - Year % 100) / Extended(100))
                                    + truncated((400 - Year % 400) / Extended(400)));
    const Extended Early = truncated((Month + Extended(2)) / (2 * Extended(Month)));
    const Extended Leaps = std::rint(truncated(Year / Extended(4)) - truncated(Year / Extended(100))
                                     + truncated(Year / Extended(400)));
    const Extended Result = std::rint(truncated(30.57L * Month) + Leaps + 365 * Extended(Year)
                                      + Early * (2 - Leap) + Extended(Day) - 398);
    // Written so that every value that does not fit, infinity included,
    // saturates instead of reaching an undefined conversion.
    if (!(Result < Extended(Int32Max)))
        return Int32Max;
    if (!(Result > Extended(Int32Min)))
        return Int32Min;
    return static_cast<std::int32_t>(Result);
}

std::int32_t secondsBeforeNewYear(std::int32_t Year, std::int32_t Month, std::int32_t Day,
                                  std::int32_t Hour, std::int32_t Minute, std::int32_t Second)
{
    // Through the time texts, so that the last second of a day, whatever its
    // milliseconds, leaves nothing of the day.
    const std::string Now = timeToStr((Hour * 3600.0 + Minute * 60.0 + Second) / 86400);
    const std::string Rest = timeToStr(timeValue("23:59:59") - timeValue(Now));
    const std::int64_t RestSeconds = std::llround(timeValue(Rest) * 86400);

    const std::int32_t NextYear = wrapToInt32(std::int64_t(Year) + 1);
    const std::int32_t Days =
        wrapToInt32(std::int64_t(dayNumber(1, 1, NextYear)) - dayNumber(Day, Month, Year));
    return wrapToInt32((std::int64_t(Days) - 1) * 86400 + RestSeconds);
}

std::string stopWatchStep(const std::string &DisplayText)
{
    std::string Text = DisplayText;
    if (Text.size() < 2 || Text[1] != ':')
        Text = ZeroTimeText;
    return timeToStr(strToTime(Text).value_or(0.0) + OneSecond);
}

CountDownStepResult countDownStep(const std::string &DisplayText)
{
    const std::optional<double> Time = strToTime(DisplayText);
    if (!Time || *Time <= 0)
        return {ZeroTimeText, true};
    std::string Text = timeToStr(*Time - OneSecond);
    const bool Finished = Text == ZeroTimeText;
    return {std::move(Text), Finished};
}

std::string newYearStep(const std::string &DisplayText)
{
    const bool Negative = !DisplayText.empty() && DisplayText[0] == '-';
    const std::size_t FirstDigit = Negative ? 1 : 0;
    if (DisplayText.size() == FirstDigit)
        return DisplayText;

    // Bounded by one past the largest magnitude, so it cannot overflow.
    std::int64_t Magnitude = 0;
    for (std::size_t i = FirstDigit; i < DisplayText.size(); ++i) {
        const char c = DisplayText[i];
        if (c < '0' || c > '9')
            return DisplayText;
        Magnitude = Magnitude * 10 + (c - '0');
        if (Magnitude > std::int64_t(Int32Max) + 1)
            return DisplayText;
    }
    const std::int64_t Value = Negative ? -Magnitude : Magnitude;
    if (Value > Int32Max)
        return DisplayText;
    return std::to_string(wrapToInt32(Value - 1));
}

} // namespace horvane
