// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>
#include <grp.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using horvane::SingleInstanceLock;
using Result = horvane::SingleInstanceLock::Result;

namespace {

// When the binary sees this first argument, it runs as a helper instead of the test suite.
const char helperFlag[] = "--lock-helper";
// Where the helpers find the lock file.
const char lockFileVariable[] = "HORVANE_TEST_LOCK_FILE";

// The helpers inherit this variable from the test process, which sets it in init().
QString lockFileFromEnvironment()
{
    return qEnvironmentVariable(lockFileVariable);
}

// Each result gets its own exit code, so a parent process can read the helper's result from its
// exit status. The same code starts the "hold" helper's printed line.
int exitCodeOf(Result result)
{
    switch (result) {
    case Result::Acquired:
        return 10;
    case Result::HeldElsewhere:
        return 11;
    case Result::Unguarded:
        return 12;
    }
    // This is only reached for a value outside the three enumerators. It shares code 1 with a
    // helper that could not change user.
    return 1;
}

// Root runs the guard's fallback cases as this user, with root as "another user".
constexpr uid_t kUnprivileged = 65534;

// The test binary started again as another process, as the user given
// after the mode when there is one:
//   try   take the lock and exit with its result
//   hold  take the lock, print its result and file, and on a second line
//         why it is unguarded; keep it until stdin closes
//   race  print "ready", wait for a line on stdin, then as hold
//   sleep keep running (and any inherited descriptors open) until stdin closes
int runHelper(const QString &mode, const char *user)
{
    // Supplementary groups and the group are dropped before the user. Once setuid has given up
    // root, setgid and setgroups would no longer be allowed.
    if (user) {
        const uid_t uid = uid_t(std::atoi(user));
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            return 1;
        // Dumpable again, so that LeakSanitizer can still inspect the process.
        ::prctl(PR_SET_DUMPABLE, 1);
    }
    // Reading until end of file blocks until the parent closes the write channel or the process is
    // killed.
    if (mode == QLatin1String("sleep")) {
        char buffer[16];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
        return 0;
    }
    // Every racer blocks here after "ready", so all of them are running before any of them tries
    // the lock.
    if (mode == QLatin1String("race")) {
        std::puts("ready");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
    }
    // The lock lives until this function returns, so it is held while the loop below waits on
    // stdin.
    const SingleInstanceLock lock(lockFileFromEnvironment());
    if (mode == QLatin1String("try"))
        return exitCodeOf(lock.result());
    // The first line reads "<exit code> <lock file>", and the second is the unguarded reason,
    // which is empty when guarded. Tests split on these newlines and spaces.
    std::printf("%d %s\n%s\n", exitCodeOf(lock.result()), qPrintable(lock.lockFile()),
                qPrintable(lock.unguardedReason()));
    // The flush makes the line readable by the parent at once, instead of waiting in stdio's
    // buffer until exit.
    std::fflush(stdout);
    char buffer[16];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

} // namespace

class tst_SingleInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void acquiredWhenFree();
    void heldByAnotherProcess();
    void secondObjectInTheSameProcess();
    void releasedWhenTheHolderEnds_data();
    void releasedWhenTheHolderEnds();
    void onlyOneOfManyStartedAtOnceWins();
    void notInheritedByChildProcesses();
    void onlyAFileOfTheUsersOwn_data();
    void onlyAFileOfTheUsersOwn();
    void recordedChannel_data();
    void recordedChannel();
    void theHolderRecordsItsChannel();

private:
    // Each test gets a fresh temporary folder, so lock files never carry over between tests.
    QString lockPath() const { return m_dir->path() + QLatin1String("/SandrixMutex.lock"); }
    QString base(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    // Starts a helper and waits until it reports holding the lock.
    bool startHolder(QProcess &process);
    // Returns the helper's exit code. It returns -1 if the helper does not finish within ten
    // seconds or crashes, which never matches a result code.
    int tryInOtherProcess();

    // The folder is recreated in init() and deleted in cleanup(). Deleting it removes any lock
    // file left behind.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SingleInstanceLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The path is put into the environment so that every helper started afterwards locks the same
    // file as this process.
    qputenv(lockFileVariable, QFile::encodeName(lockPath()));
}

void tst_SingleInstanceLock::cleanup()
{
    m_dir.reset();
}

bool tst_SingleInstanceLock::startHolder(QProcess &process)
{
    // The helper inherits the environment, so it locks lockPath().
    process.start(QCoreApplication::applicationFilePath(), {helperFlag, "hold"});
    // Succeeds only when the first line the helper prints begins with the Acquired code and a
    // space, meaning the holder really holds the lock when this returns.
    return process.waitForStarted(10000) && process.waitForReadyRead(10000)
           && process.readLine().startsWith(QByteArray::number(exitCodeOf(Result::Acquired)) + ' ');
}

int tst_SingleInstanceLock::tryInOtherProcess()
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {helperFlag, "try"});
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void tst_SingleInstanceLock::acquiredWhenFree()
{
    const SingleInstanceLock lock(lockFileFromEnvironment());
    QCOMPARE(lock.result(), Result::Acquired);
    struct stat info { };
    QCOMPARE(::lstat(QFile::encodeName(lockPath()).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    // The permission bits for group and others must all be clear.
    QCOMPARE(info.st_mode & 0077, 0u); // nobody else may open it
}

void tst_SingleInstanceLock::heldByAnotherProcess()
{
    {
        const SingleInstanceLock lock(lockFileFromEnvironment());
        QCOMPARE(lock.result(), Result::Acquired);
        // A separate process must be refused while this object is alive.
        QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::HeldElsewhere));
    }
    // The inner block has ended and the lock object is destroyed, so another process can now take
    // the lock.
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));

    QProcess holder;
    QVERIFY(startHolder(holder));
    QCOMPARE(SingleInstanceLock(lockFileFromEnvironment()).result(), Result::HeldElsewhere);
    // Closing stdin lets the holder leave its read loop and exit normally.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
}

