// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "AboutWindow.h"
#include "ColorConversion.h"
#include "ConfigHome.h"
#include "DrivenClock.h"
#include "OrvelLiquidIndicator.h"
#include "WebAddressLabel.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

using namespace Orvel;

namespace {

// The colours the four pickers edit, and the bevel that follows the window:
// window, bevel, display background, unlit segments, lit segments.
QList<TColor> coloursOf(const DrivenClock &clock)
{
    // The list order matches ColourSlot below, so a slot value can index into the result. The
    // window colour is converted with toTColor so that all five entries compare as TColor.
    const TOrvelLiquidIndicator *display = clock.window.display();
    return {toTColor(clock.windowColor()), display->bevelColor(), display->backColor(),
            display->numberBackColor(), display->numberForeColor()};
}

// Indexes into the list that coloursOf returns. The data tables use these values to say which
// entries a pick should change.
enum ColourSlot { WindowSlot, BevelSlot, BackSlot, NumberBackSlot, NumberForeSlot };

QSystemTrayIcon *trayIcon(const DrivenClock &clock)
{
    // The icon is looked up by object name and can be null until it has been created. Callers that
    // run just after show() therefore poll with QTRY_VERIFY.
    return clock.window.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon"));
}

// Whether each of the play, stop and pause buttons is shown.
QList<bool> stopWatchButtonsShown(const DrivenClock &clock)
{
    QList<bool> shown;
    // isVisibleTo the window, rather than isVisible, reports whether each button would be shown
    // even while the window itself is hidden.
    for (const char *name : {"playButton", "stopButton", "pauseButton"})
        shown << clock.button(name)->isVisibleTo(&clock.window);
    return shown;
}

int opacityOf(const QWidget &window)
{
    // Window opacity runs from 0 to 1; scaling by 255 and rounding lets the tables use whole alpha
    // values.
    return qRound(window.windowOpacity() * 255);
}

} // namespace

class tst_ClockAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void menuRows_data();
    void menuRows();
    void menuOpensBesideTheCursor();
    void pickedColourReachesItsTarget_data();
    void pickedColourReachesItsTarget();
    void customEntryCancelledThenConfirmed();
    void colourListKeys_data();
    void colourListKeys();
    void presetNeverCountsAsAPick_data();
    void presetNeverCountsAsAPick();
    void styleCommands_data();
    void styleCommands();
    void transparencyCommands_data();
    void transparencyCommands();
    void alwaysOnTopKeepsThePlace();
    void hidingAndShowingAgain();
    void hidingFollowsTheTrayHost();
    void trayIconComesInEveryPanelSize();
    void aboutWhileHiddenBringsTheWindowBack();
    void restoreDefaultSettings();
    void webLabelsOpenTheMakersPage();
    void aboutShowsTheWholeAddress();
    void addressFontShrinksToFit_data();
    void addressFontShrinksToFit();
    void addressTooLongForTheLabelIsCut();

private:
    // Built once for the whole test run, before initTestCase, and shared by every test function.
    ConfigHome configHome;
};

void tst_ClockAppearance::initTestCase()
{
    // If the member could not be set up, the run stops here instead of every later test failing on
    // its own.
    QVERIFY(configHome.isValid());
}

