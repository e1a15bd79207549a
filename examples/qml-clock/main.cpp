// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// qml-clock: the time of day in a LiquidIndicator, in a QML window.
// `--once` shows the first frame and quits, for scripts without a screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // Where the package installed Orvel.Indicator; Qt's own QML folder
    // needs no such line.
    engine.addImportPath(QStringLiteral(ORVEL_QML_IMPORT_PATH));
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE;

    if (QGuiApplication::arguments().contains(QStringLiteral("--once"))) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window)
            return EXIT_FAILURE;
        // Tells a script whether the display was drawn into the window.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit);
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(EXIT_FAILURE); });
        return QGuiApplication::exec();
    }
    return QGuiApplication::exec();
}
