// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's command line: what each kind of argument asks for, and the
// program answering --help and --version with no display and no clock.
#include "ChildProcess.h"
#include "ClockHome.h"
#include "CommandLine.h"
#include "HorvaneVersion.h"
#include "InstanceChannel.h"
#include "ProgramRun.h"
#include "SingleInstanceLock.h"
#include "Stranger.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using horvane::CommandLineRequest;
using Action = CommandLineRequest::Action;

namespace {

// The clock's environment where no display can be reached, with the folders
// of `home` (a ClockHome): its own settings, runtime and temporary folders;
// on Qt's offscreen platform if asked; for a user of the given languages
// (LANGUAGE), English unless told.
QProcessEnvironment clockEnvironment(const QString &home, bool offscreen,
                                     const QString &languages = QStringLiteral("en"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + QLatin1String("/config"));
    environment.insert("XDG_RUNTIME_DIR", home + QLatin1String("/runtime"));
    environment.insert("TMPDIR", home + QLatin1String("/tmp"));
    environment.insert("LANGUAGE", languages);
    if (offscreen)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

ProgramRun runClock(const QStringList &arguments, const QString &home, bool offscreen = false,
                    const QString &languages = QStringLiteral("en"))
{
    return runProgram(QStringLiteral(HORVANE_CLOCK_PROGRAM), arguments, 30000,
                      clockEnvironment(home, offscreen, languages));
}

QString lockFileIn(const QString &home)
{
    return home + QLatin1String("/config/horvane/SandrixMutex.lock");
}

// Holds the single-instance lock of the settings in `home` as a running
// clock does, and takes whatever arrives on its channel, byte for byte.
class RunningClockStandIn
{
public:
    // Not listening: the clock holds the lock but takes no requests yet
    // (a clock still starting, or one whose channel could not be made).
    explicit RunningClockStandIn(const QString &home)
        : m_lock(lockFileIn(home)), m_channel(horvane::InstanceChannel::pathFor(
                                        home + QLatin1String("/runtime"), m_lock.lockFile()))
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket,
                                 [this, socket] { m_received += socket->readAll(); });
            }
        });
    }
    bool isHeld() const { return m_lock.result() == horvane::SingleInstanceLock::Result::Acquired; }
    // Opens the channel and says where it is, as a clock at the end of its start.
    bool listen() { return m_server.listen(m_channel) && m_lock.recordChannel(m_channel); }
    const QByteArray &received() const { return m_received; }

private:
    horvane::SingleInstanceLock m_lock;
    QString m_channel;
    QLocalServer m_server;
    QByteArray m_received;
};

