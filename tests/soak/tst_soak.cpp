// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Long runs that look for crashes, sanitizer findings and memory that grows
// with use: an indicator fed random property values, and the clock ticking
// through a whole day in each of its modes.
#include "ClockWindow.h"
#include "ColorConversion.h"
#include "ConfigHome.h"
#include "OrvelLiquidIndicator.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <vector>

#ifndef __SANITIZE_ADDRESS__
#include <malloc.h>
#else
// From the sanitizer runtime's public interface, whose header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Orvel;

namespace {

constexpr quint32 kSeed = 20260314;
constexpr int kSecondsPerDay = 86400;

// Once warmed up, memory still moves a little (glibc's arenas, Qt's lazily
// filled caches, fragmentation); these runs stay within 2 MB. 20 MB is well
// above that and well below what leaking a picture or a polygon list (some
// kilobytes) per step adds over tens of thousands of steps. Smaller leaks of
// unreachable blocks are for LeakSanitizer in the sanitizer build.
constexpr qint64 kAllowedGrowthKiB = 20 * 1024;

// Slower builds (the sanitizers) divide the step counts by this.
int stepDivisor()
{
    const int divisor = qEnvironmentVariableIntValue("HORVANE_SOAK_DIVISOR");
    return divisor > 0 ? divisor : 1;
}

// Memory in use, in KiB. Under AddressSanitizer the resident size mostly
// shows its quarantine of freed blocks and its shadow memory, so the live
// heap its allocator reports is measured there instead.
qint64 memoryInUseKiB()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    // Pages glibc keeps from freed blocks are no use to anyone: give them back first.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
#endif
}

// Logs the memory in use and tells whether it stayed within the bound.
bool stayedFlat(qint64 afterWarmUp)
{
    const qint64 atEnd = memoryInUseKiB();
    qInfo("memory in use: %lld KiB after the warm-up, %lld KiB at the end", afterWarmUp, atEnd);
    return afterWarmUp > 0 && atEnd - afterWarmUp <= kAllowedGrowthKiB;
}

// The number of named values of each of the indicator's enumerations.
// Random values for the indicator's properties, mostly ordinary ones with
// the extremes mixed in.
class ValueSource
{
public:
    explicit ValueSource(quint32 seed) : m_random(seed) { }

    QVariant valueFor(const QMetaProperty &property)
    {
        const QMetaType type = property.metaType();
        if (property.isEnumType()) {
            // The enumerations are one byte each.
            const QMetaEnum values = property.enumerator();
            const quint8 value = quint8(values.value(m_random.bounded(values.keyCount())));
            return QVariant(type, &value);
        }
        // Through the property system: text as a string, materials as
        // pixmaps, colours as QColor (system colours resolved on the way).
        if (type == QMetaType::fromType<QString>())
            return QString::fromLatin1(text());
        if (type == QMetaType::fromType<QPixmap>())
            return QPixmap::fromImage(material());
        if (type == QMetaType::fromType<QColor>())
            return toQColor(colour());
        if (type == QMetaType::fromType<int>())
            return integer(qstrcmp(property.name(), "IndicatorAngle") == 0);
        return {};
    }

private:
    bool oneIn(int n) { return m_random.bounded(n) == 0; }