void tst_ClockAppearance::menuRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");    // empty for a separator
    QTest::addColumn<QString>("caption"); // empty for a separator
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("submenu"); // "name caption", "-" for a separator

    // Both lambdas capture this counter by reference, so each row gets the next index in the order
    // the rows are added below.
    int position = 0;
    const auto row = [&position](const char *name, const char *caption, bool checkable = false,
                                 const QStringList &submenu = {}) {
        QTest::newRow(name) << position++ << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << checkable << submenu;
    };
    // Separators have no object name to use as a row tag, so they are tagged by their position
    // instead, for example "separator at 1".
    const auto separator = [&position] {
        const int at = position++;
        QTest::addRow("separator at %d", at)
            << at << QString() << QString() << false << QStringList{};
    };
    // The rows below add up to 20 entries, which menuRows checks as the size of the menu.
    row("aboutAction", "About");
    separator();
    row("autorunAction", "Autorun", true);
    separator();
    row("clockAction", "Clock", true);
    row("countdownMenuAction", "CountDown", true,
        {"countdown5minAction 5 min", "countdown10minAction 10 min", "countdown15minAction 15 min",
         "countdown30minAction 30 min", "countdown1hourAction 1 hour",
         "countdown2hourAction 2 hour"});
    row("stopWatchAction", "Stop-watch", true);
    row("newYearAction", "Seconds before New Year", true);
    separator();
    row("styleMenuAction", "Indicator Style", false,
        {"thinStyleAction Thin", "normalStyleAction Normal", "thickStyleAction Thick"});
    row("displayBackColorAction", "Indicator BackColor");
    row("unlitSegmentColorAction", "Number BackColor");
    row("litSegmentColorAction", "Number ForeColor");
    row("restoreDefaultsAction", "Restore default settings");
    separator();
    row("windowColorAction", "Form BackColor");
    row("transparencyMenuAction", "Transparency", false,
        {"opaqueAction Visible", "-", "transparent10Action 10%", "transparent20Action 20%",
         "transparent25Action 25%", "transparent50Action 50%", "transparent75Action 75%",
         "transparent85Action 85%"});
    separator();
    row("hideToTrayAction", "Hide to tray");
    row("exitAction", "Exit");
}

void tst_ClockAppearance::menuRows()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(QStringList, submenu);

    DrivenClock clock;
    const QList<QAction *> rows = clock.menu()->actions();
    // The size check runs in every row, so an extra or missing entry anywhere shifts positions and
    // fails all rows, not just one.
    QCOMPARE(rows.size(), 20);
    QAction *action = rows[position];
    QCOMPARE(action->objectName(), name);
    // The table marks a separator only by an empty caption, so an empty caption must mean a
    // separator and any caption must mean a real entry.
    QCOMPARE(action->isSeparator(), caption.isEmpty());
    QCOMPARE(shownCaption(action), caption);
    QCOMPARE(action->isCheckable(), checkable);
    // A row lists submenu entries exactly when its action carries a menu. Plain rows stop after
    // this check.
    QCOMPARE(action->menu() != nullptr, !submenu.isEmpty());
    if (submenu.isEmpty())
        return;

    QStringList found;
    for (QAction *entry : action->menu()->actions()) {
        // Each entry is encoded the way the table writes it: "-" for a separator, otherwise the
        // object name, a space and the shown caption, for example "countdown5minAction 5 min".
        found << (entry->isSeparator()
                      ? QStringLiteral("-")
                      : entry->objectName() + QLatin1Char(' ') + shownCaption(entry));
        // Every choice in a submenu carries a check mark.
        QCOMPARE(entry->isCheckable(), !entry->isSeparator());
    }
    QCOMPARE(found, submenu);
}

void tst_ClockAppearance::menuOpensBesideTheCursor()
{
    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QTRY_VERIFY(trayIcon(clock));
    // The tray icon and the menu button share one menu object.
    QCOMPARE(trayIcon(clock)->contextMenu(), clock.menu());

    // The window is moved only after the icon exists, so the button's global position is taken at
    // its final place.
    clock.window.move(100, 150);
    QToolButton *menuButton = clock.button("menuButton");
    // The lower right of the button, where a click may land.
    const QPoint clickedAt = menuButton->mapToGlobal(QPoint(8, 25));
    QCursor::setPos(clickedAt);
    // Some platforms ignore QCursor::setPos. Without this check the menu's expected position could
    // not be known.
    if (QCursor::pos() != clickedAt)
        QSKIP("This platform does not move the cursor");
    QTest::mouseClick(menuButton, Qt::LeftButton, {}, menuButton->mapFromGlobal(clickedAt));
    QMenu *menu = clock.menu();
    QTRY_VERIFY(menu->isVisible());
    // The menu opens 5 pixels right of and below the cursor. With the cursor at (x, y), its top
    // left is (x + 5, y + 5).
    QCOMPARE(menu->pos(), clickedAt + QPoint(5, 5));
    menu->hide();
}

