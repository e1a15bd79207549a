// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's main window: a borderless 171 x 73 window carrying the
// segment display, the maker's web address and a few small flat buttons,
// dragged about by its body.
#pragma once

#include "ClockCommand.h"
#include "ClockSettings.h"
#include "ClockState.h"
#include "CountdownChoices.h"
#include "DesktopAbilities.h"
#include "IndicatorTypes.h"
#include "TransparencyChoices.h"
#include "TrayHost.h"

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AboutWindow;
class CountdownNotice;
class QAction;
class QDBusConnection;
class QGraphicsOpacityEffect;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class ColorBox;
class TOrvelLiquidIndicator;
class TrayHostWatch;
class WebAddressLabel;
namespace horvane {
class InstanceChannel;
}

class ClockWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 171;
    static constexpr int kClockHeight = 73;
    static constexpr int kStripHeight = 95;

    // The window adapts to what the desktop lets it do, as Abilities tell.
    explicit ClockWindow(const DesktopAbilities &abilities, QWidget *parent = nullptr);
    ~ClockWindow() override;

    // Where Clock and New Year modes read the local date and time.
    void setTimeSource(std::function<QDateTime()> source) { m_timeSource = std::move(source); }
    // Which tray host is there to hide to. The window follows the desktop's
    // hosts by itself until this is called; from then on, only this.
    void setTrayHost(TrayHost host);
    // Where the end of a countdown is told to the desktop: the session bus
    // unless set.
    void setNotificationBus(const QDBusConnection &bus);

    TOrvelLiquidIndicator *display() const { return m_indicator; }
    const ClockState &state() const { return m_clockState; }
    // Where the counting modes go on from at the next tick.
    void setDisplayText(const QByteArray &text) { m_clockState.displayText = text; }

    // The stored settings as the window shows them now.
    ClockSettings settings() const;
    // Shows the given fields of Settings; the others stay as they are.
    void applySettings(const ClockSettings &settings,
                       ClockSettings::Fields fields = ClockSettings::AllFields);
    bool loadSettings();
    // Writes settings() to the store at once.
    bool saveSettings();
    // How a close saves settings(); by default as saveSettings() does.
    void setCloseSave(std::function<bool(const ClockSettings &)> save)
    {
        m_closeSave = std::move(save);
    }

    // What a later start of the program asks for: what the matching menu
    // item does, or the tray's double-click for Show.
    void carryOut(const ClockCommand &command);
    // Carries out what later starts send over the channel.
    void takeRequestsFrom(horvane::InstanceChannel *channel);
    // How the program was started, before the first show: by the user, when
    // the window takes the focus as it first shows (launchId: the startup id
    // or activation token of the launcher, if any), or at login, when it
    // leaves the focus with what the user is doing.
    void takeFocusAtStart(const QByteArray &launchId);
    void leaveFocusAtStart();

signals:
    // After every change of settings(): a command, a load, a move.
    void settingsChanged(const ClockSettings &settings);

