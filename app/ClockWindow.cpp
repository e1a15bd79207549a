// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ClockWindow.h"

#include "AboutWindow.h"
#include "BackgroundPicture.h"
#include "ClockSettingsStore.h"
#include "ColorBox.h"
#include "ColorConversion.h"
#include "GlyphIcon.h"
#include "MakerPage.h"
#include "OrvelLiquidIndicator.h"
#include "WallClockSteps.h"
#include "WebAddressLabel.h"
#include "WindowStates.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace Orvel;

namespace {

const QColor kWhite(Qt::white);
// How long the tray icon waits for the window's first frame at most.
constexpr int kFirstFrameWaitMs = 1000;

QWidget *makePanel(QWidget *parent, const QRect &geometry, const QColor *colour)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(geometry);
    // A press on a panel is the panel's, not a drag of the window.
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->setAutoFillBackground(true);
    if (colour) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, *colour);
        panel->setPalette(palette);
    }
    return panel;
}

QToolButton *makeFlatButton(QWidget *parent, const QString &name, const QRect &geometry,
                            const QIcon &icon, const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Tab reaches it but a click does not take the focus, so the focus frame
    // shows only to someone moving through the window by keyboard.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(accessibleName);
    button->setIcon(icon);
    button->setIconSize(geometry.size() - QSize(2, 2));
    return button;
}

QAction *makeAction(QMenu *menu, const QString &name, const QString &caption, bool checkable)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

} // namespace

