// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorSchemes.h"

#include "EnumNames.h"

#include <iterator>

namespace {

struct SchemeRow {
    TOVColorScheme scheme;
    SchemeColours colours;
};

constexpr SchemeRow kSchemes[] = {
    {csSilver, {0xDDDDDD, 0xDDDDDD, 0xD3D3D3, 0x363636, 0x0000FF}},
    {csInvSilver, {0x000000, 0xDDDDDD, 0x363636, 0xDDDDDD, 0x0000FF}},
    {csWhite, {0xFFFFFF, 0xDDDDDD, 0xFFFFFF, 0x000000, 0x0000FF}},
    {csBlack, {0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x0080FF}},
    {csPlasma, {0x000080, 0x000080, 0x400080, 0x48BFFF, 0x80FFFF}},
    {csInvPlasma, {0x48BFFF, 0x48BFFF, 0x57A3F7, 0x000080, 0x2747FC}},
    {csZENTA, {0xA00000, 0xA00000, 0x804000, 0xDAF376, 0x00FFFF}},
};

// Looked up by the scheme's value: one row for each scheme, in its order.
constexpr bool oneRowPerScheme()
{
    if (std::size(kSchemes) != enumCount<TOVColorScheme>())
        return false;
    for (std::size_t i = 0; i < std::size(kSchemes); ++i) {
        if (std::size_t(kSchemes[i].scheme) != i)
            return false;
    }
    return true;
}
static_assert(oneRowPerScheme(), "each colour scheme needs its row of colours, in order");

} // namespace

const SchemeColours *schemeColours(TOVColorScheme scheme)
{
    return isKnownValue(scheme) ? &kSchemes[scheme].colours : nullptr;
}