void tst_ClockAppearance::pickedColourReachesItsTarget_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("stopWatch");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QList<int>>("targets"); // where the colour goes

    QTest::newRow("window red") << QByteArray("windowColorAction") << false << "Red"
                                << TColor(0x0000FF) << QList<int>{WindowSlot, BevelSlot};
    QTest::newRow("window teal, stop-watch")
        << QByteArray("windowColorAction") << true << "Teal" << TColor(0x808000)
        << QList<int>{WindowSlot, BevelSlot};
    QTest::newRow("display background lime") << QByteArray("displayBackColorAction") << false
                                             << "Lime" << TColor(0x00FF00) << QList<int>{BackSlot};
    QTest::newRow("unlit segments purple, stop-watch")
        << QByteArray("unlitSegmentColorAction") << true << "Purple" << TColor(0x800080)
        << QList<int>{NumberBackSlot};
    QTest::newRow("lit segments white") << QByteArray("litSegmentColorAction") << false << "White"
                                        << TColor(0xFFFFFF) << QList<int>{NumberForeSlot};
}

void tst_ClockAppearance::pickedColourReachesItsTarget()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, stopWatch);
    QFETCH(QString, caption);
    QFETCH(TColor, colour);
    QFETCH(QList<int>, targets);

    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Starting the stop-watch first shows whether the colour list replaces its play, stop and
    // pause buttons while it is open.
    if (stopWatch)
        clock.item("stopWatchAction")->trigger();

    clock.item(command)->trigger();
    // With the list open the window is 95 pixels tall. Once the list leaves the client area the
    // window is 73 pixels tall, so the list adds 22.
    QCOMPARE(clock.window.height(), 95);
    QVERIFY(clock.colorList()->isVisibleTo(&clock.window));
    QCOMPARE(stopWatchButtonsShown(clock), QList<bool>({false, false, false}));

    // The expected values start from the current colours, and only the target slots are
    // overwritten. A pick that leaks into another slot therefore fails the comparison.
    QList<TColor> expected = coloursOf(clock);
    for (int slot : targets)
        expected[slot] = colour;
    clock.pickFromList(caption);
    QCOMPARE(coloursOf(clock), expected);

    // In stop-watch mode the window keeps its 95-pixel height after a pick, hides the list and
    // shows the three buttons again. In other modes it shrinks and the list stays in place.
    if (stopWatch) {
        QCOMPARE(clock.window.height(), 95);
        QVERIFY(!clock.colorList()->isVisibleTo(&clock.window));
        QCOMPARE(stopWatchButtonsShown(clock), QList<bool>({true, true, true}));
    } else {
        // The list stays, below the client area.
        QCOMPARE(clock.window.height(), 73);
        QVERIFY(clock.colorList()->isVisibleTo(&clock.window));
    }
}

void tst_ClockAppearance::customEntryCancelledThenConfirmed()
{
    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    clock.item("litSegmentColorAction")->trigger();
    // The entry the list preselects when it opens. A cancelled custom pick must leave it selected.
    const int preset = clock.colorList()->currentIndex();
    const QList<TColor> before = coloursOf(clock);

    // An empty optional stands for a cancelled custom dialog. Nothing changes, and the list stays
    // open at full height.
    clock.pickCustom(std::nullopt);
    QCOMPARE(coloursOf(clock), before);
    QCOMPARE(clock.window.height(), 95);
    QVERIFY(clock.colorList()->isVisibleTo(&clock.window));
    QCOMPARE(clock.colorList()->currentIndex(), preset);

    clock.pickCustom(QColor(0x12, 0x34, 0x56));
    QList<TColor> expected = before;
    // The TColor holds blue in the high byte and red in the low byte. Red 0x12, green 0x34 and
    // blue 0x56 therefore become 0x563412.
    expected[NumberForeSlot] = 0x563412;
    QCOMPARE(coloursOf(clock), expected);
    // Only a confirmed custom colour closes the list, bringing the window back to 73 pixels.
    QCOMPARE(clock.window.height(), 73);
}

