// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Pictures drawn with a transparent colour: the colour of their
// bottom-left pixel.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The clock's pictures live in a static library: register them before use.
void registerClockPictures();

// The PNG at Path, read without asking every image plugin whether it
// knows the file (which loads them all).
QImage loadPicture(const QString &path);

QIcon pictureIcon(const QString &path);

// The program icon in each size drawn for panels: a panel at any scale
// picks one drawn for it rather than a scaled one.
QIcon trayPicture();

QPixmap transparentPixmap(const QString &path);

// A button icon from a strip of four square images: normal, disabled,
// pressed and held down.
QIcon glyphStripIcon(const QString &path);
