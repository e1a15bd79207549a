// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's command line: what each kind of argument asks for, and the
// program answering --help and --version with no display and no clock.
#include "CommandLine.h"
#include "HorvaneVersion.h"
#include "InstanceChannel.h"
#include "ProgramRun.h"
#include "SingleInstanceLock.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using horvane::CommandLineRequest;
using Action = CommandLineRequest::Action;

namespace {

// Runs the clock where no display can be reached, with a runtime folder of
// its own for the single-instance lock; on Qt's offscreen platform if asked;
// for a user of the given languages (LANGUAGE), English unless told.
ProgramRun runClock(const QStringList &arguments, const QString &runtimeDir, bool offscreen = false,
                    const QString &languages = QStringLiteral("en"))
{
    // Starts from this process's environment and removes both display variables, so the child
    // finds no display unless the offscreen platform is asked for; the "Russian: no display" row
    // expects the message naming both variables as unset.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed as well, so an offscreen setting inherited from the test runner
    // cannot give the child a platform that the caller did not ask for.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Each test passes its own temporary folder, so the child's lock is kept apart from any real
    // clock and from other rows; RunningClockStandIn is given the same folder so that both sides
    // find the same lock.
    environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    // LANGUAGE is always set, to "en" by default, so the expected English texts hold whatever the
    // tester's own locale is.
    environment.insert("LANGUAGE", languages);
    // Only the rows that start the clock while another one holds the lock pass true; help, version
    // and the no-display rows run with no platform at all.
    if (offscreen)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    return runProgram(QStringLiteral(HORVANE_CLOCK_PROGRAM), arguments, 30000, environment);
}

// Holds the single-instance lock in `runtimeDir` as a running clock does,
// and takes whatever arrives on its channel, byte for byte.
class RunningClockStandIn
{
public:
    // With listening false, the clock holds the lock but takes no requests
    // (a clock still starting, or one whose channel could not be made).
    RunningClockStandIn(const QString &runtimeDir, bool listening)
    {
        // The lock is made in this process, so XDG_RUNTIME_DIR is switched to runtimeDir only
        // while it is built. qgetenv returns a null array when the variable is unset, which lets
        // an unset variable be restored as unset rather than as set to empty.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        // Uses the same lock name as answersWhileAClockRuns, so the child program meets this lock
        // as already held.
        m_lock = std::make_unique<horvane::SingleInstanceLock>(QStringLiteral("SandrixMutex"));
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
        // With listening false no socket is made, so the child's attempt to hand over its command
        // finds nobody; commandsNobodyTakes relies on this.
        if (listening)
            m_server.listen(horvane::InstanceChannel::pathBesideLock(m_lock->lockFile()));
        // The requested state is recorded so that isReady can check that listen() actually did
        // what was asked; a failed listen leaves isListening false.
        m_listening = listening;
        // One newConnection signal may stand for several waiting clients, so the loop drains all
        // of them. Every socket appends to the same buffer, so bytes from several connections join
        // in the order they arrive. Each socket is a child of the server and goes with it.
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket,
                                 [this, socket] { m_received += socket->readAll(); });
            }
        });
    }
    // Ready means the lock was acquired and the listening state matches the request. For example,
    // listening=false with the lock acquired and no server gives Acquired && (false == false),
    // which is true.
    bool isReady() const
    {
        return m_lock->result() == horvane::SingleInstanceLock::Result::Acquired
               && m_server.isListening() == m_listening;
    }
    // Grows only while the event loop runs, which is why the tests read it through QTRY or qWait.
    const QByteArray &received() const { return m_received; }

private:
    // Declared before m_server, so it is destroyed after it: the channel closes first, then the
    // lock is released. It is built in the constructor body, after the environment switch.
    std::unique_ptr<horvane::SingleInstanceLock> m_lock;
    QLocalServer m_server;
    QByteArray m_received;
    bool m_listening = false;
};

} // namespace

