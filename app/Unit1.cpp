/*
 * Builds the clock's main window, a frameless tool window made of a background picture, a segment
 * display, small button panels, a colour box, a one-second timer and a tray icon. The tray icon
 * uses the window's popup menu as its context menu. The constructor runs in this order:
 * buildLayout, buildMenu, then FormCreate, which enters clock mode by triggering the Clock item as
 * a click would. Settings are loaded on the first show and saved on close, and the close also
 * quits the application. State that must outlast a single handler call is kept in the Unit1
 * namespace variables, which every handler here can see.
 */
#include "Unit1.h"

#include "ColorBox.h"
#include "ColorConversion.h"
#include "GlyphIcon.h"
#include "OrvelLiquidIndicator.h"
#include "TaskbarHiding.h"
#include "TrayHost.h"
#include "Unit2.h"
#include "WebAddressLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace Unit1 {

QByteArray DisplayText;
// Stays mdNone until a mode command runs; FormCreate triggers the Clock item during construction.
int ClockMode = mdNone;
bool StopWatchPaused = false;
int ColorTarget = ctNone;
bool HiddenToTray = false;
// True until the first FormShow, so LoadSettings runs once, on the first show rather than in the
// constructor.
bool FirstShow = true;

} // namespace Unit1

using namespace Unit1;

namespace {

// The fill colour of the two button panels; makePanel takes it by pointer so that null means
// keeping the inherited palette.
const QColor kWhite(Qt::white);

// Every panel fills its background, so it covers the picture beneath it; with a null colour that
// fill comes from the inherited palette's Window colour.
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

// Auto-raise draws the button frame only under the mouse, and NoFocus keeps a click from taking
// keyboard focus from the window.
QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QRect &geometry,
                             const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    // The icon is 2 px smaller than the button in each direction, leaving room for the raised
    // frame; a 16x16 button gets a 14x14 icon.
    button->setIconSize(geometry.size() - QSize(2, 2));
    return button;
}

QAction *makeItem(QMenu *menu, const QString &name, const QString &caption, bool checkable)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    return item;
}

} // namespace

// FTimeSource defaults to QDateTime::currentDateTime, and now() reads the time only through it.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), FTimeSource(&QDateTime::currentDateTime)
{
    // Must come before any picture below is loaded.
    registerClockPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Horvane"));
    setWindowIcon(pictureIcon(QStringLiteral(":/horvane/icon-32.png")));
    setAutoFillBackground(true);
    setFormColor(clHighlight);
    setFixedWidth(kClientWidth);
    // The width is fixed, so only the height can change, through setClientHeight. At 74 px, Panel2
    // (y 75) and ColorComboBox1 (y 73 to 94) fall below the bottom edge and stay out of sight
    // until the window grows.
    resize(kClientWidth, 74);
    setWindowOpacity(1.0);
    // FormShow repeats this on every show.
    hideFromTaskbar(this);
    // FormCreate needs both the tray icon from buildLayout and PopupMenu1 from buildMenu, so it
    // must come last.
    buildLayout();
    buildMenu();
    FormCreate();
}

TForm1::~TForm1() = default; // here, where TForm2 is complete

