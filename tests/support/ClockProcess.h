// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// One run of the clock program on an X session, with its own home,
// configuration and runtime folders, and its windows as X sees them.
#pragma once

#include "XWindows.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

class XSession;

class ClockProcess
{
public:
    static constexpr int kWidth = 171;
    static constexpr int kHeight = 73;

    // home holds the folders "config" and "runtime", made by the caller.
    ClockProcess(const XSession &session, const QString &program, const QString &home);
    ~ClockProcess();
    ClockProcess(const ClockProcess &) = delete;
    ClockProcess &operator=(const ClockProcess &) = delete;

    // Changes to the session's environment for this run; an empty value
    // removes the variable. Call before start().
    void setEnvironment(const QString &name, const QString &value);
    // The program's arguments (none unless set). Call before start().
    void setArguments(const QStringList &arguments) { FArguments = arguments; }
    bool start();
    qint64 pid() const { return FProcess.processId(); }
    bool isRunning();

    // The main window once it is mapped: the clock's only window of its
    // width (in screen pixels, at the screen's whole-number scale).
    std::optional<WindowId> waitForMainWindow(int timeoutMs, int scale = 1);
    // The notification-area icon once it is mapped: a small window of ours.
    std::optional<WindowId> waitForTrayIcon(int timeoutMs);
    // A mapped window of ours that is not in the list (a menu, a list).
    std::optional<WindowId> waitForNewWindow(const QList<WindowId> &known, int timeoutMs);
    QList<WindowId> viewableWindows() const;

    // True when the program ended by itself, normally, with exit code 0.
    bool waitForCleanExit(int timeoutMs);
    // The exit code once the program ended by itself; none while it runs
    // or when a signal ended it.
    std::optional<int> waitForExitCode(int timeoutMs);
    QString exitDescription();
    // What the clock wrote to its standard output and error.
    QByteArray output() const;

private:
    QString logFile() const;

    const XSession &FSession;
    XWindows FWindows;
    QString FProgram;
    QString FHome;
    QProcess FProcess;
    QList<QPair<QString, QString>> FEnvironmentChanges;
    QStringList FArguments;
};
