#include "WebAddressLabel.h"

#include "MakerPage.h"

#include <QMouseEvent>

WebAddressLabel::WebAddressLabel(const QColor &colour, QWidget *parent)
    : QLabel(makerHost(), parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QFont labelFont = font();
    labelFont.setPointSize(8);
    labelFont.setUnderline(true);
    setFont(labelFont);
    QPalette labelPalette = palette();
    labelPalette.setColor(QPalette::WindowText, colour);
    setPalette(labelPalette);
}

void WebAddressLabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