void tst_ClockAppearance::colourListKeys_data()
{
    QTest::addColumn<QList<int>>("keys"); // to the list, which has the focus
    QTest::addColumn<TColor>("colour");   // the lit segments' afterwards
    QTest::addColumn<bool>("listOpen");

    // The lit segments are black, the first standard entry.
    QTest::newRow("arrows only move")
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << TColor(0) << true;
    // The list is still open after these keys, so the lit segments keep their starting black.
    QTest::newRow("End and Home only move")
        << QList<int>{Qt::Key_End, Qt::Key_Home} << TColor(0) << true;
    // From black at index 0, two steps down reach the entry whose value is 0x008000. Return
    // applies it and closes the list.
    QTest::newRow("Return picks") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
                                  << TColor(0x008000) << false;
    // One step down reaches the second standard entry, 0x000080, and Enter behaves like Return.
    QTest::newRow("Enter picks") << QList<int>{Qt::Key_Down, Qt::Key_Enter} << TColor(0x000080)
                                 << false;
    // Escape closes the list without applying the highlighted entry, so the colour stays black.
    QTest::newRow("Escape cancels")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape} << TColor(0) << false;
}

void tst_ClockAppearance::colourListKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(TColor, colour);
    QFETCH(bool, listOpen);

    DrivenClock clock;
    clock.window.show();
    // Key clicks reach the list only if the window is active, so the test waits for activation,
    // not just exposure.
    QApplication::setActiveWindow(&clock.window);
    QVERIFY(QTest::qWaitForWindowActive(&clock.window));
    // Focus is put on the menu button first, so the test can check that it comes back there once
    // the list closes.
    QToolButton *focused = clock.button("menuButton");
    focused->setFocus();
    clock.item("litSegmentColorAction")->trigger();
    // Opening the list moves the keyboard focus into it.
    QCOMPARE(clock.window.focusWidget(), clock.colorList());

    for (int key : keys)
        QTest::keyClick(clock.colorList(), Qt::Key(key));
    QCOMPARE(clock.window.display()->numberForeColor(), colour);
    QCOMPARE(clock.window.height(), listOpen ? 95 : 73);
    // Closed, the list gives the focus back where it was.
    QCOMPARE(clock.window.focusWidget(),
             listOpen ? static_cast<QWidget *>(clock.colorList()) : focused);
    // After a close by Return, Enter or Escape, the colour the list reports matches the one the
    // display shows.
    if (!listOpen)
        QCOMPARE(clock.colorList()->selectedColor(), colour);
}

void tst_ClockAppearance::presetNeverCountsAsAPick_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<TColor>("colour");

    // As built: black lit segments, a display background of 0x48BFFF.
    QTest::newRow("standard colour")
        << QByteArray("litSegmentColorAction") << "Black" << TColor(0x000000);
    // 0x48BFFF is not among the named entries, so the list opens on the custom entry while still
    // holding that colour.
    QTest::newRow("other colour on the custom entry")
        << QByteArray("displayBackColorAction") << "Custom..." << TColor(0x48BFFF);
}

void tst_ClockAppearance::presetNeverCountsAsAPick()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, entry);
    QFETCH(TColor, colour);

    DrivenClock clock;
    // The spy is attached before the command runs, so any signal emitted while the list preselects
    // an entry would be counted.
    QSignalSpy picks(clock.colorList(), &ColorBox::colorPicked);
    const QList<TColor> before = coloursOf(clock);
    clock.item(command)->trigger();

    QCOMPARE(clock.colorList()->currentText(), entry);
    QCOMPARE(clock.colorList()->selectedColor(), colour);
    // Preselecting the current colour emits no colorPicked and changes no colour. Only a pick by
    // the user applies one.
    QCOMPARE(picks.count(), 0);
    QCOMPARE(coloursOf(clock), before);
    QCOMPARE(clock.window.height(), 95);
}

void tst_ClockAppearance::styleCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::newRow("Thin") << "thinStyleAction" << isThin;
    QTest::newRow("Normal") << "normalStyleAction" << isNormal;
    QTest::newRow("Thick") << "thickStyleAction" << isThick;
}

