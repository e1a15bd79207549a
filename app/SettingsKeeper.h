// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The running clock's settings, kept as a plain value so that the end of
// the run saves them once, however it comes: the close, or the loss of the
// display connection, after which Qt ends the process from its own code,
// possibly off the GUI thread, with no window left to ask.
#pragma once

#include "ClockSettings.h"

#include <QString>

#include <functional>
#include <mutex>
#include <optional>

class SettingsKeeper
{
public:
    // Save stores the settings, or says in Error why it could not.
    using Save = std::function<bool(const ClockSettings &settings, QString *error)>;

    explicit SettingsKeeper(Save save);
    // Ends the saving at the process's end, if this keeper had it.
    ~SettingsKeeper();
    SettingsKeeper(const SettingsKeeper &) = delete;
    SettingsKeeper &operator=(const SettingsKeeper &) = delete;

    // The settings as they are now; from any thread.
    void update(const ClockSettings &settings);
    // Saves the latest settings, unless a save already ran: the result of
    // the one save (true with nothing to save). A failed save says so on
    // stderr in one line, naming the file and the reason. A second caller
    // waits for a save under way and gets its result.
    bool saveOnce();

    // From now on, the process's end saves through this keeper too: exit()
    // called anywhere, and Qt's or GTK's report of a lost display connection
    // (either may call _exit() right after, where no exit handler runs). One
    // keeper at a time.
    void saveAtProcessEnd();

private:
    Save m_save;
    std::mutex m_mutex;
    std::optional<ClockSettings> m_latest;
    std::optional<bool> m_result;
};
