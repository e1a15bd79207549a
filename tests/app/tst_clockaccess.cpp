// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock by keyboard and screen reader: named buttons that Tab reaches, a
// menu that keys open and pick from, and a display that reads as its time.
#include "ConfigHome.h"
#include "DrivenClock.h"
#include "OrvelLiquidIndicator.h"
#include "ReaderStandIn.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

namespace {

void showActive(DrivenClock &clock)
{
    clock.window.show();
    clock.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&clock.window));
}

// The menus the popup menu opens: itself and its submenus.
QList<QMenu *> menusOf(QMenu *menu)
{
    // Only direct submenus are gathered; a submenu's own submenus are not looked into.
    QList<QMenu *> menus{menu};
    for (QAction *item : menu->actions()) {
        if (item->menu())
            menus << item->menu();
    }
    return menus;
}

} // namespace

class tst_ClockAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buttonsReadByName_data();
    void buttonsReadByName();
    void tabReachesWhatIsInView_data();
    void tabReachesWhatIsInView();
    void keysOpenTheMenuAtItsButton_data();
    void keysOpenTheMenuAtItsButton();
    void everyMenuItemHasItsOwnLetter_data();
    void everyMenuItemHasItsOwnLetter();
    void displayReadsTheTimeAtEachTick();

private:
    // Held for the whole run, so every test below shares it; a failed check in initTestCase stops
    // the run before any test starts.
    ConfigHome configHome;
};

void tst_ClockAccess::initTestCase()
{
    QVERIFY(configHome.isValid());
}

void tst_ClockAccess::buttonsReadByName_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("toggle");

    // Only the on-top button toggles, so it alone is expected to read as a check box with a toggle
    // action; the rest read as buttons with a press action.
    QTest::newRow("on top") << QByteArray("onTopButton") << "Always on top" << true;
    QTest::newRow("hide") << QByteArray("hideButton") << "Hide to tray" << false;
    QTest::newRow("close") << QByteArray("closeButton") << "Close" << false;
    QTest::newRow("menu") << QByteArray("menuButton") << "Menu" << false;
    QTest::newRow("play") << QByteArray("playButton") << "Play" << false;
    QTest::newRow("stop") << QByteArray("stopButton") << "Stop" << false;
    QTest::newRow("pause") << QByteArray("pauseButton") << "Pause" << false;
}

void tst_ClockAccess::buttonsReadByName()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, name);
    QFETCH(bool, toggle);

    // A fresh window for each data row, so no state is carried over between rows.
    DrivenClock clock;
    clock.item("stopWatchAction")->trigger(); // shows play, stop and pause
    showActive(clock);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(clock.button(button));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), toggle ? QAccessible::CheckBox : QAccessible::Button);
    QVERIFY(iface->state().focusable);
    QVERIFY(!iface->state().invisible);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(
        toggle ? QAccessibleActionInterface::toggleAction()
               : QAccessibleActionInterface::pressAction()));
}

void tst_ClockAccess::tabReachesWhatIsInView_data()
{
    QTest::addColumn<QByteArrayList>("commands"); // menu items, in order
    QTest::addColumn<QStringList>("reached");     // from the focus Tab starts at, in order

    const QStringList titleAndMenu{"onTopButton", "hideButton", "closeButton", "menuButton"};
    const QStringList stopWatch{"playButton", "stopButton", "pauseButton"};
    // The play, stop and pause buttons and the colour list lie below the
    // window's edge.
    QTest::newRow("clock") << QByteArrayList{} << titleAndMenu;
    // In the stop-watch the strip's buttons follow the title and menu buttons; with the colour
    // list open, the list takes focus first and the strip is gone again.
    QTest::newRow("stop-watch") << QByteArrayList{"stopWatchAction"} << titleAndMenu + stopWatch;
    QTest::newRow("colour list open")
        << QByteArrayList{"windowColorAction"} << QStringList{"colorList"} + titleAndMenu;
    QTest::newRow("colour list open in stop-watch")
        << QByteArrayList{"stopWatchAction", "windowColorAction"}
        << QStringList{"colorList"} + titleAndMenu;
    QTest::newRow("back to the clock")
        << QByteArrayList{"stopWatchAction", "windowColorAction", "clockAction"} << titleAndMenu;
}

