// The clock's entry point: one copy at a time, the two windows, the loop.
#include "ClockWindow.h"
#include "SingleInstanceLock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Held until the process ends; the kernel drops it even after a crash.
    const horvane::SingleInstanceLock lock(QStringLiteral("SandrixMutex"));
    if (lock.result() == horvane::SingleInstanceLock::Result::HeldElsewhere)
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvane"));
    // Closing the main window ends the program, whatever else is open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    ClockWindow window;
    window.show();
    QApplication::exec();
    return 0;
}
