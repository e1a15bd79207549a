// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The one list of each enumeration's values and the names they go by: the
// render command, the widget's messages, the colour schemes and the tests
// all read these tables. A value added to an enumeration in IndicatorTypes.h
// without its row here fails to compile; so does a row out of order.
#pragma once

#include "ColorSchemes.h"
#include "IndicatorTypes.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

namespace orvel {

template<typename Enum>
struct EnumName {
    Enum value;
    const char *name;
};

template<typename Enum>
struct EnumNames;

// A scheme's row holds its colours too. A new scheme is its value in
// IndicatorTypes.h and its row here; the tests then ask for its key in the
// Designer class and the Qt Quick item (written out for moc), its expected
// colours in tst_indicatorlooks and its name in the manual page.
struct ColorSchemeRow : EnumName<TOVColorScheme> {
    SchemeColours colours;
};

template<>
struct EnumNames<TOVColorScheme> {
    static constexpr ColorSchemeRow rows[] = {
        // name                          back      bevel     numberBack numberFore numberFore1
        {{csSilver, "csSilver"}, {0xDDDDDD, 0xDDDDDD, 0xD3D3D3, 0x363636, 0x0000FF}},
        {{csInvSilver, "csInvSilver"}, {0x000000, 0xDDDDDD, 0x363636, 0xDDDDDD, 0x0000FF}},
        {{csWhite, "csWhite"}, {0xFFFFFF, 0xDDDDDD, 0xFFFFFF, 0x000000, 0x0000FF}},
        {{csBlack, "csBlack"}, {0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x0080FF}},
        {{csPlasma, "csPlasma"}, {0x000080, 0x000080, 0x400080, 0x48BFFF, 0x80FFFF}},
        {{csInvPlasma, "csInvPlasma"}, {0x48BFFF, 0x48BFFF, 0x57A3F7, 0x000080, 0x2747FC}},
        {{csZENTA, "csZENTA"}, {0xA00000, 0xA00000, 0x804000, 0xDAF376, 0x00FFFF}},
    };
};

template<>
struct EnumNames<TOVIndicatorKind> {
    static constexpr EnumName<TOVIndicatorKind> rows[] = {
        {ik7segment, "ik7segment"}, {ik5x7matrix, "ik5x7matrix"}, {ik9segment, "ik9segment"}};
};

template<>
struct EnumNames<TOVBevelKind> {
    static constexpr EnumName<TOVBevelKind> rows[] = {
        {bkUP, "bkUP"}, {bkDown, "bkDown"}, {bkNone, "bkNone"}};
};

template<>
struct EnumNames<TOVIndicatorStyle> {
    static constexpr EnumName<TOVIndicatorStyle> rows[] = {
        {isThin, "isThin"}, {isNormal, "isNormal"}, {isThick, "isThick"}};
};

template<>
struct EnumNames<TOVMouseAction> {
    static constexpr EnumName<TOVMouseAction> rows[] = {
        {maNone, "maNone"}, {maColor, "maColor"}, {maWidth, "maWidth"}, {maBoth, "maBoth"}};
};

template<>
struct EnumNames<TOVTransparentMode> {
    static constexpr EnumName<TOVTransparentMode> rows[] = {
        {tmNone, "tmNone"}, {tmBackOnly, "tmBackOnly"}, {tmAll, "tmAll"}};
};

template<>
struct EnumNames<TOVMaterialShadowMode> {
    static constexpr EnumName<TOVMaterialShadowMode> rows[] = {
        {msmDark, "msmDark"}, {msmLight, "msmLight"}, {msmNone, "msmNone"}};
};

template<>
struct EnumNames<TOVMaterialMode> {
    static constexpr EnumName<TOVMaterialMode> rows[] = {{mmStretch, "mmStretch"},
                                                         {mmTile, "mmTile"}};
};

// Every enumeration of the widget, for code that handles them all alike.
using IndicatorEnums =
    std::tuple<TOVColorScheme, TOVIndicatorKind, TOVBevelKind, TOVIndicatorStyle, TOVMouseAction,
               TOVTransparentMode, TOVMaterialShadowMode, TOVMaterialMode>;

// Calls visit(Enum()) for each of them; the visitor takes its type from the
// argument's.
template<typename Visit>
void forEachEnumeration(Visit &&visit)
{
    std::apply([&visit](auto... values) { (visit(values), ...); }, IndicatorEnums());
}

template<typename Enum>
constexpr std::size_t enumCount()
{
    return std::size(EnumNames<Enum>::rows);
}

template<typename Enum>
constexpr bool isKnownValue(Enum value)
{
    return std::size_t(value) < enumCount<Enum>();
}

// Null for a value the enumeration does not name.
template<typename Enum>
constexpr const char *enumName(Enum value)
{
    return isKnownValue(value) ? EnumNames<Enum>::rows[std::size_t(value)].name : nullptr;
}

// The names in value order, for messages that list what there is.
template<typename Enum>
std::string joinedNames(std::string_view separator)
{
    std::string joined;
    for (const EnumName<Enum> &row : EnumNames<Enum>::rows) {
        if (!joined.empty())
            joined += separator;
        joined += row.name;
    }
    return joined;
}

namespace enumcheck {

// Whether Value is one of Enum's enumerators. The compiler spells a
// template's value argument by its enumerator's name, and any other value as
// a cast number: "... Value = Orvel::csZENTA]" against
// "... Value = (Orvel::TOVColorScheme)7]".
template<typename Enum, Enum Value>
constexpr bool isEnumerator()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature = signature.substr(signature.rfind('=') + 1);
    const char first = signature.substr(signature.find_first_not_of(' '), 1)[0];
    return first != '(' && (first < '0' || first > '9');
}

// The rows give the values 0, 1, 2... in order, so a value is its row's
// index, and the value after the last row is not an enumerator.
template<typename Enum>
constexpr bool rowsCoverEnumeration()
{
    for (std::size_t i = 0; i < enumCount<Enum>(); ++i) {
        if (std::size_t(EnumNames<Enum>::rows[i].value) != i)
            return false;
    }
    return !isEnumerator<Enum, Enum(enumCount<Enum>())>();
}

// Instantiated for each enumeration, so that a failure names it.
template<typename Enum>
struct Covered {
    static_assert(rowsCoverEnumeration<Enum>(),
                  "the enumeration in IndicatorTypes.h and its rows in EnumNames.h differ");
    static constexpr bool value = true;
};

template<typename... Enums>
constexpr bool allCovered(std::tuple<Enums...> *)
{
    return (Covered<Enums>::value && ...);
}

// The check must itself tell a name from a number, or it proves nothing.
static_assert(isEnumerator<TOVMaterialMode, mmTile>());
static_assert(!isEnumerator<TOVMaterialMode, TOVMaterialMode(2)>());
static_assert(allCovered(static_cast<IndicatorEnums *>(nullptr)));

} // namespace enumcheck

} // namespace orvel
