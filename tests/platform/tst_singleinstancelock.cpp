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
#include <memory>
#include <sys/stat.h>

using horvane::SingleInstanceLock;
using Result = horvane::SingleInstanceLock::Result;

namespace {

const QString lockName = QStringLiteral("SandrixMutex");
const char helperFlag[] = "--lock-helper";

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
    return 1;
}

// The test binary started again as another process:
//   try   take the lock and exit with its result
//   hold  take the lock, print its result, keep it until stdin closes
//   race  print "ready", wait for a line on stdin, then as hold
//   sleep keep running (and any inherited descriptors open) until stdin closes
int runHelper(const QString &mode)
{
    if (mode == QLatin1String("sleep")) {
        char buffer[16];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
        return 0;
    }
    if (mode == QLatin1String("race")) {
        std::puts("ready");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
    }
    const SingleInstanceLock lock(lockName);
    if (mode == QLatin1String("try"))
        return exitCodeOf(lock.result());
    std::printf("%d\n", exitCodeOf(lock.result()));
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

    void lockFilePath();
    void acquiredWhenFree();
    void heldByAnotherProcess();
    void secondObjectInTheSameProcess();
    void releasedWhenTheHolderEnds_data();
    void releasedWhenTheHolderEnds();
    void onlyOneOfManyStartedAtOnceWins();
    void notInheritedByChildProcesses();
    void unguardedWhenTheFileCannotBeCreated();
    void symlinkIsNotFollowed_data();
    void symlinkIsNotFollowed();

private:
    QString lockPath() const { return m_dir->path() + QLatin1String("/SandrixMutex.lock"); }
    // Starts a helper and waits until it reports holding the lock.
    bool startHolder(QProcess &process);
    int tryInOtherProcess();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SingleInstanceLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
}

void tst_SingleInstanceLock::cleanup()
{
    m_dir.reset();
}

bool tst_SingleInstanceLock::startHolder(QProcess &process)
{
    process.start(QCoreApplication::applicationFilePath(), {helperFlag, "hold"});
    return process.waitForStarted(10000) && process.waitForReadyRead(10000)
           && process.readLine().trimmed() == QByteArray::number(exitCodeOf(Result::Acquired));
}

int tst_SingleInstanceLock::tryInOtherProcess()
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {helperFlag, "try"});
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void tst_SingleInstanceLock::lockFilePath()
{
    QCOMPARE(SingleInstanceLock::lockFilePath(lockName), lockPath());
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = SingleInstanceLock::lockFilePath(lockName);
    QVERIFY(fallback.endsWith("/SandrixMutex.lock"));
    QVERIFY(!fallback.startsWith(m_dir->path()));
}

void tst_SingleInstanceLock::acquiredWhenFree()
{
    const SingleInstanceLock lock(lockName);
    QCOMPARE(lock.result(), Result::Acquired);
    struct stat info {
    };
    QCOMPARE(::lstat(QFile::encodeName(lockPath()).constData(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(info.st_mode & 0077, 0u); // nobody else may open it
}

void tst_SingleInstanceLock::heldByAnotherProcess()
{
    {
        const SingleInstanceLock lock(lockName);
        QCOMPARE(lock.result(), Result::Acquired);
        QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::HeldElsewhere));
    }
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));

    QProcess holder;
    QVERIFY(startHolder(holder));
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::HeldElsewhere);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
}

void tst_SingleInstanceLock::secondObjectInTheSameProcess()
{
    const SingleInstanceLock first(lockName);
    QCOMPARE(first.result(), Result::Acquired);
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::HeldElsewhere);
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
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::HeldElsewhere);
    if (killed)
        holder.kill();
    else
        holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);

    // The file stays behind; it holds no state, so the next run takes it.
    QVERIFY(QFileInfo::exists(lockPath()));
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Acquired);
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
    }
    for (QProcess &racer : racers) {
        racer.write("go\n");
        QVERIFY(racer.waitForBytesWritten(10000));
    }
    QProcess *winner = nullptr;
    int losers = 0;
    for (QProcess &racer : racers) {
        QVERIFY(racer.canReadLine() || racer.waitForReadyRead(10000));
        const int answer = racer.readLine().trimmed().toInt();
        if (answer == exitCodeOf(Result::Acquired)) {
            QVERIFY2(!winner, "two processes acquired the lock");
            winner = &racer;
        } else {
            QCOMPARE(answer, exitCodeOf(Result::HeldElsewhere));
            ++losers;
        }
    }
    QVERIFY(winner);
    QCOMPARE(losers, 19);

    // The winner dies without cleaning up: with the losers still running, a
    // new process takes the lock straight away.
    winner->kill();
    QVERIFY(winner->waitForFinished(10000));
    QCOMPARE(tryInOtherProcess(), exitCodeOf(Result::Acquired));

    for (QProcess &racer : racers) {
        racer.closeWriteChannel();
        QVERIFY(racer.state() == QProcess::NotRunning || racer.waitForFinished(10000));
    }
}

void tst_SingleInstanceLock::notInheritedByChildProcesses()
{
    // A program the holder starts must not keep the lock after the holder ends.
    QProcess child;
    {
        const SingleInstanceLock lock(lockName);
        QCOMPARE(lock.result(), Result::Acquired);
        child.start(QCoreApplication::applicationFilePath(), {helperFlag, "sleep"});
        QVERIFY(child.waitForStarted(10000));
    }
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Acquired);
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(10000));
}

void tst_SingleInstanceLock::unguardedWhenTheFileCannotBeCreated()
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path() + "/missing/folder"));
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Unguarded);

    QFile file(m_dir->path() + "/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file.fileName()));
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Unguarded);

    // A folder in the lock file's place.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir->path()));
    QVERIFY(QDir(m_dir->path()).mkdir("SandrixMutex.lock"));
    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Unguarded);
}

void tst_SingleInstanceLock::symlinkIsNotFollowed_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file") << true;
    QTest::newRow("dangling") << false;
}

void tst_SingleInstanceLock::symlinkIsNotFollowed()
{
    QFETCH(bool, targetExists);

    const QString target = m_dir->path() + "/target";
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    QVERIFY(QFile::link(target, lockPath()));

    QCOMPARE(SingleInstanceLock(lockName).result(), Result::Unguarded);
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], helperFlag) == 0)
        return runHelper(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    tst_SingleInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstancelock.moc"
