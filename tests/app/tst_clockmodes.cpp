#include "OrvelLiquidIndicator.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// A main window whose clock the test sets.
struct Clock {
    TForm1 form;
    QDateTime time = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0));

    Clock()
    {
        form.setTimeSource([this] { return time; });
    }

    QAction *item(const char *name) const
    {
        return form.findChild<QAction *>(QLatin1String(name));
    }
    QToolButton *button(const char *name) const
    {
        return form.findChild<QToolButton *>(QLatin1String(name));
    }
    QByteArray shown() const { return form.display()->indicatorstring(); }
    QByteArray tick()
    {
        form.Timer1Timer();
        return shown();
    }
    QStringList checkedModeItems() const
    {
        QStringList names;
        for (const char *name : {"Clock1", "ObrOtchet1", "Sekundomer1", "SekunddoNY1", "N5min1",
                                 "N10min1", "N15min1", "N30min1", "N1hour1", "N2hour1"}) {
            if (item(name)->isChecked())
                names << QLatin1String(name);
        }
        return names;
    }
};

QMessageBox *openBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

} // namespace

class TestClockModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInClockModeWithTheSplash();
    void clockShowsTheTimeOfDay_data();
    void clockShowsTheTimeOfDay();
    void countdownsStartOneSecondAboveTheirLength_data();
    void countdownsStartOneSecondAboveTheirLength();
    void countdownEndsWithTheBoxWhileTheClockGoesOn();
    void countdownBoxClosedBeforeAnyTickShowsZero();
    void stopWatchCountsPausesAndStops();
    void stopWatchChosenAgainWhilePaused();
    void stopWatchWrapsAfterTenHours();
    void newYearCountGoesOnBelowZero();
    void newYearInTheLastSecondOfADay();
    void oddDisplayTextsNeverCrash_data();
    void oddDisplayTextsNeverCrash();

private:
    QTemporaryDir configHome;
};

void TestClockModes::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
}

void TestClockModes::startsInClockModeWithTheSplash()
{
    Clock clock;
    QCOMPARE(Unit1::ClockMode, int(Unit1::mdClock));
    QCOMPARE(clock.shown(), QByteArray(".s-DRIX."));
    QCOMPARE(clock.form.size(), QSize(171, 73));
    QCOMPARE(clock.form.windowTitle(), QStringLiteral("Horvane"));
    QVERIFY(clock.form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!clock.form.display()->isEnabled());
    QCOMPARE(clock.form.display()->geometry(), QRect(5, 39, 153, 29));
    QCOMPARE(clock.form.display()->indicatorKind(), ik9segment);
    QCOMPARE(clock.checkedModeItems(), QStringList{"Clock1"});
    QVERIFY(clock.item("N100")->isChecked());
    QVERIFY(!Unit1::StopWatchPaused);
    QCOMPARE(clock.tick(), QByteArray("12:00:00"));
}

void TestClockModes::clockShowsTheTimeOfDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("morning") << QTime(9, 5, 7, 999) << QByteArray("9:05:07");
    QTest::newRow("midnight") << QTime(0, 0, 0) << QByteArray("0:00:00");
    QTest::newRow("last second") << QTime(23, 59, 59, 500) << QByteArray("23:59:59");
}

void TestClockModes::clockShowsTheTimeOfDay()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, text);
    Clock clock;
    clock.time.setTime(time);
    QCOMPARE(clock.tick(), text);
    QCOMPARE(Unit1::DisplayText, text);
}

void TestClockModes::countdownsStartOneSecondAboveTheirLength_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("5 min") << QByteArray("N5min1") << QByteArray("0:05:00");
    QTest::newRow("10 min") << QByteArray("N10min1") << QByteArray("0:10:00");
    QTest::newRow("15 min") << QByteArray("N15min1") << QByteArray("0:15:00");
    QTest::newRow("30 min") << QByteArray("N30min1") << QByteArray("0:30:00");
    QTest::newRow("1 hour") << QByteArray("N1hour1") << QByteArray("1:00:00");
    QTest::newRow("2 hour") << QByteArray("N2hour1") << QByteArray("2:00:00");
}