// Counts the openings of one file by any process.
class OpeningCounter
{
public:
    explicit OpeningCounter(const QString &path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_valid = m_fd >= 0
                  && ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    ~OpeningCounter() { ::close(m_fd); }
    bool isValid() const { return m_valid; }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t size;
        while ((size = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                m_count += (event->mask & IN_OPEN) ? 1 : 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    bool m_valid = false;
    int m_count = 0;
};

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
    void commandsForTheClock_data();
    void commandsForTheClock();
    void commandsReachTheRunningClock_data();
    void commandsReachTheRunningClock();
    void commandsNobodyTakes_data();
    void commandsNobodyTakes();
    void aClockStillStartingIsWaitedFor_data();
    void aClockStillStartingIsWaitedFor();
    void aSecondStartFindsTheClockAlone_data();
    void aSecondStartFindsTheClockAlone();
    void helpNamesTheCommands();
    void answersInTheUsersLanguage_data();
    void answersInTheUsersLanguage();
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
    QTest::newRow("first request wins")
        << QStringList{"--version", "--help"} << Action::PrintVersion << version;
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen",     "--display",
                                                 ":1",        "-style=fusion", "-reverse"}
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

    const ClockHome home;
    QVERIFY(home.isValid());
    const ProgramRun run = runClock(arguments, home.path());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void tst_CommandLine::answersWhileAClockRuns()
{
    const ClockHome home;
    QVERIFY(home.isValid());
    RunningClockStandIn running(home.path());
    QVERIFY(running.isHeld() && running.listen());

    const ProgramRun run = runClock({"--version"}, home.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("horvane " HORVANE_VERSION "\n"));
}

void tst_CommandLine::commandsForTheClock_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("requestLine");

    QTest::newRow("nothing: show") << QStringList{} << QByteArray("show");
    QTest::newRow("--show") << QStringList{"--show"} << QByteArray("show");
    QTest::newRow("--clock") << QStringList{"--clock"} << QByteArray("clock");
    QTest::newRow("--stop-watch") << QStringList{"--stop-watch"} << QByteArray("stop-watch");
    QTest::newRow("--new-year") << QStringList{"--new-year"} << QByteArray("new-year");
    for (const char *length : {"5m", "10m", "15m", "30m", "1h", "2h"}) {
        QTest::addRow("--countdown %s", length)
            << QStringList{"--countdown", length} << "countdown " + QByteArray(length);
    }
    QTest::newRow("--countdown=1h") << QStringList{"--countdown=1h"} << QByteArray("countdown 1h");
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
    const ClockCommand command = request.command.value_or(ClockCommand{});
    QCOMPARE(horvane::requestLine(command), requestLine);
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
    // Whether the later start has a platform to show a clock on; none is
    // needed to reach one (from ssh, cron, a service).
    QTest::addColumn<bool>("display");

    const QByteArray lengths = "5m, 10m, 15m, 30m, 1h or 2h";
    const auto refusal = [&lengths](const QByteArray &value) {
        return "horvane: --countdown takes " + lengths
               + (value.isNull() ? QByteArray() : ", not \"" + value + '"') + '\n';
    };
    QTest::newRow("nothing") << QStringList{} << 0 << QByteArray() << QByteArray("show\n") << true;
    QTest::newRow("--show") << QStringList{"--show"} << 0 << QByteArray() << QByteArray("show\n")
                            << true;
    QTest::newRow("--clock") << QStringList{"--clock"} << 0 << QByteArray() << QByteArray("clock\n")
                             << true;
    QTest::newRow("--countdown 5m") << QStringList{"--countdown", "5m"} << 0 << QByteArray()
                                    << QByteArray("countdown 5m\n") << true;
    QTest::newRow("--countdown=2h") << QStringList{"--countdown=2h"} << 0 << QByteArray()
                                    << QByteArray("countdown 2h\n") << true;
    QTest::newRow("--stop-watch") << QStringList{"--stop-watch"} << 0 << QByteArray()
                                  << QByteArray("stop-watch\n") << true;
    QTest::newRow("--new-year") << QStringList{"--new-year"} << 0 << QByteArray()
                                << QByteArray("new-year\n") << true;

    QTest::newRow("a length not offered")
        << QStringList{"--countdown", "7m"} << 2 << refusal("7m") << QByteArray() << true;
    QTest::newRow("minutes without their unit")
        << QStringList{"--countdown", "5"} << 2 << refusal("5") << QByteArray() << true;
    QTest::newRow("upper case") << QStringList{"--countdown", "5M"} << 2 << refusal("5M")
                                << QByteArray() << true;
    QTest::newRow("spelled out") << QStringList{"--countdown=5 min"} << 2 << refusal("5 min")
                                 << QByteArray() << true;
    QTest::newRow("two lengths in one")
        << QStringList{"--countdown", "1h30m"} << 2 << refusal("1h30m") << QByteArray() << true;
    QTest::newRow("no length") << QStringList{"--countdown"} << 2 << refusal({}) << QByteArray()
                               << true;
    QTest::newRow("empty length") << QStringList{"--countdown="} << 2 << refusal({}) << QByteArray()
                                  << true;
    QTest::newRow("a length that is an option")
        << QStringList{"--countdown", "--clock"} << 2 << refusal("--clock") << QByteArray() << true;
    QTest::newRow("two commands") << QStringList{"--clock", "--stop-watch"} << 2
                                  << QByteArray("horvane: give the clock one command at a time\n")
                                  << QByteArray() << true;
    QTest::newRow("two countdowns")
        << QStringList{"--countdown", "5m", "--countdown", "10m"} << 2
        << QByteArray("horvane: give the clock one command at a time\n") << QByteArray() << true;
    QTest::newRow("a command given a value")
        << QStringList{"--stop-watch=now"} << 2
        << QByteArray("horvane: unknown option \"--stop-watch=now\"\n"
                      "Try 'horvane --help' for more information.\n")
        << QByteArray() << true;
    QTest::newRow("a command with one dash")
        << QStringList{"-clock"} << 2
        << QByteArray("horvane: unknown option \"-clock\"\n"
                      "Try 'horvane --help' for more information.\n")
        << QByteArray() << true;

    QTest::newRow("no display: nothing")
        << QStringList{} << 0 << QByteArray() << QByteArray("show\n") << false;
    QTest::newRow("no display: --countdown 10m")
        << QStringList{"--countdown", "10m"} << 0 << QByteArray() << QByteArray("countdown 10m\n")
        << false;
}

// The real program, started while a clock runs: what it prints, its exit
// status, and the bytes that reach the running clock's channel.
void tst_CommandLine::commandsReachTheRunningClock()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, sent);
    QFETCH(bool, display);

    const ClockHome home;
    QVERIFY(home.isValid());
    RunningClockStandIn running(home.path());
    QVERIFY(running.isHeld() && running.listen());

    const ProgramRun run = runClock(arguments, home.path(), display);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    if (sent.isEmpty()) {
        QTest::qWait(200);
        QCOMPARE(running.received(), QByteArray());
    } else {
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

    const ClockHome home;
    QVERIFY(home.isValid());
    RunningClockStandIn running(home.path());
    QVERIFY(running.isHeld());
    const ProgramRun run = runClock(arguments, home.path(), true);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
}