ClockWindow::ClockWindow(const DesktopAbilities &abilities, QWidget *parent)
    // An ordinary window marked as a tool window when shown: Qt's own tool
    // window names a parent no window manager knows.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), m_abilities(abilities),
      m_timeSource(&QDateTime::currentDateTime),
      m_closeSave([](const ClockSettings &settings) { return ClockSettingsStore::save(settings); })
{
    registerClockPictures();
    setObjectName(QStringLiteral("clockWindow"));
    setWindowTitle(QStringLiteral("Horvane"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setAutoFillBackground(true);
    m_inForce = ClockSettings::defaults();
    // A first start wears the desktop's highlight colour, where "Restore
    // default settings" gives navy: users know the first look as it is.
    m_inForce.windowColor = colorToRgb(clHighlight);
    setWindowColor(m_inForce.windowColor);
    setFixedWidth(kClientWidth);
    buildLayout();
    if (!abilities.canSetOpacity)
        carryTransparencyInPixels();
    buildMenu();
    applyStartState();
    adaptToDesktop();
}

ClockWindow::~ClockWindow() = default; // here, where AboutWindow is complete

void ClockWindow::buildLayout()
{
    auto *background =
        new BackgroundPicture(transparentPixmap(QStringLiteral(":/horvane/background.png")), this);
    background->setObjectName(QStringLiteral("background"));

    m_indicator = new TOrvelLiquidIndicator(this);
    m_indicator->setObjectName(QStringLiteral("display"));
    m_indicator->setGeometry(5, 39, 153, 29);
    m_indicator->setColorScheme(csInvPlasma);
    m_indicator->setSignNumber(8);
    m_indicator->setIndicatorWidth(153);
    m_indicator->setIndicatorHeight(29);
    m_indicator->setIndicatorKind(ik9segment);
    m_indicator->setInnerBevelWidth(1);
    m_indicator->setOuterBevelWidth(1);
    // The frame stays navy until a window colour is chosen or loaded.
    m_indicator->setBevelColor(ClockSettings::defaults().windowColor);
    m_indicator->setBackColor(m_inForce.displayBackColor);
    m_indicator->setNumberForeColor(m_inForce.litSegmentColor);
    m_indicator->setNumberForeColor1(0x2747FC);
    m_indicator->setNumberBackColor(m_inForce.unlitSegmentColor);
    m_indicator->setIndicatorStyle(m_inForce.style);
    m_indicator->setMaterialShadowMode(msmLight);
    m_indicator->Loaded();

    m_webAddressPanel = makePanel(this, QRect(5, 25, 153, 16), nullptr);
    m_webAddressPanel->setObjectName(QStringLiteral("webAddressPanel"));
    m_webAddressLabel = new WebAddressLabel(Qt::white, m_webAddressPanel);
    m_webAddressLabel->setObjectName(QStringLiteral("webAddressLabel"));
    m_webAddressLabel->setGeometry(0, 0, 153, 13);

    const auto glyph = [](const char *name) {
        return glyphStripIcon(QStringLiteral(":/horvane/glyph-%1.png").arg(QLatin1String(name)));
    };
    m_titleButtonsPanel = makePanel(this, QRect(123, 4, 44, 16), &kWhite);
    m_titleButtonsPanel->setObjectName(QStringLiteral("titleButtonsPanel"));
    const QString onTopCaption = tr("Always on top");
    m_onTopButton = makeFlatButton(m_titleButtonsPanel, QStringLiteral("onTopButton"),
                                   QRect(0, 0, 16, 16), glyph("arrow"), onTopCaption);
    m_onTopButton->setCheckable(true);
    m_onTopButton->setToolTip(onTopCaption);
    m_hideButton = makeFlatButton(m_titleButtonsPanel, QStringLiteral("hideButton"),
                                  QRect(14, 0, 16, 16), glyph("lowbar"), tr("Hide to tray"));
    m_closeButton = makeFlatButton(m_titleButtonsPanel, QStringLiteral("closeButton"),
                                   QRect(28, 0, 16, 16), glyph("cross"), tr("Close"));

    m_menuButtonPanel = makePanel(this, QRect(158, 39, 10, 29), nullptr);
    m_menuButtonPanel->setObjectName(QStringLiteral("menuButtonPanel"));
    m_menuButton = makeFlatButton(
        m_menuButtonPanel, QStringLiteral("menuButton"), QRect(0, 0, 10, 29),
        QIcon(transparentPixmap(QStringLiteral(":/horvane/glyph-menu.png"))), tr("Menu"));
    m_menuButton->setIconSize(QSize(8, 8));

    m_stopWatchPanel = makePanel(this, QRect(4, 75, 44, 16), &kWhite);
    m_stopWatchPanel->setObjectName(QStringLiteral("stopWatchPanel"));
    m_playButton = makeFlatButton(m_stopWatchPanel, QStringLiteral("playButton"),
                                  QRect(0, 0, 16, 16), glyph("play"), tr("Play"));
    m_stopButton = makeFlatButton(m_stopWatchPanel, QStringLiteral("stopButton"),
                                  QRect(14, 0, 16, 16), glyph("stop"), tr("Stop"));
    m_pauseButton = makeFlatButton(m_stopWatchPanel, QStringLiteral("pauseButton"),
                                   QRect(28, 0, 16, 16), glyph("pause"), tr("Pause"));

    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    m_tickTimer->setSingleShot(true);
    armTick();

    connect(m_tickTimer, &QTimer::timeout, this, [this] {
        armTick();
        onTick();
    });
    connect(new horvane::WallClockSteps(this), &horvane::WallClockSteps::stepped, this,
            &ClockWindow::followWallClockStep);
    connect(m_webAddressLabel, &WebAddressLabel::clicked, this, &openMakerPage);
    connect(m_closeButton, &QToolButton::clicked, this, &ClockWindow::close);
    connect(m_hideButton, &QToolButton::clicked, this, &ClockWindow::hideToTray);
    connect(m_onTopButton, &QToolButton::clicked, this, &ClockWindow::toggleAlwaysOnTop);
    connect(m_menuButton, &QToolButton::clicked, this, [this] {
        // Space on the focused button leaves the pointer wherever it was.
        if (m_menuButton->rect().contains(m_menuButton->mapFromGlobal(QCursor::pos())))
            popUpMenuBesideCursor();
        else
            popUpMenuAtMenuButton();
    });
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &ClockWindow::popUpMenuAtMenuButton);
    }
    connect(m_playButton, &QToolButton::clicked, this, &ClockWindow::playStopWatch);
    connect(m_stopButton, &QToolButton::clicked, this, &ClockWindow::stopStopWatch);
    connect(m_pauseButton, &QToolButton::clicked, this, &ClockWindow::pauseStopWatch);
}

