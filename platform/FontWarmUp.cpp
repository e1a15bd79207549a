// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#if HORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp() : m_worker(&FontWarmUp::run, this) { }

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::applicationReady()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = true;
    }
    m_changed.notify_one();
}

void FontWarmUp::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_changed.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

void FontWarmUp::run()
{
#if HORVANE_HAVE_FONTCONFIG
    // The configuration Qt's font list starts from: fontconfig keeps the
    // first one loaded, whichever thread loads it.
    FcInit();
#endif
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ready || m_finishing; });
    if (!m_ready)
        return;
    lock.unlock();
    // Every font database function may be called from any thread.
    QFontDatabase::families();
}