public slots:
    // The one-second tick and the time modes.
    void onTick();
    void showClock();
    void startCountdown(QAction *item, const QByteArray &startText);
    void startStopWatch();
    void startNewYearCount();
    void playStopWatch();
    void stopStopWatch();
    void pauseStopWatch();

    // Appearance, tray and About.
    void popUpMenuBesideCursor();
    // From the keyboard (the Menu key, Shift+F10), where no pointer shows the place.
    void popUpMenuAtMenuButton();
    void pickWindowColor();
    void pickDisplayBackColor();
    void pickUnlitSegmentColor();
    void pickLitSegmentColor();
    void applyPickedColor();
    void closeColorPicker();
    void toggleAlwaysOnTop();
    void toggleHiddenToTray();
    void hideToTray();
    // Shown, in front, out of the tray: the tray's double-click, and a second
    // start of the program.
    void showFromTray();
    void showAbout();

    // Stored settings.
    void toggleAutorun();
    void restoreDefaults();

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // How the window lives with the desktop in use (ClockWindowDesktop.cpp).
    void adaptToDesktop();
    void updateTrayPresence();
    void makeTrayIcon();
    bool canHideToTray() const;
    void keepReachable();

    void buildLayout();
    // Sets the tick for just after the wall clock's next second.
    void armTick();
    // The wall clock was set: the tick takes its new phase at once.
    void followWallClockStep();
    void showTimeOfDay();
    void buildMenu();
    void applyStartState();
    void finishStart();
    void keepPlaceWhileHidden();
    // Shown, out of the tray, and in front once the window manager has it.
    void bringToFront(const QByteArray &launchId);
    ColorBox *colorPicker();
    void announceCountdownEnd();
    CountdownNotice *countdownEndNotice();
    void checkModeItems(std::initializer_list<QAction *> checked);
    void showDisplayText();
    void setClientHeight(int height);
    void openColorPicker(ClockState::ColorTarget target, Orvel::TColor current);
    void showStopWatchButtons(bool shown);
    void setStyle(Orvel::TOVIndicatorStyle style, QAction *item);
    QAction *styleItem(Orvel::TOVIndicatorStyle style) const;
    void setTransparency(int choice);
    void carryTransparencyInPixels();
    void setWindowColor(Orvel::TColor color);
    Orvel::TColor windowColor() const;
    QDateTime now() const;

    const DesktopAbilities m_abilities;
    ClockState m_clockState;
    // The settings in force: what settings() gives, but for a place the
    // window itself knows.
    ClockSettings m_inForce;

    // The layout. The window paints its picture itself, under its children.
    TOrvelLiquidIndicator *m_indicator = nullptr;
    QWidget *m_titleButtonsPanel = nullptr;
    QWidget *m_stopWatchPanel = nullptr;
    QWidget *m_menuButtonPanel = nullptr;
    QWidget *m_webAddressPanel = nullptr;
    WebAddressLabel *m_webAddressLabel = nullptr;
    QToolButton *m_closeButton = nullptr;
    QToolButton *m_hideButton = nullptr;
    QToolButton *m_onTopButton = nullptr;
    QToolButton *m_menuButton = nullptr;
    QToolButton *m_playButton = nullptr;
    QToolButton *m_stopButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    ColorBox *m_colorList = nullptr;
    // Only where the desktop cannot set the window's opacity: everything the
    // window shows, under the opacity of the transparency chosen.
    QWidget *m_translucentContent = nullptr;
    QGraphicsOpacityEffect *m_contentOpacity = nullptr;
    QTimer *m_tickTimer = nullptr;
    // Made once a tray host is there, for that kind of host: Qt settles on
    // one kind when the icon is made, and asks the host as it does.
    QSystemTrayIcon *m_trayIcon = nullptr;
    TrayHost m_trayIconHost = TrayHost::None;
    // Notices a tray host that comes or goes while the clock runs.
    TrayHostWatch *m_trayWatch = nullptr;
    TrayHost m_trayHost = TrayHost::None;

    // The popup menu and its items.
    QMenu *m_contextMenu = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_autorunAction = nullptr;
    QAction *m_clockAction = nullptr;
    QMenu *m_countdownMenu = nullptr;
    std::array<QAction *, kCountdownChoiceCount> m_countdownActions{};
    QAction *m_stopWatchAction = nullptr;
    QAction *m_newYearAction = nullptr;
    QMenu *m_styleMenu = nullptr;
    QAction *m_thinStyleAction = nullptr;
    QAction *m_normalStyleAction = nullptr;
    QAction *m_thickStyleAction = nullptr;
    QAction *m_displayBackColorAction = nullptr;
    QAction *m_unlitSegmentColorAction = nullptr;
    QAction *m_litSegmentColorAction = nullptr;
    QAction *m_restoreDefaultsAction = nullptr;
    QAction *m_windowColorAction = nullptr;
    QMenu *m_transparencyMenu = nullptr;
    std::array<QAction *, kTransparencyChoiceCount> m_opacityActions{};
    QAction *m_hideToTrayAction = nullptr;
    QAction *m_exitAction = nullptr;

    // Made when first asked for: most runs never show it.
    std::unique_ptr<AboutWindow> m_aboutWindow;
    // Where the window was as it was hidden, for its next show.
    std::optional<QPoint> m_placeWhileHidden;
    // Where the stored place put the window; its own moves leave this.
    std::optional<QPoint> m_placeAsLoaded;
    // A request to come to the front, carried out at the next frame: only a
    // window the window manager has mapped can be brought forward.
    std::optional<QByteArray> m_forwardAtNextFrame;
    CountdownNotice *m_countdownNotice = nullptr;
    // Which of kCountdownChoices the running or last countdown is.
    int m_countdownChoice = 0;
    std::function<QDateTime()> m_timeSource;
    std::function<bool(const ClockSettings &)> m_closeSave;
    // Dragging by hand where the window manager cannot move the window.
    std::optional<QPoint> m_dragStart;
    QPoint m_dragWindowStart;
    // Where the keyboard focus was when the colour list took it.
    QPointer<QWidget> m_focusBeforeColorPicker;
};
