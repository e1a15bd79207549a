// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "InstanceChannel.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    void otherTalkIsIgnored_data();
    void otherTalkIsIgnored();
    void pathBesideLock_data();
    void pathBesideLock();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_InstanceChannel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("SandrixMutex.socket"));
}

void tst_InstanceChannel::secondCopyAsksToShow()
{
    InstanceChannel channel(m_path);
    QVERIFY(channel.isListening());
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
    QVERIFY(InstanceChannel::askToShow(m_path));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
}

void tst_InstanceChannel::activationTokenTravels_data()
{
    QTest::addColumn<QByteArray>("token"); // the later copy's
    QTest::addColumn<QByteArray>("received"); // the running copy's

    QTest::newRow("none") << QByteArray() << QByteArray();
    QTest::newRow("a token") << QByteArray("weston-1234_abc.DEF") << QByteArray("weston-1234_abc.DEF");
    // Not a plain word: the request still goes, without it.
    QTest::newRow("with a space") << QByteArray("a b") << QByteArray();
    QTest::newRow("with a line end") << QByteArray("a\nshow") << QByteArray();
    QTest::newRow("too long") << QByteArray(256, 't') << QByteArray();
    QTest::newRow("longest") << QByteArray(255, 't') << QByteArray(255, 't');
}

void tst_InstanceChannel::activationTokenTravels()
{
    QFETCH(QByteArray, token);
    QFETCH(QByteArray, received);
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::askToShow(m_path, 2000, token));
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toByteArray(), received);
}

void tst_InstanceChannel::leftoverFromAnEndedCopyIsReplaced_data()
{
    QTest::addColumn<bool>("boundSocket");
    QTest::newRow("socket of a killed copy") << true;
    QTest::newRow("plain file") << false;
}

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
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    } else {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(!InstanceChannel::askToShow(m_path, 500));

    InstanceChannel channel(m_path);
    QVERIFY(channel.isListening());
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
}

void tst_InstanceChannel::socketIsPrivateToTheUser()
{
    InstanceChannel channel(m_path);
    QVERIFY(channel.isListening());
    struct stat status{};
    QCOMPARE(::lstat(QFile::encodeName(m_path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_uid, ::getuid());
    QCOMPARE(status.st_mode & 0077, mode_t(0));
}

void tst_InstanceChannel::nobodyListening()
{
    QVERIFY(!InstanceChannel::askToShow(m_path, 500));
    QVERIFY(!InstanceChannel::askToShow(m_dir->filePath("missing/folder/x.socket"), 500));
}

void tst_InstanceChannel::otherTalkIsIgnored_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown request") << QByteArray("quit\n");
    QTest::newRow("request without its line end") << QByteArray("show");
    QTest::newRow("flood") << QByteArray(1 << 20, 's');
    QTest::newRow("request inside a longer line") << QByteArray("show show\n");
    QTest::newRow("token with a space")
        << QByteArray("show XDG_ACTIVATION_TOKEN=a b\n");
    QTest::newRow("empty token") << QByteArray("show XDG_ACTIVATION_TOKEN=\n");
}

void tst_InstanceChannel::otherTalkIsIgnored()
{
    QFETCH(QByteArray, message);
    InstanceChannel channel(m_path);
    QSignalSpy spy(&channel, &InstanceChannel::showRequested);
    {
        QLocalSocket socket;
        socket.connectToServer(m_path);
        QVERIFY(socket.waitForConnected(2000));
        socket.write(message);
        socket.waitForBytesWritten(2000);
        QTest::qWait(200);
    }
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    // The channel still answers a proper request afterwards.
    QVERIFY(InstanceChannel::askToShow(m_path));
    QVERIFY(spy.wait(5000));
}

void tst_InstanceChannel::pathBesideLock_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("channel");
    QTest::newRow("lock file") << "/run/user/1000/SandrixMutex.lock"
                               << "/run/user/1000/SandrixMutex.socket";
    QTest::newRow("no suffix") << "/tmp/x/SandrixMutex" << "/tmp/x/SandrixMutex.socket";
}

void tst_InstanceChannel::pathBesideLock()
{
    QFETCH(QString, lock);
    QFETCH(QString, channel);
    QCOMPARE(InstanceChannel::pathBesideLock(lock), channel);
}

QTEST_GUILESS_MAIN(tst_InstanceChannel)
#include "tst_instancechannel.moc"
