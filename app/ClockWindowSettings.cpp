// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings that survive a restart: read at the first show, written at
// the close, in the settings key of the registry store.
#include "ClockWindow.h"

#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"
#include "RegistryStore.h"
#include "WindowStates.h"

#include <QAction>
#include <QCoreApplication>

using horvane::RegistryStore;

namespace {

const QString kSettingsKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
const QString kRunKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\");
const QString kRunValue = QStringLiteral("Sandrix");

// TColor as stored: the bits of a signed 32-bit DWORD.
qint32 stored(TColor color)
{
    return qint32(ColorToRGB(color));
}

bool writeAutostartEntry()
{
    RegistryStore store;
    const bool opened = store.openKey(kRunKey, RegistryStore::Access::Write, true);
    if (opened) {
        const QString quoted = QLatin1Char('"') + QCoreApplication::applicationFilePath()
            + QLatin1Char('"');
        if (!store.writeString(kRunValue, quoted))
            return false;
    }
    return store.closeKey() && opened;
}

bool deleteAutostartEntry()
{
    RegistryStore store;
    const bool opened = store.openKey(kRunKey, RegistryStore::Access::Write, true);
    if (opened)
        store.deleteValue(kRunValue);
    store.closeKey();
    return opened;
}

} // namespace

bool ClockWindow::saveSettings()
{
    RegistryStore store;
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Write, true))
        return false;
    // The first write that fails ends the save; what was written stays.
    const auto save = [&]() -> bool {
        const TOrvelLiquidIndicator &display = *indicator;
        if (!store.writeInteger(QStringLiteral("BackGroundColor"), stored(windowColor()))
            || !store.writeInteger(QStringLiteral("IndicatorBackGroundColor"),
                                   stored(display.backColor()))
            || !store.writeInteger(QStringLiteral("NumberBackGroundColor"),
                                   stored(display.numberBackColor()))
            || !store.writeInteger(QStringLiteral("NumberForeColor"),
                                   stored(display.numberForeColor())))
            return false;
        const qint32 style = display.indicatorStyle() == isThin ? 1
            : display.indicatorStyle() == isNormal              ? 2
                                                                : 3;
        if (!store.writeInteger(QStringLiteral("IndicatorStyle"), style))
            return false;
        for (int i = 0; i < kTransparencyChoiceCount; ++i) {
            if (opacityActions[i]->isChecked()
                && !store.writeString(QStringLiteral("Transparency"),
                                      QLatin1String(kTransparencyChoices[i].storedName)))
                return false;
        }
        if (autorunAction->isChecked()) {
            if (!store.writeString(QStringLiteral("AutoRun"), QStringLiteral("YES"))
                || !writeAutostartEntry())
                return false;
        } else {
            if (!store.writeString(QStringLiteral("AutoRun"), QStringLiteral("NO")))
                return false;
            deleteAutostartEntry();
        }
        // A Wayland compositor never says where it put the window: the
        // stored place stays as it was.
        if (compositorKeepsPlacement())
            return true;
        return store.writeInteger(QStringLiteral("PosLeft"), x())
            && store.writeInteger(QStringLiteral("PosTop"), y());
    };
    const bool written = save();
    return store.closeKey() && written;
}

bool ClockWindow::loadSettings()
{
    RegistryStore store;
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Read, true))
        return false;
    const auto load = [&]() -> bool {
        TOrvelLiquidIndicator &display = *indicator;
        const auto back = store.readInteger(QStringLiteral("BackGroundColor"));
        if (!back)
            return false;
        setWindowColor(TColor(*back));
        display.setBevelColor(windowColor());
        const auto indicatorBack = store.readInteger(QStringLiteral("IndicatorBackGroundColor"));
        if (!indicatorBack)
            return false;
        display.setBackColor(TColor(*indicatorBack));
        const auto numberBack = store.readInteger(QStringLiteral("NumberBackGroundColor"));
        if (!numberBack)
            return false;
        display.setNumberBackColor(TColor(*numberBack));
        const auto numberFore = store.readInteger(QStringLiteral("NumberForeColor"));
        if (!numberFore)
            return false;
        display.setNumberForeColor(TColor(*numberFore));
        const auto style = store.readInteger(QStringLiteral("IndicatorStyle"));
        if (!style)
            return false;
        // Added to the marks already there, as the commands are not run.
        switch (*style) {
        case 1: display.setIndicatorStyle(isThin); thinStyleAction->setChecked(true); break;
        case 2: display.setIndicatorStyle(isNormal); normalStyleAction->setChecked(true); break;
        case 3: display.setIndicatorStyle(isThick); thickStyleAction->setChecked(true); break;
        default: break;
        }
        const auto transparency = store.readString(QStringLiteral("Transparency"));
        if (!transparency)
            return false;
        for (int i = 0; i < kTransparencyChoiceCount; ++i) {
            if (*transparency == QLatin1String(kTransparencyChoices[i].storedName))
                setTransparency(i);
        }
        const auto autoRun = store.readString(QStringLiteral("AutoRun"));
        if (!autoRun)
            return false;
        if (*autoRun == QLatin1String("YES"))
            autorunAction->trigger();
        const auto left = store.readInteger(QStringLiteral("PosLeft"));
        if (!left)
            return false;
        move(*left, y());
        const auto top = store.readInteger(QStringLiteral("PosTop"));
        if (!top)
            return false;
        move(x(), *top);
        return true;
    };
    const bool loaded = load();
    store.closeKey();
    return loaded;
}

void ClockWindow::toggleAutorun()
{
    autorunAction->setChecked(!autorunAction->isChecked());
}

void ClockWindow::restoreDefaults()
{
    indicator->setBackColor(0x48BFFF);
    indicator->setNumberBackColor(0x57A3F7);
    indicator->setNumberForeColor(clBlack);
    indicator->setIndicatorStyle(isThin);
    setWindowColor(clNavy);
    indicator->setBevelColor(clNavy);
}