// QTest runs the private slots in declaration order, and each *_data slot supplies the rows for
// the slot of the same name.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void interpret_data();
    void interpret();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void answersWhileAClockRuns();
    void commandsForTheClock_data();
    void commandsForTheClock();
    void commandsReachTheRunningClock_data();
    void commandsReachTheRunningClock();
    void commandsNobodyTakes_data();
    void commandsNobodyTakes();
    void helpNamesTheCommands();
    void answersInTheUsersLanguage_data();
    void answersInTheUsersLanguage();
};

void tst_CommandLine::interpret_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("textPart");

    // Only the start of the help is checked here; the version is matched as a whole line, newline
    // included.
    const QString help = "Usage: horvane";
    const QString version = "horvane " HORVANE_VERSION "\n";
    // An empty textPart always matches, because contains("") is true, so these rows check only the
    // action.
    QTest::newRow("nothing") << QStringList{} << Action::RunClock << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::PrintHelp << help;
    QTest::newRow("-h") << QStringList{"-h"} << Action::PrintHelp << help;
    QTest::newRow("--version") << QStringList{"--version"} << Action::PrintVersion << version;
    QTest::newRow("-v") << QStringList{"-v"} << Action::PrintVersion << version;
    // Qt's own options are stepped over, "-platform" taking "xcb" as its value, and --help after
    // them is still seen.
    QTest::newRow("help after Qt's options")
        << QStringList{"-platform", "xcb", "-reverse", "--help"} << Action::PrintHelp << help;
    // Arguments are read left to right and the first request decides: --version before --help
    // prints the version.
    QTest::newRow("first request wins")
        << QStringList{"--version", "--help"} << Action::PrintVersion << version;
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen",     "--display",
                                                 ":1",        "-style=fusion", "-reverse"}
                                  << Action::RunClock << "";
    // "-title" takes the next argument as its value, so "--help" is consumed as a title and the
    // clock runs.
    QTest::newRow("an option's value is not ours")
        << QStringList{"-title", "--help"} << Action::RunClock << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Action::Refuse
                                    << "horvane: unknown option \"--frobnicate\"\n";
    // Refusal comes at the first unknown option, before the later --help is reached.
    QTest::newRow("unknown option before help")
        << QStringList{"-x", "--help"} << Action::Refuse << "unknown option \"-x\"";
    // A flag that takes no value is refused when given one with "=".
    QTest::newRow("a flag given a value")
        << QStringList{"-reverse=yes"} << Action::Refuse << "unknown option";
    QTest::newRow("help given a value")
        << QStringList{"--help=all"} << Action::Refuse << "unknown option";
    QTest::newRow("positional") << QStringList{"12:00"} << Action::Refuse
                                << "horvane: unexpected argument \"12:00\"";
    QTest::newRow("lone dash") << QStringList{"-"} << Action::Refuse << "unexpected argument";
    // A Qt option that needs a value but comes last is refused, naming the option.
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
    // On failure, the message shows the whole text that was produced.
    QVERIFY2(request.text.contains(textPart), qPrintable(request.text));
    // Every refusal, whatever its first line, must end with the pointer to --help.
    if (action == Action::Refuse)
        QVERIFY(request.text.endsWith("Try 'horvane --help' for more information.\n"));
}

void tst_CommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // The expected bytes come from interpretCommandLine itself, so this checks that the program
    // prints that text unchanged to stdout, not a copy kept here.
    const QByteArray help = horvane::interpretCommandLine({"horvane", "--help"}).text.toUtf8();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QByteArray("horvane " HORVANE_VERSION "\n") << QByteArray();
    // A refusal exits with 2, leaves stdout empty and puts both lines on stderr.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray()
                                    << QByteArray("horvane: unknown option \"--bogus\"\n"
                                                  "Try 'horvane --help' for more information.\n");
}

void tst_CommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    // A fresh runtime folder for each row, so no lock is left over between runs.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ProgramRun run = runClock(arguments, runtime.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

