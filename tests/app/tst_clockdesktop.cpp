// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The main window on desktops that let it do more or less for itself: each
// ability missing changes what the window does for that ability alone.
#include "ClockSettingsStore.h"
#include "ConfigHome.h"
#include "DrivenClock.h"
#include "OrvelLiquidIndicator.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <qpa/qplatformnativeinterface.h>

#include <optional>

namespace {

// Generous: the machine may be busy.
constexpr int kWaitMs = 20000;

// The offscreen platform's screens, read and changed as its own tests do.
using ReadConfiguration = QJsonObject (*)(QPlatformNativeInterface *);
using WriteConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);

// Gives the first screen a new size, as a resolution change does. False
// where the platform cannot be reconfigured.
bool resizeFirstScreen(QSize size)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    const auto read =
        reinterpret_cast<ReadConfiguration>(native->nativeResourceForIntegration("configuration"));
    const auto write = reinterpret_cast<WriteConfiguration>(
        native->nativeResourceForIntegration("setConfiguration"));
    if (!read || !write)
        return false;
    QJsonObject configuration = read(native);
    QJsonArray screens = configuration.value(QLatin1String("screens")).toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject first = screens.first().toObject();
    first.insert(QLatin1String("width"), size.width());
    first.insert(QLatin1String("height"), size.height());
    screens.replace(0, first);
    configuration.insert(QLatin1String("screens"), screens);
    write(configuration, native);
    return true;
}

DesktopAbilities fetchedAbilities()
{
    QFETCH(bool, canPlace);
    QFETCH(bool, canStack);
    QFETCH(bool, canSetOpacity);
    DesktopAbilities abilities;
    abilities.canPlaceWindows = canPlace;
    abilities.canStackWindows = canStack;
    abilities.canSetOpacity = canSetOpacity;
    return abilities;
}

int asLevel(qreal opacity)
{
    return qRound(opacity * 255);
}

} // namespace

class tst_ClockDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transparency_data() { desktops(); }
    void transparency();
    void storedPlace_data() { desktops(); }
    void storedPlace();
    void alwaysOnTop_data() { desktops(); }
    void alwaysOnTop();
    void screenChanges_data() { desktops(); }
    void screenChanges();

private:
    // The desktops that matter, and what the window does on each.
    static void desktops();

    std::optional<ConfigHome> configHome;
    QSize screenSize;
};

void tst_ClockDesktop::desktops()
{
    QTest::addColumn<bool>("canPlace");
    QTest::addColumn<bool>("canStack");
    QTest::addColumn<bool>("canSetOpacity");
    QTest::addColumn<bool>("usesWindowOpacity");
    QTest::addColumn<bool>("takesStoredPlace");
    QTest::addColumn<bool>("offersOnTop");
    QTest::addColumn<bool>("followsScreens");

    // The abilities (placing, stacking, opacity), then what the window does
    // (its own opacity, the stored place, always on top, following screens).
    QTest::newRow("every ability (X11)") << true << true << true << true << true << true << true;
    QTest::newRow("none (Wayland)") << false << false << false << false << false << false << false;
    QTest::newRow("all but opacity") << true << true << false << false << true << true << true;
    QTest::newRow("all but placing") << false << true << true << true << false << true << false;
    QTest::newRow("all but stacking") << true << false << true << true << true << false << true;
}

void tst_ClockDesktop::initTestCase()
{
    screenSize = QGuiApplication::primaryScreen()->size();
}

void tst_ClockDesktop::init()
{
    configHome.emplace();
    QVERIFY(configHome->isValid());
}

void tst_ClockDesktop::cleanup()
{
    // The next test starts on the screen as it was.
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->size() != screenSize && resizeFirstScreen(screenSize))
        QTRY_COMPARE_WITH_TIMEOUT(screen->size(), screenSize, kWaitMs);
}