void tst_ClockAccess::tabReachesWhatIsInView()
{
    QFETCH(QByteArrayList, commands);
    QFETCH(QStringList, reached);

    DrivenClock clock;
    showActive(clock);
    for (const QByteArray &command : commands)
        clock.item(command)->trigger();

    QStringList found;
    // Enough presses to go round the focus chain at least twice, so a widget outside the expected
    // set would still be met; for the four title and menu buttons that is 12 presses.
    for (int press = 0; press < 2 * reached.size() + 4; ++press) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // Each name is kept once, at its first visit, so found gives the chain's order from where
        // focus starts.
        if (!found.contains(focused->objectName()))
            found << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(found, reached);
    // Screen readers report the strip's buttons as showing when Tab reaches them.
    for (const char *name : {"playButton", "stopButton", "pauseButton"}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(clock.button(name));
        QVERIFY(iface);
        // A strip button reads as showing exactly when Tab reaches it, and as invisible otherwise.
        QCOMPARE(!iface->state().invisible, reached.contains(QLatin1String(name)));
    }
}

void tst_ClockAccess::keysOpenTheMenuAtItsButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("onMenuButton"); // pressed with the menu button focused

    QTest::newRow("Menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << false;
    QTest::newRow("Space on the menu button")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
}

void tst_ClockAccess::keysOpenTheMenuAtItsButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, onMenuButton);

    DrivenClock clock;
    // A fixed place on screen, so the expected menu position can be worked out from the button.
    clock.window.move(200, 150);
    showActive(clock);
    QToolButton *menuButton = clock.button("menuButton");
    QWidget *target = &clock.window;
    if (onMenuButton) {
        menuButton->setFocus(Qt::TabFocusReason);
        target = menuButton;
    }

    // The first two keys go to the window as a whole; Space goes to the focused menu button.
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QMenu *menu = clock.menu();
    // Polled, since the menu may appear only once the event loop has run.
    QTRY_VERIFY(menu->isVisible());
    // Out to the right of the button, level with its top.
    const QPoint buttonTopRight = menuButton->mapToGlobal(QPoint(menuButton->width(), 0));
    // The menu's top-left is the button's top-right corner in global coordinates.
    QCOMPARE(menu->pos(), buttonTopRight);
    // Closed here, so an open popup is not left behind when the test ends.
    menu->hide();
}

void tst_ClockAccess::everyMenuItemHasItsOwnLetter_data()
{
    QTest::addColumn<bool>("hidden");

    // Hiding turns "Hide to tray" into "Show Program".
    QTest::newRow("shown") << false;
    QTest::newRow("hidden to tray") << true;
}

void tst_ClockAccess::everyMenuItemHasItsOwnLetter()
{
    QFETCH(bool, hidden);

    DrivenClock clock;
    showActive(clock);
    if (hidden)
        clock.button("hideButton")->click();
    QCOMPARE(clock.window.isHidden(), hidden);

    for (QMenu *menu : menusOf(clock.menu())) {
        // Maps each mnemonic to the caption that claimed it first, so a clash names both items.
        QHash<QKeySequence, QString> taken;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            // Empty when the caption has no '&', which fails the next check.
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            QVERIFY2(!letter.isEmpty(), qPrintable(item->text()));
            QVERIFY2(!taken.contains(letter),
                     qPrintable(taken.value(letter) + QLatin1String(" and ") + item->text()));
            // Letters are tracked per menu, so the same letter in two different menus passes.
            taken.insert(letter, item->text());
        }
    }
}

void tst_ClockAccess::displayReadsTheTimeAtEachTick()
{
    DrivenClock clock;
    // A fixed time, changed only by this test, so the readings are known in advance.
    QDateTime time(QDate(2026, 3, 14), QTime(12, 34, 56));
    // The lambda captures time by reference, so a later change to time is what the next tick
    // reads.
    clock.window.setTimeSource([&time] { return time; });
    TOrvelLiquidIndicator *display = clock.window.display();
    const ReaderStandIn reader(display);
    // Checked before the window shows, so the first tick's reading can be among the names
    // announced.
    QVERIFY(reader.listening());
    showActive(clock);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(display);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    // The window disables the display so that presses on it drag the window;
    // to a reader it is still there, with its text.
    QVERIFY(!display->isEnabled());
    QVERIFY(!iface->state().disabled);
    QVERIFY(!iface->state().invisible);

    // The tick timer, through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(iface->text(QAccessible::Name), QStringLiteral("12:34:56"), 3000);
    // Moved on only once 12:34:56 has been read, so the next tick must give 12:34:57.
    time = time.addSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(iface->text(QAccessible::Name), QStringLiteral("12:34:57"), 3000);
    const QStringList announced = reader.namesAnnounced();
    // The newest reading is the last one announced, and the earlier reading is still on record.
    QVERIFY2(announced.endsWith(QStringLiteral("12:34:57")), qPrintable(announced.join(' ')));
    QVERIFY2(announced.contains(QStringLiteral("12:34:56")), qPrintable(announced.join(' ')));
}

QTEST_MAIN(tst_ClockAccess)
#include "tst_clockaccess.moc"
