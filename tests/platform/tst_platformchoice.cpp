// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "PlatformChoice.h"

#include <QtTest/QtTest>

using namespace horvane;

class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void argumentsGainThePlatform();
    void argumentsUnchangedWithoutAPlatform();
};

// Each row gives the command line, the qpaPlatform and display arguments, what the probe lambda
// returns, the platform expected back (empty when none is forced) and whether the probe must be
// called. Example: display ":9" with the probe returning false still probes but gets an empty
// result, while an empty display never probes.
void tst_PlatformChoice::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xReachable");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("probes");

    const QStringList plain{"horvane"};
    QTest::newRow("Wayland session with XWayland")
        << plain << QByteArray() << QByteArray(":0") << true << QByteArray("xcb") << true;
    QTest::newRow("X server named but gone")
        << plain << QByteArray() << QByteArray(":9") << false << QByteArray() << true;
    QTest::newRow("no X server named")
        << plain << QByteArray() << QByteArray() << true << QByteArray() << false;
    // A platform that is already chosen, either by qpaPlatform or by "-platform"/"--platform"
    // after the program name, is kept: nothing is forced and the X server is never probed.
    QTest::newRow("user chose wayland")
        << plain << QByteArray("wayland") << QByteArray(":0") << true << QByteArray() << false;
    QTest::newRow("user chose xcb")
        << plain << QByteArray("xcb") << QByteArray(":0") << true << QByteArray() << false;
    QTest::newRow("-platform argument")
        << QStringList{"horvane", "-platform", "wayland"} << QByteArray() << QByteArray(":0")
        << true << QByteArray() << false;
    QTest::newRow("--platform argument")
        << QStringList{"horvane", "--platform", "offscreen"} << QByteArray() << QByteArray(":0")
        << true << QByteArray() << false;
    // Index 0 is the program name, so "-platform" there is not an option and the X server decides
    // as usual.
    QTest::newRow("program named -platform")
        << QStringList{"-platform"} << QByteArray() << QByteArray(":0") << true << QByteArray("xcb")
        << true;
    // Options other than the platform ones do not stop the probe.
    QTest::newRow("other arguments") << QStringList{"horvane", "-style", "fusion"} << QByteArray()
                                     << QByteArray(":0") << true << QByteArray("xcb") << true;
}

void tst_PlatformChoice::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(bool, xReachable);
    QFETCH(QByteArray, expected);
    QFETCH(bool, probes);

    // Set only inside the lambda, so it shows whether preferredPlatform called the probe at all.
    bool probed = false;
    const QByteArray chosen = preferredPlatform(arguments, qpaPlatform, display, [&] {
        probed = true;
        return xReachable;
    });
    QCOMPARE(chosen, expected);
    // Connecting to an X server costs a round trip: only when it decides.
    QCOMPARE(probed, probes);
}

// PlatformArguments puts "-platform" and the platform right after argv[0], so argc goes from 3 to
// 5 and the other arguments keep their order.
void tst_PlatformChoice::argumentsGainThePlatform()
{
    char program[] = "horvane";
    char style[] = "-style";
    char fusion[] = "fusion";
    char *argv[] = {program, style, fusion, nullptr};
    PlatformArguments arguments(3, argv, "xcb");
    QCOMPARE(arguments.argc(), 5);
    const QList<QByteArray> expected{"horvane", "-platform", "xcb", "-style", "fusion"};
    for (int i = 0; i < arguments.argc(); ++i)
        QCOMPARE(QByteArray(arguments.argv()[i]), expected.at(i));
    // The copy keeps a null entry at argv[argc], as an argv array has.
    QCOMPARE(arguments.argv()[5], nullptr);
}

// An empty platform leaves argc and argv as they were given.
void tst_PlatformChoice::argumentsUnchangedWithoutAPlatform()
{
    char program[] = "horvane";
    char *argv[] = {program, nullptr};
    PlatformArguments arguments(1, argv, QByteArray());
    QCOMPARE(arguments.argc(), 1);
    QCOMPARE(QByteArray(arguments.argv()[0]), QByteArray("horvane"));
    QCOMPARE(arguments.argv()[1], nullptr);
}

QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
