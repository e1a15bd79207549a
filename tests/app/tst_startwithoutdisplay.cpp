// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock started where no display server answers: one line on stderr and
// a plain non-zero exit, not Qt's abort and core dump.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built clock program as a child process with every display variable removed, then checks
// how it reports that. Each data row may put back DISPLAY or WAYLAND_DISPLAY naming a server that
// is not there, and the test requires a normal exit with code 1, a single stderr line that starts
// with "horvane: no display" and names the case, and empty stdout. The second test names the
// offscreen platform instead and requires the program to still be running after two seconds.
class tst_StartWithoutDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysSoAndExits_data();
    void saysSoAndExits();
    void platformWithoutDisplayServerStarts();

private:
    static QProcessEnvironment bareEnvironment(const QString &home);
};

// Starts from the test's own environment so everything else still reaches the child, drops the
// four variables that could name a display or platform, and points home, config and runtime
// directories into the given temporary directory.
QProcessEnvironment tst_StartWithoutDisplay::bareEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home);
    environment.insert("XDG_RUNTIME_DIR", home);
    // The lines compared below are the English ones.
    environment.insert("LANGUAGE", "en");
    return environment;
}

void tst_StartWithoutDisplay::saysSoAndExits_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QByteArray>("named");
    // The named column is the fragment the stderr line must contain: the missing variable's name,
    // or else the quoted value that was tried.
    QTest::newRow("neither set") << QString() << QString() << QByteArray("DISPLAY is not set");
    QTest::newRow("X display that does not answer")
        << ":59123" << QString() << QByteArray("\":59123\" does not answer");
    QTest::newRow("Wayland display that does not answer")
        << QString() << "no-compositor-here" << QByteArray("\"no-compositor-here\"");
}

void tst_StartWithoutDisplay::saysSoAndExits()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QByteArray, named);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = bareEnvironment(home.path());
    // Empty cells leave the variable removed, so the "neither set" row runs with no display named
    // at all.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    if (!waylandDisplay.isEmpty())
        environment.insert("WAYLAND_DISPLAY", waylandDisplay);

    QProcess clock;
    clock.setProcessEnvironment(environment);
    clock.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), {});
    // waitForFinished returns false on timeout, so a clock that opens a window or hangs fails here
    // instead of blocking the run.
    QVERIFY(clock.waitForFinished(30000));
    QCOMPARE(clock.exitStatus(), QProcess::NormalExit);
    QCOMPARE(clock.exitCode(), 1);
    const QByteArray err = clock.readAllStandardError();
    // Trimming drops the final newline first, so one message gives one element; any extra line
    // from Qt raises the count.
    const QByteArrayList lines = err.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("horvane: no display"), err.constData());
    QVERIFY2(lines.first().contains(named), err.constData());
    QCOMPARE(clock.readAllStandardOutput(), QByteArray());
}

void tst_StartWithoutDisplay::platformWithoutDisplayServerStarts()
{
    // A platform the user names that needs no display server is not refused.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess clock;
    clock.setProcessEnvironment(bareEnvironment(home.path()));
    // The platform is given as arguments because bareEnvironment removed QT_QPA_PLATFORM.
    clock.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), {"-platform", "offscreen"});
    QVERIFY(clock.waitForStarted(10000));
    QVERIFY2(!clock.waitForFinished(2000), clock.readAllStandardError().constData());
    // The clock does not exit on its own here, so it is killed and reaped while the temporary home
    // still exists.
    clock.kill();
    QVERIFY(clock.waitForFinished(10000));
    QVERIFY(!clock.readAllStandardError().contains("no display"));
}

QTEST_GUILESS_MAIN(tst_StartWithoutDisplay)
#include "tst_startwithoutdisplay.moc"
