// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The end of a run as sessions end it: the display going away under the
// clock, a close, and a save that cannot be done.
#include "ClockDesktop.h"
#include "ClockDriver.h"
#include "Polling.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "WaylandSession.h"
#include "XSession.h"
#include "XWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the clock program on X servers and on headless or nested Wayland compositors, changes its
// settings through its menus, then ends its run by killing the display, clicking its close button
// or sending SIGTERM, and checks the settings file it leaves and the lines it prints. Each case
// gets a fresh home from m_desktop through init and cleanup, and starts its own server through
// startSession, so killing a server touches no other case. Every case follows one order: start a
// session, add and start a clock, wait for its window, drive it, end it, wait for its exit, then
// inspect. ReplacementCounter counts atomic saves through inotify, while fileType, mapsLibrary and
// usesAllDescriptors read the file system and /proc.
constexpr int kStartTimeoutMs = 10000;
// Shares the driver's timeout, so waits here allow a menu action as long as the driver's own waits
// do.
constexpr int kActionTimeoutMs = ClockDriver::kActionTimeoutMs;
// "75%" in the Transparency submenu, and the opacity it gives: 63 of 255,
// as _NET_WM_WINDOW_OPACITY holds it (63 x 0x01010101).
constexpr int kSeventyFivePercent = 5;
// QByteArray::number gives the decimal text of the 32-bit value, 1061109567, which is what the
// cases look for inside the property text with contains().
const QByteArray kOpacity63 = QByteArray::number(0x3F3F3F3F);

// Settings put in place before a save that must fail; once it has failed, a regular file must
// still hold exactly these bytes.
const QByteArray kOldSettings = "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                "\"BackGroundColor\"=dword:00800000\n"
                                "\"Transparency\"=\"N50\"\n";