void tst_CommandLine::aClockStillStartingIsWaitedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("--countdown 10m")
        << QStringList{"--countdown", "10m"} << QByteArray("countdown 10m\n");
    QTest::newRow("nothing") << QStringList{} << QByteArray("show\n");
}

// A command given while the first clock is still starting: it holds the
// lock, but its channel is not open yet. The command waits for it.
void tst_CommandLine::aClockStillStartingIsWaitedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, sent);

    const ClockHome home;
    QVERIFY(home.isValid());
    RunningClockStandIn starting(home.path());
    QVERIFY(starting.isHeld());
    OpeningCounter lookedAt(lockFileIn(home.path()));
    QVERIFY(lookedAt.isValid());

    QProcess later;
    later.setProcessEnvironment(clockEnvironment(home.path(), true));
    bindToParentLife(later);
    later.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), arguments);
    QVERIFY(later.waitForStarted(10000));
    // The later start found the lock held and has looked at the lock file
    // again for the channel: it is waiting, unless it gave up.
    QTRY_VERIFY_WITH_TIMEOUT(lookedAt.count() >= 3 || later.state() == QProcess::NotRunning, 30000);
    if (later.state() == QProcess::NotRunning)
        QFAIL(qPrintable("the later start gave up: " + later.readAllStandardError()));
    QVERIFY(starting.listen());
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(later.readAllStandardError(), QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(starting.received(), sent, 5000);
}

enum class RuntimeFolder {
    Private,       // the user's own, 0700
    GroupReadable, // the user's own, 0750
    Unset,         // no XDG_RUNTIME_DIR
    Shared,        // the user's own, but 1777
    GroupWritable, // the user's own, 0770, with another user's group
    OthersPrivate, // another user's, 0700
    OthersShared,  // another user's, 1777
};
Q_DECLARE_METATYPE(RuntimeFolder)