    int integer(bool angle)
    {
        static const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX};
        if (oneIn(10))
            return extremes[m_random.bounded(int(std::size(extremes)))];
        if (oneIn(10))
            return -m_random.bounded(1, 100000);
        // Sizes, cell counts, gaps and bevels are small; angles go round more than once.
        return angle ? m_random.bounded(-1080, 1081) : m_random.bounded(1, 240);
    }

    TColor colour()
    {
        if (oneIn(8))
            return 0x80000000u + quint32(m_random.bounded(40)); // system colours, some unknown
        return m_random.generate();
    }

    QByteArray text()
    {
        static const char shown[] = "0123456789:.- ABCDEFabcdef";
        const int length = oneIn(50) ? m_random.bounded(1000, 100000) : m_random.bounded(0, 16);
        QByteArray result(length, Qt::Uninitialized);
        const bool anyByte = oneIn(3);
        for (char &c : result) {
            c = anyByte ? char(m_random.bounded(256))
                        : shown[m_random.bounded(int(sizeof shown) - 1)];
        }
        return result;
    }

    QImage material()
    {
        if (oneIn(5))
            return QImage();
        static const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                                 QImage::Format_Indexed8, QImage::Format_Mono,
                                                 QImage::Format_RGB16};
        QImage image(m_random.bounded(1, 24), m_random.bounded(1, 24),
                     formats[m_random.bounded(int(std::size(formats)))]);
        if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono) {
            QList<QRgb> table(image.format() == QImage::Format_Mono ? 2 : 256);
            for (QRgb &entry : table)
                entry = m_random.generate();
            image.setColorTable(table);
        }
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
                line[i] = uchar(m_random.bounded(256));
        }
        return image;
    }

    QRandomGenerator m_random;
};

// A main window with its real timer stopped: the test ticks it, against a
// clock it sets.
struct Clock {
    ClockWindow window{DesktopAbilities()};
    QDateTime time;

    explicit Clock(const QDateTime &start) : time(start)
    {
        window.setTimeSource([this] { return time; });
        window.findChild<QTimer *>(QStringLiteral("tickTimer"))->stop();
    }
    void choose(const char *item) { window.findChild<QAction *>(QLatin1String(item))->trigger(); }
    QByteArray tick()
    {
        window.onTick();
        return window.display()->indicatorstring();
    }
};

QString timeText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("H:mm:ss"));
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indicatorTakesRandomPropertyValues();
    void clockRunsADay();
    void countdownsRunADay();
    void stopWatchRunsADay();
    void newYearCountRunsADay();

private:
    ConfigHome configHome;
};

void tst_Soak::initTestCase()
{
    QVERIFY(configHome.isValid());
}

void tst_Soak::indicatorTakesRandomPropertyValues()
{
    const int steps = 40000 / stepDivisor();
    const int warmUp = steps / 10;

    QWidget host;
    host.resize(400, 400);
    auto *indicator = new TOrvelLiquidIndicator(&host);
    indicator->Loaded();
    QCoreApplication::sendPostedEvents();

    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    std::vector<QMetaProperty> properties;
    std::vector<QVariant> defaults;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        properties.push_back(meta.property(i));
        defaults.push_back(properties.back().read(indicator));
    }
    QCOMPARE(int(properties.size()), 25);

    // Memory is compared with the indicator in the same state each time,
    // so that only what the steps left behind counts.
    const auto restoreDefaults = [&] {
        for (size_t i = 0; i < properties.size(); ++i)
            properties[i].write(indicator, defaults[i]);
        QCoreApplication::sendPostedEvents();
    };

    // The widget and its scan conversion keep their scratch lists at the
    // largest size they have needed, so the warm-up begins with the largest:
    // as many cells as are ever laid out, of every kind and stroke, unlit and
    // lit, turned off the axes so that no edge is level and every one counts.
    indicator->setSignNumber(INT_MAX);
    indicator->setIndicatorAngle(450);
    for (TOVIndicatorKind kind : {ik7segment, ik5x7matrix, ik9segment}) {
        for (TOVIndicatorStyle style : {isThin, isNormal, isThick}) {
            for (const QByteArray &text : {QByteArray(), QByteArray(5000, '8')}) {
                indicator->setIndicatorKind(kind);
                indicator->setIndicatorStyle(style);
                indicator->setIndicatorstring(text);
                QCoreApplication::sendPostedEvents();
            }
        }
    }
    restoreDefaults();

    ValueSource values(kSeed);
    QRandomGenerator pace(kSeed + 1);
    qint64 afterWarmUp = 0;
    for (int step = 1; step <= steps; ++step) {
        const QMetaProperty &property = properties[pace.bounded(int(properties.size()))];
        const QVariant value = values.valueFor(property);
        QVERIFY2(value.isValid(), property.typeName());
        QVERIFY2(property.write(indicator, value), property.name());
        if (pace.bounded(4) == 0) {
            QCoreApplication::sendPostedEvents();
            const QImage &picture = indicator->buffer();
            const QByteArray where = "step " + QByteArray::number(step) + ", " + property.name();
            QVERIFY2(picture.isNull() || picture.size() == indicator->size(), where);
        }
        if (step == warmUp) {
            restoreDefaults();
            afterWarmUp = memoryInUseKiB();
        }
    }
    restoreDefaults();
    QVERIFY(stayedFlat(afterWarmUp));
}