void TForm1::buildLayout()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, kStripHeight);
    Image1->setPixmap(transparentPixmap(QStringLiteral(":/horvane/background.png")));

    OrvelLiquidIndicator1 = new TOrvelLiquidIndicator(this);
    OrvelLiquidIndicator1->setObjectName(QStringLiteral("OrvelLiquidIndicator1"));
    // These geometry numbers match the indicator's own width and height settings (153 x 29) below.
    OrvelLiquidIndicator1->setGeometry(5, 39, 153, 29);
    OrvelLiquidIndicator1->setColorScheme(csInvPlasma);
    OrvelLiquidIndicator1->setSignNumber(8);
    OrvelLiquidIndicator1->setIndicatorWidth(153);
    OrvelLiquidIndicator1->setIndicatorHeight(29);
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    OrvelLiquidIndicator1->setInnerBevelWidth(1);
    OrvelLiquidIndicator1->setOuterBevelWidth(1);
    OrvelLiquidIndicator1->setBevelColor(clNavy);
    OrvelLiquidIndicator1->setBackColor(0x48BFFF);
    OrvelLiquidIndicator1->setNumberForeColor(clBlack);
    OrvelLiquidIndicator1->setNumberForeColor1(0x2747FC);
    OrvelLiquidIndicator1->setNumberBackColor(0x57A3F7);
    OrvelLiquidIndicator1->setIndicatorStyle(isThin);
    OrvelLiquidIndicator1->setMaterialShadowMode(msmLight);
    // Called after every property has been set.
    OrvelLiquidIndicator1->Loaded();

    // This panel has no colour of its own and holds the web-address label, just above the display.
    Panel4 = makePanel(this, QRect(5, 25, 153, 16), nullptr);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Label3 = new WebAddressLabel(Qt::white, Panel4);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 0, 153, 13);

    // The three 16 px buttons sit at x 0, 14 and 28, each overlapping the previous by 2 px, so the
    // last one ends exactly at the panel's 44 px width.
    Panel1 = makePanel(this, QRect(123, 4, 44, 16), &kWhite);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SpeedButton3 = makeSpeedButton(Panel1, QStringLiteral("SpeedButton3"), QRect(0, 0, 16, 16),
                                   glyphStripIcon(QStringLiteral(":/horvane/glyph-arrow.png")));
    // Checkable, so the button shows whether the always-on-top state is on.
    SpeedButton3->setCheckable(true);
    SpeedButton3->setToolTip(QStringLiteral("Always on top"));
    SpeedButton2 = makeSpeedButton(Panel1, QStringLiteral("SpeedButton2"), QRect(14, 0, 16, 16),
                                   glyphStripIcon(QStringLiteral(":/horvane/glyph-lowbar.png")));
    SpeedButton1 = makeSpeedButton(Panel1, QStringLiteral("SpeedButton1"), QRect(28, 0, 16, 16),
                                   glyphStripIcon(QStringLiteral(":/horvane/glyph-cross.png")));

    // Placed at 5 + 153 = 158, directly to the right of the display, and 29 px tall like it.
    Panel3 = makePanel(this, QRect(158, 39, 10, 29), nullptr);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    SpeedButton4 = makeSpeedButton(Panel3, QStringLiteral("SpeedButton4"), QRect(0, 0, 10, 29),
                                   QIcon(transparentPixmap(QStringLiteral(":/horvane/glyph-menu.png"))));
    // Replaces the 8 x 27 icon size that makeSpeedButton derived from the tall 10 x 29 button.
    SpeedButton4->setIconSize(QSize(8, 8));

    Panel2 = makePanel(this, QRect(4, 75, 44, 16), &kWhite);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    SpeedButton9 = makeSpeedButton(Panel2, QStringLiteral("SpeedButton9"), QRect(0, 0, 16, 16),
                                   glyphStripIcon(QStringLiteral(":/horvane/glyph-play.png")));
    SpeedButton10 = makeSpeedButton(Panel2, QStringLiteral("SpeedButton10"), QRect(14, 0, 16, 16),
                                    glyphStripIcon(QStringLiteral(":/horvane/glyph-stop.png")));
    SpeedButton11 = makeSpeedButton(Panel2, QStringLiteral("SpeedButton11"), QRect(28, 0, 16, 16),
                                    glyphStripIcon(QStringLiteral(":/horvane/glyph-pause.png")));

    ColorComboBox1 = new TColorBox(this);
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    ColorComboBox1->setGeometry(2, 73, 167, 21);
    // Without this, a press on the colour box would reach the window and start a drag.
    ColorComboBox1->setAttribute(Qt::WA_NoMousePropagation);
    ColorComboBox1->setSelectedColor(clNavy);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer starts before its timeout is connected below. That still works, because no timeout
    // can be delivered before control returns to the event loop.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    Timer1->start();

    RxTrayIcon1 = new QSystemTrayIcon(this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Label3, &WebAddressLabel::clicked, this, &TForm1::Label3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &TForm1::SpeedButton11Click);
    connect(ColorComboBox1, &TColorBox::colorPicked, this, &TForm1::ColorComboBox1Change);
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // If trayReportsNoDoubleClick() is true, any activation reason counts as a double
                // click.
                if (reason == QSystemTrayIcon::DoubleClick || trayReportsNoDoubleClick())
                    RxTrayIcon1DblClick();
            });
}

