// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "InstanceChannel.h"
#include "Stranger.h"

#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <future>
#include <vector>

using namespace horvane;

class tst_InstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondCopyAsksToShow();
    void activationTokenTravels_data();
    void activationTokenTravels();
    void leftoverFromAnEndedCopyIsReplaced_data();
    void leftoverFromAnEndedCopyIsReplaced();
    void socketIsPrivateToTheUser();
    void nobodyListening();
    void requestsReachTheListener_data();
    void requestsReachTheListener();
    void malformedRequestsAreNotSent_data();
    void malformedRequestsAreNotSent();
    void otherTalkIsIgnored_data();
    void otherTalkIsIgnored();
    void pathForALock_data();
    void pathForALock();
    void strangersAreNotHeard_data();
    void strangersAreNotHeard();
    void strangersAreToldNothing_data();
    void strangersAreToldNothing();
    void aCopyStillStartingIsWaitedFor();
    void closeLetsGoOfEverything();
    void anyPathLength_data();
    void anyPathLength();
    void idleConnectionsAreBounded();
    void outOfDescriptorsItNeverSpins();

private:
    // A fresh folder for each test function and data row, so each socket path starts free.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_InstanceChannel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The socket path that both the channel and the asking calls use.
    m_path = m_dir->filePath(QStringLiteral("SandrixMutex.socket"));
}

void tst_InstanceChannel::secondCopyAsksToShow()
{
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    // Two asks in a row both arrive, so the channel keeps listening after its first connection.
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
    QVERIFY(InstanceChannel::askToShow(m_path));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
}

void tst_InstanceChannel::activationTokenTravels_data()
{
    // received is what showRequested carries for the sent token.
    QTest::addColumn<QByteArray>("token");    // the later copy's
    QTest::addColumn<QByteArray>("received"); // the running copy's

    QTest::newRow("none") << QByteArray() << QByteArray();
    // Letters, digits, hyphen, underscore and dot pass unchanged.
    QTest::newRow("a token") << QByteArray("weston-1234_abc.DEF")
                             << QByteArray("weston-1234_abc.DEF");
    // Not a plain word: the request still goes, without it.
    QTest::newRow("with a space") << QByteArray("a b") << QByteArray();
    QTest::newRow("with a line end") << QByteArray("a\nshow") << QByteArray();
    // 256 bytes is one more than 255, the longest token that passes.
    QTest::newRow("too long") << QByteArray(256, 't') << QByteArray();
    QTest::newRow("longest") << QByteArray(255, 't') << QByteArray(255, 't');
}

void tst_InstanceChannel::activationTokenTravels()
{
    QFETCH(QByteArray, token);
    QFETCH(QByteArray, received);
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    // The request must be delivered even when the token is dropped.
    QVERIFY(InstanceChannel::askToShow(m_path, 2000, token));
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    // The first argument of the first emission.
    QCOMPARE(spy.first().first().toByteArray(), received);
}

void tst_InstanceChannel::leftoverFromAnEndedCopyIsReplaced_data()
{
    QTest::addColumn<bool>("boundSocket");
    QTest::newRow("socket of a killed copy") << true;
    QTest::newRow("plain file") << false;
}

