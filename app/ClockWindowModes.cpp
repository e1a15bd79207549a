// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The time modes of the main window and its one-second tick.
#include "ClockWindow.h"

#include "ColorBox.h"
#include "CountdownNotice.h"
#include "ModalWindow.h"
#include "OrvelLiquidIndicator.h"
#include "TickSchedule.h"
#include "TimeArithmetic.h"
#include "TimeText.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace {

const QByteArray kStopWatchZero = "0:00:00";

std::string toStd(const QByteArray &text)
{
    return std::string(text.constData(), size_t(text.size()));
}

QByteArray fromStd(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

void ClockWindow::showDisplayText()
{
    indicator->setIndicatorstring(clockState.displayText);
}

void ClockWindow::checkModeItems(std::initializer_list<QAction *> checked)
{
    const auto mark = [&checked](QAction *item) {
        item->setChecked(std::find(checked.begin(), checked.end(), item) != checked.end());
    };
    for (QAction *item : {clockAction, countdownMenu->menuAction(), stopWatchAction, newYearAction})
        mark(item);
    for (QAction *item : countdownActions)
        mark(item);
}

// Re-armed at every tick from the wall clock rather than left to repeat:
// the tick stays on the second whatever the system clock does meanwhile.
void ClockWindow::armTick()
{
    tickTimer->start(horvane::MsToNextTick(now().toMSecsSinceEpoch()));
}

// The pending tick is moved, never added or dropped: the counting modes
// still take one step per tick. Clock mode, which reads the clock rather
// than counting, shows the new time straight away.
void ClockWindow::followWallClockStep()
{
    if (tickTimer->isActive())
        armTick();
    if (clockState.mode == ClockState::Mode::Clock)
        showTimeOfDay();
}

void ClockWindow::showTimeOfDay()
{
    clockState.displayText = fromStd(horvane::TimeToStr(
        double(now().time().msecsSinceStartOfDay() / 1000) / 86400.0));
    showDisplayText();
}

void ClockWindow::onTick()
{
    switch (clockState.mode) {
    case ClockState::Mode::Clock:
        showTimeOfDay();
        break;
    case ClockState::Mode::StopWatch:
        if (clockState.stopWatchPaused)
            break;
        clockState.displayText = fromStd(horvane::StopWatchStep(toStd(clockState.displayText)));
        showDisplayText();
        break;
    case ClockState::Mode::Countdown: {
        const horvane::CountDownStepResult step =
                horvane::CountDownStep(toStd(clockState.displayText));
        clockState.displayText = fromStd(step.DisplayText);
        if (!step.Finished) {
            showDisplayText();
            break;
        }
        clockState.mode = ClockState::Mode::Clock;
        // Opened from the event loop rather than from here: Qt fires no timer
        // again while its own slot runs, and the clock must go on ticking, in
        // Clock mode now, while the box is open.
        QMetaObject::invokeMethod(this, &ClockWindow::announceCountdownEnd,
                                  Qt::QueuedConnection);
        break;
    }
    case ClockState::Mode::NewYear:
        showDisplayText();
        clockState.displayText = fromStd(horvane::NewYearStep(toStd(clockState.displayText)));
        break;
    default:
        break;
    }
}

void ClockWindow::announceCountdownEnd()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Horvane"),
                    tr("BOOOOOOOOM"), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("countdownEndBox"));
    makeModalToClock(&box, Qt::Dialog);
    // For a user who does not see the clock: told by the desktop too.
    countdownEndNotice()->announce(countdownName(kCountdownChoices[countdownChoice]));
    box.exec();
    countdownEndNotice()->withdraw();
    // A mode chosen while the box was open (from the tray's menu, or by a
    // later start of the program) keeps its check marks and its text.
    if (clockState.mode != ClockState::Mode::Clock)
        return;
    checkModeItems({clockAction});
    // The time of day if a tick came while the box was open, else 0:00:00.
    showDisplayText();
}

void ClockWindow::showClock()
{
    clockState.mode = ClockState::Mode::Clock;
    checkModeItems({clockAction});
    setClientHeight(kClockHeight);
}

void ClockWindow::startCountdown(QAction *item, const QByteArray &startText)
{
    const auto choice = std::find(countdownActions.begin(), countdownActions.end(), item);
    if (choice != countdownActions.end())
        countdownChoice = int(choice - countdownActions.begin());
    clockState.mode = ClockState::Mode::Countdown;
    clockState.displayText = startText;
    checkModeItems({item, countdownMenu->menuAction()});
    setClientHeight(kClockHeight);
}

void ClockWindow::startStopWatch()
{
    clockState.mode = ClockState::Mode::StopWatch;
    clockState.displayText = "00:00:00";
    checkModeItems({stopWatchAction});
    if (colorList)
        colorList->hide();
    showStopWatchButtons(true);
    setClientHeight(kStripHeight);
}

void ClockWindow::startNewYearCount()
{
    const QDateTime local = now();
    const QDate date = local.date();
    const QTime time = local.time();
    clockState.displayText = QByteArray::number(horvane::SecondsBeforeNewYear(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()));
    clockState.mode = ClockState::Mode::NewYear;
    checkModeItems({newYearAction});
    setClientHeight(kClockHeight);
}

void ClockWindow::playStopWatch()
{
    if (clockState.displayText == kStopWatchZero)
        clockState.stopWatchPaused = false;
}

void ClockWindow::stopStopWatch()
{
    clockState.displayText = kStopWatchZero;
    clockState.stopWatchPaused = true;
    showDisplayText();
}

void ClockWindow::pauseStopWatch()
{
    if (clockState.displayText != kStopWatchZero)
        clockState.stopWatchPaused = !clockState.stopWatchPaused;
}