// Uses lstat, so a symbolic link reports itself and not its target; a missing path gives 0, which
// equals no S_IF type.
mode_t fileType(const QString &path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Counts the files renamed into a folder under one name: each atomic save
// is one such rename.
class ReplacementCounter
{
public:
    // The descriptor is non-blocking, so count() returns once the queue is empty instead of
    // waiting; if inotify_init1 fails, m_fd stays negative and isValid() reports it.
    ReplacementCounter(const QString &folder, const QString &name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(QFile::encodeName(name))
    {
        if (m_fd >= 0)
            // The temporaries' creation keeps two renames from being
            // merged into one event, as the kernel does with twins.
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                IN_CREATE | IN_MOVED_TO);
    }
    // Closes only a descriptor that was actually opened.
    ~ReplacementCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Callers check this before relying on count(); with no descriptor, count() stays at 0.
    bool isValid() const { return m_fd >= 0; }

    // Drains every queued event and adds to m_count, so each call returns the running total since
    // construction. Only IN_MOVED_TO events for the watched name count: a save that creates a
    // temporary and renames it onto registry.reg yields one IN_CREATE, which is skipped, and one
    // IN_MOVED_TO, which counts, so the total grows by 1. The read loop ends when the non-blocking
    // read finds the queue empty.
    int count()
    {
        // Aligned for inotify_event, so the cast of each record's start in the loop is valid.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // event->name is NUL-padded to len bytes; comparing the QByteArray to it uses the
                // text up to the first NUL.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && m_name == event->name)
                    ++m_count;
                // Each record is the fixed header followed by len bytes of name, so this steps to
                // the next record.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_count;
    }

private:
    // Negative when inotify_init1 failed.
    int m_fd;
    QByteArray m_name;
    // Total of matching renames seen over every call to count().
    int m_count = 0;
};

// Whether a process has a shared library of that name mapped.
bool mapsLibrary(qint64 pid, const QByteArray &name)
{
    // The leading slash means the name must begin a path component, so a file merely ending in the
    // name does not match; a process whose maps cannot be opened, for example one that has exited,
    // gives false.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains('/' + name);
}

// "75%" picked from the menu of a clock on a compositor nested in the host:
// its pictures find the window, the host's pointer and keyboard drive it.
// Says what went wrong when it did not work.
QString pickTransparencyOnWayland(const XSession &host, const WaylandSession &compositor,
                                  const QImage &desktop)
{
    // The changed area equals this size only when the whole clock, and nothing else, differs from
    // the empty desktop.
    const QSize clockSize(ClockProcess::kWidth, ClockProcess::kHeight);
    QImage shot;
    QRect window;
    // Polls screenshots until the changed area matches the clock's size; a partly drawn window or
    // any other change keeps the wait going.
    if (!waitUntil(
            [&] {
                shot = compositor.screenshot();
                window = WaylandSession::changedArea(desktop, shot);
                return window.size() == clockSize;
            },
            kStartTimeoutMs))
        return QStringLiteral("the clock did not appear");
    // The margin's colour while the window is still opaque, the reference the last wait compares
    // against.
    const QColor opaque = shot.pixelColor(window.topLeft() + ClockPoints::kMargin);

    // The pointer stays on the button: the host gives the keys to the
    // window under it, the compositor's.
    const XWindows input(host);
    if (!input.click(compositor.hostWindow(), window.topLeft() + ClockPoints::kMenuButton))
        return QStringLiteral("the click did not reach the compositor");
    // With the pointer on the button, its cursor is also drawn, so only growth past this slack
    // counts as the menu: a window W pixels wide needs a changed area wider than W + 32.
    constexpr int kCursorSize = 32;
    if (!waitUntil(
            [&] {
                const QRect shown = WaylandSession::changedArea(desktop, compositor.screenshot());
                return shown.width() > window.width() + kCursorSize
                       || shown.height() > window.height() + kCursorSize;
            },
            kActionTimeoutMs))
        return QStringLiteral("the menu did not open");
    // Down kTransparencyItem times reaches the Transparency entry, Right opens its submenu, five
    // more Downs reach "75%", and Return picks it.
    if (!input.keys(ClockDriver::repeated(QStringLiteral("Down"), ClockDriver::kTransparencyItem)
                    << QStringLiteral("Right")
                    << ClockDriver::repeated(QStringLiteral("Down"), kSeventyFivePercent)
                    << QStringLiteral("Return")))
        return QStringLiteral("the keys did not reach the compositor");
    // A translucent window lets the desktop show through, so the margin pixel leaves its opaque
    // colour.
    if (!waitUntil(
            [&] {
                return compositor.screenshot().pixelColor(window.topLeft() + ClockPoints::kMargin)
                       != opaque;
            },
            kActionTimeoutMs))
        return QStringLiteral("the window did not turn translucent");
    // An empty string means success; callers test it with isEmpty().
    return {};
}

} // namespace

// Test class; each slot is one case, and every case gets its home and clocks from m_desktop.
class tst_GuiSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostXServerSavesTheRunsChanges();
    void lostCompositorSavesTheSettings();
    void closeThenLostXServerSavesOnce();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void lastDescriptorsTakenTheEndStillSaves();
    void lostDisplaySavesTheMenusChange_data();
    void lostDisplaySavesTheMenusChange();

private:
    std::unique_ptr<XSession> startSession(XSession::Options options = {true, true});

    // Homes and clocks only: the cases start their desktops themselves.
    ClockDesktop m_desktop{QStringLiteral(HORVANE_CLOCK_PROGRAM)};
};

// Fails the whole run before any case starts when a tool or server option the cases need is
// missing, giving the reason.
void tst_GuiSessionEnd::initTestCase()
{
    QString error;
    QVERIFY2(ClockDesktop::haveTools(XSession::Options{true, true}, {"xdotool", "import", "weston"},
                                     &error),
             qPrintable(error));
}

void tst_GuiSessionEnd::init()
{
    // A fresh home for every case, undone by cleanup().
    QVERIFY(m_desktop.startCase());
}

