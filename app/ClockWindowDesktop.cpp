// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// How the clock window lives with the desktop in use: a tray host that may
// be missing or come and go, a desktop that keeps stacking for itself, and
// screens that change under a stored place.
#include "ClockWindow.h"

#include "GlyphIcon.h"
#include "ScreenPlacement.h"
#include "TrayHostWatch.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

namespace {

// The title box across the top of the window: what the user finds and drags.
const QRect kTitleArea(0, 0, ClockWindow::kClientWidth, 22);

// Tooltips, translated where shown.
const char kNoTrayHint[] =
    QT_TRANSLATE_NOOP("ClockWindow", "No notification area to hide to on this desktop");
const char kCompositorHint[] =
    QT_TRANSLATE_NOOP("ClockWindow", "This desktop keeps stacking for itself");

} // namespace

void ClockWindow::adaptToDesktop()
{
    m_trayWatch = new TrayHostWatch(this);
    m_trayHost = m_trayWatch->host();
    connect(m_trayWatch, &TrayHostWatch::hostChanged, this, [this](TrayHost host) {
        m_trayHost = host;
        updateTrayPresence();
    });
    m_contextMenu->setToolTipsVisible(true);
    m_transparencyMenu->setToolTipsVisible(true);
    updateTrayPresence();

    if (!m_abilities.canStackWindows) {
        m_onTopButton->setEnabled(false);
        m_onTopButton->setToolTip(tr("%1: %2").arg(m_onTopButton->toolTip(), tr(kCompositorHint)));
    }
    // A monitor unplugged or a resolution changed under the window.
    const auto recheck = [this] { QTimer::singleShot(0, this, &ClockWindow::keepReachable); };
    const auto watchScreen = [this, recheck](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, recheck);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScreen);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, recheck);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, recheck);
}

void ClockWindow::setTrayHost(TrayHost host)
{
    delete m_trayWatch;
    m_trayWatch = nullptr;
    m_trayHost = host;
    updateTrayPresence();
}

bool ClockWindow::canHideToTray() const
{
    return m_trayIcon && m_trayIcon->isVisible() && m_trayHost == m_trayIconHost;
}

void ClockWindow::makeTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(trayPicture(), this);
    m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
    m_trayIcon->setContextMenu(m_contextMenu);
    m_trayIconHost = m_trayHost;
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick || reportsNoDoubleClick(m_trayIconHost))
                    showFromTray();
            });
}

void ClockWindow::updateTrayPresence()
{
    // Made and shown only where a host takes it: elsewhere Qt warns, and
    // with a hung host on the bus Qt's tray code would wait for it. Not
    // before the first frame. Once shown, Qt's icon follows its kind of
    // host by itself: on X11 it embeds itself again when a tray comes back.
    if (m_trayHost != TrayHost::None && m_clockState.startFinished && !m_trayIcon) {
        makeTrayIcon();
        m_trayIcon->show();
    }
    // The icon stays with the kind of host it was made for.
    const bool available =
        m_trayHost != TrayHost::None && (!m_trayIcon || m_trayHost == m_trayIconHost);
    m_hideButton->setEnabled(available);
    m_hideButton->setToolTip(available ? QString() : tr(kNoTrayHint));
    m_hideToTrayAction->setEnabled(available || m_clockState.hiddenToTray);
    m_hideToTrayAction->setToolTip(available ? QString() : tr(kNoTrayHint));
    // The tray went away with the window in it: nothing else could bring it back.
    if (!available && m_clockState.hiddenToTray)
        showFromTray();
}

void ClockWindow::keepReachable()
{
    if (!m_abilities.canPlaceWindows || !isVisible())
        return;
    QList<QRect> available;
    for (const QScreen *screen : QGuiApplication::screens())
        available << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QPoint place = horvane::reachablePosition(
        frameGeometry(), kTitleArea, available, primary ? primary->availableGeometry() : QRect());
    if (place != frameGeometry().topLeft())
        move(place);
}