void tst_ClockAppearance::styleCommands()
{
    QFETCH(QString, item);
    QFETCH(TOVIndicatorStyle, style);

    DrivenClock clock;
    // Every other style is triggered first. Each one checks itself, so the mark the tested item
    // must clear sits on another item.
    for (const QString &other : styleItems) {
        if (other != item)
            clock.item(other.toLatin1())->trigger();
    }
    clock.item(item.toLatin1())->trigger();
    QCOMPARE(clock.window.display()->indicatorStyle(), style);
    // Exactly one item in the group carries the mark, and it is the one just chosen.
    QCOMPARE(clock.checked(styleItems), QStringList{item});

    // Choosing it again keeps the mark.
    clock.item(item.toLatin1())->trigger();
    // Triggering a checked item again does not uncheck it, so the group never ends up with no
    // mark.
    QCOMPARE(clock.checked(styleItems), QStringList{item});
}

void tst_ClockAppearance::transparencyCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("opacity");
    // Each value is 255 times the visible share, rounded down. For example, 50% gives 127 rather
    // than 128, and 85% gives 38 from 38.25.
    QTest::newRow("Visible") << "opaqueAction" << 255;
    QTest::newRow("10%") << "transparent10Action" << 229;
    QTest::newRow("20%") << "transparent20Action" << 204;
    QTest::newRow("25%") << "transparent25Action" << 191;
    QTest::newRow("50%") << "transparent50Action" << 127;
    QTest::newRow("75%") << "transparent75Action" << 63;
    QTest::newRow("85%") << "transparent85Action" << 38;
}

void tst_ClockAppearance::transparencyCommands()
{
    QFETCH(QString, item);
    QFETCH(int, opacity);

    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Start from another transparency, so the command has something to clear.
    const QString other = item == QLatin1String("transparent50Action")
                              ? QStringLiteral("transparent10Action")
                              : QStringLiteral("transparent50Action");
    // 50% is the usual starting point. When 50% is itself under test, 10% is used instead, so the
    // starting mark always differs from the item.
    clock.item(other.toLatin1())->trigger();

    clock.item(item.toLatin1())->trigger();
    QCOMPARE(opacityOf(clock.window), opacity);
    QCOMPARE(clock.checked(transparencyItems), QStringList{item});
    // As with the style items, a second trigger keeps the single mark where it is.
    clock.item(item.toLatin1())->trigger();
    QCOMPARE(clock.checked(transparencyItems), QStringList{item});
}

void tst_ClockAppearance::alwaysOnTopKeepsThePlace()
{
    DrivenClock clock;
    clock.window.move(222, 111);
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Each click toggles the button, so the loop expects checked, unchecked and checked again.
    QToolButton *onTop = clock.button("onTopButton");
    // The pointer to the native window is kept so each pass can show that toggling leaves the same
    // native window in place.
    const QWindow *nativeWindow = clock.window.windowHandle();

    // The stacking is asked of the window manager (checked on a real X
    // server): the window is never re-created, so nothing else it has is lost.
    for (const bool expected : {true, false, true}) {
        onTop->click();
        QCOMPARE(onTop->isChecked(), expected);
        QVERIFY(clock.window.isVisible());
        QCOMPARE(clock.window.windowHandle(), nativeWindow);
        QCOMPARE(clock.window.pos(), QPoint(222, 111));
    }
    // The window stays frameless and off the taskbar.
    QVERIFY(clock.window.windowFlags() & Qt::FramelessWindowHint);
    // A windowType of Qt::Window rules out types such as Qt::Tool.
    QCOMPARE(clock.window.windowType(), Qt::Window);
}

void tst_ClockAppearance::hidingAndShowingAgain()
{
    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QAction *hideItem = clock.item("hideToTrayAction");
    // Visibility and the state's hiddenToTray flag must always be opposite, and the menu item's
    // caption must say which way it will act next.
    const auto expect = [&](bool visible, const char *caption) {
        QCOMPARE(clock.window.isVisible(), visible);
        QCOMPARE(clock.window.state().hiddenToTray, !visible);
        QCOMPARE(shownCaption(hideItem), QString::fromLatin1(caption));
    };

    clock.button("hideButton")->click();
    expect(false, "Show Program");
    // Emitting the tray icon's signal directly stands in for a double-click on the icon.
    emit trayIcon(clock)->activated(QSystemTrayIcon::DoubleClick);
    // The caption's capitals differ with the path: showing from the tray gives "Hide To Tray",
    // while showing through the menu item gives "Hide to tray".
    expect(true, "Hide To Tray");
    hideItem->trigger();
    expect(false, "Show Program");
    hideItem->trigger();
    expect(true, "Hide to tray");
}

