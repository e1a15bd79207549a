#include "ClockWindow.h"
#include "ColorConversion.h"
#include "OrvelLiquidIndicator.h"
#include "Unit2.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The colours the four pickers edit, and the bevel that follows the window:
// window, bevel, display background, unlit segments, lit segments.
QList<TColor> coloursOf(const ClockWindow &clock)
{
    const TOrvelLiquidIndicator *display = clock.form.display();
    return {QColorToTColor(clock.windowColor()), display->bevelColor(), display->backColor(),
            display->numberBackColor(), display->numberForeColor()};
}

enum ColourSlot { WindowSlot, BevelSlot, BackSlot, NumberBackSlot, NumberForeSlot };

QSystemTrayIcon *trayIcon(const ClockWindow &clock)
{
    return clock.form.findChild<QSystemTrayIcon *>(QStringLiteral("RxTrayIcon1"));
}

// Whether each of the play, stop and pause buttons is shown.
QList<bool> stopWatchButtonsShown(const ClockWindow &clock)
{
    QList<bool> shown;
    for (const char *name : {"SpeedButton9", "SpeedButton10", "SpeedButton11"})
        shown << clock.button(name)->isVisibleTo(&clock.form);
    return shown;
}

int opacityOf(const QWidget &window)
{
    return qRound(window.windowOpacity() * 255);
}

} // namespace

class TestClockAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void menuRows_data();
    void menuRows();
    void menuOpensBesideTheCursor();
    void pickedColourReachesItsTarget_data();
    void pickedColourReachesItsTarget();
    void customEntryCancelledThenConfirmed();
    void presetNeverCountsAsAPick_data();
    void presetNeverCountsAsAPick();
    void styleCommands_data();
    void styleCommands();
    void transparencyCommands_data();
    void transparencyCommands();
    void alwaysOnTopKeepsThePlace();
    void hidingAndShowingAgain();
    void aboutWhileHiddenBringsTheWindowBack();
    void restoreDefaultSettings();
    void webLabelsOpenTheMakersPage();

private:
    QTemporaryDir configHome;
};

void TestClockAppearance::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
}

// Each test starts as a fresh process would.
void TestClockAppearance::init()
{
    Unit1::HiddenToTray = false;
    Unit1::ColorTarget = Unit1::ctNone;
}

void TestClockAppearance::menuRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // empty for a separator
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("submenu"); // "name caption", "name -" for a separator

    int position = 0;
    const auto row = [&position](const char *name, const char *caption, bool checkable = false,
                                 const QStringList &submenu = {}) {
        QTest::newRow(name) << position++ << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << checkable << submenu;
    };
    row("About2", "About");
    row("N5", "");
    row("AutoRun1", "Autorun", true);
    row("N1", "");
    row("Clock1", "Clock", true);
    row("ObrOtchet1", "CountDown", true,
        {"N5min1 5 min", "N10min1 10 min", "N15min1 15 min", "N30min1 30 min", "N1hour1 1 hour",
         "N2hour1 2 hour"});
    row("Sekundomer1", "Stop-watch", true);
    row("SekunddoNY1", "Seconds before New Year", true);
    row("N2", "");
    row("IndicatorStyle1", "Indicator Style", false, {"N31 Thin", "N11 Normal", "N21 Thick"});
    row("IndicatorBackColor1", "Indicator BackColor");
    row("NumberBackColor1", "Number BackColor");
    row("Number1", "Number ForeColor");
    row("Restoredefaultsettings1", "Restore default settings");
    row("N6", "");
    row("Color1", "Form BackColor");
    row("AlphaBlend1", "Transparency", false,
        {"N100 Visible", "N4 -", "N90 10%", "N80 20%", "N75 25%", "N50 50%", "N25 75%",
         "N15 85%"});
    row("N3", "");
    row("HideProgram1", "Hide to tray");
    row("Exit1", "Exit");
}

