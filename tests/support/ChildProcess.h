// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Helpers for the programs a real-window test starts: none of them may
// outlive the test, whether it passes, fails or is killed.
#pragma once

class QProcess;

// The child is killed by the kernel when the test process dies, even by
// SIGKILL from a test timeout.
void bindToParentLife(QProcess &process);

// Asks the child to end, then kills it; waits until it has gone.
void stopChild(QProcess &process);
