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
    m_indicator->setIndicatorstring(m_clockState.displayText);
}

void ClockWindow::checkModeItems(std::initializer_list<QAction *> checked)
{
    const auto mark = [&checked](QAction *item) {
        item->setChecked(std::find(checked.begin(), checked.end(), item) != checked.end());
    };
    for (QAction *item :
         {m_clockAction, m_countdownMenu->menuAction(), m_stopWatchAction, m_newYearAction})
        mark(item);
    for (QAction *item : m_countdownActions)
        mark(item);
}

// Re-armed at every tick from the wall clock rather than left to repeat:
// the tick stays on the second whatever the system clock does meanwhile.
void ClockWindow::armTick()
{
    m_tickTimer->start(horvane::msToNextTick(now().toMSecsSinceEpoch()));
}

// The pending tick is moved, never added or dropped: the counting modes
// still take one step per tick. Clock mode, which reads the clock rather
// than counting, shows the new time straight away.
void ClockWindow::followWallClockStep()
{
    if (m_tickTimer->isActive())
        armTick();
    if (m_clockState.mode == ClockState::Mode::Clock)
        showTimeOfDay();
}

void ClockWindow::showTimeOfDay()
{
    m_clockState.displayText =
        fromStd(horvane::timeToStr(double(now().time().msecsSinceStartOfDay() / 1000) / 86400.0));
    showDisplayText();
}

void ClockWindow::onTick()
{
    switch (m_clockState.mode) {
    case ClockState::Mode::Clock:
        showTimeOfDay();
        break;
    case ClockState::Mode::StopWatch:
        if (m_clockState.stopWatchPaused)
            break;
        m_clockState.displayText = fromStd(horvane::stopWatchStep(toStd(m_clockState.displayText)));
        showDisplayText();
        break;
    case ClockState::Mode::Countdown: {
        const horvane::CountDownStepResult step =
            horvane::countDownStep(toStd(m_clockState.displayText));
        m_clockState.displayText = fromStd(step.displayText);
        if (!step.finished) {
            showDisplayText();
            break;
        }
        m_clockState.mode = ClockState::Mode::Clock;
        // Opened from the event loop rather than from here: Qt fires no timer
        // again while its own slot runs, and the clock must go on ticking, in
        // Clock mode now, while the box is open.
        QMetaObject::invokeMethod(this, &ClockWindow::announceCountdownEnd, Qt::QueuedConnection);
        break;
    }
    case ClockState::Mode::NewYear:
        showDisplayText();
        m_clockState.displayText = fromStd(horvane::newYearStep(toStd(m_clockState.displayText)));
        break;
    default:
        break;
    }
}

void ClockWindow::announceCountdownEnd()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Horvane"), tr("BOOOOOOOOM"),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("countdownEndBox"));
    makeModalToClock(&box, Qt::Dialog);
    // For a user who does not see the clock: told by the desktop too.
    countdownEndNotice()->announce(countdownName(kCountdownChoices[m_countdownChoice]));
    box.exec();
    countdownEndNotice()->withdraw();
    // A mode chosen while the box was open (from the tray's menu, or by a
    // later start of the program) keeps its check marks and its text.
    if (m_clockState.mode != ClockState::Mode::Clock)
        return;
    checkModeItems({m_clockAction});
    // The time of day if a tick came while the box was open, else 0:00:00.
    showDisplayText();
}

void ClockWindow::showClock()
{
    m_clockState.mode = ClockState::Mode::Clock;
    checkModeItems({m_clockAction});
    setClientHeight(kClockHeight);
}

void ClockWindow::startCountdown(QAction *item, const QByteArray &startText)
{
    const auto choice = std::find(m_countdownActions.begin(), m_countdownActions.end(), item);
    if (choice != m_countdownActions.end())
        m_countdownChoice = int(choice - m_countdownActions.begin());
    m_clockState.mode = ClockState::Mode::Countdown;
    m_clockState.displayText = startText;
    checkModeItems({item, m_countdownMenu->menuAction()});
    setClientHeight(kClockHeight);
}

void ClockWindow::startStopWatch()
{
    m_clockState.mode = ClockState::Mode::StopWatch;
    m_clockState.displayText = "00:00:00";
    checkModeItems({m_stopWatchAction});
    if (m_colorList)
        m_colorList->hide();
    showStopWatchButtons(true);
    setClientHeight(kStripHeight);
}

void ClockWindow::startNewYearCount()
{
    const QDateTime local = now();
    const QDate date = local.date();
    const QTime time = local.time();
    m_clockState.displayText = QByteArray::number(horvane::secondsBeforeNewYear(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()));
    m_clockState.mode = ClockState::Mode::NewYear;
    checkModeItems({m_newYearAction});
    setClientHeight(kClockHeight);
}

void ClockWindow::playStopWatch()
{
    if (m_clockState.displayText == kStopWatchZero)
        m_clockState.stopWatchPaused = false;
}

void ClockWindow::stopStopWatch()
{
    m_clockState.displayText = kStopWatchZero;
    m_clockState.stopWatchPaused = true;
    showDisplayText();
}

void ClockWindow::pauseStopWatch()
{
    if (m_clockState.displayText != kStopWatchZero)
        m_clockState.stopWatchPaused = !m_clockState.stopWatchPaused;
}