void TestClockAppearance::menuRows()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(QStringList, submenu);

    ClockWindow clock;
    const QList<QAction *> rows = clock.form.popupMenu()->actions();
    QCOMPARE(rows.size(), 20);
    QAction *action = rows[position];
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->isSeparator(), caption.isEmpty());
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->menu() != nullptr, !submenu.isEmpty());
    if (submenu.isEmpty())
        return;

    QStringList found;
    for (QAction *entry : action->menu()->actions()) {
        found << entry->objectName() + QLatin1Char(' ')
                + (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        // Every choice in a submenu carries a check mark.
        QCOMPARE(entry->isCheckable(), !entry->isSeparator());
    }
    QCOMPARE(found, submenu);
}

void TestClockAppearance::menuOpensBesideTheCursor()
{
    ClockWindow clock;
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    QCOMPARE(trayIcon(clock)->contextMenu(), clock.form.popupMenu());

    QCursor::setPos(100, 200);
    if (QCursor::pos() != QPoint(100, 200))
        QSKIP("This platform does not move the cursor");
    clock.button("SpeedButton4")->click();
    QMenu *menu = clock.form.popupMenu();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(105, 205));
    menu->hide();
}

void TestClockAppearance::pickedColourReachesItsTarget_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("stopWatch");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QList<int>>("targets"); // where the colour goes

    QTest::newRow("window red") << QByteArray("Color1") << false << "Red" << TColor(0x0000FF)
                                << QList<int>{WindowSlot, BevelSlot};
    QTest::newRow("window teal, stop-watch")
            << QByteArray("Color1") << true << "Teal" << TColor(0x808000)
            << QList<int>{WindowSlot, BevelSlot};
    QTest::newRow("display background lime")
            << QByteArray("IndicatorBackColor1") << false << "Lime" << TColor(0x00FF00)
            << QList<int>{BackSlot};
    QTest::newRow("unlit segments purple, stop-watch")
            << QByteArray("NumberBackColor1") << true << "Purple" << TColor(0x800080)
            << QList<int>{NumberBackSlot};
    QTest::newRow("lit segments white")
            << QByteArray("Number1") << false << "White" << TColor(0xFFFFFF)
            << QList<int>{NumberForeSlot};
}

void TestClockAppearance::pickedColourReachesItsTarget()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, stopWatch);
    QFETCH(QString, caption);
    QFETCH(TColor, colour);
    QFETCH(QList<int>, targets);

    ClockWindow clock;
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    if (stopWatch)
        clock.item("Sekundomer1")->trigger();

    clock.item(command)->trigger();
    QCOMPARE(clock.form.height(), 95);
    QVERIFY(clock.colorList()->isVisibleTo(&clock.form));
    QCOMPARE(stopWatchButtonsShown(clock), QList<bool>({false, false, false}));

    QList<TColor> expected = coloursOf(clock);
    for (int slot : targets)
        expected[slot] = colour;
    clock.pickFromList(caption);
    QCOMPARE(coloursOf(clock), expected);

    if (stopWatch) {
        QCOMPARE(clock.form.height(), 95);
        QVERIFY(!clock.colorList()->isVisibleTo(&clock.form));
        QCOMPARE(stopWatchButtonsShown(clock), QList<bool>({true, true, true}));
    } else {
        // The list stays, below the client area.
        QCOMPARE(clock.form.height(), 73);
        QVERIFY(clock.colorList()->isVisibleTo(&clock.form));
    }
}

void TestClockAppearance::customEntryCancelledThenConfirmed()
{
    ClockWindow clock;
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    clock.item("Number1")->trigger();
    const int preset = clock.colorList()->currentIndex();
    const QList<TColor> before = coloursOf(clock);

    clock.pickCustom(std::nullopt);
    QCOMPARE(coloursOf(clock), before);
    QCOMPARE(clock.form.height(), 95);
    QVERIFY(clock.colorList()->isVisibleTo(&clock.form));
    QCOMPARE(clock.colorList()->currentIndex(), preset);

    clock.pickCustom(QColor(0x12, 0x34, 0x56));
    QList<TColor> expected = before;
    expected[NumberForeSlot] = 0x563412;
    QCOMPARE(coloursOf(clock), expected);
    QCOMPARE(clock.form.height(), 73);
}

void TestClockAppearance::presetNeverCountsAsAPick_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<TColor>("colour");

    // As built: black lit segments, a display background of 0x48BFFF.
    QTest::newRow("standard colour") << QByteArray("Number1") << "Black" << TColor(0x000000);
    QTest::newRow("other colour on the custom entry")
            << QByteArray("IndicatorBackColor1") << "Custom..." << TColor(0x48BFFF);
}

