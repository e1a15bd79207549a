// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The maker's web address as an underlined label that can be clicked.
#pragma once

#include <QLabel>

class WebAddressLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kPointSize = 8;
    // Below this the address is no longer read easily: it is cut instead.
    static constexpr qreal kSmallestPointSize = 6;

    WebAddressLabel(const QColor &colour, QWidget *parent);

    // Base at its own size if Text fits Width there, else at the largest
    // half-point size down to kSmallestPointSize that fits, else at that.
    static QFont fittingFont(const QFont &base, const QString &text, int width);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void fitAddress();
};
