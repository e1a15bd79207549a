// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorConversion.h"

#include <QGuiApplication>
#include <QPalette>

namespace Orvel {

namespace {

// A system colour has this bit set and carries its index in the low byte; a plain colour keeps
// 0x00BBGGRR in the low three bytes.
constexpr TColor kSystemColorFlag = 0x80000000;

// Any other index falls back to the window role.
QPalette::ColorRole roleOfSystemColor(unsigned index)
{
    switch (index) {
    case 5:
        return QPalette::Base; // window background
    case 8:
        return QPalette::Text; // window text
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button; // button face
    case 16:
        return QPalette::Dark; // button shadow
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light; // button highlight
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

} // namespace

TColor colorToRgb(TColor color)
{
    // Only the low byte of a system colour picks the role: clHighlight, 0x8000000D, gives index
    // 13, the palette's Highlight, which is packed back into 0x00BBGGRR.
    if ((color & kSystemColorFlag) == 0)
        return color & 0x00FFFFFF;
    return toTColor(QGuiApplication::palette().color(roleOfSystemColor(color & 0xFF)));
}

QColor toQColor(TColor color)
{
    const TColor rgb = colorToRgb(color);
    // Red is the low byte, so 0x0000FF gives QColor(255, 0, 0).
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

TColor toTColor(const QColor &color)
{
    const QRgb rgb = color.rgb();
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

} // namespace Orvel