void tst_SingleInstanceLock::secondObjectInTheSameProcess()
{
    const SingleInstanceLock first(lockFileFromEnvironment());
    QCOMPARE(first.result(), Result::Acquired);
    // A second object in the holder's own process is refused too, and the first keeps its result.
    QCOMPARE(SingleInstanceLock(lockFileFromEnvironment()).result(), Result::HeldElsewhere);
    QCOMPARE(first.result(), Result::Acquired);
}

void tst_SingleInstanceLock::releasedWhenTheHolderEnds_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("exits") << false;
    QTest::newRow("SIGKILL") << true;
}

void tst_SingleInstanceLock::releasedWhenTheHolderEnds()
{
    QFETCH(bool, killed);

    QProcess holder;
    QVERIFY(startHolder(holder));
    QCOMPARE(SingleInstanceLock(lockFileFromEnvironment()).result(), Result::HeldElsewhere);
    // kill() sends SIGKILL, so the holder gets no chance to run its destructor. The lock must
    // still be released by the process ending.
    if (killed)
        holder.kill();
    else
        holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    // A killed process counts as a crash exit, while one that returns from main counts as a normal
    // exit.
    QCOMPARE(holder.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);

    // The file stays behind; it holds no state, so the next run takes it.
    QVERIFY(QFileInfo::exists(lockPath()));
    // This checks both another process and this one, and both must acquire.
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));
    QCOMPARE(SingleInstanceLock(lockFileFromEnvironment()).result(), Result::Acquired);
}

void tst_SingleInstanceLock::onlyOneOfManyStartedAtOnceWins()
{
    // Twenty copies started together; each tries once and keeps what it got
    // until every one has answered, so none can take the lock another left.
    std::array<QProcess, 20> racers;
    for (QProcess &racer : racers) {
        racer.start(QCoreApplication::applicationFilePath(), {helperFlag, "race"});
        QVERIFY(racer.waitForStarted(10000));
    }
    for (QProcess &racer : racers) {
        QVERIFY(racer.waitForReadyRead(10000));
        QCOMPARE(racer.readLine().trimmed(), QByteArray("ready"));
        // The answers are read line by line from standard output below.
        racer.setReadChannel(QProcess::StandardOutput);
    }
    for (QProcess &racer : racers) {
        // All "go" lines are sent only after every racer has said "ready".
        racer.write("go\n");
        QVERIFY(racer.waitForBytesWritten(10000));
    }
    QProcess *winner = nullptr;
    int losers = 0;
    for (QProcess &racer : racers) {
        // canReadLine() is checked first because the answer may already be buffered. In that case
        // waitForReadyRead() would wait for data that never comes.
        QVERIFY(racer.canReadLine() || racer.waitForReadyRead(10000));
        // The exit code is the text before the first space of the helper's line.
        const int answer = racer.readLine().split(' ').first().toInt();
        if (answer == exitCodeOf(Result::Acquired)) {
            QVERIFY2(!winner, "two processes acquired the lock");
            winner = &racer;
        } else {
            QCOMPARE(answer, exitCodeOf(Result::HeldElsewhere));
            ++losers;
        }
    }
    QVERIFY(winner);
    // Exactly one winner and 19 losers among the twenty.
    QCOMPARE(losers, 19);

    // The winner dies without cleaning up: with the losers still running, a
    // new process takes the lock straight away.
    winner->kill();
    QVERIFY(winner->waitForFinished(10000));
    // The 19 losers keep running and still have their lock objects, yet the kill frees the lock
    // for a new process.
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));

    for (QProcess &racer : racers) {
        racer.closeWriteChannel();
        // The winner has already finished, so its state is checked before waiting.
        QVERIFY(racer.state() == QProcess::NotRunning || racer.waitForFinished(10000));
    }
}

