// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SettingsKeeper.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>

class tst_SettingsKeeper : public QObject
{
    Q_OBJECT

private slots:
    void nothingSavedBeforeTheFirstValue();
    void savesTheLatestValueOnce_data();
    void savesTheLatestValueOnce();
    void secondCallerWaitsForTheSaveUnderWay();
};

void tst_SettingsKeeper::nothingSavedBeforeTheFirstValue()
{
    int saves = 0;
    SettingsKeeper keeper([&saves](const ClockSettings &, QString *) { return ++saves, false; });
    // The stored settings are not overwritten with the ones a window is built with.
    QVERIFY(keeper.saveOnce());
    QCOMPARE(saves, 0);
}

void tst_SettingsKeeper::savesTheLatestValueOnce_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("save succeeds") << true;
    QTest::newRow("save fails") << false;
}

void tst_SettingsKeeper::savesTheLatestValueOnce()
{
    QFETCH(bool, succeeds);
    QList<int> saved; // the transparency of each value saved
    SettingsKeeper keeper([&](const ClockSettings &settings, QString *error) {
        saved << settings.transparency;
        *error = QStringLiteral("/nowhere: refused");
        return succeeds;
    });
    ClockSettings settings;
    settings.transparency = 1;
    keeper.update(settings);
    settings.transparency = 2;
    keeper.update(settings);

    QCOMPARE(keeper.saveOnce(), succeeds);
    settings.transparency = 3;
    keeper.update(settings);
    // The end of the process after a close: the close's result, no write.
    QCOMPARE(keeper.saveOnce(), succeeds);
    QCOMPARE(saved, QList<int>{2});
}

void tst_SettingsKeeper::secondCallerWaitsForTheSaveUnderWay()
{
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> saves{0};
    SettingsKeeper keeper([&](const ClockSettings &, QString *) {
        ++saves;
        entered.release();
        release.acquire();
        return true;
    });
    keeper.update(ClockSettings());

    bool firstResult = false;
    std::atomic<bool> secondDone{false};
    std::unique_ptr<QThread> first(QThread::create([&] { firstResult = keeper.saveOnce(); }));
    first->start();
    QVERIFY(entered.tryAcquire(1, 10000));
    // A display lost while the close is saving: its save must not start a
    // second one, nor end before the first is stored.
    std::unique_ptr<QThread> second(QThread::create([&] {
        keeper.saveOnce();
        secondDone = true;
    }));
    second->start();
    QVERIFY(!second->wait(200));
    QVERIFY(!secondDone);
    release.release();
    QVERIFY(first->wait(10000));
    QVERIFY(second->wait(10000));
    QVERIFY(firstResult);
    QCOMPARE(saves.load(), 1);
}

QTEST_GUILESS_MAIN(tst_SettingsKeeper)
#include "tst_settingskeeper.moc"
