// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "ColorBox.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

using namespace Orvel;

namespace {

// Pairs a colour value with the name the list shows for it.
struct StandardColor {
    TColor color;
    const char *name;
};

// In the order the list shows them.
constexpr StandardColor kStandardColors[] = {
    {0x000000, "Black"},  {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},   {0x800080, "Purple"},  {0x808000, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},   {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
};

QColor toQColor(TColor color)
{
    // Red is the lowest byte, green the next, blue the third, and any higher byte is ignored; so
    // 0x0000FF is pure red, which is why "Red" has that value in the table.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor fromQColor(const QColor &color)
{
    // Turns the colour back into the same byte order as toQColor uses; alpha is dropped.
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

QIcon swatch(TColor color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // With a one-pixel pen, a rectangle from 0 to 11 outlines the 12×12 pixmap exactly, giving
    // each swatch a black border.
    painter.drawRect(0, 0, 11, 11);
    return QIcon(pixmap);
}

std::optional<QColor> platformDialog(const QColor &initial, QWidget *parent)
{
    // getColor gives an invalid colour when the user cancels, and that becomes an empty result.
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace

ColorBox::ColorBox(QWidget *parent) : QComboBox(parent), m_colorDialog(&platformDialog)
{
    // The custom entry sits at kCustomIndex and starts out black, until a custom colour is set.
    addItem(swatch(0), tr("Custom..."), QVariant::fromValue(TColor(0)));
    for (const StandardColor &standard : kStandardColors)
        addItem(swatch(standard.color), QString::fromLatin1(standard.name),
                QVariant::fromValue(standard.color));
    // activated() comes from the user only; presetting stays silent.
    connect(this, &QComboBox::activated, this, &ColorBox::onActivated);
}

void ColorBox::setSelectedColor(TColor color)
{
    // The top byte is cleared so that a value carrying bits above blue still matches its standard
    // entry.
    color &= 0x00FFFFFF;
    // Only the standard entries are searched: the custom entry may hold any
    // colour, a standard one included.
    int index = kCustomIndex;
    for (int row = kCustomIndex + 1; row < count(); ++row) {
        if (itemData(row).value<TColor>() == color) {
            index = row;
            break;
        }
    }
    if (index == kCustomIndex)
        setCustomColor(color);
    // Blocking signals keeps the preset silent; m_previousIndex is updated so that a later Escape
    // comes back to this entry.
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    m_previousIndex = index;
}

TColor ColorBox::selectedColor() const
{
    return currentData().value<TColor>();
}

void ColorBox::setCustomColor(TColor color)
{
    setItemData(kCustomIndex, QVariant::fromValue(color));
    setItemIcon(kCustomIndex, swatch(color));
}

void ColorBox::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return picks the entry shown; on the custom entry, that opens the dialog.
        onActivated(currentIndex());
        return;
    case Qt::Key_Escape:
        // Goes back to the last picked or preset entry without emitting colorPicked.
        setCurrentIndex(m_previousIndex);
        emit pickCancelled();
        return;
    default:
        // The combo box reports every move of a closed list (arrows, Home,
        // End, a typed name) as a pick; here only the popup's click and
        // Return pick.
        m_movingByKey = true;
        QComboBox::keyPressEvent(e);
        m_movingByKey = false;
    }
}

void ColorBox::onActivated(int index)
{
    // An activation raised while the base class handles a moving key is not a pick, so it is
    // dropped here.
    if (m_movingByKey)
        return;
    if (index == kCustomIndex) {
        const std::optional<QColor> chosen =
            m_colorDialog(toQColor(itemData(kCustomIndex).value<TColor>()), this);
        if (!chosen) {
            // On cancel, the list silently returns to the previous entry; m_previousIndex stays as
            // it was, and no pick is reported.
            const QSignalBlocker blocker(this);
            setCurrentIndex(m_previousIndex);
            return;
        }
        setCustomColor(fromQColor(*chosen));
    }
    // The picked entry becomes the one that Escape returns to.
    m_previousIndex = index;
    emit colorPicked();
}