// Leaves something at the socket path that no one listens on, then checks that a new channel takes
// its place.
void tst_InstanceChannel::leftoverFromAnEndedCopyIsReplaced()
{
    QFETCH(bool, boundSocket);
    if (boundSocket) {
        // A socket bound by a process that ended without removing it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_path);
        // qstrncpy copies at most the size of sun_path and ends it with a zero.
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        // bind creates the socket file, and closing the descriptor leaves that file behind, as a
        // killed copy would.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    } else {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Nothing accepts on the leftover, so asking fails.
    QVERIFY(!InstanceChannel::askToShow(m_path, 500));

    // The new channel replaces the leftover and is reached through the same path.
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
}

void tst_InstanceChannel::socketIsPrivateToTheUser()
{
    InstanceChannel channel(m_path);
    struct stat status { };
    // lstat checks the socket itself, not what a link might point to. It must be a socket owned by
    // this user, with no bits for group or others.
    QCOMPARE(::lstat(QFile::encodeName(m_path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_uid, ::getuid());
    QCOMPARE(status.st_mode & 0077, mode_t(0));
}

void tst_InstanceChannel::nobodyListening()
{
    QVERIFY(!InstanceChannel::askToShow(m_path, 500));
    // A missing file and a missing folder both give false.
    QVERIFY(!InstanceChannel::askToShow(m_dir->filePath("missing/folder/x.socket"), 500));
}

void tst_InstanceChannel::requestsReachTheListener_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("one word") << QByteArray("stop-watch");
    QTest::newRow("word and argument") << QByteArray("countdown 5m");
    // One byte under kMaxRequestSize is the longest request sent; a request of exactly
    // kMaxRequestSize is refused in the rows below.
    QTest::newRow("longest") << QByteArray(InstanceChannel::kMaxRequestSize - 1, 'a');
}

void tst_InstanceChannel::requestsReachTheListener()
{
    QFETCH(QByteArray, request);
    InstanceChannel channel(m_path);
    QSignalSpy requests(&channel, &InstanceChannel::requested);
    QSignalSpy shows(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::ask(m_path, request));
    QVERIFY(requests.wait(5000));
    // The listener gets the request's bytes as sent, and an ordinary request never counts as a
    // show.
    QCOMPARE(requests.at(0).at(0).toByteArray(), request);
    QCOMPARE(shows.count(), 0);
}

void tst_InstanceChannel::malformedRequestsAreNotSent_data()
{
    QTest::addColumn<QByteArray>("request");
    // ask refuses each of these before sending, so the running channel sees nothing at all.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("too long") << QByteArray(InstanceChannel::kMaxRequestSize, 'a');
    QTest::newRow("two lines") << QByteArray("show\nquit");
    QTest::newRow("two arguments") << QByteArray("countdown 5m 10m");
    QTest::newRow("leading space") << QByteArray(" show");
    QTest::newRow("upper case") << QByteArray("Show");
    QTest::newRow("control character") << QByteArray("show\x1b[2J");
}

void tst_InstanceChannel::malformedRequestsAreNotSent()
{
    QFETCH(QByteArray, request);
    InstanceChannel channel(m_path);
    QSignalSpy requests(&channel, &InstanceChannel::requested);
    QSignalSpy shows(&channel, &InstanceChannel::showRequested);
    QVERIFY(!InstanceChannel::ask(m_path, request));
    QTest::qWait(200);
    // The 200 ms wait gives the channel time to emit if anything had arrived.
    QCOMPARE(requests.count() + shows.count(), 0);
}

void tst_InstanceChannel::otherTalkIsIgnored_data()
{
    // The message is written raw through a socket, without the checks that ask makes.
    QTest::addColumn<QByteArray>("message");
    // A line of the requests' shape goes on to the program, which knows
    // its own requests; anything else goes nowhere.
    QTest::addColumn<bool>("passedOn");
    // Rows marked true come out through requested; no row ever emits showRequested.
    QTest::newRow("unknown request") << QByteArray("quit\n") << true;
    QTest::newRow("request without its line end") << QByteArray("show") << false;
    QTest::newRow("flood") << QByteArray(1 << 20, 's') << false;
    // show followed by anything but a valid token is not a show; the line reaches the program as a
    // plain request.
    QTest::newRow("request inside a longer line") << QByteArray("show show\n") << true;
    // Two lines on one connection give nothing, not even the first line.
    QTest::newRow("two requests") << QByteArray("clock\nshow\n") << false;
    QTest::newRow("over-long line") << QByteArray(InstanceChannel::kMaxRequestSize, 'a') + '\n'
                                    << false;
    QTest::newRow("escape sequence") << QByteArray("clock\x1b[2J\n") << false;
    QTest::newRow("carriage return") << QByteArray("clock\r\n") << false;
    QTest::newRow("token with a space") << QByteArray("show XDG_ACTIVATION_TOKEN=a b\n") << false;
    // A token must be non-empty and contain no space. Here a bad token drops the whole line,
    // whereas askToShow leaves a bad token out and still sends.
    QTest::newRow("empty token") << QByteArray("show XDG_ACTIVATION_TOKEN=\n") << false;
}

void tst_InstanceChannel::otherTalkIsIgnored()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, passedOn);
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QSignalSpy requests(&channel, &InstanceChannel::requested);
    {
        // The socket lives in this block, so it disconnects before the counts are taken.
        QLocalSocket socket;
        socket.connectToServer(m_path);
        QVERIFY(socket.waitForConnected(2000));
        socket.write(message);
        socket.waitForBytesWritten(2000);
        // Lets the channel read the bytes while the connection is still open.
        QTest::qWait(200);
    }
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(requests.count(), passedOn ? 1 : 0);
    // The channel still answers a proper request afterwards.
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
}

