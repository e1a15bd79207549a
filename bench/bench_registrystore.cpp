// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The settings store with a 100 MB file: the clock's load (open the key for
// reading, nine reads) and save (open it for writing, nine writes, the
// atomic save), for files of several shapes. Target: each under 2 s.
#include "RegistryStore.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using horvane::RegistryStore;

namespace {

// The size each generator grows to. Each one appends until the data reaches at least this many
// bytes, so the files end a little above 100 MiB.
constexpr qsizetype kFileSize = 100 * 1024 * 1024;
// The same path as the section header in kClockSection, without its root.
const QString kKey = QStringLiteral("\\SOFTWARE\\SandRIX\\");
const char kClockSection[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n";
// Seven integers plus the two strings make the nine reads and nine writes.
const QStringList kIntegers = {
    "BackGroundColor", "IndicatorBackGroundColor", "NumberBackGroundColor",
    "NumberForeColor", "IndicatorStyle",           "PosLeft",
    "PosTop"};
const QStringList kStrings = {"Transparency", "AutoRun"};

// The clock's values in .reg text: each integer as dword 1 and each string as "N100".
QByteArray clockValues()
{
    QByteArray text;
    for (const QString &name : kIntegers)
        text += '"' + name.toLatin1() + "\"=dword:00000001\n";
    for (const QString &name : kStrings)
        text += '"' + name.toLatin1() + "\"=\"N100\"\n";
    return text;
}

// Other programs' keys, a few values each, the clock's key in the middle.
QByteArray manyKeys()
{
    QByteArray data = "Windows Registry Editor Version 5.00\n\n";
    for (int i = 0; data.size() < kFileSize; ++i) {
        // The clock's section goes in once, ahead of filler key 400000, so it lies deep inside the
        // file rather than at either end.
        if (i == 400000)
            data += kClockSection + clockValues() + '\n';
        const QByteArray n = QByteArray::number(i);
        data += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor" + n + "\\Product]\n"
                + "\"Path\"=\"C:\\\\Apps\\\\" + n + "\"\n\"Size\"=dword:0000ffff\n\n";
    }
    return data;
}

// The clock's key holding millions of values.
QByteArray manyValues()
{
    // Here the clock's values come first, and the filler values follow them in the same section.
    QByteArray data =
        "Windows Registry Editor Version 5.00\n\n" + QByteArray(kClockSection) + clockValues();
    for (int i = 0; data.size() < kFileSize; ++i)
        data += "\"Value" + QByteArray::number(i)
                + "\"=dword:" + QByteArray::number(i, 16).rightJustified(8, '0') + '\n';
    return data;
}

// One string value of 100 MB.
QByteArray longValue()
{
    // The string's body alone is kFileSize bytes, so the file is the header and values larger than
    // that.
    return "Windows Registry Editor Version 5.00\n\n" + QByteArray(kClockSection) + clockValues()
           + "\"Long\"=\"" + QByteArray(kFileSize, 'v') + "\"\n";
}

// Binary values wrapped over indented lines, as exports write them.
QByteArray wrappedHex()
{
    QByteArray data =
        "Windows Registry Editor Version 5.00\n\n" + QByteArray(kClockSection) + clockValues();
    // Each line holds 20 bytes ending in a continuation backslash. One Blob therefore carries 1 +
    // 20 × 20 + 1 = 402 bytes.
    const QByteArray line = "  00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,\\\n";
    for (int i = 0; data.size() < kFileSize; ++i) {
        data += "\"Blob" + QByteArray::number(i) + "\"=hex:00,\\\n";
        for (int j = 0; j < 20; ++j)
            data += line;
        data += "  ff\n";
    }
    return data;
}

// name labels the benchmark run; make produces the file's whole content.
struct Shape {
    const char *name;
    QByteArray (*make)();
};
// Order matters: DenseRange(0, 3) passes indices into this array as state.range(0).
const Shape kShapes[] = {{"many keys", manyKeys},
                         {"many values", manyValues},
                         {"one long value", longValue},
                         {"wrapped binary values", wrappedHex}};

QTemporaryDir &configHome()
{
    // A function-local static, created on first use and kept for the whole run. main calls this
    // before any benchmark, so the directory exists when XDG_CONFIG_HOME is exported.
    // QTemporaryDir removes it when the program ends.
    static QTemporaryDir dir;
    return dir;
}

void prepare(const Shape &shape)
{
    // The file lies under the temporary directory that main exports as XDG_CONFIG_HOME.
    const QString folder = configHome().path() + QLatin1String("/horvane");
    QDir().mkpath(folder);
    QFile file(folder + QLatin1String("/registry.reg"));
    const QByteArray data = shape.make();
    // A short or failed write aborts, so no timing is taken on an incomplete file. The file closes
    // when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        std::abort();
}

void load(benchmark::State &state)
{
    // The file is generated and written before the timed loop, so only the store's work is
    // measured.
    prepare(kShapes[state.range(0)]);
    state.SetLabel(kShapes[state.range(0)].name);
    for (auto _ : state) {
        // A new store each iteration, so each load starts from the file and not from an earlier
        // store's state.
        RegistryStore store;
        if (!store.openKey(kKey, RegistryStore::Access::Read, true))
            state.SkipWithError("cannot open the key");
        for (const QString &name : kIntegers)
            benchmark::DoNotOptimize(store.readInteger(name));
        for (const QString &name : kStrings)
            benchmark::DoNotOptimize(store.readString(name));
        store.closeKey();
    }
}

void save(benchmark::State &state)
{
    prepare(kShapes[state.range(0)]);
    state.SetLabel(kShapes[state.range(0)].name);
    // round changes every value on each pass, for example 1 and "N1", then 2 and "N2". Each save
    // therefore writes content different from the file's.
    int round = 0;
    for (auto _ : state) {
        RegistryStore store;
        if (!store.openKey(kKey, RegistryStore::Access::Write, true))
            state.SkipWithError("cannot open the key");
        ++round;
        for (const QString &name : kIntegers)
            store.writeInteger(name, round);
        for (const QString &name : kStrings)
            store.writeString(name, QStringLiteral("N%1").arg(round));
        // Here closeKey's result is checked, because the save's success is reported through it.
        if (!store.closeKey())
            state.SkipWithError("cannot save");
    }
}

} // namespace

// Four shapes, three iterations each, in milliseconds of real time, since file I/O is not counted
// in CPU time.
BENCHMARK(load)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(save)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Set before any benchmark runs. The configHome() call also creates the temporary directory at
    // this point.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome().path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