// The window's own opacity where the desktop composites it; elsewhere the
// window is translucent and its content painted through the opacity.
void tst_ClockDesktop::transparency()
{
    QFETCH(bool, usesWindowOpacity);
    DrivenClock clock(fetchedAbilities());
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));

    clock.item("transparent50Action")->trigger();
    auto *content = clock.window.findChild<QWidget *>(QStringLiteral("translucentContent"));
    // What the window's pixels carry, the display's middle among them.
    const QImage shown = clock.window.grab().toImage();
    const int shownAlpha = shown.pixelColor(shown.rect().center()).alpha();
    if (usesWindowOpacity) {
        QCOMPARE(asLevel(clock.window.windowOpacity()), 127);
        QVERIFY(!content);
        QCOMPARE(shownAlpha, 255);
    } else {
        QCOMPARE(clock.window.windowOpacity(), 1.0);
        QVERIFY(content);
        QVERIFY(clock.window.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(clock.window.display()->parentWidget(), content);
        QVERIFY(qAbs(shownAlpha - 127) <= 1);
    }

    // Back to "Visible": wholly opaque either way.
    clock.item("opaqueAction")->trigger();
    QCOMPARE(clock.window.windowOpacity(), 1.0);
    if (content) {
        const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(content->graphicsEffect());
        QVERIFY(effect);
        QVERIFY(!effect->isEnabled());
    }
}

// A stored place is asked for where the desktop places windows; elsewhere it
// is kept as it was, for the next save, whatever place the window is given.
void tst_ClockDesktop::storedPlace()
{
    QFETCH(bool, takesStoredPlace);
    const QPoint storedPlace(300, 200);
    ClockSettings stored = ClockSettings::defaults();
    stored.left = storedPlace.x();
    stored.top = storedPlace.y();
    QVERIFY(ClockSettingsStore::save(stored));

    DrivenClock clock(fetchedAbilities());
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QCOMPARE(clock.window.pos() == storedPlace, takesStoredPlace);

    QSignalSpy changes(&clock.window, &ClockWindow::settingsChanged);
    const QPoint elsewhere(40, 50);
    clock.window.move(elsewhere);
    QTRY_COMPARE_WITH_TIMEOUT(clock.window.pos(), elsewhere, kWaitMs);
    const ClockSettings shown = clock.window.settings();
    QCOMPARE(QPoint(shown.left.value_or(-1), shown.top.value_or(-1)),
             takesStoredPlace ? elsewhere : storedPlace);
    QCOMPARE(changes.isEmpty(), !takesStoredPlace);
}

// The always-on-top button works where the desktop stacks windows on
// request, and says why it does not elsewhere.
void tst_ClockDesktop::alwaysOnTop()
{
    QFETCH(bool, offersOnTop);
    DrivenClock clock(fetchedAbilities());
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    QToolButton *onTop = clock.button("onTopButton");

    QCOMPARE(onTop->isEnabled(), offersOnTop);
    QCOMPARE(onTop->toolTip(),
             offersOnTop ? QStringLiteral("Always on top")
                         : QStringLiteral("Always on top: This desktop keeps stacking for itself"));
    QTest::mouseClick(onTop, Qt::LeftButton);
    QCOMPARE(onTop->isChecked(), offersOnTop);
}

// A resolution change that leaves the window off every screen brings it back
// where the window places itself, whatever else the desktop cannot do.
void tst_ClockDesktop::screenChanges()
{
    QFETCH(bool, followsScreens);
    DrivenClock clock(fetchedAbilities());
    clock.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock.window));
    const QPoint farCorner(600, 600);
    clock.window.move(farCorner);
    QTRY_COMPARE_WITH_TIMEOUT(clock.window.pos(), farCorner, kWaitMs);

    QScreen *screen = QGuiApplication::primaryScreen();
    QSignalSpy screenChanged(screen, &QScreen::availableGeometryChanged);
    const QRect smaller(QPoint(0, 0), QSize(400, 400));
    QVERIFY2(resizeFirstScreen(smaller.size()), "the offscreen platform cannot change its screens");
    QTRY_VERIFY_WITH_TIMEOUT(!screenChanged.isEmpty(), kWaitMs);
    if (followsScreens) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            smaller.contains(clock.window.frameGeometry()),
            qPrintable(QStringLiteral("at %1, %2").arg(clock.window.x()).arg(clock.window.y())),
            kWaitMs);
    } else {
        // The window's check runs from the event loop, right after the change.
        QTest::qWait(200);
        QCOMPARE(clock.window.pos(), farCorner);
    }
}

QTEST_MAIN(tst_ClockDesktop)
#include "tst_clockdesktop.moc"
