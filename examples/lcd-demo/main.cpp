// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// lcd-demo: the time of day on a segment display, refreshed every second.
// `--once` renders one frame and quits, for scripts without a screen.
#include <ColorConversion.h>
#include <OrvelLiquidIndicator.h>

#include <QApplication>
#include <QTime>
#include <QTimer>

#include <cstdlib>

using namespace Orvel;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    TOrvelLiquidIndicator display;
    display.setWindowTitle(QStringLiteral("lcd-demo"));
    display.setSignNumber(8);
    display.setIndicatorKind(ik9segment);
    display.setNumberForeColor(clNavy);
    // Size and cell count take effect only once the owner says it is done.
    display.Loaded();

    const auto showTime = [&display] {
        const QString now = QTime::currentTime().toString(QStringLiteral("h:mm:ss"));
        display.setIndicatorstring(now.toLatin1());
    };
    showTime();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &display, showTime);
    ticker.start(1000);
    display.show();

    if (QApplication::arguments().contains(QStringLiteral("--once"))) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        QApplication::exec();
        // Tells a script whether a picture was drawn.
        return display.buffer().isNull() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    return QApplication::exec();
}
