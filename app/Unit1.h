// The clock's main window: a borderless 171 x 73 window carrying the
// segment display, the maker's web address and a few small flat buttons,
// dragged about by its body.
#pragma once

#include "IndicatorTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class TColorBox;
class TForm2;
class TOrvelLiquidIndicator;
class WebAddressLabel;

// State the main window's handlers share, one set per process.
namespace Unit1 {

enum TClockMode { mdNone = 0, mdClock = 1, mdStopWatch = 2, mdCountDown = 3, mdNewYear = 4 };
enum TColorTarget {
    ctNone = 0,
    ctFormColor = 1,
    ctIndicatorBack = 2,
    ctNumberBack = 3,
    ctNumberFore = 4
};

extern QByteArray DisplayText;
extern int ClockMode;
extern bool StopWatchPaused;
extern int ColorTarget;
extern bool HiddenToTray;
extern bool FirstShow;

} // namespace Unit1

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 171;
    static constexpr int kClockHeight = 73;
    static constexpr int kStripHeight = 95;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Where Clock and New Year modes read the local date and time.
    void setTimeSource(std::function<QDateTime()> source) { FTimeSource = std::move(source); }

    TOrvelLiquidIndicator *display() const { return OrvelLiquidIndicator1; }
    QMenu *popupMenu() const { return PopupMenu1; }

    bool LoadSettings();
    bool SaveSettings();

public slots:
    // The one-second tick and the time modes.
    void Timer1Timer();
    void Clock1Click();
    void N5min1Click();
    void N10min1Click();
    void N15min1Click();
    void N30min1Click();
    void N1hour1Click();
    void N2hour1Click();
    void Sekundomer1Click();
    void SekunddoNY1Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();

    // Ways out.
    void Exit1Click();
    void SpeedButton1Click();

    // Appearance, tray and About.
    void SpeedButton4Click();
    void Color1Click();
    void IndicatorBackColor1Click();
    void NumberBackColor1Click();
    void Number1Click();
    void ColorComboBox1Change();
    void N31Click();
    void N11Click();
    void N21Click();
    void N100Click();
    void N90Click();
    void N80Click();
    void N75Click();
    void N50Click();
    void N25Click();
    void N15Click();
    void SpeedButton3Click();
    void HideProgram1Click();
    void SpeedButton2Click();
    void RxTrayIcon1DblClick();
    void About2Click();
    void Label3Click();

    // Stored settings.
    void AutoRun1Click();
    void Restoredefaultsettings1Click();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void buildLayout();
    void buildMenu();
    void FormCreate();
    void FormShow();
    void startCountDown(QAction *item, const char *startText);
    void checkModeItems(std::initializer_list<QAction *> checked);
    void showDisplayText();
    void setClientHeight(int height);
    void openColorPicker(int target, TColor current);
    void setStyle(TOVIndicatorStyle style, QAction *item);
    void setTransparency(int opacity, QAction *item);
    void setFormColor(TColor color);
    TColor formColor() const;
    QDateTime now() const;

    // The layout, named as the window's design names them.
    QLabel *Image1 = nullptr;
    TOrvelLiquidIndicator *OrvelLiquidIndicator1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *Panel4 = nullptr;
    WebAddressLabel *Label3 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton9 = nullptr;
    QToolButton *SpeedButton10 = nullptr;
    QToolButton *SpeedButton11 = nullptr;
    TColorBox *ColorComboBox1 = nullptr;
    QTimer *Timer1 = nullptr;
    QSystemTrayIcon *RxTrayIcon1 = nullptr;

    // The popup menu and its items.
    QMenu *PopupMenu1 = nullptr;
    QAction *About2 = nullptr;
    QAction *AutoRun1 = nullptr;
    QAction *Clock1 = nullptr;
    QMenu *ObrOtchet1 = nullptr;
    QAction *N5min1 = nullptr;
    QAction *N10min1 = nullptr;
    QAction *N15min1 = nullptr;
    QAction *N30min1 = nullptr;
    QAction *N1hour1 = nullptr;
    QAction *N2hour1 = nullptr;
    QAction *Sekundomer1 = nullptr;
    QAction *SekunddoNY1 = nullptr;
    QMenu *IndicatorStyle1 = nullptr;
    QAction *N31 = nullptr;
    QAction *N11 = nullptr;
    QAction *N21 = nullptr;
    QAction *IndicatorBackColor1 = nullptr;
    QAction *NumberBackColor1 = nullptr;
    QAction *Number1 = nullptr;
    QAction *Restoredefaultsettings1 = nullptr;
    QAction *Color1 = nullptr;
    QMenu *AlphaBlend1 = nullptr;
    QAction *N100 = nullptr;
    QAction *N90 = nullptr;
    QAction *N80 = nullptr;
    QAction *N75 = nullptr;
    QAction *N50 = nullptr;
    QAction *N25 = nullptr;
    QAction *N15 = nullptr;
    QAction *HideProgram1 = nullptr;
    QAction *Exit1 = nullptr;

    // Made when first asked for: most runs never show it.
    std::unique_ptr<TForm2> Form2;
    std::function<QDateTime()> FTimeSource;
    // Dragging by hand where the window manager cannot move the window.
    std::optional<QPoint> FDragStart;
    QPoint FWindowStart;
};
