// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WebAddressLabel.h"

#include "MakerPage.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

WebAddressLabel::WebAddressLabel(const QColor &colour, QWidget *parent)
    : QLabel(makerHost(), parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QFont labelFont = font();
    labelFont.setPointSizeF(kPointSize);
    labelFont.setUnderline(true);
    setFont(labelFont);
    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, colour);
    setPalette(labelPalette);
}

QFont WebAddressLabel::fittingFont(const QFont &base, const QString &text, int width)
{
    QFont fitted = base;
    for (qreal size = base.pointSizeF(); size >= kSmallestPointSize; size -= 0.5) {
        fitted.setPointSizeF(size);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            return fitted;
    }
    fitted.setPointSizeF(std::min(base.pointSizeF(), kSmallestPointSize));
    return fitted;
}

void WebAddressLabel::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    fitAddress();
}

// The whole address where the label is wide enough at a readable size; a
// host too long for that is cut at its end, and the tooltip shows it all.
void WebAddressLabel::fitAddress()
{
    const int width = contentsRect().width();
    QFont labelFont = font();
    labelFont.setPointSizeF(kPointSize);
    setFont(fittingFont(labelFont, makerHost(), width));
    const QString shown = fontMetrics().elidedText(makerHost(), Qt::ElideRight, width);
    setText(shown);
    setToolTip(shown == makerHost() ? QString() : makerHost());
}

void WebAddressLabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
