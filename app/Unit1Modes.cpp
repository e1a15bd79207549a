// The time modes of the main window and its one-second tick.
#include "Unit1.h"

#include "ColorBox.h"
#include "OrvelLiquidIndicator.h"
#include "TimeArithmetic.h"
#include "TimeText.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

using namespace Unit1;

namespace {

// A stopwatch counts as reset for SpeedButton9 and SpeedButton11 when its text equals this one.
const QByteArray kStopWatchZero = "0:00:00";

std::string toStd(const QByteArray &text)
{
    // Sizes are passed explicitly, so no terminating zero is needed and any zero bytes inside the
    // text are kept.
    return std::string(text.constData(), size_t(text.size()));
}

QByteArray fromStd(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

void TForm1::showDisplayText()
{
    OrvelLiquidIndicator1->setIndicatorstring(DisplayText);
}

void TForm1::checkModeItems(std::initializer_list<QAction *> checked)
{
    // Each of the ten mode items is checked only if it is in the list; for example
    // startCountDown(N5min1, ...) leaves N5min1 and the count-down submenu's item checked and the
    // other eight unchecked.
    for (QAction *item : {Clock1, ObrOtchet1->menuAction(), Sekundomer1, SekunddoNY1, N5min1,
                          N10min1, N15min1, N30min1, N1hour1, N2hour1})
        item->setChecked(std::find(checked.begin(), checked.end(), item) != checked.end());
}

void TForm1::Timer1Timer()
{
    switch (ClockMode) {
    case mdClock:
        // Whole seconds of the day as a fraction of a day: 13:30:15.700 gives 48615 / 86400, about
        // 0.56267, because the integer division drops the milliseconds first.
        DisplayText = fromStd(horvane::TimeToStr(
            double(now().time().msecsSinceStartOfDay() / 1000) / 86400.0));
        showDisplayText();
        break;
    case mdStopWatch:
        // A paused stopwatch keeps its text and is not redrawn.
        if (StopWatchPaused)
            break;
        DisplayText = fromStd(horvane::StopWatchStep(toStd(DisplayText)));
        showDisplayText();
        break;
    case mdCountDown: {
        const horvane::CountDownStepResult step = horvane::CountDownStep(toStd(DisplayText));
        DisplayText = fromStd(step.DisplayText);
        if (step.Finished) {
            ClockMode = mdClock;
            // The box's own loop keeps the timer running, in Clock mode now.
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Horvane"),
                            QStringLiteral("BOOOOOOOOM"), QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("BoomBox"));
            box.exec();
            // The check marks are set only after the box closes, and the text shown below is the
            // step's last one.
            checkModeItems({Clock1});
        }
        showDisplayText();
        break;
    }
    case mdNewYear:
        // New Year mode shows the text before stepping it, so the first tick shows the count
        // worked out at the click.
        showDisplayText();
        DisplayText = fromStd(horvane::NewYearStep(toStd(DisplayText)));
        break;
    default:
        break;
    }
}

void TForm1::Clock1Click()
{
    ClockMode = mdClock;
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    checkModeItems({Clock1});
    setClientHeight(kClockHeight);
}

void TForm1::startCountDown(QAction *item, const char *startText)
{
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    ClockMode = mdCountDown;
    // Each start text is one second above its period, and the tick steps the text before showing
    // it.
    DisplayText = startText;
    checkModeItems({item, ObrOtchet1->menuAction()});
    setClientHeight(kClockHeight);
}

void TForm1::N5min1Click() { startCountDown(N5min1, "00:05:01"); }
void TForm1::N10min1Click() { startCountDown(N10min1, "00:10:01"); }
void TForm1::N15min1Click() { startCountDown(N15min1, "00:15:01"); }
void TForm1::N30min1Click() { startCountDown(N30min1, "00:30:01"); }
void TForm1::N1hour1Click() { startCountDown(N1hour1, "01:00:01"); }
void TForm1::N2hour1Click() { startCountDown(N2hour1, "02:00:01"); }

void TForm1::Sekundomer1Click()
{
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    ClockMode = mdStopWatch;
    // StopWatchPaused keeps its value here, so the watch runs from the first tick only if it was
    // not paused.
    DisplayText = "00:00:00";
    checkModeItems({Sekundomer1});
    ColorComboBox1->hide();
    for (QToolButton *button : {SpeedButton9, SpeedButton10, SpeedButton11})
        button->show();
    setClientHeight(kStripHeight);
}

void TForm1::SekunddoNY1Click()
{
    OrvelLiquidIndicator1->setIndicatorKind(ik9segment);
    const QDateTime local = now();
    const QDate date = local.date();
    const QTime time = local.time();
    // The count is stored as plain decimal digits, the text NewYearStep works on.
    DisplayText = QByteArray::number(horvane::SecondsBeforeNewYear(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()));
    ClockMode = mdNewYear;
    checkModeItems({SekunddoNY1});
    setClientHeight(kClockHeight);
}

void TForm1::SpeedButton9Click()
{
    // Starting is allowed only from the reset text that SpeedButton10 sets.
    if (DisplayText == kStopWatchZero)
        StopWatchPaused = false;
}

void TForm1::SpeedButton10Click()
{
    DisplayText = kStopWatchZero;
    StopWatchPaused = true;
    showDisplayText();
}

void TForm1::SpeedButton11Click()
{
    // Pause and resume toggle only once the watch has left the reset text.
    if (DisplayText != kStopWatchZero)
        StopWatchPaused = !StopWatchPaused;
}