void TForm1::buildMenu()
{
    // The same menu serves the tray icon's context menu; FormCreate hands it over.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *menu = PopupMenu1;

    About2 = makeItem(menu, QStringLiteral("About2"), QStringLiteral("About"), false);
    menu->addSeparator()->setObjectName(QStringLiteral("N5"));
    AutoRun1 = makeItem(menu, QStringLiteral("AutoRun1"), QStringLiteral("Autorun"), true);
    menu->addSeparator()->setObjectName(QStringLiteral("N1"));
    Clock1 = makeItem(menu, QStringLiteral("Clock1"), QStringLiteral("Clock"), true);
    ObrOtchet1 = menu->addMenu(QStringLiteral("CountDown"));
    ObrOtchet1->setObjectName(QStringLiteral("ObrOtchet1Menu"));
    ObrOtchet1->menuAction()->setObjectName(QStringLiteral("ObrOtchet1"));
    // A checkable submenu action lets the CountDown entry itself show a check mark.
    ObrOtchet1->menuAction()->setCheckable(true);
    N5min1 = makeItem(ObrOtchet1, QStringLiteral("N5min1"), QStringLiteral("5 min"), true);
    N10min1 = makeItem(ObrOtchet1, QStringLiteral("N10min1"), QStringLiteral("10 min"), true);
    N15min1 = makeItem(ObrOtchet1, QStringLiteral("N15min1"), QStringLiteral("15 min"), true);
    N30min1 = makeItem(ObrOtchet1, QStringLiteral("N30min1"), QStringLiteral("30 min"), true);
    N1hour1 = makeItem(ObrOtchet1, QStringLiteral("N1hour1"), QStringLiteral("1 hour"), true);
    N2hour1 = makeItem(ObrOtchet1, QStringLiteral("N2hour1"), QStringLiteral("2 hour"), true);
    Sekundomer1 = makeItem(menu, QStringLiteral("Sekundomer1"), QStringLiteral("Stop-watch"), true);
    SekunddoNY1 = makeItem(menu, QStringLiteral("SekunddoNY1"),
                           QStringLiteral("Seconds before New Year"), true);
    menu->addSeparator()->setObjectName(QStringLiteral("N2"));
    IndicatorStyle1 = menu->addMenu(QStringLiteral("Indicator Style"));
    IndicatorStyle1->setObjectName(QStringLiteral("IndicatorStyle1Menu"));
    IndicatorStyle1->menuAction()->setObjectName(QStringLiteral("IndicatorStyle1"));
    N31 = makeItem(IndicatorStyle1, QStringLiteral("N31"), QStringLiteral("Thin"), true);
    N11 = makeItem(IndicatorStyle1, QStringLiteral("N11"), QStringLiteral("Normal"), true);
    N21 = makeItem(IndicatorStyle1, QStringLiteral("N21"), QStringLiteral("Thick"), true);
    IndicatorBackColor1 = makeItem(menu, QStringLiteral("IndicatorBackColor1"),
                                   QStringLiteral("Indicator BackColor"), false);
    NumberBackColor1 = makeItem(menu, QStringLiteral("NumberBackColor1"),
                                QStringLiteral("Number BackColor"), false);
    Number1 = makeItem(menu, QStringLiteral("Number1"), QStringLiteral("Number ForeColor"), false);
    Restoredefaultsettings1 = makeItem(menu, QStringLiteral("Restoredefaultsettings1"),
                                       QStringLiteral("Restore default settings"), false);
    menu->addSeparator()->setObjectName(QStringLiteral("N6"));
    Color1 = makeItem(menu, QStringLiteral("Color1"), QStringLiteral("Form BackColor"), false);
    AlphaBlend1 = menu->addMenu(QStringLiteral("Transparency"));
    AlphaBlend1->setObjectName(QStringLiteral("AlphaBlend1Menu"));
    AlphaBlend1->menuAction()->setObjectName(QStringLiteral("AlphaBlend1"));
    N100 = makeItem(AlphaBlend1, QStringLiteral("N100"), QStringLiteral("Visible"), true);
    AlphaBlend1->addSeparator()->setObjectName(QStringLiteral("N4"));
    N90 = makeItem(AlphaBlend1, QStringLiteral("N90"), QStringLiteral("10%"), true);
    N80 = makeItem(AlphaBlend1, QStringLiteral("N80"), QStringLiteral("20%"), true);
    N75 = makeItem(AlphaBlend1, QStringLiteral("N75"), QStringLiteral("25%"), true);
    N50 = makeItem(AlphaBlend1, QStringLiteral("N50"), QStringLiteral("50%"), true);
    N25 = makeItem(AlphaBlend1, QStringLiteral("N25"), QStringLiteral("75%"), true);
    N15 = makeItem(AlphaBlend1, QStringLiteral("N15"), QStringLiteral("85%"), true);
    menu->addSeparator()->setObjectName(QStringLiteral("N3"));
    HideProgram1 = makeItem(menu, QStringLiteral("HideProgram1"), QStringLiteral("Hide to tray"),
                            false);
    Exit1 = makeItem(menu, QStringLiteral("Exit1"), QStringLiteral("Exit"), false);

    // Check marks are set by the commands alone, never by the click itself.
    for (QAction *item : menu->findChildren<QAction *>()) {
        // The recursive findChildren also reaches the items of the submenus. These connections are
        // made before the command connections, so they run first: the check state Qt flipped on
        // the click is flipped back, and whatever the handler sets is final. For example, clicking
        // an unchecked item leaves it unchecked unless its handler checks it.
        if (item->isCheckable())
            connect(item, &QAction::triggered, item, [item] { item->setChecked(!item->isChecked()); });
    }
    // One entry for each command item. Separators and the submenus' own actions have no handler.
    const std::pair<QAction *, void (TForm1::*)()> commands[] = {
        {About2, &TForm1::About2Click},
        {AutoRun1, &TForm1::AutoRun1Click},
        {Clock1, &TForm1::Clock1Click},
        {N5min1, &TForm1::N5min1Click},
        {N10min1, &TForm1::N10min1Click},
        {N15min1, &TForm1::N15min1Click},
        {N30min1, &TForm1::N30min1Click},
        {N1hour1, &TForm1::N1hour1Click},
        {N2hour1, &TForm1::N2hour1Click},
        {Sekundomer1, &TForm1::Sekundomer1Click},
        {SekunddoNY1, &TForm1::SekunddoNY1Click},
        {N31, &TForm1::N31Click},
        {N11, &TForm1::N11Click},
        {N21, &TForm1::N21Click},
        {IndicatorBackColor1, &TForm1::IndicatorBackColor1Click},
        {NumberBackColor1, &TForm1::NumberBackColor1Click},
        {Number1, &TForm1::Number1Click},
        {Restoredefaultsettings1, &TForm1::Restoredefaultsettings1Click},
        {Color1, &TForm1::Color1Click},
        {N100, &TForm1::N100Click},
        {N90, &TForm1::N90Click},
        {N80, &TForm1::N80Click},
        {N75, &TForm1::N75Click},
        {N50, &TForm1::N50Click},
        {N25, &TForm1::N25Click},
        {N15, &TForm1::N15Click},
        {HideProgram1, &TForm1::HideProgram1Click},
        {Exit1, &TForm1::Exit1Click},
    };
    for (const auto &[item, handler] : commands)
        connect(item, &QAction::triggered, this, handler);
}