void tst_SingleInstanceLock::notInheritedByChildProcesses()
{
    // A program the holder starts must not keep the lock after the holder ends.
    QProcess child;
    {
        const SingleInstanceLock lock(lockFileFromEnvironment());
        QCOMPARE(lock.result(), Result::Acquired);
        // The child starts while this process holds the lock. It keeps any descriptor it inherited
        // open until its stdin closes.
        child.start(QCoreApplication::applicationFilePath(), {helperFlag, "sleep"});
        QVERIFY(child.waitForStarted(10000));
    }
    // The holder's object is gone but the child still runs. Acquiring here shows that the child
    // did not keep the lock.
    QCOMPARE(SingleInstanceLock(lockFileFromEnvironment()).result(), Result::Acquired);
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(10000));
}

// Each value prepares the lock file's folder and path in a different way before two helpers try to
// lock it.
enum class Setup {
    FreeFolder,
    MissingFolder,
    OwnReadOnlyLockFile,
    OthersLockFile,
    OthersClosedLockFile,
    ReadOnlyFolder,
    SymlinkAsLockFile,
    DanglingSymlinkAsLockFile,
    FolderAsLockFile,
    FifoAsLockFile,
};
Q_DECLARE_METATYPE(Setup)

void tst_SingleInstanceLock::onlyAFileOfTheUsersOwn_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("guarded");
    // These rows need files owned by another user, which only root can create, so they are skipped
    // otherwise.
    QTest::addColumn<bool>("needsAnotherUser");
    QTest::newRow("free folder") << Setup::FreeFolder << true << false;
    QTest::newRow("missing folder") << Setup::MissingFolder << true << false;
    QTest::newRow("own read-only lock file") << Setup::OwnReadOnlyLockFile << false << false;
    // Its owner could unlock it, or hold it for ever.
    QTest::newRow("another user's lock file, 0644") << Setup::OthersLockFile << false << true;
    QTest::newRow("another user's lock file, 0000") << Setup::OthersClosedLockFile << false << true;
    QTest::newRow("read-only folder") << Setup::ReadOnlyFolder << false << false;
    QTest::newRow("symlink as lock file") << Setup::SymlinkAsLockFile << false << false;
    QTest::newRow("dangling symlink as lock file")
        << Setup::DanglingSymlinkAsLockFile << false << false;
    QTest::newRow("folder as lock file") << Setup::FolderAsLockFile << false << false;
    QTest::newRow("FIFO as lock file") << Setup::FifoAsLockFile << false << false;
}

