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
#include "WindowStates.h"
#include "WebAddressLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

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
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window),
      abilities(abilities),
      timeSource(&QDateTime::currentDateTime),
      closeSave([](const ClockSettings &settings) { return ClockSettingsStore::save(settings); })
{
    registerClockPictures();
    setObjectName(QStringLiteral("clockWindow"));
    setWindowTitle(QStringLiteral("Horvane"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setAutoFillBackground(true);
    inForce = ClockSettings::defaults();
    // A first start wears the desktop's highlight colour, where "Restore
    // default settings" gives navy: users know the first look as it is.
    inForce.windowColor = ColorToRGB(clHighlight);
    setWindowColor(inForce.windowColor);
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

    indicator = new TOrvelLiquidIndicator(this);
    indicator->setObjectName(QStringLiteral("display"));
    indicator->setGeometry(5, 39, 153, 29);
    indicator->setColorScheme(csInvPlasma);
    indicator->setSignNumber(8);
    indicator->setIndicatorWidth(153);
    indicator->setIndicatorHeight(29);
    indicator->setIndicatorKind(ik9segment);
    indicator->setInnerBevelWidth(1);
    indicator->setOuterBevelWidth(1);
    // The frame stays navy until a window colour is chosen or loaded.
    indicator->setBevelColor(ClockSettings::defaults().windowColor);
    indicator->setBackColor(inForce.displayBackColor);
    indicator->setNumberForeColor(inForce.litSegmentColor);
    indicator->setNumberForeColor1(0x2747FC);
    indicator->setNumberBackColor(inForce.unlitSegmentColor);
    indicator->setIndicatorStyle(inForce.style);
    indicator->setMaterialShadowMode(msmLight);
    indicator->Loaded();

    webAddressPanel = makePanel(this, QRect(5, 25, 153, 16), nullptr);
    webAddressPanel->setObjectName(QStringLiteral("webAddressPanel"));
    webAddressLabel = new WebAddressLabel(Qt::white, webAddressPanel);
    webAddressLabel->setObjectName(QStringLiteral("webAddressLabel"));
    webAddressLabel->setGeometry(0, 0, 153, 13);

    const auto glyph = [](const char *name) {
        return glyphStripIcon(QStringLiteral(":/horvane/glyph-%1.png").arg(QLatin1String(name)));
    };
    titleButtonsPanel = makePanel(this, QRect(123, 4, 44, 16), &kWhite);
    titleButtonsPanel->setObjectName(QStringLiteral("titleButtonsPanel"));
    const QString onTopCaption = tr("Always on top");
    onTopButton = makeFlatButton(titleButtonsPanel, QStringLiteral("onTopButton"),
                                 QRect(0, 0, 16, 16), glyph("arrow"), onTopCaption);
    onTopButton->setCheckable(true);
    onTopButton->setToolTip(onTopCaption);
    hideButton = makeFlatButton(titleButtonsPanel, QStringLiteral("hideButton"),
                                QRect(14, 0, 16, 16), glyph("lowbar"),
                                tr("Hide to tray"));
    closeButton = makeFlatButton(titleButtonsPanel, QStringLiteral("closeButton"),
                                 QRect(28, 0, 16, 16), glyph("cross"), tr("Close"));

    menuButtonPanel = makePanel(this, QRect(158, 39, 10, 29), nullptr);
    menuButtonPanel->setObjectName(QStringLiteral("menuButtonPanel"));
    menuButton = makeFlatButton(
            menuButtonPanel, QStringLiteral("menuButton"), QRect(0, 0, 10, 29),
            QIcon(transparentPixmap(QStringLiteral(":/horvane/glyph-menu.png"))),
            tr("Menu"));
    menuButton->setIconSize(QSize(8, 8));

    stopWatchPanel = makePanel(this, QRect(4, 75, 44, 16), &kWhite);
    stopWatchPanel->setObjectName(QStringLiteral("stopWatchPanel"));
    playButton = makeFlatButton(stopWatchPanel, QStringLiteral("playButton"), QRect(0, 0, 16, 16),
                                glyph("play"), tr("Play"));
    stopButton = makeFlatButton(stopWatchPanel, QStringLiteral("stopButton"), QRect(14, 0, 16, 16),
                                glyph("stop"), tr("Stop"));
    pauseButton = makeFlatButton(stopWatchPanel, QStringLiteral("pauseButton"),
                                 QRect(28, 0, 16, 16), glyph("pause"), tr("Pause"));

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setTimerType(Qt::PreciseTimer);
    tickTimer->setSingleShot(true);
    armTick();

    connect(tickTimer, &QTimer::timeout, this, [this] {
        armTick();
        onTick();
    });
    connect(new horvane::WallClockSteps(this), &horvane::WallClockSteps::stepped, this,
            &ClockWindow::followWallClockStep);
    connect(webAddressLabel, &WebAddressLabel::clicked, this, &openMakerPage);
    connect(closeButton, &QToolButton::clicked, this, &ClockWindow::close);
    connect(hideButton, &QToolButton::clicked, this, &ClockWindow::hideToTray);
    connect(onTopButton, &QToolButton::clicked, this, &ClockWindow::toggleAlwaysOnTop);
    connect(menuButton, &QToolButton::clicked, this, [this] {
        // Space on the focused button leaves the pointer wherever it was.
        if (menuButton->rect().contains(menuButton->mapFromGlobal(QCursor::pos())))
            popUpMenuBesideCursor();
        else
            popUpMenuAtMenuButton();
    });
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                &ClockWindow::popUpMenuAtMenuButton);
    }
    connect(playButton, &QToolButton::clicked, this, &ClockWindow::playStopWatch);
    connect(stopButton, &QToolButton::clicked, this, &ClockWindow::stopStopWatch);
    connect(pauseButton, &QToolButton::clicked, this, &ClockWindow::pauseStopWatch);
}