void TestClockModes::countdownsStartOneSecondAboveTheirLength()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, first);
    Clock clock;
    clock.tick();
    clock.item("Sekundomer1")->trigger();
    clock.item(item)->trigger();
    QCOMPARE(clock.form.height(), 73);
    QCOMPARE(clock.checkedModeItems(), QStringList({"ObrOtchet1", QString::fromLatin1(item)}));
    // Entering the mode does not show anything before the tick.
    QCOMPARE(clock.shown(), QByteArray("12:00:00"));
    QCOMPARE(clock.tick(), first);
}

void TestClockModes::countdownEndsWithTheBoxWhileTheClockGoesOn()
{
    Clock clock;
    clock.item("N5min1")->trigger();
    QCOMPARE(clock.tick(), QByteArray("0:05:00"));
    QCOMPARE(clock.tick(), QByteArray("0:04:59"));
    for (int i = 0; i < 297; ++i)
        clock.tick();
    QCOMPARE(clock.shown(), QByteArray("0:00:02"));
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));

    bool sawBox = false;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = openBox();
        QVERIFY(box);
        sawBox = true;
        QCOMPARE(box->text(), QStringLiteral("BOOOOOOOOM"));
        QCOMPARE(Unit1::ClockMode, int(Unit1::mdClock));
        // 0:00:00 is never shown before the box; the marks move after it.
        QCOMPARE(clock.shown(), QByteArray("0:00:01"));
        QCOMPARE(clock.checkedModeItems(), QStringList({"ObrOtchet1", "N5min1"}));
        // The timer keeps firing inside the box's loop, in Clock mode.
        clock.time.setTime(QTime(12, 5, 1));
        QCOMPARE(clock.tick(), QByteArray("12:05:01"));
        box->accept();
    });
    clock.tick();
    QVERIFY(sawBox);
    QCOMPARE(clock.checkedModeItems(), QStringList{"Clock1"});
    QCOMPARE(clock.shown(), QByteArray("12:05:01"));
    QCOMPARE(clock.form.height(), 73);
}

void TestClockModes::countdownBoxClosedBeforeAnyTickShowsZero()
{
    Clock clock;
    clock.item("N5min1")->trigger();
    Unit1::DisplayText = "0:00:01";
    QTimer::singleShot(0, [] {
        if (QMessageBox *box = openBox())
            box->accept();
    });
    QCOMPARE(clock.tick(), QByteArray("0:00:00"));
    QCOMPARE(Unit1::ClockMode, int(Unit1::mdClock));
    QCOMPARE(clock.tick(), QByteArray("12:00:00"));
}

void TestClockModes::stopWatchCountsPausesAndStops()
{
    Clock clock;
    clock.tick();
    clock.item("Sekundomer1")->trigger();
    QCOMPARE(clock.form.height(), 95);
    QCOMPARE(clock.checkedModeItems(), QStringList{"Sekundomer1"});
    for (const char *name : {"SpeedButton9", "SpeedButton10", "SpeedButton11"})
        QVERIFY(clock.button(name)->isVisibleTo(&clock.form));
    QVERIFY(!clock.form.findChild<QWidget *>("ColorComboBox1")->isVisibleTo(&clock.form));

    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
    for (int i = 0; i < 4; ++i)
        clock.tick();
    QCOMPARE(clock.shown(), QByteArray("0:00:05"));
    clock.button("SpeedButton11")->click(); // pause
    QCOMPARE(clock.tick(), QByteArray("0:00:05"));
    QCOMPARE(clock.tick(), QByteArray("0:00:05"));
    clock.button("SpeedButton11")->click(); // resume
    QCOMPARE(clock.tick(), QByteArray("0:00:06"));

    clock.button("SpeedButton9")->click(); // play while counting: nothing
    QVERIFY(!Unit1::StopWatchPaused);
    clock.button("SpeedButton10")->click(); // stop
    QCOMPARE(clock.shown(), QByteArray("0:00:00"));
    QVERIFY(Unit1::StopWatchPaused);
    clock.button("SpeedButton11")->click(); // pause at zero: nothing
    QVERIFY(Unit1::StopWatchPaused);
    QCOMPARE(clock.tick(), QByteArray("0:00:00"));
    clock.button("SpeedButton9")->click(); // play
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));

    clock.item("Clock1")->trigger();
    QCOMPARE(clock.form.height(), 73);
}

