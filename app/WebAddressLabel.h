// The maker's web address as an underlined label that can be clicked.
#pragma once

#include <QLabel>

class WebAddressLabel : public QLabel
{
    Q_OBJECT

public:
    WebAddressLabel(const QColor &colour, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};
