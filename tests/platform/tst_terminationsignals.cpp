// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TerminationSignals.h"

#include <QtTest/QtTest>

#include <csignal>

using namespace horvane;

class tst_TerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void deliveredThroughTheEventLoop_data();
    void deliveredThroughTheEventLoop();
    void burstIsDeliveredInOrder();
};

// Each row raises one of the three signals and expects it back as a Qt signal carrying its number.
void tst_TerminationSignals::deliveredThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_TerminationSignals::deliveredThroughTheEventLoop()
{
    QFETCH(int, signalNumber);
    // While this object lives, the three signals are caught instead of ending the process.
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::received);
    // Without the handler the default action would end this test program.
    QCOMPARE(::raise(signalNumber), 0);
    // raise() runs the handler before it returns, yet the spy is still empty, so the report waits
    // for the event loop.
    QCOMPARE(spy.count(), 0); // nothing runs inside the handler itself
    // wait() runs the event loop until the report arrives, for up to five seconds.
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
}

void tst_TerminationSignals::burstIsDeliveredInOrder()
{
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::received);
    // All three are raised before the event loop runs at all.
    for (int signalNumber : {SIGHUP, SIGTERM, SIGINT})
        ::raise(signalNumber);
    // The three reports must arrive in the same order the signals were raised.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 5000);
    QCOMPARE(spy.at(0).at(0).toInt(), int(SIGHUP));
    QCOMPARE(spy.at(1).at(0).toInt(), int(SIGTERM));
    QCOMPARE(spy.at(2).at(0).toInt(), int(SIGINT));
}

QTEST_GUILESS_MAIN(tst_TerminationSignals)
#include "tst_terminationsignals.moc"