void tst_SingleInstanceLock::onlyAFileOfTheUsersOwn()
{
    QFETCH(Setup, setup);
    QFETCH(bool, guarded);
    QFETCH(bool, needsAnotherUser);

    // Root plays an unprivileged user, so that permissions apply.
    const bool root = ::geteuid() == 0;
    if (needsAnotherUser && !root)
        QSKIP("files of another user can only be made as root");
    // Both helpers run as this user. As root it is the unprivileged uid, so permission checks
    // apply to them.
    const uid_t user = root ? kUnprivileged : ::geteuid();
    const QByteArray folder = QFile::encodeName(base("settings"));
    const QByteArray lockFile = folder + "/SandrixMutex.lock";
    const QByteArray target = QFile::encodeName(base("target"));
    // lchown changes the owner of a link itself and does not follow it. The group is set to the
    // same number as the user.
    const auto ownedBy = [](const QByteArray &path, uid_t owner) {
        return ::lchown(path.constData(), owner, gid_t(owner)) == 0;
    };
    // The temporary folder is opened to everyone so that a helper running as the unprivileged user
    // can reach the settings folder inside it.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777) == 0);
    // Without this folder, the lock code must create it itself for the missing-folder row to pass.
    if (setup != Setup::MissingFolder)
        QVERIFY(::mkdir(folder.constData(), 0700) == 0 && ownedBy(folder, user));
    // The target file holds known content. Any write through a link pointing at it would show up
    // in the checks at the end.
    QFile precious(base("target"));
    QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("precious") == 8);
    precious.close();
    QVERIFY(ownedBy(target, user));

    switch (setup) {
    case Setup::FreeFolder:
    case Setup::MissingFolder:
        break;
    case Setup::OwnReadOnlyLockFile:
    case Setup::OthersLockFile:
    case Setup::OthersClosedLockFile: {
        QFile file(QFile::decodeName(lockFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const bool own = setup == Setup::OwnReadOnlyLockFile;
        // The lock file goes to the test user when it is the user's own file, and otherwise to
        // root (uid 0), the "another user".
        QVERIFY(ownedBy(lockFile, own ? user : 0));
        // The user's own file is 0444 (read-only). Root's files are 0644, or 0 for the closed
        // case.
        const mode_t mode = setup == Setup::OthersClosedLockFile ? 0 : own ? 0444 : 0644;
        QVERIFY(::chmod(lockFile.constData(), mode) == 0);
        break;
    }
    case Setup::ReadOnlyFolder:
        // With 0500 the owner can enter and list the folder but cannot create a lock file in it.
        QVERIFY(::chmod(folder.constData(), 0500) == 0);
        break;
    case Setup::SymlinkAsLockFile:
        QVERIFY(::symlink(target.constData(), lockFile.constData()) == 0);
        break;
    case Setup::DanglingSymlinkAsLockFile:
        // The link points at a name that does not exist. The last check confirms that no file was
        // created through it.
        QVERIFY(::symlink((target + ".missing").constData(), lockFile.constData()) == 0);
        break;
    case Setup::FolderAsLockFile:
        // A folder takes the lock file's name. The last check confirms that no lock file was made
        // inside it.
        QVERIFY(::mkdir(lockFile.constData(), 0700) == 0 && ownedBy(lockFile, user));
        break;
    case Setup::FifoAsLockFile:
        QVERIFY(::mkfifo(lockFile.constData(), 0600) == 0 && ownedBy(lockFile, user));
        break;
    }

    // Two copies: the second must find the first's lock, unless there is none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(lockFileVariable, QFile::decodeName(lockFile));
    // The third argument makes each helper switch to this user before locking.
    const QStringList arguments = {helperFlag, "hold", QString::number(user)};
    std::array<QProcess, 2> copies;
    std::array<QList<QByteArray>, 2> answers;
    // The copies start one at a time. The first keeps holding whatever it got while the second
    // starts and answers.
    for (int i = 0; i < 2; ++i) {
        copies[i].setProcessEnvironment(environment);
        copies[i].start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(copies[i].waitForStarted(10000));
        while (answers[i].size() < 2
               && (copies[i].canReadLine() || copies[i].waitForReadyRead(10000)))
            answers[i] << copies[i].readLine().chopped(1);
        // Each copy must print both lines, the result line and the reason line.
        QCOMPARE(answers[i].size(), 2);
    }
    for (QProcess &copy : copies) {
        copy.closeWriteChannel();
        QVERIFY(copy.waitForFinished(10000));
    }

    const QByteArray first = answers[0].first();
    const QByteArray second = answers[1].first();
    // The reason comes from the first copy only.
    const QByteArray reason = answers[0].last();
    if (guarded) {
        QCOMPARE(first, QByteArray::number(exitCodeOf(Result::Acquired)) + ' ' + lockFile);
        QCOMPARE(second, QByteArray::number(exitCodeOf(Result::HeldElsewhere)) + ' ' + lockFile);
        QVERIFY(reason.isEmpty());
        struct stat status { };
        QCOMPARE(::lstat(lockFile.constData(), &status), 0);
        // A lock file the code creates must belong to the user running it.
        QCOMPARE(status.st_uid, user);
        QCOMPARE(status.st_mode & 0077, 0u); // nobody else may open it
    } else {
        const QByteArray unguarded = QByteArray::number(exitCodeOf(Result::Unguarded)) + ' ';
        // Here the lock file is printed as empty, leaving only the code and a space. This holds
        // for both copies, since neither can hold a lock.
        QCOMPARE(first, unguarded);
        QCOMPARE(second, unguarded);
        // The reason names the lock file, then a colon and a space. On failure the reason itself
        // is shown.
        QVERIFY2(reason.startsWith(lockFile + ": "), reason.constData());
    }
    // Links are never followed: what they point at stays as it was.
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("precious"));
    QVERIFY(!QFileInfo::exists(QFile::decodeName(target + ".missing")));
    // This is the path a lock file would have inside the folder from the folder-as-lock-file row.
    QVERIFY(!QFileInfo::exists(base("settings/SandrixMutex.lock/SandrixMutex.lock")));
}