void TestClockAppearance::presetNeverCountsAsAPick()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, entry);
    QFETCH(TColor, colour);

    ClockWindow clock;
    QSignalSpy picks(clock.colorList(), &TColorBox::colorPicked);
    const QList<TColor> before = coloursOf(clock);
    clock.item(command)->trigger();

    QCOMPARE(clock.colorList()->currentText(), entry);
    QCOMPARE(clock.colorList()->selectedColor(), colour);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(coloursOf(clock), before);
    QCOMPARE(clock.form.height(), 95);
}

void TestClockAppearance::styleCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<TOVIndicatorStyle>("style");
    QTest::newRow("Thin") << "N31" << isThin;
    QTest::newRow("Normal") << "N11" << isNormal;
    QTest::newRow("Thick") << "N21" << isThick;
}

void TestClockAppearance::styleCommands()
{
    QFETCH(QString, item);
    QFETCH(TOVIndicatorStyle, style);

    ClockWindow clock;
    for (const QString &other : styleItems) {
        if (other != item)
            clock.item(other.toLatin1())->trigger();
    }
    clock.item(item.toLatin1())->trigger();
    QCOMPARE(clock.form.display()->indicatorStyle(), style);
    QCOMPARE(clock.checked(styleItems), QStringList{item});

    // Choosing it again keeps the mark.
    clock.item(item.toLatin1())->trigger();
    QCOMPARE(clock.checked(styleItems), QStringList{item});
}

void TestClockAppearance::transparencyCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("opacity");
    QTest::newRow("Visible") << "N100" << 255;
    QTest::newRow("10%") << "N90" << 229;
    QTest::newRow("20%") << "N80" << 204;
    QTest::newRow("25%") << "N75" << 191;
    QTest::newRow("50%") << "N50" << 127;
    QTest::newRow("75%") << "N25" << 63;
    QTest::newRow("85%") << "N15" << 38;
}

void TestClockAppearance::transparencyCommands()
{
    QFETCH(QString, item);
    QFETCH(int, opacity);

    ClockWindow clock;
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    // Start from another transparency, so the command has something to clear.
    const QString other = item == QLatin1String("N50") ? QStringLiteral("N90")
                                                       : QStringLiteral("N50");
    clock.item(other.toLatin1())->trigger();

    clock.item(item.toLatin1())->trigger();
    QCOMPARE(opacityOf(clock.form), opacity);
    QCOMPARE(clock.checked(transparencyItems), QStringList{item});
    clock.item(item.toLatin1())->trigger();
    QCOMPARE(clock.checked(transparencyItems), QStringList{item});
}