void tst_GuiSessionEnd::cleanup()
{
    m_desktop.endCase();
}

// Each case that ends a server has one of its own.
std::unique_ptr<XSession> tst_GuiSessionEnd::startSession(XSession::Options options)
{
    // Returns null after printing the server's error, so callers must QVERIFY the result; the
    // default options are the X cases' options, and the Wayland rows pass {false, false}.
    auto session = std::make_unique<XSession>(options);
    QString error;
    if (!session->start(&error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    return session;
}

void tst_GuiSessionEnd::lostXServerSavesTheRunsChanges()
{
    // A server of its own, since the case kills it.
    auto session = startSession();
    QVERIFY(session);
    const XWindows windows(*session);
    ClockProcess &clock = m_desktop.addClock(*session);
    QVERIFY(clock.start());
    auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    ClockDriver driver(*session, clock, *window);
    // Red, then 75%: after the kill, both must be in the file and both must be back on the next
    // start.
    QVERIFY2(driver.pickFormColor(ClockDriver::kRedEntry), "the colour list did not work");
    QVERIFY(driver.pickTransparency(kSeventyFivePercent));
    // Waits until the window carries 63/255 opacity, so the change has been applied before the
    // server goes.
    QVERIFY(waitUntil(
        [&] {
            return windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                .contains(kOpacity63);
        },
        kActionTimeoutMs));

    // The clock loses its display with no close; the exit must be a failure, yet nothing of its
    // own may be printed, meaning the save met no error.
    session->killServer();
    const auto exitCode = clock.waitForExitCode(kStartTimeoutMs);
    // Qt's own ending stays what it was: a failure.
    QVERIFY2(exitCode && *exitCode != 0, qPrintable(clock.exitDescription()));
    QVERIFY2(ownLines(clock.output(), "horvane").isEmpty(), clock.output().constData());
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("BackGroundColor")),
             QStringLiteral("dword:000000ff"));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
             QStringLiteral("\"N25\""));

    // A new server with the same home, so whatever the second clock shows can only come from the
    // saved file.
    auto next = startSession();
    QVERIFY(next);
    const XWindows nextWindows(*next);
    ClockProcess &again = m_desktop.addClock(*next);
    QVERIFY(again.start());
    window = again.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(again.exitDescription() + ' ' + again.output()));
    QVERIFY(nextWindows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                .contains(kOpacity63));
    // The margin pixel shows the background colour, so red here means the saved colour was loaded.
    QCOMPARE(nextWindows.grab(*window).pixelColor(ClockPoints::kMargin), QColor(Qt::red));
}

