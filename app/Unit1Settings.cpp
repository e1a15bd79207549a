// The settings that survive a restart: read at the first show, written at
// the close, in the settings key of the registry store.
#include "Unit1.h"

#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"
#include "RegistryStore.h"

#include <QAction>
#include <QCoreApplication>

using horvane::RegistryStore;

namespace {

// Settings values live under this key; the autostart entry goes under the Run key, as the value
// named by kRunValue.
const QString kSettingsKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
const QString kRunKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\");
const QString kRunValue = QStringLiteral("Sandrix");

// TColor as stored: the bits of a signed 32-bit DWORD.
qint32 stored(TColor color)
{
    return qint32(ColorToRGB(color));
}

bool WriteAutoRunEntry()
{
    RegistryStore store;
    const bool opened = store.openKey(kRunKey, RegistryStore::Access::Write, true);
    if (opened) {
        // The path is quoted so that a path containing spaces stays one command.
        const QString quoted = QLatin1Char('"') + QCoreApplication::applicationFilePath()
            + QLatin1Char('"');
        if (!store.writeString(kRunValue, quoted))
            return false;
    }
    // The key is closed whether or not it opened, and the result is true only if both the opening
    // and the closing succeeded.
    return store.closeKey() && opened;
}

bool DeleteAutoRunEntry()
{
    RegistryStore store;
    const bool opened = store.openKey(kRunKey, RegistryStore::Access::Write, true);
    // Whether the value was there or was deleted is not reported; only the opening counts.
    if (opened)
        store.deleteValue(kRunValue);
    store.closeKey();
    return opened;
}

} // namespace

bool TForm1::SaveSettings()
{
    RegistryStore store;
    // If the key cannot be opened, the save fails with nothing written.
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Write, true))
        return false;
    // The first write that fails ends the save; what was written stays.
    const auto save = [&]() -> bool {
        const TOrvelLiquidIndicator &display = *OrvelLiquidIndicator1;
        if (!store.writeInteger(QStringLiteral("BackGroundColor"), stored(formColor()))
            || !store.writeInteger(QStringLiteral("IndicatorBackGroundColor"),
                                   stored(display.backColor()))
            || !store.writeInteger(QStringLiteral("NumberBackGroundColor"),
                                   stored(display.numberBackColor()))
            || !store.writeInteger(QStringLiteral("NumberForeColor"),
                                   stored(display.numberForeColor())))
            return false;
        // Styles are stored as 1 for thin, 2 for normal and 3 for any other; LoadSettings reads
        // them back the same way.
        const qint32 style = display.indicatorStyle() == isThin ? 1
            : display.indicatorStyle() == isNormal              ? 2
                                                                : 3;
        if (!store.writeInteger(QStringLiteral("IndicatorStyle"), style))
            return false;
        // The transparency is stored as the object name of the checked item. With no item checked
        // no value is written, and the next LoadSettings then stops at Transparency.
        for (QAction *item : {N100, N90, N80, N75, N50, N25, N15}) {
            if (item->isChecked()
                && !store.writeString(QStringLiteral("Transparency"), item->objectName()))
                return false;
        }
        if (AutoRun1->isChecked()) {
            if (!store.writeString(QStringLiteral("AutoRun"), QStringLiteral("YES"))
                || !WriteAutoRunEntry())
                return false;
        } else {
            if (!store.writeString(QStringLiteral("AutoRun"), QStringLiteral("NO")))
                return false;
            // A failure to remove the run entry does not fail the save.
            DeleteAutoRunEntry();
        }
        // The position is the window's x and y, read back by LoadSettings as PosLeft and PosTop.
        return store.writeInteger(QStringLiteral("PosLeft"), x())
            && store.writeInteger(QStringLiteral("PosTop"), y());
    };
    const bool written = save();
    // The key is closed even after a failed write, and the save succeeds only if every write and
    // the close did.
    return store.closeKey() && written;
}

bool TForm1::LoadSettings()
{
    RegistryStore store;
    // Reading stops at the first missing value and returns false; the colours and marks set before
    // that point stay applied.
    if (!store.openKey(kSettingsKey, RegistryStore::Access::Read, true))
        return false;
    const auto load = [&]() -> bool {
        TOrvelLiquidIndicator &display = *OrvelLiquidIndicator1;
        const auto back = store.readInteger(QStringLiteral("BackGroundColor"));
        if (!back)
            return false;
        setFormColor(TColor(*back));
        // The bevel takes the form colour just set, read back through the palette.
        display.setBevelColor(formColor());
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
        case 1: display.setIndicatorStyle(isThin); N31->setChecked(true); break;
        case 2: display.setIndicatorStyle(isNormal); N11->setChecked(true); break;
        case 3: display.setIndicatorStyle(isThick); N21->setChecked(true); break;
        default: break;
        }
        const auto transparency = store.readString(QStringLiteral("Transparency"));
        if (!transparency)
            return false;
        for (QAction *item : {N100, N90, N80, N75, N50, N25, N15}) {
            // The matching item is triggered as a click would trigger it; a stored name that
            // matches no item leaves the transparency as it is.
            if (item->objectName() == *transparency)
                item->trigger();
        }
        const auto autoRun = store.readString(QStringLiteral("AutoRun"));
        if (!autoRun)
            return false;
        // Any value other than YES leaves the AutoRun item as it is.
        if (*autoRun == QLatin1String("YES"))
            AutoRun1->trigger();
        const auto left = store.readInteger(QStringLiteral("PosLeft"));
        if (!left)
            return false;
        // Left and top are applied one at a time, so a missing PosTop leaves the stored left in
        // place.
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

void TForm1::AutoRun1Click()
{
    // Only the check mark changes here; the Run entry is written or removed at the next
    // SaveSettings.
    AutoRun1->setChecked(!AutoRun1->isChecked());
}

void TForm1::Restoredefaultsettings1Click()
{
    // Resets the display's colours and style and the form colour, and the bevel follows the form
    // colour as it does elsewhere.
    OrvelLiquidIndicator1->setBackColor(0x48BFFF);
    OrvelLiquidIndicator1->setNumberBackColor(0x57A3F7);
    OrvelLiquidIndicator1->setNumberForeColor(clBlack);
    OrvelLiquidIndicator1->setIndicatorStyle(isThin);
    setFormColor(clNavy);
    OrvelLiquidIndicator1->setBevelColor(clNavy);
}
