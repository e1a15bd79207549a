// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Cost of one render of the clock's display, against Qt's own LCD widget
// updated and rendered into an image, and against the floor: filling and
// copying a picture of the same size. Where the QML module is built, the
// same display as a Qt Quick item, against the widget.
#include "OrvelLiquidIndicator.h"
#ifdef HORVANE_QUICK_ITEM
#include "LiquidIndicatorItem.h"
#endif

#include <QApplication>
#include <QImage>
#include <QLCDNumber>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>

using namespace Orvel;

namespace {

const QSize kDisplaySize(153, 29);
// A new character in every cell, and the clock one second later.
const QByteArray kEveryCell[2] = {"12:34:56", "89 07 18"};
const QByteArray kNextSecond[2] = {"12:34:56", "12:34:57"};

QImage solidMaterial(QSize size, QRgb a, QRgb b)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x / 4 + y / 4) % 2 ? a : b);
    return image;
}

// The clock's display as the main window builds it.
std::unique_ptr<TOrvelLiquidIndicator> clockDisplay(int angle)
{
    auto display = std::make_unique<TOrvelLiquidIndicator>();
    display->resize(kDisplaySize);
    display->setColorScheme(csInvPlasma);
    display->setSignNumber(8);
    display->setIndicatorWidth(153);
    display->setIndicatorHeight(29);
    display->setIndicatorKind(ik9segment);
    display->setInnerBevelWidth(1);
    display->setOuterBevelWidth(1);
    display->setBevelColor(0x800000);
    display->setBackColor(0x48BFFF);
    display->setNumberForeColor(0);
    display->setNumberForeColor1(0x2747FC);
    display->setNumberBackColor(0x57A3F7);
    display->setIndicatorStyle(isThin);
    display->setMaterialShadowMode(msmLight);
    display->Loaded();
    display->setIndicatorAngle(angle);
    display->setIndicatorstring(kEveryCell[0]);
    QCoreApplication::sendPostedEvents();
    return display;
}

// Each change of text is one complete render, as on every clock tick.
void renderLoop(benchmark::State &state, TOrvelLiquidIndicator &display,
                const QByteArray (&texts)[2])
{
    int i = 0;
    for (auto _ : state) {
        display.setIndicatorstring(texts[++i & 1]);
        benchmark::DoNotOptimize(display.buffer().constBits());
    }
}

void BM_RenderIndicator(benchmark::State &state)
{
    auto display = clockDisplay(int(state.range(0)));
    renderLoop(state, *display, kEveryCell);
}
BENCHMARK(BM_RenderIndicator)->Arg(0)->Arg(300);

void BM_RenderIndicatorNextSecond(benchmark::State &state)
{
    auto display = clockDisplay(int(state.range(0)));
    renderLoop(state, *display, kNextSecond);
}
BENCHMARK(BM_RenderIndicatorNextSecond)->Arg(0)->Arg(300);

void BM_RenderIndicatorWithMaterials(benchmark::State &state)
{
    auto display = clockDisplay(int(state.range(0)));
    display->setBackMaterial(solidMaterial(QSize(40, 20), 0xFF8090A0, 0xFF405060));
    display->setForeMaterial(solidMaterial(QSize(12, 12), 0xFF102030, 0xFF304050));
    renderLoop(state, *display, kEveryCell);
}
BENCHMARK(BM_RenderIndicatorWithMaterials)->Arg(0)->Arg(300);

// A new angle each time: everything is laid out, turned and scan-converted
// again, as after any change of geometry.
void BM_RenderIndicatorNewGeometry(benchmark::State &state)
{
    auto display = clockDisplay(300);
    int i = 0;
    for (auto _ : state) {
        display->setIndicatorAngle(300 + (++i & 1));
        benchmark::DoNotOptimize(display->buffer().constBits());
    }
}
BENCHMARK(BM_RenderIndicatorNewGeometry);