void tst_CommandLine::aSecondStartFindsTheClockAlone_data()
{
    QTest::addColumn<RuntimeFolder>("runtime");
    // Whether another user took the private fallback's name too.
    QTest::addColumn<bool>("fallbackTaken");
    QTest::addColumn<bool>("secondHasRuntime"); // the second start's XDG_RUNTIME_DIR
    QTest::addColumn<bool>("warned");           // the clock says it passed over XDG_RUNTIME_DIR

    QTest::newRow("private") << RuntimeFolder::Private << false << true << false;
    QTest::newRow("group may read") << RuntimeFolder::GroupReadable << false << true << false;
    QTest::newRow("shared, 1777") << RuntimeFolder::Shared << false << true << true;
    QTest::newRow("group may write") << RuntimeFolder::GroupWritable << false << true << true;
    QTest::newRow("another user's, 0700") << RuntimeFolder::OthersPrivate << false << true << true;
    QTest::newRow("another user's, 1777") << RuntimeFolder::OthersShared << false << true << true;
    QTest::newRow("shared, fallback taken") << RuntimeFolder::Shared << true << true << true;
    // Both have the same settings, whatever else differs.
    QTest::newRow("first with it, second without")
        << RuntimeFolder::Private << false << false << false;
    QTest::newRow("first without it, second with")
        << RuntimeFolder::Unset << false << true << false;
    QTest::newRow("neither has it") << RuntimeFolder::Unset << false << false << false;
}

