// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A drop-down list of colours: first a custom entry that opens the colour
// dialog, then the sixteen standard colours. From the keyboard the arrows
// (and the other keys that move) only move within it; Return picks the
// colour shown, Escape goes back to the colour it had.
#pragma once

#include "IndicatorTypes.h"

#include <QComboBox>

#include <functional>
#include <optional>

class ColorBox : public QComboBox
{
    Q_OBJECT

public:
    // Asks the user for a colour, starting from the given one; no value
    // when the user cancels.
    using ColorDialog =
        std::function<std::optional<QColor>(const QColor &initial, QWidget *parent)>;

    explicit ColorBox(QWidget *parent = nullptr);

    // Selects the colour without it counting as a pick: a colour that is not
    // standard goes on the custom entry.
    void setSelectedColor(Orvel::TColor color);
    Orvel::TColor selectedColor() const;

    // Replaces the platform's colour dialog (for tests, or a themed dialog).
    void setColorDialog(ColorDialog dialog) { m_colorDialog = std::move(dialog); }

    static constexpr int kCustomIndex = 0;

signals:
    // The user picked a colour: a standard one, or a confirmed custom one.
    void colorPicked();
    // The user left the list with Escape: the colour is the one it had.
    void pickCancelled();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void onActivated(int index);
    void setCustomColor(Orvel::TColor color);

    ColorDialog m_colorDialog;
    int m_previousIndex = kCustomIndex;
    // A key is moving the current entry: that is no pick yet.
    bool m_movingByKey = false;
};
