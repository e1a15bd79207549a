// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SettingsKeeper.h"

#include "GtkDisplayLoss.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Never destroyed: exit handlers run after the static objects are gone.
std::mutex &armedMutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}
SettingsKeeper *armed = nullptr;
QtMessageHandler qtHandler = nullptr;
// Set while this thread saves: a report of the display's end from inside
// the save (a message, GDK's log) must not wait for the save it interrupts.
thread_local bool savingHere = false;

void saveArmed()
{
    if (savingHere)
        return;
    const std::lock_guard<std::mutex> lock(armedMutex());
    if (armed)
        armed->saveOnce();
}

// What Qt says, and then does not return, when the display goes away.
bool reportsLostDisplay(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
           || message.startsWith(QLatin1String("The Wayland connection broke"))
           || message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && reportsLostDisplay(message))
        saveArmed();
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace

SettingsKeeper::SettingsKeeper(Save save) : m_save(std::move(save)) { }

SettingsKeeper::~SettingsKeeper()
{
    const std::lock_guard<std::mutex> lock(armedMutex());
    if (armed == this)
        armed = nullptr;
}

void SettingsKeeper::update(const ClockSettings &settings)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_latest = settings;
}

bool SettingsKeeper::saveOnce()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_result)
        return *m_result;
    if (!m_latest)
        return true;
    QString error;
    savingHere = true;
    m_result = m_save(*m_latest, &error);
    savingHere = false;
    if (!*m_result)
        std::fputs(QCoreApplication::translate("SettingsKeeper",
                                               "horvane: the settings were not saved: %1\n")
                       .arg(error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    return *m_result;
}

void SettingsKeeper::saveAtProcessEnd()
{
    static const bool hooked = [] {
        std::atexit(&saveArmed);
        qtHandler = qInstallMessageHandler(&onQtMessage);
        horvane::whenGtkLosesDisplay(&saveArmed);
        return true;
    }();
    Q_UNUSED(hooked);
    const std::lock_guard<std::mutex> lock(armedMutex());
    armed = this;
}