void tst_Soak::clockRunsADay()
{
    const int ticks = kSecondsPerDay / stepDivisor();
    Clock clock(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    clock.choose("clockAction");
    qint64 afterWarmUp = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        const QString expected = clock.time.time().toString(QStringLiteral("H:mm:ss"));
        QCOMPARE(QString::fromLatin1(clock.tick()), expected);
        clock.time = clock.time.addSecs(1);
        if (tick == ticks / 10)
            afterWarmUp = memoryInUseKiB();
    }
    QVERIFY(stayedFlat(afterWarmUp));
}

void tst_Soak::countdownsRunADay()
{
    // Each countdown runs to its end, whose message box is closed from
    // inside its own loop; then the next length starts.
    static const struct {
        const char *item;
        int seconds;
    } countdowns[] = {{"countdown5minAction", 300},   {"countdown10minAction", 600},
                      {"countdown15minAction", 900},  {"countdown30minAction", 1800},
                      {"countdown1hourAction", 3600}, {"countdown2hourAction", 7200}};
    const int ticks = kSecondsPerDay / stepDivisor();
    Clock clock(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    int next = 0;
    int left = 0;
    int ended = 0;
    int boxesClosed = 0;
    qint64 afterWarmUp = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (left == 0) {
            clock.choose(countdowns[next].item);
            left = countdowns[next].seconds + 1;
            next = (next + 1) % int(std::size(countdowns));
        }
        const bool last = --left == 0;
        const QByteArray shown = clock.tick();
        if (last) {
            // Queued after the box's opening, so it runs inside the box's loop.
            QTimer::singleShot(0, [&boxesClosed] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    box->accept();
                    ++boxesClosed;
                }
            });
            QCoreApplication::processEvents();
            ++ended;
            QCOMPARE(boxesClosed, ended);
            QCOMPARE(clock.window.state().mode, ClockState::Mode::Clock);
        } else {
            QCOMPARE(clock.window.state().mode, ClockState::Mode::Countdown);
            QCOMPARE(QString::fromLatin1(shown), timeText(left));
        }
        if (tick == ticks / 10)
            afterWarmUp = memoryInUseKiB();
    }
    QVERIFY(ended > 0);
    QVERIFY(stayedFlat(afterWarmUp));
}

void tst_Soak::stopWatchRunsADay()
{
    const int ticks = kSecondsPerDay / stepDivisor();
    Clock clock(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    clock.choose("stopWatchAction");
    qint64 afterWarmUp = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        // 0:00:01 up to 10:00:00, then round again from 0:00:01.
        QCOMPARE(QString::fromLatin1(clock.tick()), timeText((tick - 1) % 36000 + 1));
        if (tick == ticks / 10)
            afterWarmUp = memoryInUseKiB();
    }
    QVERIFY(stayedFlat(afterWarmUp));
}

void tst_Soak::newYearCountRunsADay()
{
    // Half a day before the New Year: the count passes zero half-way.
    const int ticks = kSecondsPerDay / stepDivisor();
    Clock clock(QDateTime(QDate(2026, 12, 31), QTime(12, 0)));
    clock.choose("newYearAction");
    const int start = clock.window.state().displayText.toInt();
    QVERIFY(start > 0);
    qint64 afterWarmUp = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        QCOMPARE(clock.tick(), QByteArray::number(start - (tick - 1)));
        if (tick == ticks / 10)
            afterWarmUp = memoryInUseKiB();
    }
    QVERIFY(stayedFlat(afterWarmUp));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