void TForm1::FormCreate()
{
    OrvelLiquidIndicator1->setIndicatorstring(".s-DRIX.");
    // A disabled display takes no mouse input: presses on it drag the window.
    OrvelLiquidIndicator1->setEnabled(false);
    RxTrayIcon1->setIcon(pictureIcon(QStringLiteral(":/horvane/icon-16.png")));
    RxTrayIcon1->setContextMenu(PopupMenu1);
    RxTrayIcon1->show();
    // Starts not on top, which matches SpeedButton3 being unchecked.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    for (QAction *item : {N15, N25, N50, N75, N80, N90})
        item->setChecked(false);
    // Only Visible is checked, matching the full opacity set in the constructor.
    N100->setChecked(true);
    StopWatchPaused = false;
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    // Goes through the same path as a menu click: the check-state restore first, then Clock1Click.
    Clock1->trigger();
}

void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Runs on every show, including a return from the tray.
    FormShow();
}

void TForm1::FormShow()
{
    hideFromTaskbar(this);
    if (FirstShow) {
        LoadSettings();
        FirstShow = false;
    }
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // The settings are saved before the base class handles the close.
    SaveSettings();
    QWidget::closeEvent(e);
    // The main window's close is the program's end, also when it was hidden.
    QCoreApplication::quit();
}

void TForm1::Exit1Click()
{
    // The cross button and the Exit item both end in close(), so both take the one save-and-quit
    // path in closeEvent.
    close();
}

void TForm1::SpeedButton1Click()
{
    close();
}

// Every press on the window's own surface (the picture and the disabled
// display included) is a press on a caption.
void TForm1::mousePressEvent(QMouseEvent *e)
{
    // Other buttons are not a drag and go to the base class.
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // The window system moves the window itself when it can. If startSystemMove returns false, the
    // move is tracked by hand in mouseMoveEvent.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Stays empty when the system move took over, so mouseMoveEvent then does nothing.
    FDragStart = e->globalPosition().toPoint();
    FWindowStart = pos();
}

void TForm1::mouseMoveEvent(QMouseEvent *e)
{
    if (!FDragStart || !(e->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    // The window moves by the same amount as the pointer. With a press at (500, 300) on a window
    // at (400, 280), a pointer at (510, 305) puts the window at (410, 285).
    move(FWindowStart + e->globalPosition().toPoint() - *FDragStart);
}

void TForm1::mouseReleaseEvent(QMouseEvent *e)
{
    // Ends a drag tracked by hand; later moves without a new press fall through to the base class.
    FDragStart.reset();
    QWidget::mouseReleaseEvent(e);
}

void TForm1::setClientHeight(int height)
{
    // The width always stays kClientWidth; only the height is taken from the caller.
    resize(kClientWidth, height);
}

QDateTime TForm1::now() const
{
    // By default this is the system's current local date and time.
    return FTimeSource();
}
