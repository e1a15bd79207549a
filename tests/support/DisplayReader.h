// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Reads the text a clock window shows by comparing its display, pixel for
// pixel, with what the render command draws for candidate texts.
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <optional>

class DisplayReader
{
public:
    // Where the display lies in the clock window.
    static constexpr QRect kDisplayArea{5, 39, 153, 29};
    // The panel of the web-address label lies over the display's top rows.
    static constexpr int kCoveredRows = 2;

    // settings: NAME=VALUE assignments of the clock's display, in order; the
    // text is assigned last. scale: the screen's whole-number scale, at
    // which the window's pixels and the renders are compared.
    DisplayReader(QString renderProgram, QStringList settings, int scale = 1);

    // The picture of the display showing the text; null when the render
    // command failed (the reason is in lastError()).
    QImage render(const QString &text);
    QString lastError() const { return FLastError; }

    // Which of the texts the window's display shows, if any.
    std::optional<QString> matchingText(const QImage &window, const QStringList &texts);

    // The time-of-day texts (h:mm:ss) a clock may show at the moment: from
    // two seconds before to one second after it.
    static QStringList clockTextsAround(const QTime &moment);

private:
    QString FRenderProgram;
    QStringList FSettings;
    int FScale;
    QTemporaryDir FFolder;
    QHash<QString, QImage> FRenders;
    QString FLastError;
};
