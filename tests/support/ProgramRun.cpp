// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ProgramRun.h"

#include <QProcess>

ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    // A program that does not end in time, or does not start at all, is killed and reaped, and the
    // run returns with exit code -1 and no output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArrayList ownLines(const QByteArray &output, const QByteArray &program)
{
    QByteArrayList lines;
    for (const QByteArray &line : output.split('\n')) {
        // With program "clock", the line "clock: bad option" is kept while a line Qt wrote under
        // its own category is not; the empty piece after a final newline is dropped.
        if (line.startsWith(program + ':'))
            lines << line;
    }
    return lines;
}