// A clock already holds the lock, and --version must still be answered at once with exit 0 rather
// than being handed to that clock.
void tst_CommandLine::answersWhileAClockRuns()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Kept for the whole function, so the child runs while the lock is held.
    const horvane::SingleInstanceLock running(QStringLiteral("SandrixMutex"));
    if (oldRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    // Without the lock acquired here the run below would test nothing.
    QCOMPARE(running.result(), horvane::SingleInstanceLock::Result::Acquired);

    const ProgramRun run = runClock({"--version"}, runtime.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("horvane " HORVANE_VERSION "\n"));
}

void tst_CommandLine::commandsForTheClock_data()
{
    QTest::addColumn<QStringList>("arguments");
    // requestLine is the command's text without the newline; the bytes sent in
    // commandsReachTheRunningClock add "\n".
    QTest::addColumn<QByteArray>("requestLine");

    // Giving no command means showing the clock.
    QTest::newRow("nothing: show") << QStringList{} << QByteArray("show");
    QTest::newRow("--show") << QStringList{"--show"} << QByteArray("show");
    QTest::newRow("--clock") << QStringList{"--clock"} << QByteArray("clock");
    QTest::newRow("--stop-watch") << QStringList{"--stop-watch"} << QByteArray("stop-watch");
    QTest::newRow("--new-year") << QStringList{"--new-year"} << QByteArray("new-year");
    // One row for each offered length, named by it, e.g. "--countdown 5m" giving "countdown 5m".
    for (const char *length : {"5m", "10m", "15m", "30m", "1h", "2h"}) {
        QTest::addRow("--countdown %s", length)
            << QStringList{"--countdown", length} << "countdown " + QByteArray(length);
    }
    // The "=value" form gives the same request as the separate argument.
    QTest::newRow("--countdown=1h") << QStringList{"--countdown=1h"} << QByteArray("countdown 1h");
    // Qt's options around the command are stepped over.
    QTest::newRow("among Qt's options")
        << QStringList{"-platform", "xcb", "--stop-watch", "-reverse"} << QByteArray("stop-watch");
}

// What each accepted command line asks of the clock, and that the clock
// reads the same command back from the line that carries it.
void tst_CommandLine::commandsForTheClock()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, requestLine);

    const CommandLineRequest request =
        horvane::interpretCommandLine(QStringList{"horvane"} + arguments);
    QCOMPARE(request.action, Action::RunClock);
    // A missing command becomes the default ClockCommand, which must encode as "show" for the
    // "nothing: show" row to pass.
    const ClockCommand command = request.command.value_or(ClockCommand{});
    QCOMPARE(horvane::requestLine(command), requestLine);
    // Round trip: parsing the line back must give an equal command, so the line and its reader
    // agree.
    const auto back = horvane::commandFromRequest(requestLine);
    QVERIFY(back);
    QVERIFY(*back == command);
}