void tst_ClockAppearance::hidingFollowsTheTrayHost()
{
    DrivenClock clock;
    // TrayHost::None is set before show(), so the window starts with no host to hide into.
    clock.window.setTrayHost(TrayHost::None);
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QToolButton *hideButton = clock.button("hideButton");
    QAction *hideItem = clock.item("hideToTrayAction");

    // No tray: nothing could bring the window back, so it is not hidden.
    QVERIFY(!hideButton->isEnabled());
    QVERIFY(!hideItem->isEnabled());
    // While disabled, the menu item still offers a tooltip.
    QVERIFY(!hideItem->toolTip().isEmpty());
    clock.window.hideToTray();
    // Calling hideToTray directly has no effect without a host.
    QVERIFY(clock.window.isVisible());

    // A panel starts: the clock can hide again.
    clock.window.setTrayHost(TrayHost::XEmbed);
    // Enabling after the first host arrives may be queued, so it is polled. The later checks in
    // this test are immediate.
    QTRY_VERIFY(hideButton->isEnabled());
    QVERIFY(hideItem->isEnabled());
    hideButton->click();
    QVERIFY(!clock.window.isVisible());
    QVERIFY(clock.window.state().hiddenToTray);

    // The panel goes with the window in it: the window comes back.
    clock.window.setTrayHost(TrayHost::None);
    // When the host goes away, a hidden window is shown again and its state and caption are reset.
    QVERIFY(clock.window.isVisible());
    QVERIFY(!clock.window.state().hiddenToTray);
    QCOMPARE(shownCaption(hideItem), QStringLiteral("Hide To Tray"));

    // Qt's icon keeps the kind of host it was made for: a host of the other
    // kind cannot bring the window back.
    clock.window.setTrayHost(TrayHost::StatusNotifier);
    // Switching to a host of the other kind disables hiding again, and a direct hideToTray call
    // leaves the window shown.
    QVERIFY(!hideButton->isEnabled());
    clock.window.hideToTray();
    QVERIFY(clock.window.isVisible());
    clock.window.setTrayHost(TrayHost::XEmbed);
    QVERIFY(hideButton->isEnabled());
}