void tst_SingleInstanceLock::recordedChannel_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("othersFile");
    QTest::addColumn<QString>("recorded");

    // Only a single absolute path ending in a newline is read back, without the newline.
    QTest::newRow("a path") << QByteArray("/run/user/7/SandrixMutex-ab.socket\n") << false
                            << "/run/user/7/SandrixMutex-ab.socket";
    QTest::newRow("nothing yet") << QByteArray() << false << QString();
    QTest::newRow("half written") << QByteArray("/run/user/7/Sandr") << false << QString();
    QTest::newRow("not a full path") << QByteArray("SandrixMutex.socket\n") << false << QString();
    QTest::newRow("two lines") << QByteArray("/a\n/b\n") << false << QString();
    // A path of 5001 characters plus the newline must be refused.
    QTest::newRow("over-long") << "/" + QByteArray(5000, 'a') + '\n' << false << QString();
    // As root, the file is handed to the unprivileged user. Its valid-looking path must then be
    // ignored.
    QTest::newRow("another user's file") << QByteArray("/tmp/trap.socket\n") << true << QString();
}

// What later copies read back from the lock file: a whole path written by
// this user, or nothing.
void tst_SingleInstanceLock::recordedChannel()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, othersFile);
    QFETCH(QString, recorded);
    if (othersFile && ::geteuid() != 0)
        QSKIP("files of another user can only be made as root");

    QFile file(lockPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();
    if (othersFile)
        QCOMPARE(::chown(QFile::encodeName(lockPath()).constData(), kUnprivileged, kUnprivileged),
                 0);
    // This is called on the class, with no lock object, the way a later copy reads what the holder
    // wrote.
    QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), recorded);
}

void tst_SingleInstanceLock::theHolderRecordsItsChannel()
{
    const QString channel = m_dir->filePath(QStringLiteral("SandrixMutex-0123.socket"));
    {
        SingleInstanceLock lock(lockPath());
        QCOMPARE(lock.result(), Result::Acquired);
        // A freshly acquired lock file carries no record.
        QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), QString());
        QVERIFY(lock.recordChannel(channel));
        QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), channel);
        // A second recordChannel replaces the first record instead of adding a line.
        QVERIFY(lock.recordChannel(channel + QLatin1String("2")));
        QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), channel + QLatin1String("2"));
        // Only the holder records.
        SingleInstanceLock later(lockPath());
        QCOMPARE(later.result(), Result::HeldElsewhere);
        QVERIFY(!later.recordChannel(m_dir->filePath(QStringLiteral("other.socket"))));
        QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), channel + QLatin1String("2"));
    }
    // The next holder starts with no record: the old one is out of date.
    const SingleInstanceLock next(lockPath());
    QCOMPARE(next.result(), Result::Acquired);
    QCOMPARE(SingleInstanceLock::recordedChannel(lockPath()), QString());
}

int main(int argc, char *argv[])
{
    // Helpers are recognised before any QCoreApplication exists. They take two or three arguments
    // after the program name: the flag, a mode and optionally a uid.
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], helperFlag) == 0)
        return runHelper(QString::fromLocal8Bit(argv[2]), argc == 4 ? argv[3] : nullptr);
    QCoreApplication app(argc, argv);
    tst_SingleInstanceLock test;
    // Anything else runs the test slots.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstancelock.moc"
