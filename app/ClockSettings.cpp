// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockSettings.h"

#include "ColorConversion.h"
#include "TransparencyChoices.h"

#include <iterator>

using namespace Orvel;

namespace {

// The style as stored: numbers from 1, in the menu's order.
constexpr TOVIndicatorStyle kStoredStyles[] = {isThin, isNormal, isThick};

// The bits of a TColor as a signed 32-bit DWORD.
qint32 storedColor(TColor color)
{
    // The header keeps these values to plain 0x00BBGGRR colours, whose top byte is zero, so the
    // number is never negative and the cast in the take function gives the same colour back.
    return qint32(color);
}

// The member pointer is a template argument, so the lambdas capture nothing and can become the
// plain function pointers StoredSetting holds. Each row made here has `restored` as its default
// and is reset by "Restore default settings".
template<TColor ClockSettings::*Member>
StoredSetting colorRow(const char *name, ClockSettings::Field field, TColor restored)
{
    return {name,
            StoredSetting::Type::Integer,
            field,
            [](const ClockSettings &settings) -> std::optional<StoredValue> {
                return storedColor(settings.*Member);
            },
            [](ClockSettings &settings, const StoredValue &value) {
                // Any stored number is accepted as a colour.
                settings.*Member = TColor(std::get<qint32>(value));
                return true;
            },
            storedColor(restored),
            true};
}

// With no place known, a save writes nothing for this row, so the stored edge stays as it was.
// There is no default and no restore, so defaults() leaves the place empty.
template<std::optional<int> ClockSettings::*Member>
StoredSetting placeRow(const char *name, ClockSettings::Field field)
{
    return {name,
            StoredSetting::Type::Integer,
            field,
            [](const ClockSettings &settings) -> std::optional<StoredValue> {
                if (!(settings.*Member))
                    return std::nullopt;
                return qint32(*(settings.*Member));
            },
            [](ClockSettings &settings, const StoredValue &value) {
                settings.*Member = std::get<qint32>(value);
                return true;
            },
            std::nullopt,
            false};
}

// Table order is load and save order, and load stops at the first value it cannot read, so a
// missing value hides every row after it. For example, a key without "IndicatorStyle" leaves the
// style, transparency, autorun and place rows unread.
std::vector<StoredSetting> makeTable()
{
    return {
        colorRow<&ClockSettings::windowColor>("BackGroundColor", ClockSettings::WindowColor,
                                              clNavy),
        colorRow<&ClockSettings::displayBackColor>("IndicatorBackGroundColor",
                                                   ClockSettings::DisplayBackColor, 0x48BFFF),
        colorRow<&ClockSettings::unlitSegmentColor>("NumberBackGroundColor",
                                                    ClockSettings::UnlitSegmentColor, 0x57A3F7),
        colorRow<&ClockSettings::litSegmentColor>("NumberForeColor", ClockSettings::LitSegmentColor,
                                                  clBlack),
        {"IndicatorStyle", StoredSetting::Type::Integer, ClockSettings::Style,
         [](const ClockSettings &settings) -> std::optional<StoredValue> {
             // Stored numbers count from 1 in kStoredStyles order: isThin 1, isNormal 2, isThick
             // 3. A style outside that list writes nothing.
             for (qint32 i = 0; i < qint32(std::size(kStoredStyles)); ++i) {
                 if (kStoredStyles[i] == settings.style)
                     return i + 1;
             }
             return std::nullopt;
         },
         [](ClockSettings &settings, const StoredValue &value) {
             // Any other number is passed over: files of later versions may
             // hold styles this one does not draw.
             const qint32 number = std::get<qint32>(value);
             // For example, 0 or 4 is refused and the style stays as it was.
             if (number < 1 || number > qint32(std::size(kStoredStyles)))
                 return false;
             settings.style = kStoredStyles[number - 1];
             return true;
         },
         qint32(1), true},
        {"Transparency", StoredSetting::Type::Text, ClockSettings::Transparency,
         [](const ClockSettings &settings) -> std::optional<StoredValue> {
             // Writes the storedName of the chosen choice, so settings.transparency must be a
             // valid index into kTransparencyChoices.
             return QString::fromLatin1(kTransparencyChoices[settings.transparency].storedName);
         },
         [](ClockSettings &settings, const StoredValue &value) {
             // Compared exactly, case included, as the names were always read.
             for (int i = 0; i < kTransparencyChoiceCount; ++i) {
                 if (std::get<QString>(value)
                     == QLatin1String(kTransparencyChoices[i].storedName)) {
                     settings.transparency = i;
                     return true;
                 }
             }
             // A name that matches no choice leaves the transparency unchanged.
             return false;
         },
         QString::fromLatin1(kTransparencyChoices[0].storedName), false},
        {"AutoRun", StoredSetting::Type::Text, ClockSettings::Autorun,
         [](const ClockSettings &settings) -> std::optional<StoredValue> {
             // Exactly "YES" or "NO" is written, the only two texts the take function accepts.
             return settings.autorun ? QStringLiteral("YES") : QStringLiteral("NO");
         },
         [](ClockSettings &settings, const StoredValue &value) {
             // Compared exactly: "yes", and the empty text of a missing
             // value, leave the choice as it is.
             const QString &text = std::get<QString>(value);
             if (text != QLatin1String("YES") && text != QLatin1String("NO"))
                 return false;
             settings.autorun = text == QLatin1String("YES");
             return true;
         },
         QStringLiteral("NO"), false},
        placeRow<&ClockSettings::left>("PosLeft", ClockSettings::Left),
        placeRow<&ClockSettings::top>("PosTop", ClockSettings::Top),
    };
}

} // namespace

const std::vector<StoredSetting> &storedSettings()
{
    // Never destroyed: a save at the process's end may walk it after the
    // static objects are gone.
    static const auto *table = new std::vector<StoredSetting>(makeTable());
    // Built once, on the first call, from makeTable; every later call returns the same table.
    return *table;
}

ClockSettings ClockSettings::defaults()
{
    // Starts from the member initialisers, then sends each default through its row's own take
    // function. The style default 1 therefore gives isThin, and left and top stay empty.
    ClockSettings settings;
    for (const StoredSetting &row : storedSettings()) {
        if (row.defaultValue)
            row.take(settings, *row.defaultValue);
    }
    return settings;
}

ClockSettings ClockSettings::withDefaultsRestored() const
{
    ClockSettings settings = *this;
    for (const StoredSetting &row : storedSettings()) {
        // Only the four colours and the style are reset. Transparency, autorun and the place keep
        // their current values.
        if (row.restoredByCommand && row.defaultValue)
            row.take(settings, *row.defaultValue);
    }
    return settings;
}

ClockSettings::Fields ClockSettings::restoredFields()
{
    Fields fields;
    for (const StoredSetting &row : storedSettings()) {
        // With the table as it stands, this gives WindowColor | DisplayBackColor |
        // UnlitSegmentColor | LitSegmentColor | Style, that is 0x1F.
        if (row.restoredByCommand)
            fields |= row.field;
    }
    return fields;
}

bool ClockSettings::operator==(const ClockSettings &other) const
{
    // Every member takes part; an empty place equals only another empty place.
    return windowColor == other.windowColor && displayBackColor == other.displayBackColor
           && unlitSegmentColor == other.unlitSegmentColor
           && litSegmentColor == other.litSegmentColor && style == other.style
           && transparency == other.transparency && autorun == other.autorun && left == other.left
           && top == other.top;
}