void tst_InstanceChannel::pathForALock_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("otherLock");
    QTest::addColumn<bool>("shared"); // the two locks' channels are one

    QTest::newRow("one lock") << "/run/user/1000"
                              << "/home/ann/.config/horvane/SandrixMutex.lock"
                              << "/home/ann/.config/horvane/SandrixMutex.lock" << true;
    QTest::newRow("two settings folders") << "/tmp/horvane-1000"
                                          << "/home/ann/.config/horvane/SandrixMutex.lock"
                                          << "/home/ann/test/horvane/SandrixMutex.lock" << false;
}

void tst_InstanceChannel::pathForALock()
{
    QFETCH(QString, folder);
    QFETCH(QString, lock);
    QFETCH(QString, otherLock);
    QFETCH(bool, shared);
    // Only the shape of the path is checked: the folder, then SandrixMutex-, a middle part and
    // .socket.
    const QString path = InstanceChannel::pathFor(folder, lock);
    QVERIFY2(path.startsWith(folder + QLatin1String("/SandrixMutex-")), qPrintable(path));
    QVERIFY2(path.endsWith(QLatin1String(".socket")), qPrintable(path));
    // The same lock gives the same path, while locks in two different settings folders give
    // different paths, so separate settings never share a channel.
    QCOMPARE(path == InstanceChannel::pathFor(folder, otherLock), shared);
}

void tst_InstanceChannel::strangersAreNotHeard_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("show") << QByteArray("show\n");
    QTest::newRow("show with a token") << QByteArray("show XDG_ACTIVATION_TOKEN=abc\n");
    QTest::newRow("a command") << QByteArray("stop-watch\n");
}

// Even when the socket's permissions let another user in, the clock takes
// nothing from them.
void tst_InstanceChannel::strangersAreNotHeard()
{
    QFETCH(QByteArray, line);
    if (!Stranger::isPossible())
        QSKIP("only root can play another user");
    InstanceChannel channel(m_path);
    QSignalSpy shows(&channel, &InstanceChannel::showRequested);
    QSignalSpy requests(&channel, &InstanceChannel::requested);
    // Folder and socket are opened to everyone, so only the channel's own check of who connects
    // can keep the stranger's line out.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_path).constData(), 0666), 0);

    Stranger stranger;
    QVERIFY(stranger.send(QFile::encodeName(m_path), line));
    // The stranger ends once the channel has closed its connection.
    QTRY_VERIFY_WITH_TIMEOUT(stranger.hasFinished(), 10000);
    // Lets any signal still queued arrive before counting.
    QCoreApplication::processEvents();
    QCOMPARE(shows.count(), 0);
    QCOMPARE(requests.count(), 0);
    // The user's own copies still get through.
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(shows.wait(5000));
}

void tst_InstanceChannel::strangersAreToldNothing_data()
{
    QTest::addColumn<QByteArray>("request"); // empty: show, with a token
    QTest::newRow("show with a token") << QByteArray();
    QTest::newRow("a command") << QByteArray("countdown 5m");
}