void TestClockAppearance::alwaysOnTopKeepsThePlace()
{
    ClockWindow clock;
    clock.form.move(222, 111);
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    QVERIFY(!(clock.form.windowFlags() & Qt::WindowStaysOnTopHint));
    QToolButton *onTop = clock.button("SpeedButton3");

    onTop->click();
    QVERIFY(onTop->isChecked());
    QVERIFY(clock.form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(clock.form.isVisible());
    QCOMPARE(clock.form.pos(), QPoint(222, 111));

    onTop->click();
    QVERIFY(!onTop->isChecked());
    QVERIFY(!(clock.form.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(clock.form.isVisible());
    QCOMPARE(clock.form.pos(), QPoint(222, 111));
    // The window stays frameless and off the taskbar.
    QVERIFY(clock.form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(clock.form.windowType(), Qt::Tool);
}

void TestClockAppearance::hidingAndShowingAgain()
{
    ClockWindow clock;
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    QAction *hideItem = clock.item("HideProgram1");
    const auto expect = [&](bool visible, const char *caption) {
        QCOMPARE(clock.form.isVisible(), visible);
        QCOMPARE(Unit1::HiddenToTray, !visible);
        QCOMPARE(hideItem->text(), QString::fromLatin1(caption));
    };

    clock.button("SpeedButton2")->click();
    expect(false, "Show Program");
    emit trayIcon(clock)->activated(QSystemTrayIcon::DoubleClick);
    expect(true, "Hide To Tray");
    hideItem->trigger();
    expect(false, "Show Program");
    hideItem->trigger();
    expect(true, "Hide to tray");
}

void TestClockAppearance::aboutWhileHiddenBringsTheWindowBack()
{
    ClockWindow clock;
    TForm2 *about = nullptr;
    clock.form.move(300, 250);
    clock.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.form));
    clock.button("SpeedButton2")->click();
    QVERIFY(!clock.form.isVisible());

    QWidget *modal = nullptr;
    bool mainShownMeanwhile = true;
    QPoint aboutCentre;
    QSize aboutFrame;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        about = qobject_cast<TForm2 *>(modal);
        QVERIFY(about);
        mainShownMeanwhile = clock.form.isVisible();
        aboutCentre = about->geometry().center();
        aboutFrame = about->frameGeometry().size() - about->size();
        about->close();
    });
    clock.item("About2")->trigger();

    QVERIFY(about);
    QCOMPARE(modal, about);
    QVERIFY(!mainShownMeanwhile);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    // Centred on the main window, give or take the About window's frame.
    const QPoint offset = aboutCentre - clock.form.geometry().center();
    QVERIFY2(qAbs(offset.x()) <= aboutFrame.width() && qAbs(offset.y()) <= aboutFrame.height(),
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    QVERIFY(!about->isVisible());
    QVERIFY(clock.form.isVisible());
    QVERIFY(Unit1::HiddenToTray);
    QCOMPARE(clock.item("HideProgram1")->text(), QStringLiteral("Show Program"));

    // The item still believes the window hidden: it only turns its caption.
    clock.item("HideProgram1")->trigger();
    QVERIFY(clock.form.isVisible());
    QVERIFY(!Unit1::HiddenToTray);
    QCOMPARE(clock.item("HideProgram1")->text(), QStringLiteral("Hide to tray"));
}

void TestClockAppearance::restoreDefaultSettings()
{
    ClockWindow clock;
    clock.form.move(40, 50);
    clock.item("N21")->trigger();
    clock.item("N50")->trigger();
    clock.item("AutoRun1")->trigger();
    TOrvelLiquidIndicator *display = clock.form.display();
    display->setBackColor(0x010203);
    display->setNumberBackColor(0x040506);
    display->setNumberForeColor(0x070809);
    clock.item("Color1")->trigger();
    clock.pickFromList(QStringLiteral("Red"));
    QCOMPARE(display->bevelColor(), TColor(0x0000FF));

    clock.item("Restoredefaultsettings1")->trigger();
    QCOMPARE(display->backColor(), TColor(0x48BFFF));
    QCOMPARE(display->numberBackColor(), TColor(0x57A3F7));
    QCOMPARE(display->numberForeColor(), TColor(0x000000));
    QCOMPARE(display->indicatorStyle(), isThin);
    QCOMPARE(clock.windowColor(), QColor(0, 0, 0x80));
    QCOMPARE(display->bevelColor(), TColor(0x800000));

    // Marks, transparency, autostart choice and place stay.
    QCOMPARE(clock.checked(styleItems), QStringList{"N21"});
    QCOMPARE(clock.checked(transparencyItems), QStringList{"N50"});
    QCOMPARE(opacityOf(clock.form), 127);
    QVERIFY(clock.item("AutoRun1")->isChecked());
    QCOMPARE(clock.form.pos(), QPoint(40, 50));
}

// Receives the addresses the labels ask the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

void TestClockAppearance::webLabelsOpenTheMakersPage()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    ClockWindow clock;
    TForm2 about(&clock.form);
    for (QWidget *window : {static_cast<QWidget *>(&clock.form), static_cast<QWidget *>(&about)}) {
        QLabel *label = window->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral(HORVANE_WEB_HOST));
        QTest::mouseClick(label, Qt::LeftButton);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const QUrl page(QStringLiteral("https://" HORVANE_WEB_HOST "/sandrix/sandrix.asp"));
    QCOMPARE(catcher.opened, QList<QUrl>({page, page}));
}

QTEST_MAIN(TestClockAppearance)
#include "tst_clockappearance.moc"