void tst_GuiSessionEnd::lostCompositorSavesTheSettings()
{
    // Nothing drives a window on a headless compositor: the run's change is
    // the value a load finds missing, which only a save writes.
    const QString settings = m_desktop.home().settingsFile();
    // Writes every value the case checks afterwards; AutoRun is absent here, so finding it after
    // the run proves a save took place.
    QVERIFY(writeFile(settings, "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                "\"BackGroundColor\"=dword:000000ff\n"
                                "\"IndicatorBackGroundColor\"=dword:0048bfff\n"
                                "\"NumberBackGroundColor\"=dword:0057a3f7\n"
                                "\"NumberForeColor\"=dword:00000000\n"
                                "\"IndicatorStyle\"=dword:00000002\n"
                                "\"Transparency\"=\"N25\"\n"
                                "\"PosLeft\"=dword:0000003c\n"
                                "\"PosTop\"=dword:00000046\n"));

    WaylandSession wayland;
    QString error;
    QVERIFY2(wayland.start(&error), qPrintable(error));
    auto session = startSession(); // ClockProcess's environment; the clock does not use it
    QVERIFY(session);
    ClockProcess &clock = m_desktop.addClock(*session);
    // These two variables put the clock on the headless compositor instead of the X session.
    clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), wayland.socketPath());
    clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    QVERIFY(clock.start());
    // The instance channel is made just before the window is shown and the
    // settings are read.
    const QDir runtime(m_desktop.home().path() + QLatin1String("/runtime"));
    // Waits for a socket to appear in the runtime folder, or for the clock to exit, so a clock
    // that fails at start ends the wait early instead of using up the timeout.
    QVERIFY(waitUntil(
        [&] {
            const QStringList names =
                runtime.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &name : names) {
                if (fileType(runtime.filePath(name)) == S_IFSOCK)
                    return true;
            }
            return !clock.isRunning();
        },
        kStartTimeoutMs));
    // Leaves time for the window to be shown and the settings to be read after the channel
    // appears; the next check then reports the clock's own output if it has exited.
    QTest::qWait(1000);
    QVERIFY2(clock.isRunning(), qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // Killing the compositor breaks the clock's Wayland connection, which Qt reports in the output
    // checked below.
    wayland.kill();
    const auto exitCode = clock.waitForExitCode(kStartTimeoutMs);
    QVERIFY2(exitCode && *exitCode != 0, qPrintable(clock.exitDescription()));
    QVERIFY2(clock.output().contains("The Wayland connection"), clock.output().constData());
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("AutoRun")), QStringLiteral("\"NO\""));
    // What was loaded is what was saved; the compositor never told the place.
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("BackGroundColor")),
             QStringLiteral("dword:000000ff"));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("IndicatorStyle")), ClockHome::dword(2));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
             QStringLiteral("\"N25\""));
    // dword:0000003c and dword:00000046 are 60 and 70, so the positions that were written come
    // back unchanged.
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosLeft")), ClockHome::dword(60));
    QCOMPARE(m_desktop.home().storedValue(QStringLiteral("PosTop")), ClockHome::dword(70));
}

void tst_GuiSessionEnd::closeThenLostXServerSavesOnce()
{
    // The folder must exist before inotify can watch it, and the watch starts before the clock
    // does, so no save goes unseen.
    const QString folder = QFileInfo(m_desktop.home().settingsFile()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    ReplacementCounter saves(folder, QFileInfo(m_desktop.home().settingsFile()).fileName());
    QVERIFY(saves.isValid());

    auto session = startSession();
    QVERIFY(session);
    const XWindows windows(*session);
    ClockProcess &clock = m_desktop.addClock(*session);
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    // The close begins a save; the wait stops at the first rename or at the clock's exit, and the
    // server is killed at once after that.
    QVERIFY(windows.click(*window, ClockPoints::kCrossButton));
    // The server goes while the clock is still on its way out.
    QVERIFY(waitUntil([&] { return saves.count() > 0 || !clock.isRunning(); }, kStartTimeoutMs));
    session->killServer();
    // Passes whether the clock reports an exit code or is simply gone by now.
    QVERIFY2(clock.waitForExitCode(kStartTimeoutMs) || !clock.isRunning(),
             qPrintable(clock.exitDescription()));
    // count() drains the events queued since the last call; a total of 1 means losing the server
    // did not add a second save after the close had saved.
    QCOMPARE(saves.count(), 1);
}

// Each row names what takes the settings file's place and the path and reason the single error
// line must end with.
void tst_GuiSessionEnd::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named"); // relative to the config folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder in place of the file") << "folder"
                                                 << "horvane/registry.reg"
                                                 << "not a regular file";
    QTest::newRow("FIFO in place of the file") << "fifo"
                                               << "horvane/registry.reg"
                                               << "not a regular file";
    QTest::newRow("full file system") << "full"
                                      << "horvane/registry.reg"
                                      << "No space left on device";
    QTest::newRow("read-only folder") << "read-only folder"
                                      << "horvane"
                                      << "the folder is read-only";
    QTest::newRow("read-only file") << "read-only file"
                                    << "horvane/registry.reg"
                                    << "the file is read-only";
}

