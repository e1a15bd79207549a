// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TimeText.h"

#include <cmath>

namespace horvane {

namespace {

constexpr int SecondsPerDay = 86400;
constexpr double MilliSecondsPerDay = 86400000.0;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads Count digits at Text[Pos]; -1 when any of them is missing.
int readDigits(const std::string &Text, std::size_t Pos, std::size_t Count)
{
    // Pos + Count past the end gives -1 before any character is read, so a short text never
    // indexes out of range.
    if (Pos + Count > Text.size())
        return -1;
    int Value = 0;
    for (std::size_t i = Pos; i < Pos + Count; ++i) {
        if (!isDigit(Text[i]))
            return -1;
        Value = Value * 10 + (Text[i] - '0');
    }
    return Value;
}

} // namespace

std::string timeToStr(double Time)
{
    // Round to whole milliseconds first, as time values carry binary noise
    // (10:00:00 + 1 s is a hair below 10:00:01), then drop them.
    double MilliSeconds = std::fmod(std::round(Time * MilliSecondsPerDay), MilliSecondsPerDay);
    // An infinite or NaN time makes fmod return NaN, which fails this test and gives "0:00:00".
    if (!std::isfinite(MilliSeconds))
        MilliSeconds = 0;
    // fmod keeps the sign of its first argument: -1 s rounds to -1000 ms, and adding a day gives
    // 86399000 ms, "23:59:59".
    if (MilliSeconds < 0)
        MilliSeconds += MilliSecondsPerDay;
    const int Seconds = static_cast<int>(MilliSeconds / 1000);

    const int Hours = Seconds / 3600;
    const int Minutes = Seconds / 60 % 60;
    const int Secs = Seconds % 60;
    std::string Text = std::to_string(Hours);
    Text += ':';
    Text += static_cast<char>('0' + Minutes / 10);
    Text += static_cast<char>('0' + Minutes % 10);
    Text += ':';
    Text += static_cast<char>('0' + Secs / 10);
    Text += static_cast<char>('0' + Secs % 10);
    return Text;
}

std::optional<double> strToTime(const std::string &Text)
{
    // npos when there is no colon, which fails this test too; the hours take one or two
    // characters.
    const std::size_t HourDigits = Text.find(':');
    if (HourDigits != 1 && HourDigits != 2)
        return std::nullopt;
    // Exactly two minute digits, a colon and two second digits must follow: "9:05:07" has 7
    // characters, 1 + 6.
    if (Text.size() != HourDigits + 6 || Text[HourDigits + 3] != ':')
        return std::nullopt;

    // readDigits gives -1 for any non-digit, such as a sign, and the range check below turns that
    // into no value.
    const int Hours = readDigits(Text, 0, HourDigits);
    const int Minutes = readDigits(Text, HourDigits + 1, 2);
    const int Seconds = readDigits(Text, HourDigits + 4, 2);
    if (Hours < 0 || Hours > 23 || Minutes < 0 || Minutes > 59 || Seconds < 0 || Seconds > 59)
        return std::nullopt;
    // "9:05:07" gives (32400 + 300 + 7) / 86400 = 32707 / 86400.
    return (Hours * 3600 + Minutes * 60 + Seconds) / double(SecondsPerDay);
}

} // namespace horvane