#ifdef HORVANE_QUICK_ITEM
// The clock's display as a QML program would set it on the item.
std::unique_ptr<LiquidIndicatorItem> clockItem(int angle)
{
    using I = LiquidIndicatorItem;
    auto item = std::make_unique<I>();
    item->setColorScheme(I::CsInvPlasma);
    item->setSignNumber(8);
    item->setIndicatorWidth(153);
    item->setIndicatorHeight(29);
    item->setIndicatorKind(I::Ik9segment);
    item->setInnerBevelWidth(1);
    item->setOuterBevelWidth(1);
    item->setBevelColor(QColor(0, 0, 0x80));
    item->setBackColor(QColor(0xFF, 0xBF, 0x48));
    item->setNumberForeColor(QColor(0, 0, 0));
    item->setNumberForeColor1(QColor(0xFC, 0x47, 0x27));
    item->setNumberBackColor(QColor(0xF7, 0xA3, 0x57));
    item->setIndicatorStyle(I::IsThin);
    item->setMaterialShadowMode(I::MsmLight);
    item->setIndicatorAngle(angle);
    item->setIndicatorstring(QString::fromLatin1(kEveryCell[0]));
    return item;
}

// A text change on the item: the property set from QML's string, the same
// render as the widget's, and the item marked for the next frame.
void itemLoop(benchmark::State &state, LiquidIndicatorItem &item, const QByteArray (&texts)[2])
{
    const QString strings[2] = {QString::fromLatin1(texts[0]), QString::fromLatin1(texts[1])};
    int i = 0;
    for (auto _ : state) {
        item.setIndicatorstring(strings[++i & 1]);
        benchmark::DoNotOptimize(item.picture().constBits());
    }
}

void BM_RenderItem(benchmark::State &state)
{
    auto item = clockItem(int(state.range(0)));
    itemLoop(state, *item, kEveryCell);
}
BENCHMARK(BM_RenderItem)->Arg(0)->Arg(300);

void BM_RenderItemNextSecond(benchmark::State &state)
{
    auto item = clockItem(int(state.range(0)));
    itemLoop(state, *item, kNextSecond);
}
BENCHMARK(BM_RenderItemNextSecond)->Arg(0)->Arg(300);
#endif

void BM_QLCDNumberReference(benchmark::State &state)
{
    QLCDNumber lcd(8);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(kDisplaySize);
    QImage target(kDisplaySize, QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        lcd.display(QString::fromLatin1(kNextSecond[++i & 1]));
        lcd.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_QLCDNumberReference);

void BM_FillAndCopyFloor(benchmark::State &state)
{
    QImage picture(kDisplaySize, QImage::Format_RGB32);
    QImage copy(kDisplaySize, QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        picture.fill(++i & 1 ? 0xFF48BFFF : 0xFF57A3F7);
        std::memcpy(copy.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_FillAndCopyFloor);

// Prints each render's cost as a fraction of the reference and as a
// multiple of the floor after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With --benchmark_repetitions the medians speak for the runs.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double reference = nanoseconds["BM_QLCDNumberReference"];
        const double floor = nanoseconds["BM_FillAndCopyFloor"];
        for (const auto &[name, ns] : nanoseconds) {
            if (name.rfind("BM_RenderIndicator", 0) != 0 || reference <= 0 || floor <= 0)
                continue;
            std::printf("%-40s ratio to reference %.3f, %.1f x floor\n", name.c_str(),
                        ns / reference, ns / floor);
        }
        // Each item run against the widget's run of the same texts.
        const std::string item = "BM_RenderItem";
        for (const auto &[name, ns] : nanoseconds) {
            if (name.rfind(item, 0) != 0)
                continue;
            const auto widget = nanoseconds.find("BM_RenderIndicator" + name.substr(item.size()));
            if (widget != nanoseconds.end() && widget->second > 0)
                std::printf("%-40s %.2f x the widget\n", name.c_str(), ns / widget->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