void tst_GuiSessionEnd::failedSaveIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QFETCH(QString, reason);

    const QString config = m_desktop.home().path() + QLatin1String("/config");
    const QString folder = config + QLatin1String("/horvane");
    const QString file = m_desktop.home().settingsFile();
    QVERIFY(QDir().mkpath(folder));
    // Runs on every way out of the case, including failures and QSKIP: it gives the folder back
    // its owner's write permission and unmounts the tmpfs, so the home can be removed.
    auto undo = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (kind == QLatin1String("full"))
            QProcess::execute(QStringLiteral("umount"), {folder});
    });
    // In the folder and FIFO rows no old settings are written: the object at the file's path is
    // the obstacle.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else {
        // Mounts a 64 KiB tmpfs over the folder; where mounting is refused, typically without
        // root, the row is skipped.
        if (kind == QLatin1String("full")) {
            QProcess mount;
            mount.start(QStringLiteral("mount"),
                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder});
            if (!mount.waitForFinished(5000) || mount.exitCode() != 0)
                QSKIP(qPrintable(QStringLiteral("mounting a tmpfs is not allowed here: ")
                                 + QString::fromLocal8Bit(mount.readAllStandardError())));
        }
        QVERIFY(writeFile(file, kOldSettings));
        if (kind == QLatin1String("full")) {
            // Filled to the last byte, with the old file in place.
            QFile filler(folder + QLatin1String("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // Writes 4096-byte blocks until a write comes up short or a flush fails; the flush
            // pushes QFile's buffer to disk, so the loop stops only when the tmpfs is really full.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else if (kind == QLatin1String("read-only file")) {
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            // The remaining kind is the read-only folder: with no write bit, nothing can be
            // created or renamed inside it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup
                                                      | QFile::ReadOther | QFile::ExeOther));
        }
    }
    // The type found before the run, so the run can be shown to have left it unchanged.
    const mode_t typeBefore = fileType(file);

    auto session = startSession();
    QVERIFY(session);
    ClockProcess &clock = m_desktop.addClock(*session);
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    // SIGTERM as a logout sends it; the failed save must give exit code 1 and exactly one line of
    // its own.
    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);

    const auto exitCode = clock.waitForExitCode(kStartTimeoutMs);
    QVERIFY2(exitCode, qPrintable(clock.exitDescription()));
    QCOMPARE(*exitCode, 1);
    const QByteArrayList said = ownLines(clock.output(), "horvane");
    QCOMPARE(said.size(), 1);
    // For the "read-only folder" row this is "<home>/config/horvane: the folder is read-only"; for
    // the others, the file's path followed by the reason.
    const QByteArray expected =
        QFile::encodeName(config + QLatin1Char('/') + named) + ": " + reason.toUtf8();
    QVERIFY2(said.first().endsWith(expected), said.first().constData());

    QCOMPARE(fileType(file), typeBefore);
    if (typeBefore == S_IFREG)
        QCOMPARE(contentsOf(file), kOldSettings);
    // No temporary left behind; the lock beside the settings stays.
    QStringList left{QStringLiteral("registry.reg")};
    if (kind == QLatin1String("full"))
        left.prepend(QStringLiteral("filler"));
    else if (typeBefore != S_IFREG)
        left.clear();
    // QDir::Files without QDir::System lists neither a directory nor a FIFO, so in those rows the
    // expected list is empty.
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    found.removeOne(QStringLiteral("SandrixMutex.lock"));
    QCOMPARE(found, left);
}

namespace {

// Whether a process uses every descriptor number below `limit`.
bool usesAllDescriptors(qint64 pid, int limit)
{
    // Each open descriptor shows up as a numbered link in /proc/<pid>/fd; with a limit of 20,
    // numbers 0 to 19 must all be present, and a process that has gone gives an empty list and
    // false.
    const QStringList names =
        QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::Files | QDir::System);
    for (int fd = 0; fd < limit; ++fd) {
        if (!names.contains(QString::number(fd)))
            return false;
    }
    return true;
}

