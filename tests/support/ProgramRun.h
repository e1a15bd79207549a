// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// One run of a command-line program to its end, as a script runs it.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    // -1 when the program crashed or did not end in time (it is then killed).
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProgramRun
runProgram(const QString &program, const QStringList &arguments, int timeoutMs,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The lines `program` wrote itself ("program: ..."), not Qt's.
QByteArrayList ownLines(const QByteArray &output, const QByteArray &program);
