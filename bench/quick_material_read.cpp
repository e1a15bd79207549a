// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// One LiquidIndicator item in a shown window given a display size, then
// (once that is shown) a back material, as a QML program sets them; prints
// the longest time the GUI thread did not turn its event loop, from the
// material's assignment until it is drawn or refused and the next frame is
// shown, and the outcome.
// bench_render_bounds.sh runs it under time(1) for processor time and memory.
// Usage: quick_material_read WIDTH HEIGHT [MATERIAL]
#include "LiquidIndicatorItem.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quick_material_read WIDTH HEIGHT [MATERIAL]\n");
        return 2;
    }
    QQuickWindow window;
    window.resize(400, 200);
    auto *item = new LiquidIndicatorItem(window.contentItem());
    item->setIndicatorstring(QStringLiteral("12:34"));
    item->setIndicatorWidth(QByteArray(argv[1]).toInt());
    item->setIndicatorHeight(QByteArray(argv[2]).toInt());
    window.show();
    int framesBefore = 0;

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    bool assigned = false;
    bool refused = false;
    int framesAfter = 0;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (message.contains(QLatin1String("cannot read the material")))
            qApp->setProperty("refused", true);
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (!assigned)
            ++framesBefore;
        else if (!item->isReadingMaterials())
            ++framesAfter;
    });
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (assigned)
            longest = std::max(longest, now - lastTick);
        lastTick = clock.elapsed();
        if (!assigned) {
            // The display at its size first (a display too large to draw
            // shows no frame of its own).
            if (framesBefore == 0 && !item->picture().isNull())
                return;
            assigned = true;
            if (argc > 3)
                item->setBackMaterial(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3])));
            item->update();
            lastTick = clock.elapsed();
            longest = std::max(longest, lastTick - now);
            return;
        }
        // Done once nothing is read and a frame has shown the outcome (a
        // display too large to draw shows no frame of its own).
        if (!item->isReadingMaterials() && (framesAfter > 0 || item->picture().isNull())) {
            refused = qApp->property("refused").toBool();
            app.quit();
        }
    });
    clock.start();
    ticks.start();
    app.exec();
    std::printf("%lld %s\n", longest, refused ? "refused" : "drawn");
    return 0;
}
