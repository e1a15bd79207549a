// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The font warm-up is started before the application object exists and
// must stop without it: Qt ends the process when its font database is asked
// for with no application object.
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

class tst_FontWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void endsWithoutAnApplication();
    void finishesOnceTheApplicationExists();
};

// A start that ends early (a second copy, --help) never makes the
// application object: the warm-up stops after reading the configuration.
void tst_FontWarmUp::endsWithoutAnApplication()
{
    QVERIFY(!QCoreApplication::instance());
    {
        FontWarmUp warmUp;
    }
    FontWarmUp finishedTwice;
    finishedTwice.finish();
    finishedTwice.finish();
}

void tst_FontWarmUp::finishesOnceTheApplicationExists()
{
    int argc = 1;
    char name[] = "tst_fontwarmup";
    char *argv[] = {name, nullptr};
    FontWarmUp warmUp;
    QGuiApplication app(argc, argv);
    warmUp.applicationReady();
    warmUp.finish();
    // The list the warm-up filled answers the application's thread.
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    QVERIFY(QFontDatabase::hasFamily(families.constFirst()));
}

QTEST_APPLESS_MAIN(tst_FontWarmUp)
#include "tst_fontwarmup.moc"
