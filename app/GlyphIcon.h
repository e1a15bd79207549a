// Pictures drawn with a transparent colour: the colour of their
// bottom-left pixel.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The clock's pictures live in a static library: register them before use.
void registerClockPictures();

QPixmap transparentPixmap(const QString &path);

// A button icon from a strip of four square images: normal, disabled,
// pressed and held down.
QIcon glyphStripIcon(const QString &path);