// A clock starts, with the runtime folder given; another local user
// listens where an unwary clock would look for its channel. A second start
// reaches the clock, and nothing reaches the other user.
void tst_CommandLine::aSecondStartFindsTheClockAlone()
{
    QFETCH(RuntimeFolder, runtime);
    QFETCH(bool, fallbackTaken);
    QFETCH(bool, secondHasRuntime);
    QFETCH(bool, warned);
    const bool needsStranger = runtime >= RuntimeFolder::Shared;
    if (needsStranger && !Stranger::isPossible())
        QSKIP("only root can play another user");

    const ClockHome home;
    QVERIFY(home.isValid());
    const QByteArray folder = QFile::encodeName(home.path() + QLatin1String("/runtime"));
    const QByteArray temp = QFile::encodeName(home.path() + QLatin1String("/tmp"));
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    QCOMPARE(::mkdir(temp.constData(), 0777), 0);
    QCOMPARE(::chmod(temp.constData(), 01777), 0);
    const auto setFolder = [&folder](mode_t mode, uid_t owner, gid_t group) {
        return ::chown(folder.constData(), owner, group) == 0
               && ::chmod(folder.constData(), mode) == 0;
    };
    const uid_t me = ::geteuid();
    const gid_t myGroup = ::getegid();
    switch (runtime) {
    case RuntimeFolder::Private:
    case RuntimeFolder::Unset:
        QVERIFY(setFolder(0700, me, myGroup));
        break;
    case RuntimeFolder::GroupReadable:
        QVERIFY(setFolder(0750, me, myGroup));
        break;
    case RuntimeFolder::Shared:
        QVERIFY(setFolder(01777, me, myGroup));
        break;
    case RuntimeFolder::GroupWritable:
        QVERIFY(setFolder(0770, me, Stranger::kUid));
        break;
    case RuntimeFolder::OthersPrivate:
        QVERIFY(setFolder(0700, Stranger::kUid, Stranger::kUid));
        break;
    case RuntimeFolder::OthersShared:
        QVERIFY(setFolder(01777, Stranger::kUid, Stranger::kUid));
        break;
    }
    // The other user waits at the channel's old place, holding a lock there.
    Stranger stranger;
    if (needsStranger)
        QVERIFY(stranger.listen(folder + "/SandrixMutex.socket", folder + "/SandrixMutex.lock"));
    const QByteArray fallback = temp + "/horvane-" + QByteArray::number(me);
    if (fallbackTaken) {
        QCOMPARE(::mkdir(fallback.constData(), 0777), 0);
        QCOMPARE(::chown(fallback.constData(), Stranger::kUid, Stranger::kUid), 0);
        QCOMPARE(::chmod(fallback.constData(), 0777), 0);
    }

    QProcess clock;
    QProcessEnvironment first = clockEnvironment(home.path(), true);
    if (runtime == RuntimeFolder::Unset)
        first.remove("XDG_RUNTIME_DIR");
    clock.setProcessEnvironment(first);
    bindToParentLife(clock);
    clock.start(QStringLiteral(HORVANE_CLOCK_PROGRAM), {});
    QVERIFY(clock.waitForStarted(10000));
    const QString lockFile = lockFileIn(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(!horvane::SingleInstanceLock::recordedChannel(lockFile).isEmpty()
                                 || clock.state() == QProcess::NotRunning,
                             30000);
    if (clock.state() != QProcess::Running)
        QFAIL(qPrintable("no clock started: " + clock.readAllStandardError()));

    QProcessEnvironment second = clockEnvironment(home.path(), true);
    if (!secondHasRuntime)
        second.remove("XDG_RUNTIME_DIR");
    const ProgramRun run =
        runProgram(QStringLiteral(HORVANE_CLOCK_PROGRAM), {"--stop-watch"}, 30000, second);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(clock.state(), QProcess::Running);
    if (needsStranger)
        QCOMPARE(stranger.received(), QByteArray());

    const QString channel = horvane::SingleInstanceLock::recordedChannel(lockFile);
    const bool inRuntime = channel.startsWith(QFile::decodeName(folder) + QLatin1Char('/'));
    QVERIFY2(inRuntime == (runtime <= RuntimeFolder::GroupReadable), qPrintable(channel));
    if (fallbackTaken)
        QVERIFY2(!channel.startsWith(QFile::decodeName(fallback) + QLatin1Char('/')),
                 qPrintable(channel));
    struct stat status { };
    QCOMPARE(::lstat(QFile::encodeName(channel).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_uid, me);

    clock.terminate();
    QVERIFY(clock.waitForFinished(30000));
    QCOMPARE(clock.exitCode(), 0);
    const QByteArrayList lines = ownLines(clock.readAllStandardError(), "horvane");
    QCOMPARE(lines.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(lines.first().contains("XDG_RUNTIME_DIR"), lines.first().constData());
}

void tst_CommandLine::helpNamesTheCommands()
{
    const QString help = horvane::interpretCommandLine({"horvane", "--help"}).text;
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
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << "Aufruf: horvane [OPTION]\n"
                                 << QString();
    QTest::newRow("Japanese help")
        << "ja" << QStringList{"--help"} << 0 << "使い方: horvane [オプション]\n"
        << QString();
    QTest::newRow("Brazilian help")
        << "pt_BR" << QStringList{"--help"} << 0 << "Uso: horvane [OPÇÃO]\n"
        << QString();
    QTest::newRow("French refusal")
        << "fr" << QStringList{"--bogus"} << 2 << QString()
        << "horvane\u00a0: option inconnue «\u00a0--bogus\u00a0»\n"
           "Saisissez «\u00a0horvane --help\u00a0» pour plus d’informations.\n";
    QTest::newRow("Russian: no display") << "ru" << QStringList{} << 1 << QString()
                                         << "horvane: нет дисплея, чтобы показать часы: "
                                            "DISPLAY не задана, WAYLAND_DISPLAY не задана\n";
    QTest::newRow("German: the version as it is")
        << "de" << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("Dutch, then Polish")
        << "nl:pl" << QStringList{"--countdown", "7m"} << 2 << QString()
        << "horvane: --countdown przyjmuje 5m, 10m, 15m, 30m, 1h lub 2h, a nie „7m”\n";
    QTest::newRow("Dutch alone: English")
        << "nl" << QStringList{"--help"} << 0 << "Usage: horvane [OPTION]\n"
        << QString();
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

    const ClockHome home;
    QVERIFY(home.isValid());
    const ProgramRun run = runClock(arguments, home.path(), false, languages);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.out).startsWith(outStart), run.out.constData());
    QCOMPARE(QString::fromUtf8(run.err), err);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