void tst_CommandLine::commandsReachTheRunningClock_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QByteArray>("sent");

    // Builds the expected countdown refusal. refusal("7m") gives "horvane: --countdown takes 5m,
    // 10m, 15m, 30m, 1h or 2h, not \"7m\"\n". A null value, as from refusal({}), drops the ", not"
    // part.
    const QByteArray lengths = "5m, 10m, 15m, 30m, 1h or 2h";
    const auto refusal = [&lengths](const QByteArray &value) {
        return "horvane: --countdown takes " + lengths
               + (value.isNull() ? QByteArray() : ", not \"" + value + '"') + '\n';
    };
    // What is sent always ends with a newline.
    QTest::newRow("nothing") << QStringList{} << 0 << QByteArray() << QByteArray("show\n");
    QTest::newRow("--show") << QStringList{"--show"} << 0 << QByteArray() << QByteArray("show\n");
    QTest::newRow("--clock") << QStringList{"--clock"} << 0 << QByteArray()
                             << QByteArray("clock\n");
    QTest::newRow("--countdown 5m")
        << QStringList{"--countdown", "5m"} << 0 << QByteArray() << QByteArray("countdown 5m\n");
    QTest::newRow("--countdown=2h")
        << QStringList{"--countdown=2h"} << 0 << QByteArray() << QByteArray("countdown 2h\n");
    QTest::newRow("--stop-watch") << QStringList{"--stop-watch"} << 0 << QByteArray()
                                  << QByteArray("stop-watch\n");
    QTest::newRow("--new-year") << QStringList{"--new-year"} << 0 << QByteArray()
                                << QByteArray("new-year\n");

    // Refused rows expect empty bytes: nothing may reach the running clock.
    QTest::newRow("a length not offered")
        << QStringList{"--countdown", "7m"} << 2 << refusal("7m") << QByteArray();
    QTest::newRow("minutes without their unit")
        << QStringList{"--countdown", "5"} << 2 << refusal("5") << QByteArray();
    QTest::newRow("upper case") << QStringList{"--countdown", "5M"} << 2 << refusal("5M")
                                << QByteArray();
    QTest::newRow("spelled out") << QStringList{"--countdown=5 min"} << 2 << refusal("5 min")
                                 << QByteArray();
    QTest::newRow("two lengths in one")
        << QStringList{"--countdown", "1h30m"} << 2 << refusal("1h30m") << QByteArray();
    QTest::newRow("no length") << QStringList{"--countdown"} << 2 << refusal({}) << QByteArray();
    // An empty value after "=" is refused like no value at all, without the ", not" part.
    QTest::newRow("empty length") << QStringList{"--countdown="} << 2 << refusal({})
                                  << QByteArray();
    // An option after --countdown is taken as its length and refused, not run as a second command.
    QTest::newRow("a length that is an option")
        << QStringList{"--countdown", "--clock"} << 2 << refusal("--clock") << QByteArray();
    // More than one command is refused with exit 2 but without the --help line.
    QTest::newRow("two commands") << QStringList{"--clock", "--stop-watch"} << 2
                                  << QByteArray("horvane: give the clock one command at a time\n")
                                  << QByteArray();
    QTest::newRow("two countdowns")
        << QStringList{"--countdown", "5m", "--countdown", "10m"} << 2
        << QByteArray("horvane: give the clock one command at a time\n") << QByteArray();
    // A command given a value, or written with one dash, counts as an unknown option and gets the
    // --help line.
    QTest::newRow("a command given a value")
        << QStringList{"--stop-watch=now"} << 2
        << QByteArray("horvane: unknown option \"--stop-watch=now\"\n"
                      "Try 'horvane --help' for more information.\n")
        << QByteArray();
    QTest::newRow("a command with one dash")
        << QStringList{"-clock"} << 2
        << QByteArray("horvane: unknown option \"-clock\"\n"
                      "Try 'horvane --help' for more information.\n")
        << QByteArray();
}

// The real program, started while a clock runs: what it prints, its exit
// status, and the bytes that reach the running clock's channel.
void tst_CommandLine::commandsReachTheRunningClock()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, sent);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Listening, so the child's command has somewhere to go.
    RunningClockStandIn running(runtime.path(), true);
    QVERIFY(running.isReady());

    // The offscreen platform is asked for here.
    const ProgramRun run = runClock(arguments, runtime.path(), true);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    // Whether a command goes through or is refused, nothing is printed on stdout.
    QCOMPARE(run.out, QByteArray());
    if (sent.isEmpty()) {
        // The absence of data cannot be polled for, so a fixed wait runs the event loop long
        // enough for any connection that did come to be read.
        QTest::qWait(200);
        QCOMPARE(running.received(), QByteArray());
    } else {
        // Polls while processing events, since RunningClockStandIn reads only inside the event
        // loop; it gives up after 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(running.received(), sent, 5000);
    }
}

void tst_CommandLine::commandsNobodyTakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err");

    // A plain second start ends quietly, as it always has.
    QTest::newRow("nothing") << QStringList{} << 0 << QByteArray();
    // Explicit commands that nobody takes exit with 1 and this message.
    const QByteArray notTaken = "horvane: the running clock did not take the command\n";
    QTest::newRow("--stop-watch") << QStringList{"--stop-watch"} << 1 << notTaken;
    QTest::newRow("--show") << QStringList{"--show"} << 1 << notTaken;
}