void ClockWindow::buildMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("contextMenu"));
    QMenu *menu = m_contextMenu;
    const auto submenu = [menu](const QString &caption, const QString &name) {
        QMenu *sub = menu->addMenu(caption);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name + QStringLiteral("Action"));
        return sub;
    };

    m_aboutAction = makeAction(menu, QStringLiteral("aboutAction"), tr("&About"), false);
    menu->addSeparator();
    m_autorunAction = makeAction(menu, QStringLiteral("autorunAction"), tr("A&utorun"), true);
    menu->addSeparator();
    m_clockAction = makeAction(menu, QStringLiteral("clockAction"), tr("&Clock"), true);
    m_countdownMenu = submenu(tr("Count&Down"), QStringLiteral("countdownMenu"));
    m_countdownMenu->menuAction()->setCheckable(true);
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        m_countdownActions[i] =
            makeAction(m_countdownMenu, QLatin1String(kCountdownChoices[i].actionName),
                       countdownCaption(kCountdownChoices[i]), true);
    }
    m_stopWatchAction =
        makeAction(menu, QStringLiteral("stopWatchAction"), tr("&Stop-watch"), true);
    m_newYearAction =
        makeAction(menu, QStringLiteral("newYearAction"), tr("Seconds before &New Year"), true);
    menu->addSeparator();
    m_styleMenu = submenu(tr("&Indicator Style"), QStringLiteral("styleMenu"));
    m_thinStyleAction =
        makeAction(m_styleMenu, QStringLiteral("thinStyleAction"), tr("&Thin"), true);
    m_normalStyleAction =
        makeAction(m_styleMenu, QStringLiteral("normalStyleAction"), tr("&Normal"), true);
    m_thickStyleAction =
        makeAction(m_styleMenu, QStringLiteral("thickStyleAction"), tr("T&hick"), true);
    m_displayBackColorAction = makeAction(menu, QStringLiteral("displayBackColorAction"),
                                          tr("Indicator &BackColor"), false);
    m_unlitSegmentColorAction =
        makeAction(menu, QStringLiteral("unlitSegmentColorAction"), tr("Nu&mber BackColor"), false);
    m_litSegmentColorAction =
        makeAction(menu, QStringLiteral("litSegmentColorAction"), tr("Number &ForeColor"), false);
    m_restoreDefaultsAction = makeAction(menu, QStringLiteral("restoreDefaultsAction"),
                                         tr("&Restore default settings"), false);
    menu->addSeparator();
    m_windowColorAction =
        makeAction(menu, QStringLiteral("windowColorAction"), tr("F&orm BackColor"), false);
    m_transparencyMenu = submenu(tr("&Transparency"), QStringLiteral("transparencyMenu"));
    for (int i = 0; i < kTransparencyChoiceCount; ++i) {
        m_opacityActions[i] =
            makeAction(m_transparencyMenu, QLatin1String(kTransparencyChoices[i].actionName),
                       transparencyCaption(kTransparencyChoices[i]), true);
        // "Visible" stands apart from the degrees of transparency.
        if (i == 0)
            m_transparencyMenu->addSeparator();
    }
    menu->addSeparator();
    m_hideToTrayAction =
        makeAction(menu, QStringLiteral("hideToTrayAction"), tr("&Hide to tray"), false);
    m_exitAction = makeAction(menu, QStringLiteral("exitAction"), tr("E&xit"), false);

    // Check marks are set by the commands alone, never by the click itself.
    for (QAction *item : menu->findChildren<QAction *>()) {
        if (item->isCheckable())
            connect(item, &QAction::triggered, item,
                    [item] { item->setChecked(!item->isChecked()); });
    }
    const std::pair<QAction *, void (ClockWindow::*)()> commands[] = {
        {m_aboutAction, &ClockWindow::showAbout},
        {m_autorunAction, &ClockWindow::toggleAutorun},
        {m_clockAction, &ClockWindow::showClock},
        {m_stopWatchAction, &ClockWindow::startStopWatch},
        {m_newYearAction, &ClockWindow::startNewYearCount},
        {m_displayBackColorAction, &ClockWindow::pickDisplayBackColor},
        {m_unlitSegmentColorAction, &ClockWindow::pickUnlitSegmentColor},
        {m_litSegmentColorAction, &ClockWindow::pickLitSegmentColor},
        {m_restoreDefaultsAction, &ClockWindow::restoreDefaults},
        {m_windowColorAction, &ClockWindow::pickWindowColor},
        {m_hideToTrayAction, &ClockWindow::toggleHiddenToTray},
    };
    for (const auto &[item, handler] : commands)
        connect(item, &QAction::triggered, this, handler);
    connect(m_exitAction, &QAction::triggered, this, &ClockWindow::close);
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        QAction *item = m_countdownActions[i];
        const QByteArray startText = countdownStartText(kCountdownChoices[i]);
        connect(item, &QAction::triggered, this,
                [this, item, startText] { startCountdown(item, startText); });
    }
    const std::pair<QAction *, TOVIndicatorStyle> styles[] = {{m_thinStyleAction, isThin},
                                                              {m_normalStyleAction, isNormal},
                                                              {m_thickStyleAction, isThick}};
    for (const auto &[item, style] : styles) {
        connect(item, &QAction::triggered, this,
                [this, item = item, style = style] { setStyle(style, item); });
    }
    for (int i = 0; i < kTransparencyChoiceCount; ++i)
        connect(m_opacityActions[i], &QAction::triggered, this, [this, i] { setTransparency(i); });
}

