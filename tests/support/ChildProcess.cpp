// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

void bindToParentLife(QProcess &process)
{
    // Runs in the child after fork and before exec, so the setting applies to the started program.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void stopChild(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // SIGTERM first; SIGKILL only when two seconds pass without an end.
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}