// Another user listening where the clock is looked for is told nothing:
// neither the command nor the launcher's token.
void tst_InstanceChannel::strangersAreToldNothing()
{
    QFETCH(QByteArray, request);
    if (!Stranger::isPossible())
        QSKIP("only root can play another user");
    // A folder everyone can write lets the stranger make its own listening socket at the channel's
    // path.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
    Stranger stranger;
    QVERIFY(stranger.listen(QFile::encodeName(m_path)));

    // The empty row asks to show with a launcher token; the other row sends a command.
    const bool delivered = request.isEmpty()
                               ? InstanceChannel::askToShow(m_path, 2000, "token-of-the-launcher")
                               : InstanceChannel::ask(m_path, request, 2000);
    // The stranger read nothing, not even the token, and the asking side reports no delivery.
    QCOMPARE(stranger.received(), QByteArray());
    QVERIFY(!delivered);
}

// A later copy started while the first is still starting: the first says
// where it listens only after the later one first looked.
void tst_InstanceChannel::aCopyStillStartingIsWaitedFor()
{
    // looks counts calls to the path function; known decides whether that function returns the
    // path or an empty string.
    std::atomic<int> looks{0};
    std::atomic<bool> known{false};
    const QString path = m_path;
    // Asked from another thread, so this thread's loop can run the channel once it exists.
    auto asked = std::async(std::launch::async, [&] {
        return InstanceChannel::ask(
            [&] {
                ++looks;
                return known ? path : QString();
            },
            "stop-watch", 10000);
    });
    // Two looks while the path is unknown show that ask keeps looking instead of giving up on an
    // empty path.
    QTRY_VERIFY_WITH_TIMEOUT(looks >= 2, 5000);
    // Known, but with nothing listening there yet: waited for too.
    known = true;
    const int looksBefore = looks;
    // Two more looks happen with the path known but no socket there yet.
    QTRY_VERIFY_WITH_TIMEOUT(looks >= looksBefore + 2, 5000);
    InstanceChannel channel(m_path);
    QSignalSpy requests(&channel, &InstanceChannel::requested);
    // The channel, made only now, still gets the single request within the wait.
    QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, 10000);
    QCOMPARE(requests.first().first().toByteArray(), QByteArray("stop-watch"));
    QVERIFY(asked.get());
}

namespace {

// A connection to the channel that says nothing; -1 when the queue is full.
int idleConnection(const QString &path)
{
    // Nonblocking, so connect returns at once instead of waiting when the listen queue is full.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Counts this process's open descriptors from /proc/self/fd. System adds entries, such as those
// for sockets, that Files alone leaves out; the tests use only differences between counts.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Processor time used by all threads of the process, in milliseconds.
qint64 processorTimeMs()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // For example, 2 s and 345000000 ns give 2345 ms.
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

// A request from another thread, as a later copy sends it while this one
// runs its loop.
std::future<bool> askInTheBackground(const QString &path)
{
    // Runs in another thread so the main thread's loop can serve the channel while the request
    // waits.
    return std::async(std::launch::async,
                      [path] { return InstanceChannel::askToShow(path, 10000); });
}

} // namespace

void tst_InstanceChannel::anyPathLength_data()
{
    QTest::addColumn<int>("length");
    // sun_path holds 107 characters and the closing zero.
    QTest::newRow("107 characters") << 107;
    QTest::newRow("108 characters") << 108;
    QTest::newRow("200 characters") << 200;
    QTest::newRow("1000 characters") << 1000;
}

void tst_InstanceChannel::anyPathLength()
{
    QFETCH(int, length);
    const QString name = QStringLiteral("/SandrixMutex.socket");
    QString folder = m_dir->path();
    // Folder names of at most 200 characters each, up to the length asked.
    while (folder.size() + name.size() < length) {
        const int missing = length - int(folder.size() + name.size());
        // qMin keeps each folder name at 200 characters, below the usual 255-byte limit on a
        // single name.
        folder += QLatin1Char('/') + QString(qMin(200, qMax(1, missing - 1)), QLatin1Char('d'));
    }
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + name;
    QCOMPARE(path.size(), length);

    // Even past sun_path's capacity, the channel binds, keeps the socket private and answers.
    InstanceChannel channel(path);
    struct stat status { };
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_mode & 0077, mode_t(0));
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::askToShow(path));
    QVERIFY(spy.wait(5000));
}

