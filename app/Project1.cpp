// The clock's entry point: one copy at a time, the two windows, the loop.
#include "CommandLine.h"
#include "SingleInstanceLock.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the lock, so that --help answers while a clock runs.
    const auto request = horvane::interpretCommandLine(horvane::argumentList(argc, argv));
    if (request.action != horvane::CommandLineRequest::Action::RunClock)
        return horvane::answer(request);

    // Held until the process ends; the kernel drops it even after a crash.
    const horvane::SingleInstanceLock lock(QStringLiteral("SandrixMutex"));
    if (lock.result() == horvane::SingleInstanceLock::Result::HeldElsewhere)
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvane"));
    // Lets task managers and Wayland match the window to its launcher and icon.
    QApplication::setDesktopFileName(QStringLiteral(HORVANE_DESKTOP_ID));
    // Closing the main window ends the program, whatever else is open or hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    TForm1 Form1;
    Form1.show();
    QApplication::exec();
    return 0;
}