void ClockWindow::buildMenu()
{
    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("contextMenu"));
    QMenu *menu = contextMenu;
    const auto submenu = [menu](const QString &caption, const QString &name) {
        QMenu *sub = menu->addMenu(caption);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name + QStringLiteral("Action"));
        return sub;
    };

    aboutAction = makeAction(menu, QStringLiteral("aboutAction"), tr("&About"), false);
    menu->addSeparator();
    autorunAction = makeAction(menu, QStringLiteral("autorunAction"), tr("A&utorun"),
                               true);
    menu->addSeparator();
    clockAction = makeAction(menu, QStringLiteral("clockAction"), tr("&Clock"), true);
    countdownMenu = submenu(tr("Count&Down"), QStringLiteral("countdownMenu"));
    countdownMenu->menuAction()->setCheckable(true);
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        countdownActions[i] = makeAction(countdownMenu,
                                         QLatin1String(kCountdownChoices[i].actionName),
                                         countdownCaption(kCountdownChoices[i]), true);
    }
    stopWatchAction = makeAction(menu, QStringLiteral("stopWatchAction"),
                                 tr("&Stop-watch"), true);
    newYearAction = makeAction(menu, QStringLiteral("newYearAction"),
                               tr("Seconds before &New Year"), true);
    menu->addSeparator();
    styleMenu = submenu(tr("&Indicator Style"), QStringLiteral("styleMenu"));
    thinStyleAction = makeAction(styleMenu, QStringLiteral("thinStyleAction"),
                                 tr("&Thin"), true);
    normalStyleAction = makeAction(styleMenu, QStringLiteral("normalStyleAction"),
                                   tr("&Normal"), true);
    thickStyleAction = makeAction(styleMenu, QStringLiteral("thickStyleAction"),
                                  tr("T&hick"), true);
    displayBackColorAction = makeAction(menu, QStringLiteral("displayBackColorAction"),
                                        tr("Indicator &BackColor"), false);
    unlitSegmentColorAction = makeAction(menu, QStringLiteral("unlitSegmentColorAction"),
                                         tr("Nu&mber BackColor"), false);
    litSegmentColorAction = makeAction(menu, QStringLiteral("litSegmentColorAction"),
                                       tr("Number &ForeColor"), false);
    restoreDefaultsAction = makeAction(menu, QStringLiteral("restoreDefaultsAction"),
                                       tr("&Restore default settings"), false);
    menu->addSeparator();
    windowColorAction = makeAction(menu, QStringLiteral("windowColorAction"),
                                   tr("F&orm BackColor"), false);
    transparencyMenu = submenu(tr("&Transparency"), QStringLiteral("transparencyMenu"));
    for (int i = 0; i < kTransparencyChoiceCount; ++i) {
        opacityActions[i] = makeAction(transparencyMenu,
                                       QLatin1String(kTransparencyChoices[i].actionName),
                                       transparencyCaption(kTransparencyChoices[i]), true);
        // "Visible" stands apart from the degrees of transparency.
        if (i == 0)
            transparencyMenu->addSeparator();
    }
    menu->addSeparator();
    hideToTrayAction = makeAction(menu, QStringLiteral("hideToTrayAction"),
                                  tr("&Hide to tray"), false);
    exitAction = makeAction(menu, QStringLiteral("exitAction"), tr("E&xit"), false);

    // Check marks are set by the commands alone, never by the click itself.
    for (QAction *item : menu->findChildren<QAction *>()) {
        if (item->isCheckable())
            connect(item, &QAction::triggered, item,
                    [item] { item->setChecked(!item->isChecked()); });
    }
    const std::pair<QAction *, void (ClockWindow::*)()> commands[] = {
        {aboutAction, &ClockWindow::showAbout},
        {autorunAction, &ClockWindow::toggleAutorun},
        {clockAction, &ClockWindow::showClock},
        {stopWatchAction, &ClockWindow::startStopWatch},
        {newYearAction, &ClockWindow::startNewYearCount},
        {displayBackColorAction, &ClockWindow::pickDisplayBackColor},
        {unlitSegmentColorAction, &ClockWindow::pickUnlitSegmentColor},
        {litSegmentColorAction, &ClockWindow::pickLitSegmentColor},
        {restoreDefaultsAction, &ClockWindow::restoreDefaults},
        {windowColorAction, &ClockWindow::pickWindowColor},
        {hideToTrayAction, &ClockWindow::toggleHiddenToTray},
    };
    for (const auto &[item, handler] : commands)
        connect(item, &QAction::triggered, this, handler);
    connect(exitAction, &QAction::triggered, this, &ClockWindow::close);
    for (int i = 0; i < kCountdownChoiceCount; ++i) {
        QAction *item = countdownActions[i];
        const QByteArray startText = countdownStartText(kCountdownChoices[i]);
        connect(item, &QAction::triggered, this,
                [this, item, startText] { startCountdown(item, startText); });
    }
    const std::pair<QAction *, TOVIndicatorStyle> styles[] = {
        {thinStyleAction, isThin}, {normalStyleAction, isNormal}, {thickStyleAction, isThick}};
    for (const auto &[item, style] : styles) {
        connect(item, &QAction::triggered, this,
                [this, item = item, style = style] { setStyle(style, item); });
    }
    for (int i = 0; i < kTransparencyChoiceCount; ++i)
        connect(opacityActions[i], &QAction::triggered, this, [this, i] { setTransparency(i); });
}