void tst_InstanceChannel::idleConnectionsAreBounded()
{
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    const int before = openDescriptors();
    // A client that opens connections as fast as the channel takes them,
    // while the channel's loop runs.
    auto flood = std::async(std::launch::async, [this] {
        // Up to 200 connections within 1.5 s; when the queue is full, the loop waits 1 ms and
        // tries again.
        std::vector<int> opened;
        QElapsedTimer clock;
        clock.start();
        while (opened.size() < 200 && clock.elapsed() < 1500) {
            const int fd = idleConnection(m_path);
            if (fd >= 0)
                opened.push_back(fd);
            else
                QThread::msleep(1);
        }
        return opened;
    });
    // Waiting through QTRY runs this thread's loop, so the channel accepts connections while the
    // flood goes on.
    QTRY_VERIFY(flood.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    const std::vector<int> idle = flood.get();
    QVERIFY(!idle.empty());
    QTest::qWait(300);
    // What the channel holds besides the clients' own ends: a few.
    const int held = openDescriptors() - before - int(idle.size());
    QVERIFY2(held <= 10, qPrintable(QString::number(held)));

    // The idle ones are let go in time, and a later copy gets through.
    auto asked = askInTheBackground(m_path);
    // Up to 15 s for the idle connections to be dropped and the request to get through.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 15000);
    QVERIFY(asked.get());
    for (int fd : idle)
        ::close(fd);
}

void tst_InstanceChannel::outOfDescriptorsItNeverSpins()
{
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    std::vector<int> waiting;
    for (int i = 0; i < 3; ++i) {
        // Three connections wait in the listen queue before descriptors run out.
        waiting.push_back(idleConnection(m_path));
        QVERIFY(waiting.back() >= 0);
    }

    // Every descriptor the process may have is taken.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit usual = limit;
    // The limit is set 16 above what is open now, and /dev/null is then opened until open fails,
    // so the channel has no descriptor left to accept with.
    limit.rlim_cur = rlim_t(openDescriptors() + 16);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler.push_back(fd);

    const qint64 usedBefore = processorTimeMs();
    QTest::qWait(1000);
    // Processor time used during one second of the loop running.
    const qint64 used = processorTimeMs() - usedBefore;
    // The queued connections were taken off and closed, not spun on.
    for (int fd : waiting) {
        char byte;
        // A read of 0 bytes is end of file: the channel took each queued connection off the queue
        // and closed it.
        QCOMPARE(::read(fd, &byte, 1), ssize_t(0));
        ::close(fd);
    }

    // The filler and the old limit are released first, so a failed check below does not leave the
    // process short of descriptors.
    for (int fd : filler)
        ::close(fd);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &usual), 0);
    // Under 300 ms in one second shows that the loop did not retry without pause.
    QVERIFY2(used < 300, qPrintable(QStringLiteral("%1 ms of processor time").arg(used)));
    // With descriptors again, the channel works as before.
    auto asked = askInTheBackground(m_path);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
    QVERIFY(asked.get());
}

// What the program does last, a save, has the descriptors the channel had:
// no more listening, no connection kept.
void tst_InstanceChannel::closeLetsGoOfEverything()
{
    InstanceChannel channel(m_path);
    std::vector<int> idle;
    for (int i = 0; i < 3; ++i) {
        idle.push_back(idleConnection(m_path));
        QVERIFY(idle.back() >= 0);
    }
    // Counted after the three client ends exist, so only the ends the channel accepts add to the
    // count.
    const int before = openDescriptors();
    // The channel takes them in, as its loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(), before + 3, 5000);

    channel.close();
    // The three connections, the listening socket and the reserve.
    QCOMPARE(openDescriptors(), before - 2);
    for (int fd : idle) {
        char byte;
        // Each client sees end of file.
        QCOMPARE(::read(fd, &byte, 1), ssize_t(0));
        ::close(fd);
    }
    // close removes the socket file, so asking afterwards finds no one.
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(!InstanceChannel::askToShow(m_path, 200));
}

QTEST_GUILESS_MAIN(tst_InstanceChannel)
#include "tst_instancechannel.moc"
