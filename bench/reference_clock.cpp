// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The smallest clock Qt's own widgets make: the yardstick footprint.sh
// holds the clock's start-up time, memory and CPU use against. With
// --label it also shows one line of text where the clock shows its web
// address, so that the cost of the font machinery counts on both sides.
#include <QApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Reference clock"));
    window.setFixedSize(171, 73);

    if (withLabel) {
        auto *label = new QLabel(QStringLiteral(HORVANE_WEB_HOST), &window);
        label->setGeometry(5, 25, 153, 13);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPointSizeF(8);
        font.setUnderline(true);
        label->setFont(font);
    }

    auto *lcd = new QLCDNumber(8, &window);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    lcd->setGeometry(5, 39, 153, 29);
    // A segment colour found nowhere else on the screen, so that a watcher
    // from outside can tell when the digits are first on it.
    QPalette palette = lcd->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lcd->setPalette(palette);

    const auto showTime = [lcd] {
        lcd->display(QTime::currentTime().toString(QStringLiteral("h:mm:ss")));
    };
    showTime();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, lcd, showTime);
    timer.start(1000);

    window.show();
    return QApplication::exec();
}