void TestClockModes::stopWatchChosenAgainWhilePaused()
{
    Clock clock;
    clock.item("Sekundomer1")->trigger();
    clock.tick();
    clock.tick();
    clock.button("SpeedButton11")->click();
    QVERIFY(Unit1::StopWatchPaused);
    clock.item("Sekundomer1")->trigger();
    QCOMPARE(Unit1::DisplayText, QByteArray("00:00:00"));
    QCOMPARE(clock.tick(), QByteArray("0:00:02"));
    clock.button("SpeedButton9")->click(); // not "0:00:00": nothing
    QVERIFY(Unit1::StopWatchPaused);
    clock.button("SpeedButton11")->click();
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
}

void TestClockModes::stopWatchWrapsAfterTenHours()
{
    Clock clock;
    clock.item("Sekundomer1")->trigger();
    Unit1::DisplayText = "9:59:59";
    QCOMPARE(clock.tick(), QByteArray("10:00:00"));
    QCOMPARE(clock.tick(), QByteArray("0:00:01"));
}

void TestClockModes::newYearCountGoesOnBelowZero()
{
    Clock clock;
    clock.time = QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0, 300));
    clock.item("SekunddoNY1")->trigger();
    QCOMPARE(clock.checkedModeItems(), QStringList{"SekunddoNY1"});
    QCOMPARE(Unit1::DisplayText, QByteArray("43199"));
    QCOMPARE(clock.tick(), QByteArray("43199"));
    QCOMPARE(clock.tick(), QByteArray("43198"));
    Unit1::DisplayText = "0";
    QCOMPARE(clock.tick(), QByteArray("0"));
    QCOMPARE(clock.tick(), QByteArray("-1"));
    QCOMPARE(clock.tick(), QByteArray("-2"));
}

void TestClockModes::newYearInTheLastSecondOfADay()
{
    Clock clock;
    clock.time = QDateTime(QDate(2026, 12, 29), QTime(23, 59, 59, 900));
    clock.item("SekunddoNY1")->trigger();
    QCOMPARE(Unit1::DisplayText, QByteArray::number(2 * 86400));
}

void TestClockModes::oddDisplayTextsNeverCrash_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("text");
    for (const char *mode : {"Sekundomer1", "N5min1", "SekunddoNY1"}) {
        QTest::addRow("%s empty", mode) << QByteArray(mode) << QByteArray();
        QTest::addRow("%s letters", mode) << QByteArray(mode) << QByteArray("BOOM");
        QTest::addRow("%s huge", mode) << QByteArray(mode) << QByteArray("99999999999:99:99");
        QTest::addRow("%s lowest", mode) << QByteArray(mode) << QByteArray("-2147483648");
        QTest::addRow("%s long", mode) << QByteArray(mode) << QByteArray(100000, '7');
    }
}

void TestClockModes::oddDisplayTextsNeverCrash()
{
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, text);
    Clock clock;
    clock.item(mode)->trigger();
    Unit1::DisplayText = text;
    QTimer::singleShot(0, [] {
        if (QMessageBox *box = openBox())
            box->accept();
    });
    clock.tick();
    // The counting modes always show a time; the New Year count keeps a
    // text that is no number as it is.
    if (mode == "SekunddoNY1")
        QCOMPARE(clock.shown(), text);
    else
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d$"))
                     .match(QString::fromLatin1(clock.shown()))
                     .hasMatch(),
                 clock.shown().constData());
}

QTEST_MAIN(TestClockModes)
#include "tst_clockmodes.moc"
