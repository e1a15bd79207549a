// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings that survive a restart, as one plain value, and the table of
// the stored values that loading, saving and "Restore default settings"
// all walk.
#pragma once

#include "IndicatorTypes.h"

#include <QFlags>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

struct ClockSettings {
    enum Field {
        WindowColor = 0x1,
        DisplayBackColor = 0x2,
        UnlitSegmentColor = 0x4,
        LitSegmentColor = 0x8,
        Style = 0x10,
        Transparency = 0x20,
        Autorun = 0x40,
        Left = 0x80,
        Top = 0x100,
        AllFields = 0x1ff,
    };
    Q_DECLARE_FLAGS(Fields, Field)

    // Plain 0x00BBGGRR colours, never system colours: the value is read
    // where no palette can be asked (a save at the end of the process).
    Orvel::TColor windowColor = 0;
    Orvel::TColor displayBackColor = 0;
    Orvel::TColor unlitSegmentColor = 0;
    Orvel::TColor litSegmentColor = 0;
    Orvel::TOVIndicatorStyle style = Orvel::isThin;
    // An index into kTransparencyChoices.
    int transparency = 0;
    bool autorun = false;
    // The window's edges on the screen; none where the desktop never says
    // where it put the window, and the stored place is then left as it was.
    std::optional<int> left;
    std::optional<int> top;

    // The values of the table's defaults column; no place.
    static ClockSettings defaults();
    // These settings with the values "Restore default settings" gives, and
    // the fields it gives them to.
    ClockSettings withDefaultsRestored() const;
    static Fields restoredFields();

    bool operator==(const ClockSettings &other) const;
    bool operator!=(const ClockSettings &other) const { return !(*this == other); }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ClockSettings::Fields)

// One value of the settings key as the store holds it.
using StoredValue = std::variant<qint32, QString>;

// A row of the settings key: read and written in table order.
struct StoredSetting {
    enum class Type { Integer, Text };

    const char *name;
    Type type;
    ClockSettings::Field field;
    // What a save writes; none: nothing.
    std::optional<StoredValue> (*stored)(const ClockSettings &settings);
    // Takes a value a load read into Settings; false when it names nothing
    // the clock knows, and it is then passed over.
    bool (*take)(ClockSettings &settings, const StoredValue &value);
    // What a first start and "Restore default settings" give; none: the
    // desktop decides (the place).
    std::optional<StoredValue> defaultValue;
    // Whether "Restore default settings" gives that default.
    bool restoredByCommand;
};

// The settings key's values, in the order both operations handle them.
const std::vector<StoredSetting> &storedSettings();