// Connections to the clock's channel that say nothing.
std::vector<int> idleConnections(const QByteArray &path, int count)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy truncates the path to fit sun_path and always terminates it.
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    std::vector<int> opened;
    // Connections that fail are closed and left out, so the result can hold fewer than count
    // descriptors; the caller checks the size.
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            opened.push_back(fd);
        else
            ::close(fd);
    }
    return opened;
}

} // namespace

// A logout's SIGTERM to a clock started with few descriptors (ulimit -n 20)
// while clients hold connections to its channel: the save still gets the
// ones it needs.
void tst_GuiSessionEnd::lastDescriptorsTakenTheEndStillSaves()
{
    auto session = startSession();
    QVERIFY(session);
    // prlimit sets the descriptor limit to 20 and then runs the clock in place of itself, so the
    // pid the case watches is the clock's.
    ClockProcess clock(*session, QStringLiteral("/usr/bin/prlimit"), m_desktop.home().path());
    clock.setArguments({QStringLiteral("--nofile=20"), QStringLiteral("--"),
                        QStringLiteral(HORVANE_CLOCK_PROGRAM)});
    QVERIFY(clock.start());
    const auto window = clock.waitForMainWindow(kStartTimeoutMs);
    QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));

    QFile lockFile(m_desktop.home().path() + QLatin1String("/config/horvane/SandrixMutex.lock"));
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    // The lock file holds the channel's socket path, which must be absolute.
    const QByteArray channel = lockFile.readAll().trimmed();
    QVERIFY2(channel.startsWith('/'), channel.constData());
    std::vector<int> idle = idleConnections(channel, 8);
    QCOMPARE(int(idle.size()), 8);
    // Taken in by the clock's loop, until it has no descriptor left.
    QVERIFY(waitUntil([&] { return usesAllDescriptors(clock.pid(), 20); }, kActionTimeoutMs));
    QCOMPARE(::kill(pid_t(clock.pid()), SIGTERM), 0);

    const auto exitCode = clock.waitForExitCode(kStartTimeoutMs);
    // The idle connections stay open until the clock has exited, so they hold their descriptors
    // for the whole save.
    for (int fd : idle)
        ::close(fd);
    QVERIFY2(exitCode, qPrintable(clock.exitDescription() + ' ' + clock.output()));
    QVERIFY2(*exitCode == 0, clock.output().constData());
    // A saved position shows the save completed despite the exhausted limit.
    QVERIFY(!m_desktop.home().storedValue(QStringLiteral("PosLeft")).isEmpty());
}

void tst_GuiSessionEnd::lostDisplaySavesTheMenusChange_data()
{
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP; empty: unset
    QTest::addColumn<bool>("wayland");    // native Wayland, else X11
    // Whether Qt loads its GTK theme, and with it GDK, which ends the
    // process itself when its own display connection breaks.
    QTest::addColumn<bool>("gtkTheme");
    // The settings file cannot be written: the save fails, and says so.
    QTest::addColumn<bool>("readOnly");

    // Four rows for each platform, eight rows in all.
    for (const bool wayland : {false, true}) {
        const char *on = wayland ? "Wayland" : "X11";
        QTest::addRow("%s, no desktop", on) << QString() << wayland << false << false;
        QTest::addRow("%s, GNOME", on) << QStringLiteral("GNOME") << wayland << true << false;
        QTest::addRow("%s, KDE", on) << QStringLiteral("KDE") << wayland << false << false;
        QTest::addRow("%s, GNOME, read-only file", on)
            << QStringLiteral("GNOME") << wayland << true << true;
    }
}

