// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Writing the command's files together: none is replaced unless every one
// could be written.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct OutputFile {
    QString path;
    QByteArray contents;
};

// Stores each regular file's new contents beside it first, and replaces the
// files only once all are stored; a device or a FIFO, which cannot be
// replaced, is written in place after the others are stored. Empty when
// written; else a one-line message naming the file, and no regular file was
// replaced (a crash in between leaves the temporaries an atomic write
// leaves).
QString writeOutputs(const QList<OutputFile> &files);

// Whether writing both paths would replace one file with the other: they
// name the same existing regular file (through a link or a second name, say)
// or, where none exists yet, the same name in the same folder however spelt.
// A device or a FIFO takes both in turn, as nothing is replaced.
bool replaceSameFile(const QString &first, const QString &second);
