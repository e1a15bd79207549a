// The smallest clock Qt's own widgets make: the yardstick footprint.sh
// holds the clock's start-up time, memory and CPU use against.
#include <QApplication>
#include <QLCDNumber>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Reference clock"));
    window.setFixedSize(171, 73);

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
