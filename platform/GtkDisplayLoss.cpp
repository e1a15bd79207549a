// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "GtkDisplayLoss.h"

#include <glib.h>

#include <atomic>
#include <cstring>
#include <string_view>

namespace horvane {

namespace {

std::atomic<void (*)()> lossAction{nullptr};

std::string_view fieldText(const GLogField &field)
{
    const auto *text = static_cast<const char *>(field.value);
    if (!text)
        return {};
    return field.length < 0 ? std::string_view(text) : std::string_view(text, size_t(field.length));
}

// What GDK logs, on X11 and on Wayland, right before its _exit(); on X11 as
// a debug message, which GLib shows to nobody by default.
bool reportsLostDisplay(std::string_view message)
{
    for (const std::string_view words :
         {"lost its connection to the display", "Fatal IO error",
          "Lost connection to Wayland compositor", "Error reading events from display",
          "Error flushing display", "Error dispatching display"}) {
        if (message.find(words) != std::string_view::npos)
            return true;
    }
    return false;
}

// GDK logs through GLib's structured log, which passes by the handlers
// g_log_set_handler() installs: only the writer sees every message, at
// every level.
GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField *fields, gsize count, gpointer data)
{
    std::string_view domain;
    std::string_view message;
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = fieldText(fields[i]);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = fieldText(fields[i]);
    }
    if (domain == "Gdk" && reportsLostDisplay(message)) {
        if (const auto action = lossAction.load())
            action();
    }
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void whenGtkLosesDisplay(void (*beforeEnd)())
{
    if (lossAction.exchange(beforeEnd) == nullptr)
        g_log_set_writer_func(&writeLog, nullptr, nullptr);
}

} // namespace horvane
