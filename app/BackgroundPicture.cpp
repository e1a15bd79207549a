// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "BackgroundPicture.h"

#include <QPaintEvent>
#include <QPainter>

BackgroundPicture::BackgroundPicture(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
}

void BackgroundPicture::paintEvent(QPaintEvent *event)
{
    // One rectangle of the region at a time, each the whole clip: through a
    // clip of many rectangles (the picture less the controls above it) Qt's
    // raster engine blends a picture span by span and hands long span lists
    // to a pool of threads, which then idle for half a minute.
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(0, 0, m_picture);
    }
}
