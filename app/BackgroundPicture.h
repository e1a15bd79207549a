// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The window's background picture, under its controls.
#pragma once

#include <QPixmap>
#include <QWidget>

class BackgroundPicture : public QWidget
{
public:
    BackgroundPicture(const QPixmap &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