// A panel asks for the size it shows; each is a picture drawn at that size.
// The icon comes once the window's first frame is drawn.
void tst_ClockAppearance::trayIconComesInEveryPanelSize()
{
    DrivenClock clock;
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    // Both conditions are polled together, because the icon is created and shown only after the
    // first frame.
    QTRY_VERIFY(trayIcon(clock) && trayIcon(clock)->isVisible());
    const QIcon icon = trayIcon(clock)->icon();
    // Each side in this list must be offered exactly and match the picture stored for that size.
    for (int side : {16, 22, 24, 32, 48, 64}) {
        const QSize size(side, side);
        QVERIFY2(icon.availableSizes().contains(size), qPrintable(QString::number(side)));
        // The resource name embeds the side, for example ":/horvane/icon-16.png".
        const QImage drawn(QStringLiteral(":/horvane/icon-%1.png").arg(side));
        // Both images are converted to ARGB32 so that only pixels are compared, not storage
        // formats. A device pixel ratio of 1.0 keeps the pixmap at exactly side by side pixels.
        QCOMPARE(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

void tst_ClockAppearance::aboutWhileHiddenBringsTheWindowBack()
{
    DrivenClock clock;
    AboutWindow *about = nullptr;
    clock.window.move(300, 250);
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    clock.button("hideButton")->click();
    QVERIFY(!clock.window.isVisible());

    QWidget *modal = nullptr;
    // Starts true, so the later check also fails if the timer callback never runs.
    bool mainShownMeanwhile = true;
    QPoint aboutCentre;
    QSize aboutFrame;
    // A zero-delay timer runs inside the modal loop that the About command starts. That lets the
    // test inspect the dialog and then close it, so the trigger call can return.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        about = qobject_cast<AboutWindow *>(modal);
        // A failure here only leaves the lambda. The outer QVERIFY(about) after the trigger is
        // what stops the test.
        QVERIFY(about);
        mainShownMeanwhile = clock.window.isVisible();
        aboutCentre = about->geometry().center();
        // The frame size is the difference between the frame geometry and the client size. It is
        // the tolerance for the centring check.
        aboutFrame = about->frameGeometry().size() - about->size();
        about->close();
    });
    clock.item("aboutAction")->trigger();

    QVERIFY(about);
    QCOMPARE(modal, about);
    // The main window stays hidden while the dialog is up, yet the dialog is still centred on it.
    QVERIFY(!mainShownMeanwhile);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    // Centred on the main window, give or take the About window's frame.
    const QPoint offset = aboutCentre - clock.window.geometry().center();
    QVERIFY2(qAbs(offset.x()) <= aboutFrame.width() && qAbs(offset.y()) <= aboutFrame.height(),
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    QVERIFY(!about->isVisible());
    QVERIFY(clock.window.isVisible());
    // After the dialog closes the main window is shown again, but its state still says hidden to
    // tray, so the menu item keeps offering "Show Program".
    QVERIFY(clock.window.state().hiddenToTray);
    QCOMPARE(shownCaption(clock.item("hideToTrayAction")), QStringLiteral("Show Program"));

    // The item still believes the window hidden: it only turns its caption.
    clock.item("hideToTrayAction")->trigger();
    QVERIFY(clock.window.isVisible());
    QVERIFY(!clock.window.state().hiddenToTray);
    QCOMPARE(shownCaption(clock.item("hideToTrayAction")), QStringLiteral("Hide to tray"));
}

void tst_ClockAppearance::restoreDefaultSettings()
{
    DrivenClock clock;
    clock.window.move(40, 50);
    // Style, transparency, autorun and position are set here to prove that restoring defaults
    // leaves them alone.
    clock.item("thickStyleAction")->trigger();
    clock.item("transparent50Action")->trigger();
    clock.item("autorunAction")->trigger();
    TOrvelLiquidIndicator *display = clock.window.display();
    // The display colours are set directly, while the window colour goes through the list. This
    // covers both ways a colour can change.
    display->setBackColor(0x010203);
    display->setNumberBackColor(0x040506);
    display->setNumberForeColor(0x070809);
    clock.item("windowColorAction")->trigger();
    clock.pickFromList(QStringLiteral("Red"));
    // Red picked for the window reaches the bevel as 0x0000FF, with red in the low byte.
    QCOMPARE(display->bevelColor(), TColor(0x0000FF));

    clock.item("restoreDefaultsAction")->trigger();
    QCOMPARE(display->backColor(), TColor(0x48BFFF));
    QCOMPARE(display->numberBackColor(), TColor(0x57A3F7));
    QCOMPARE(display->numberForeColor(), TColor(0x000000));
    QCOMPARE(display->indicatorStyle(), isThin);
    // The default window colour is blue 0x80. In the TColor byte order that is 0x800000, as the
    // next bevel check expects.
    QCOMPARE(clock.windowColor(), QColor(0, 0, 0x80));
    QCOMPARE(display->bevelColor(), TColor(0x800000));

    // Marks, transparency, autostart choice and place stay.
    QCOMPARE(clock.checked(styleItems), QStringList{"thickStyleAction"});
    QCOMPARE(clock.checked(transparencyItems), QStringList{"transparent50Action"});
    QCOMPARE(opacityOf(clock.window), 127);
    QVERIFY(clock.item("autorunAction")->isChecked());
    QCOMPARE(clock.window.pos(), QPoint(40, 50));
}

// Receives the addresses the labels ask the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every address received, in order, so a test can compare the whole sequence.
    QList<QUrl> opened;

public slots:
    // setUrlHandler names this method by string, so it must be declared as a slot.
    void open(const QUrl &url) { opened << url; }
};

void tst_ClockAppearance::webLabelsOpenTheMakersPage()
{
    UrlCatcher catcher;
    // With a handler registered for https, clicks reach the catcher instead of starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    DrivenClock clock;
    AboutWindow about(&clock.window);
    // The main window and the About window are checked with the same steps, one after the other.
    for (QWidget *window :
         {static_cast<QWidget *>(&clock.window), static_cast<QWidget *>(&about)}) {
        QLabel *label = window->findChild<QLabel *>(QStringLiteral("webAddressLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral(HORVANE_WEB_HOST));
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // The handler is unset before any check can end the test early, so the registration cannot
    // outlive this function's catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const QUrl page(QStringLiteral("https://" HORVANE_WEB_HOST "/sandrix/sandrix.asp"));
    // Each of the two clicks opens the same page once.
    QCOMPARE(catcher.opened, QList<QUrl>({page, page}));
}

// The width the text takes on screen: its advance, or its ink where wider.
int drawnWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    // Text whose ink overhangs its advance still has to fit, so the larger of the two widths
    // counts.
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

void tst_ClockAppearance::aboutShowsTheWholeAddress()
{
    DrivenClock clock;
    AboutWindow about(&clock.window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto *label = about.findChild<QLabel *>(QStringLiteral("webAddressLabel"));
    // The label has a fixed 104 by 13 rectangle in the About window. addressFontShrinksToFit uses
    // 104 as the narrow width.
    QCOMPARE(label->geometry(), QRect(44, 78, 104, 13));
    QCOMPARE(label->text(), QStringLiteral(HORVANE_WEB_HOST));
    // The whole host must fit at no less than the smallest allowed point size.
    QVERIFY(label->font().pointSizeF() >= WebAddressLabel::kSmallestPointSize);
    const int width = drawnWidth(label->font(), label->text());
    QVERIFY2(width <= label->contentsRect().width(), qPrintable(QString::number(width)));
}

void tst_ClockAppearance::addressFontShrinksToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    // "short" and "About window" try 104 pixels, "main window" tries 153, and "too long" cannot
    // fit 104 at any allowed size.
    QTest::newRow("short") << "example.org" << 104 << true;
    QTest::newRow("About window") << "horvane.example.org" << 104 << true;
    QTest::newRow("main window") << "horvane.example.org" << 153 << true;
    QTest::newRow("too long") << "a-very-long-host-name.somewhere.example.org" << 104 << false;
}

void tst_ClockAppearance::addressFontShrinksToFit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, fits);
    QFont base = QApplication::font();
    base.setPointSizeF(WebAddressLabel::kPointSize);
    // fittingFont takes a base font, the text and a width in pixels, and returns the font sized
    // for that width.
    const QFont fitted = WebAddressLabel::fittingFont(base, text, width);
    const qreal size = fitted.pointSizeF();
    // Only the size may change; the family stays that of the base font.
    QCOMPARE(fitted.family(), base.family());
    QVERIFY(size >= WebAddressLabel::kSmallestPointSize);
    QVERIFY(size <= WebAddressLabel::kPointSize);
    // The fit check uses only the advance, unlike drawnWidth in the other tests.
    QCOMPARE(QFontMetrics(fitted).horizontalAdvance(text) <= width, fits);
    if (!fits) {
        // When nothing fits, the size stops at the smallest allowed point size instead of going
        // lower.
        QCOMPARE(size, WebAddressLabel::kSmallestPointSize);
    } else if (size < WebAddressLabel::kPointSize) {
        // The largest size that fits: half a point more does not.
        QFont larger = fitted;
        larger.setPointSizeF(size + 0.5);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > width);
    }
}

void tst_ClockAppearance::addressTooLongForTheLabelIsCut()
{
    QWidget window;
    // The label is built standalone with a colour and a parent, with no clock around it.
    WebAddressLabel label(Qt::blue, &window);
    // 30 pixels is far too narrow for the host at any allowed size, so the text must be cut.
    label.setGeometry(0, 0, 30, 13);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString host = QStringLiteral(HORVANE_WEB_HOST);
    QVERIFY(label.text() != host);
    // U+2026 is the horizontal ellipsis that marks a cut text.
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QVERIFY(drawnWidth(label.font(), label.text()) <= 30);
    // The full host stays available as the tooltip.
    QCOMPARE(label.toolTip(), host);
    QSignalSpy clicks(&label, &WebAddressLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    // A click on the cut label still emits clicked exactly once.
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(tst_ClockAppearance)
#include "tst_clockappearance.moc"