void tst_GuiSessionEnd::lostDisplaySavesTheMenusChange()
{
    QFETCH(QString, desktop);
    QFETCH(bool, wayland);
    QFETCH(bool, gtkTheme);
    QFETCH(bool, readOnly);

    const QString file = m_desktop.home().settingsFile();
    // Known settings, with position 60,70 and "N100", whose bytes the read-only rows expect to
    // find unchanged.
    QVERIFY(m_desktop.home().storeSettings(QPoint(60, 70), QStringLiteral("N100")));
    const QByteArray stored = contentsOf(file);
    // With read permission only, the save must fail and report the file as read-only.
    if (readOnly)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    // On Wayland the X session only hosts the compositor and its input.
    auto session =
        startSession(wayland ? XSession::Options{false, false} : XSession::Options{true, true});
    QVERIFY(session);
    WaylandSession compositor;
    QImage emptyDesktop;
    if (wayland) {
        QString error;
        QVERIFY2(compositor.startNested(*session, &error), qPrintable(error));
        // Off the compositor's window: no cursor in its pictures.
        QVERIFY(XWindows(*session).movePointer(
            QPoint(XSession::kScreenWidth - 1, XSession::kScreenHeight - 1)));
        // The empty desktop against which pickTransparencyOnWayland finds the clock's window.
        emptyDesktop = compositor.settledScreenshot(kStartTimeoutMs);
        QVERIFY(!emptyDesktop.isNull());
    }

    ClockProcess &clock = m_desktop.addClock(*session);
    // Only the variable the row names picks Qt's theme.
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "KDE_FULL_SESSION"})
        clock.setEnvironment(QString::fromLatin1(name), QString());
    clock.setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    if (wayland) {
        clock.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), compositor.socketPath());
        clock.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // No X server to fall back on: GDK is on Wayland too.
        clock.setEnvironment(QStringLiteral("DISPLAY"), QString());
    }
    QVERIFY(clock.start());

    if (wayland) {
        const QString failure = pickTransparencyOnWayland(*session, compositor, emptyDesktop);
        QVERIFY2(failure.isEmpty(), qPrintable(failure + ' ' + clock.output()));
    } else {
        const XWindows windows(*session);
        const auto window = clock.waitForMainWindow(kStartTimeoutMs);
        QVERIFY2(window, qPrintable(clock.exitDescription() + ' ' + clock.output()));
        ClockDriver driver(*session, clock, *window);
        QVERIFY(driver.pickTransparency(kSeventyFivePercent));
        QVERIFY(waitUntil(
            [&] {
                return windows.property(*window, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                    .contains(kOpacity63);
            },
            kActionTimeoutMs));
    }
    // Confirms the row really tests what its gtkTheme column says, by checking whether the clock
    // has GTK's library mapped.
    QVERIFY2(mapsLibrary(clock.pid(), "libgtk-3.so.0") == gtkTheme,
             gtkTheme ? "Qt did not load its GTK theme (qt6-gtk-platformtheme)"
                      : "Qt loaded its GTK theme");

    // Ends whichever display the clock is on: the compositor on Wayland, the X server otherwise.
    if (wayland)
        compositor.kill();
    else
        session->killServer();
    const auto exitCode = clock.waitForExitCode(kStartTimeoutMs);
    QVERIFY2(exitCode && *exitCode != 0, qPrintable(clock.exitDescription()));
    const QByteArrayList said = ownLines(clock.output(), "horvane");
    // Read-only rows must print exactly one line naming the file and keep its bytes; the others
    // must print nothing and have stored the menu's change.
    if (readOnly) {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().endsWith(QFile::encodeName(file) + ": the file is read-only"),
                 said.first().constData());
        QCOMPARE(contentsOf(file), stored);
    } else {
        QVERIFY2(said.isEmpty(), clock.output().constData());
        QCOMPARE(m_desktop.home().storedValue(QStringLiteral("Transparency")),
                 QStringLiteral("\"N25\""));
    }
}

QTEST_MAIN(tst_GuiSessionEnd)
#include "tst_gui_sessionend.moc"
