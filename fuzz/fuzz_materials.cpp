// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Material files of any content, read for a picture and laid over it. A
// file read gives a picture; a refused one says why; a drawing stretched is
// drawn at the picture's size; every laid pixel is opaque.
#include "MaterialFile.h"
#include "MaterialLayer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace orvel;

namespace {

// Made once and never destroyed: Qt's own statics go before it at exit.
QGuiApplication *application = nullptr;
std::unique_ptr<QTemporaryDir> folder;

void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the render command sets them.
    qputenv("JPEGMEM", "48M");
    QImageReader::setAllocationLimit(64);
    application = new QGuiApplication(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

// The first three bytes choose the picture (up to 256 x 128) and the mode;
// the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size < 3)
        return 0;
    const QSize area(1 + bytes[0], 1 + (bytes[1] & 0x7F));
    const TOVMaterialMode mode = bytes[2] & 1 ? mmTile : mmStretch;
    const QString path = folder->filePath(QStringLiteral("material"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fixture is written");
        file.write(reinterpret_cast<const char *>(bytes) + 3, qsizetype(size) - 3);
    }
    QString why;
    const QImage material = readMaterial(path, area, mode, &why);
    if (material.isNull()) {
        check(!why.isEmpty(), "a refusal says why");
        return 0;
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&file).format();
    if (mode == mmStretch && (format == "svg" || format == "svgz"))
        check(material.size() == area, "a stretched drawing is drawn at the picture's size");
    MaterialLayer layer;
    layer.update(material, mode, area, MaterialLayer::Depth::AsGiven);
    std::vector<QRgb> row(size_t(area.width()));
    for (int y = 0; y < area.height(); ++y) {
        layer.copyRow(y, 0, area.width(), row.data());
        for (QRgb pixel : row)
            check(qAlpha(pixel) == 0xFF, "a laid material is opaque");
    }
    return 0;
}
