// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// What the clock's painting costs: threads, renders of the display, and the
// area each tick repaints.
#include "ClockWindow.h"
#include "ConfigHome.h"
#include "OrvelLiquidIndicator.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// The regions of the paint events a widget receives.
class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget *watched) { watched->installEventFilter(this); }
    QRegion all;
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            all += static_cast<QPaintEvent *>(e)->region();
            ++events;
        }
        return false;
    }
};

// Counts the display's renders while it lives, from the indicator's own log.
class RenderCount
{
public:
    RenderCount()
    {
        count = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("orvel.indicator.render.debug=true"));
        previous = qInstallMessageHandler(&RenderCount::handle);
    }
    ~RenderCount()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static inline int count = 0;

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &)
    {
        if (qstrcmp(context.category, "orvel.indicator.render") == 0)
            ++count;
    }
    QtMessageHandler previous = nullptr;
};

// The smallest rectangle holding every pixel in which A and B differ.
QRect differingPixels(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The display drawn afresh, whole, from the same properties.
QImage renderedAfresh(const TOrvelLiquidIndicator *display)
{
    QWidget host;
    auto *copy = new TOrvelLiquidIndicator(&host);
    copy->setGeometry(display->geometry());
    const QMetaObject *meta = display->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        meta->property(i).write(copy, meta->property(i).read(display));
    copy->Loaded();
    return copy->buffer().copy();
}

} // namespace

class tst_ClockPainting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paintingStartsNoThreads();
    void startUpRendersTheDisplayOnce();
    void aTickRepaintsOnlyTheCellsItChanged();
    void hiddenToTheTrayKeepsNoCachedPictures();

private:
    ConfigHome configHome;
};

void tst_ClockPainting::initTestCase()
{
    QVERIFY(configHome.isValid());
}

// Qt's raster engine may hand large fills to a pool of threads, which then
// idle for half a minute; the clock's few pixels are drawn where it paints.
void tst_ClockPainting::paintingStartsNoThreads()
{
    ClockWindow window{DesktopAbilities()};
    window.setTrayHost(TrayHost::None);
    QCoreApplication::processEvents();
    const int before = threadsOfThisProcess();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int height : {ClockWindow::kStripHeight, ClockWindow::kClockHeight}) {
        window.resize(ClockWindow::kClientWidth, height);
        window.repaint();
    }
    QCOMPARE(threadsOfThisProcess(), before);
}

// The window sets up its display property by property; only the picture
// the first frame shows is rendered.
void tst_ClockPainting::startUpRendersTheDisplayOnce()
{
    RenderCount renders;
    ClockWindow window{DesktopAbilities()};
    window.setTrayHost(TrayHost::None);
    QCOMPARE(renders.count, 0);
    PaintRegions painted(window.display());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(painted.events > 0);
    QCOMPARE(renders.count, 1);
}

// Through the real timer: a tick that turns 12:00:00 into 12:00:01 has the
// last cell's changed segments repainted, nothing more, and the screen then
// holds what a whole render of the display gives.
void tst_ClockPainting::aTickRepaintsOnlyTheCellsItChanged()
{
    ClockWindow window{DesktopAbilities()};
    window.setTrayHost(TrayHost::None);
    QDateTime time(QDate(2026, 3, 14), QTime(12, 0, 0, 900));
    window.setTimeSource([&time] { return time; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TOrvelLiquidIndicator *display = window.display();
    PaintRegions painted(display);
    QTRY_COMPARE(display->indicatorstring(), QByteArray("12:00:00"));
    QTRY_VERIFY(painted.events > 0);
    const QImage before = display->buffer().copy();

    auto *timer = window.findChild<QTimer *>(QStringLiteral("tickTimer"));
    QSignalSpy ticks(timer, &QTimer::timeout);
    painted.all = QRegion();
    painted.events = 0;
    time = time.addSecs(1);
    QVERIFY(ticks.wait(5000));
    QCOMPARE(display->indicatorstring(), QByteArray("12:00:01"));
    QTRY_VERIFY(painted.events > 0);

    const QRect changed = differingPixels(before, display->buffer());
    QVERIFY(!changed.isEmpty());
    // Within the last of the eight cells.
    QVERIFY(changed.left() > display->width() * 7 / 8 - 4);
    QCOMPARE(painted.all, QRegion(changed));

    // What the partial repaint left on screen is what painting the whole
    // window gives, and the display's picture what a whole render gives.
    const auto asRgb = [](const QPixmap &picture) {
        return picture.toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(asRgb(window.screen()->grabWindow(window.winId())), asRgb(window.grab()));
    QCOMPARE(display->buffer(), renderedAfresh(display));
}

// Qt ages cached pictures out on a timer that wakes the program every 10
// to 30 s until the cache is empty; a clock hidden to the tray paints
// nothing, so it lets them go at once.
void tst_ClockPainting::hiddenToTheTrayKeepsNoCachedPictures()
{
    ClockWindow window{DesktopAbilities()};
    window.setTrayHost(TrayHost::XEmbed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString key = QStringLiteral("painted while shown");
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QVERIFY(QPixmapCache::insert(key, picture));
    window.findChild<QToolButton *>(QStringLiteral("hideButton"))->click();
    QVERIFY(window.state().hiddenToTray);
    QVERIFY(!QPixmapCache::find(key, &picture));
}

QTEST_MAIN(tst_ClockPainting)
#include "tst_clockpainting.moc"