// A clock holds the lock but its channel does not answer: a script learns
// that its command went nowhere.
void tst_CommandLine::commandsNobodyTakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The lock is held but there is no channel.
    RunningClockStandIn running(runtime.path(), false);
    QVERIFY(running.isReady());
    const ProgramRun run = runClock(arguments, runtime.path(), true);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
}

void tst_CommandLine::helpNamesTheCommands()
{
    const QString help = horvane::interpretCommandLine({"horvane", "--help"}).text;
    // Each command and the list of lengths must appear in the help text; on failure the message
    // names the one that is missing.
    for (const char *option : {"--clock", "--countdown LENGTH", "--stop-watch", "--new-year",
                               "--show", "5m, 10m, 15m, 30m, 1h or 2h"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

void tst_CommandLine::answersInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("languages"); // LANGUAGE, most wanted first
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("horvane " HORVANE_VERSION "\n");
    // outStart is compared only as the start of stdout.
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << "Aufruf: horvane [OPTION]\n"
                                 << QString();
    QTest::newRow("Japanese help")
        << "ja" << QStringList{"--help"} << 0 << "使い方: horvane [オプション]\n"
        << QString();
    QTest::newRow("Brazilian help")
        << "pt_BR" << QStringList{"--help"} << 0 << "Uso: horvane [OPÇÃO]\n"
        << QString();
    // The whole of stderr is compared, including the no-break spaces and the quotation marks.
    QTest::newRow("French refusal")
        << "fr" << QStringList{"--bogus"} << 2 << QString()
        << "horvane\u00a0: option inconnue «\u00a0--bogus\u00a0»\n"
           "Saisissez «\u00a0horvane --help\u00a0» pour plus d’informations.\n";
    // No arguments and no platform: the clock itself cannot start and exits with 1. This relies on
    // runClock removing both display variables.
    QTest::newRow("Russian: no display") << "ru" << QStringList{} << 1 << QString()
                                         << "horvane: нет дисплея, чтобы показать часы: "
                                            "DISPLAY не задана, WAYLAND_DISPLAY не задана\n";
    // The version line is not translated.
    QTest::newRow("German: the version as it is")
        << "de" << QStringList{"--version"} << 0 << version << QString();
    // The first listed language with a translation is used: Polish here, after Dutch.
    QTest::newRow("Dutch, then Polish")
        << "nl:pl" << QStringList{"--countdown", "7m"} << 2 << QString()
        << "horvane: --countdown przyjmuje 5m, 10m, 15m, 30m, 1h lub 2h, a nie „7m”\n";
    // With no listed language translated, the answer is in English.
    QTest::newRow("Dutch alone: English")
        << "nl" << QStringList{"--help"} << 0 << "Usage: horvane [OPTION]\n"
        << QString();
    // English listed first wins even though a German translation exists.
    QTest::newRow("English before German")
        << "en_GB:de" << QStringList{"--help"} << 0 << "Usage: horvane [OPTION]\n"
        << QString();
}

// The program's own answers in the user's language, before any window
// exists: the translations found from the program's own folder.
void tst_CommandLine::answersInTheUsersLanguage()
{
    QFETCH(QString, languages);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, err);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // No platform is asked for; these answers come before any window exists.
    const ProgramRun run = runClock(arguments, runtime.path(), false, languages);
    QCOMPARE(run.exitCode, exitCode);
    // On failure, the message shows the output that was produced.
    QVERIFY2(QString::fromUtf8(run.out).startsWith(outStart), run.out.constData());
    // stderr is compared exactly after decoding it as UTF-8.
    QCOMPARE(QString::fromUtf8(run.err), err);
}

// Runs without a GUI application object; the QLocalServer in RunningClockStandIn needs only the
// core event loop.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