void ClockWindow::applyStartState()
{
    m_indicator->setIndicatorstring(".s-DRIX.");
    // A disabled display takes no mouse input: presses on it drag the window.
    m_indicator->setEnabled(false);
    for (QAction *item : m_opacityActions)
        item->setChecked(item == m_opacityActions[m_inForce.transparency]);
    m_clockAction->trigger();
}

void ClockWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Before the window maps: the place it was hidden at, told to the server
    // too. Read back from the server only when that place is not known: a
    // window manager may frame a window shown again at an interim place.
    if (m_placeWhileHidden)
        restatePlace(this, *std::exchange(m_placeWhileHidden, std::nullopt));
    else
        m_clockState.placeAdopted = false;
    markAsToolWindow(this);
    hideFromTaskbar(this);
    setStaysOnTop(this, m_onTopButton->isChecked());
    if (m_clockState.firstShow) {
        loadSettings();
        m_clockState.firstShow = false;
        keepReachable();
        // Where no frame is drawn (a window kept covered), the rest of the
        // start does not wait for one.
        QTimer::singleShot(kFirstFrameWaitMs, this, &ClockWindow::finishStart);
    }
}

void ClockWindow::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    // A frame is drawn once the window manager has framed and placed the window.
    if (!m_clockState.placeAdopted) {
        m_clockState.placeAdopted = true;
        adoptServerPlace(this);
    }
    if (m_forwardAtNextFrame) {
        const QByteArray launchId = *std::exchange(m_forwardAtNextFrame, std::nullopt);
        // An open About window or countdown box blocks the clock: it comes
        // to the front in its place.
        QWidget *modal = QApplication::activeModalWidget();
        bringForward(modal && modal->isVisible() ? modal : this, launchId);
    }
    if (!m_clockState.startFinished)
        QTimer::singleShot(0, this, &ClockWindow::finishStart);
}

// The tray icon: showing it asks the tray host and the window manager more
// than the whole window does, and nothing in the first frame needs it.
void ClockWindow::finishStart()
{
    if (m_clockState.startFinished)
        return;
    m_clockState.startFinished = true;
    updateTrayPresence();
}

// Made when first opened: most runs never open it, and its sixteen swatches
// and item model hold about a third of a megabyte.
ColorBox *ClockWindow::colorPicker()
{
    if (!m_colorList) {
        m_colorList = new ColorBox(m_translucentContent ? m_translucentContent : this);
        m_colorList->setObjectName(QStringLiteral("colorList"));
        m_colorList->setGeometry(2, 73, 167, 21);
        m_colorList->setAttribute(Qt::WA_NoMousePropagation);
        connect(m_colorList, &ColorBox::colorPicked, this, &ClockWindow::applyPickedColor);
        connect(m_colorList, &ColorBox::pickCancelled, this, &ClockWindow::closeColorPicker);
    }
    return m_colorList;
}

void ClockWindow::closeEvent(QCloseEvent *e)
{
    m_closeSave(settings());
    QWidget::closeEvent(e);
    // The main window's close is the program's end, also when it was hidden.
    QCoreApplication::quit();
}

// Every press on the window's own surface (the picture and the disabled
// display included) is a press on a caption.
void ClockWindow::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    if (startSystemMove(this))
        return;
    m_dragStart = e->globalPosition().toPoint();
    m_dragWindowStart = pos();
}

void ClockWindow::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragStart || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    move(m_dragWindowStart + e->globalPosition().toPoint() - *m_dragStart);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent *e)
{
    m_dragStart.reset();
    QWidget::mouseReleaseEvent(e);
}

void ClockWindow::setClientHeight(int height)
{
    resize(kClientWidth, height);
    // The strip below the display is hidden with the window's edge: Tab
    // and screen readers pass over it then, as the eye does.
    const bool stripInView = height > kClockHeight;
    m_stopWatchPanel->setVisible(stripInView);
    for (QToolButton *button : {m_playButton, m_stopButton, m_pauseButton})
        button->setFocusPolicy(stripInView ? Qt::TabFocus : Qt::NoFocus);
    if (m_colorList)
        m_colorList->setFocusPolicy(stripInView ? Qt::StrongFocus : Qt::NoFocus);
    QWidget *focused = focusWidget();
    if (focused && focused != this && focused->focusPolicy() == Qt::NoFocus)
        focusNextChild();
}

QDateTime ClockWindow::now() const
{
    return m_timeSource();
}