void ClockWindow::applyStartState()
{
    indicator->setIndicatorstring(".s-DRIX.");
    // A disabled display takes no mouse input: presses on it drag the window.
    indicator->setEnabled(false);
    for (QAction *item : opacityActions)
        item->setChecked(item == opacityActions[inForce.transparency]);
    clockAction->trigger();
}

void ClockWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    clockState.placeAdopted = false;
    markAsToolWindow(this);
    hideFromTaskbar(this);
    setStaysOnTop(this, onTopButton->isChecked());
    if (clockState.firstShow) {
        loadSettings();
        clockState.firstShow = false;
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
    if (!clockState.placeAdopted) {
        clockState.placeAdopted = true;
        adoptServerPlace(this);
    }
    if (!clockState.startFinished)
        QTimer::singleShot(0, this, &ClockWindow::finishStart);
}

// The tray icon: showing it asks the tray host and the window manager more
// than the whole window does, and nothing in the first frame needs it.
void ClockWindow::finishStart()
{
    if (clockState.startFinished)
        return;
    clockState.startFinished = true;
    updateTrayPresence();
}

// Made when first opened: most runs never open it, and its sixteen swatches
// and item model hold about a third of a megabyte.
TColorBox *ClockWindow::colorPicker()
{
    if (!colorList) {
        colorList = new TColorBox(translucentContent ? translucentContent : this);
        colorList->setObjectName(QStringLiteral("colorList"));
        colorList->setGeometry(2, 73, 167, 21);
        colorList->setAttribute(Qt::WA_NoMousePropagation);
        connect(colorList, &TColorBox::colorPicked, this, &ClockWindow::applyPickedColor);
        connect(colorList, &TColorBox::pickCancelled, this, &ClockWindow::closeColorPicker);
    }
    return colorList;
}

void ClockWindow::closeEvent(QCloseEvent *e)
{
    closeSave(settings());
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
    dragStart = e->globalPosition().toPoint();
    dragWindowStart = pos();
}

void ClockWindow::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragStart || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    move(dragWindowStart + e->globalPosition().toPoint() - *dragStart);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent *e)
{
    dragStart.reset();
    QWidget::mouseReleaseEvent(e);
}

void ClockWindow::setClientHeight(int height)
{
    resize(kClientWidth, height);
    // The strip below the display is hidden with the window's edge: Tab
    // and screen readers pass over it then, as the eye does.
    const bool stripInView = height > kClockHeight;
    stopWatchPanel->setVisible(stripInView);
    for (QToolButton *button : {playButton, stopButton, pauseButton})
        button->setFocusPolicy(stripInView ? Qt::TabFocus : Qt::NoFocus);
    if (colorList)
        colorList->setFocusPolicy(stripInView ? Qt::StrongFocus : Qt::NoFocus);
    QWidget *focused = focusWidget();
    if (focused && focused != this && focused->focusPolicy() == Qt::NoFocus)
        focusNextChild();
}

QDateTime ClockWindow::now() const
{
    return timeSource();
}
