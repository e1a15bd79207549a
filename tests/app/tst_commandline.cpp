// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's command line: what each kind of argument asks for, and the
// program answering --help and --version with no display and no clock.
#include "CommandLine.h"
#include "SingleInstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using horvane::CommandLineRequest;
using Action = CommandLineRequest::Action;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the clock where no display can be reached, with a runtime folder of
// its own for the single-instance lock.
Run runClock(const QStringList &arguments, const QString &runtimeDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void interpret_data();
    void interpret();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void answersWhileAClockRuns();
};

void tst_CommandLine::interpret_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("textPart");

    const QString help = "Usage: horvane";
    const QString version = "horvane " HORVANE_VERSION "\n";
    QTest::newRow("nothing") << QStringList{} << Action::RunClock << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::PrintHelp << help;
    QTest::newRow("-h") << QStringList{"-h"} << Action::PrintHelp << help;
    QTest::newRow("--version") << QStringList{"--version"} << Action::PrintVersion << version;
    QTest::newRow("-v") << QStringList{"-v"} << Action::PrintVersion << version;
    QTest::newRow("help after Qt's options")
        << QStringList{"-platform", "xcb", "-reverse", "--help"} << Action::PrintHelp << help;
    QTest::newRow("first request wins") << QStringList{"--version", "--help"}
                                        << Action::PrintVersion << version;
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "--display", ":1",
                                                 "-style=fusion", "-reverse"}
                                  << Action::RunClock << "";
    QTest::newRow("an option's value is not ours")
        << QStringList{"-title", "--help"} << Action::RunClock << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Action::Refuse
                                    << "horvane: unknown option \"--frobnicate\"\n";
    QTest::newRow("unknown option before help")
        << QStringList{"-x", "--help"} << Action::Refuse << "unknown option \"-x\"";
    QTest::newRow("a flag given a value")
        << QStringList{"-reverse=yes"} << Action::Refuse << "unknown option";
    QTest::newRow("help given a value")
        << QStringList{"--help=all"} << Action::Refuse << "unknown option";
    QTest::newRow("positional") << QStringList{"12:00"} << Action::Refuse
                                << "horvane: unexpected argument \"12:00\"";
    QTest::newRow("lone dash") << QStringList{"-"} << Action::Refuse << "unexpected argument";
    QTest::newRow("missing value")
        << QStringList{"-platform"} << Action::Refuse << "\"-platform\" needs a value";
}

void tst_CommandLine::interpret()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, textPart);

    const CommandLineRequest request =
        horvane::interpretCommandLine(QStringList{"/usr/bin/horvane"} + arguments);
    QCOMPARE(request.action, action);
    QVERIFY2(request.text.contains(textPart), qPrintable(request.text));
    if (action == Action::Refuse)
        QVERIFY(request.text.endsWith("Try 'horvane --help' for more information.\n"));
}

void tst_CommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray help = horvane::interpretCommandLine({"horvane", "--help"}).text.toUtf8();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QByteArray("horvane " HORVANE_VERSION "\n") << QByteArray();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QByteArray()
        << QByteArray("horvane: unknown option \"--bogus\"\n"
                      "Try 'horvane --help' for more information.\n");
}

void tst_CommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const Run run = runClock(arguments, runtime.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void tst_CommandLine::answersWhileAClockRuns()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const horvane::SingleInstanceLock running(QStringLiteral("SandrixMutex"));
    if (oldRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    QCOMPARE(running.result(), horvane::SingleInstanceLock::Result::Acquired);

    const Run run = runClock({"--version"}, runtime.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("horvane " HORVANE_VERSION "\n"));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
