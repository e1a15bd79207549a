// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The Transparency submenu's choices, in menu order.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <iterator>

struct TransparencyChoice {
    const char *actionName;
    // With '&' before the letter that picks it from the keyboard;
    // untranslated (transparencyCaption() translates it).
    const char *caption;
    // How the choice is kept in the settings store.
    const char *storedName;
    // 255 x (100 - transparency) / 100, the fraction dropped.
    int opacity;
};

inline constexpr TransparencyChoice kTransparencyChoices[] = {
    {"opaqueAction", QT_TRANSLATE_NOOP("TransparencyChoices", "&Visible"), "N100", 255},
    {"transparent10Action", QT_TRANSLATE_NOOP("TransparencyChoices", "&10%"), "N90", 229},
    {"transparent20Action", QT_TRANSLATE_NOOP("TransparencyChoices", "&20%"), "N80", 204},
    {"transparent25Action", QT_TRANSLATE_NOOP("TransparencyChoices", "2&5%"), "N75", 191},
    {"transparent50Action", QT_TRANSLATE_NOOP("TransparencyChoices", "5&0%"), "N50", 127},
    {"transparent75Action", QT_TRANSLATE_NOOP("TransparencyChoices", "&75%"), "N25", 63},
    {"transparent85Action", QT_TRANSLATE_NOOP("TransparencyChoices", "&85%"), "N15", 38},
};

inline constexpr int kTransparencyChoiceCount = int(std::size(kTransparencyChoices));

// The caption as the menu shows it.
inline QString transparencyCaption(const TransparencyChoice &choice)
{
    return QCoreApplication::translate("TransparencyChoices", choice.caption);
}
