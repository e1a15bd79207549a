// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The render command's property assignments, one NAME=VALUE a line, each
// followed by a render. A refused assignment changes no property; every
// render gives a picture of the control's size or none, a dump that is
// JSON, and a visible picture of the picture's size.
#include "OrvelLiquidIndicator.h"
#include "PropertyAssignment.h"
#include "RenderOutput.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QPixmap>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Made once and never destroyed: Qt's own statics go before it at exit.
QApplication *application = nullptr;

void check(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

QVariantList propertyValues(const TOrvelLiquidIndicator &indicator)
{
    QVariantList values;
    const QMetaObject &meta = TOrvelLiquidIndicator::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QVariant value = meta.property(i).read(&indicator);
        // Pixmaps do not compare; their pictures do.
        values << (value.metaType() == QMetaType::fromType<QPixmap>()
                       ? QVariant(value.value<QPixmap>().toImage())
                       : value);
    }
    return values;
}

void checkRender(const TOrvelLiquidIndicator &indicator)
{
    const QImage &buffer = indicator.buffer();
    if (!buffer.isNull()) {
        check(buffer.deviceIndependentSize().toSize() == indicator.size(),
              "the picture covers the control");
        check(visiblePicture(indicator).size() == buffer.size(),
              "the visible picture is the picture's size");
    }
    QJsonParseError error{};
    QJsonDocument::fromJson(geometryDump(indicator), &error);
    check(error.error == QJsonParseError::NoError, "the dump is JSON");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)).split('\n');
    QWidget host;
    auto *indicator = new TOrvelLiquidIndicator(&host);
    indicator->Loaded();
    for (const QByteArray &line : lines) {
        const QString assignment = QString::fromUtf8(line);
        // Materials are file names: the material fuzzer reads files.
        if (assignsMaterial(assignment))
            continue;
        const QVariantList before = propertyValues(*indicator);
        const QString error = assignProperty(*indicator, assignment, indicator->size());
        if (!error.isEmpty()) {
            check(!error.contains(QLatin1Char('\n')), "a refusal is one line");
            check(propertyValues(*indicator) == before, "a refused assignment changes nothing");
        }
        QCoreApplication::sendPostedEvents();
        checkRender(*indicator);
    }
    return 0;
}
