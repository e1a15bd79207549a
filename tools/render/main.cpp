// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// horvane-render: draws one segment display, headless, into a PNG file.
#include "HorvaneVersion.h"
#include "OrvelLiquidIndicator.h"
#include "OutputFiles.h"
#include "PropertyAssignment.h"
#include "RenderOutput.h"
#include "ScaledIndicator.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QEnterEvent>
#include <QImageReader>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kBadInput = 2;
// Widgets hold their pixel ratio in 1/65536ths, in an int; no picture side
// of 32767 pixels or less holds a display at a larger scale.
constexpr int kRatioSteps = 65536;
constexpr double kMaxScale = 32767;
// What a JPEG decoder may hold besides the picture it gives (in its units of
// 1,000,000 bytes): a progressive file keeps all its coefficients, two bytes
// a pixel and colour channel. Materials refuse such files past 32 MB of
// coefficients before decoding; this bounds whatever they miss.
constexpr char kJpegDecoderMemory[] = "48M";
// Qt's PNG quality 80 is zlib's level 1.
constexpr int kPngQuality = 80;
// Materials are read whole before the control keeps only what it shows:
// together they may take this much, which leaves a render its bounds.
constexpr qsizetype kMaterialMegabytes = 32;

void limitMaterialReading(const TOrvelLiquidIndicator &indicator)
{
    const qsizetype held =
        (indicator.backMaterial().sizeInBytes() + indicator.foreMaterial().sizeInBytes()) >> 20;
    QImageReader::setAllocationLimit(int(std::max<qsizetype>(kMaterialMegabytes - held, 1)));
}

int fail(const QString &message)
{
    QTextStream(stderr) << "horvane-render: " << message << '\n';
    return kBadInput;
}

// The scale as a widget holds it (to 1/65536, at least one step: a scale
// below draws no pixel either, which the render refuses as too small); 0
// when the text is no positive number up to kMaxScale.
qreal parseScale(const QString &text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || !(scale > 0) || !(scale <= kMaxScale))
        return 0;
    return std::max(1.0, std::round(scale * kRatioSteps)) / kRatioSteps;
}

// Fast compression: the default level takes half a second for a noisy
// full-HD picture, twice the fast one, for a file a few percent smaller.
QByteArray pngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", kPngQuality);
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // libjpeg reads its memory limit from here; a file that needs more is
    // refused rather than decoded.
    qputenv("JPEGMEM", kJpegDecoderMemory);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("horvane-render"));
    QApplication::setApplicationVersion(QStringLiteral(HORVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a segment display to a PNG file.\n\nProperties:\n")
        + describeProperties().join(QLatin1Char('\n')));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("Assigns a property, in the order given."),
                                 QStringLiteral("NAME=VALUE"));
    const QCommandLineOption hover(QStringLiteral("hover"),
                                   QStringLiteral("Renders with the pointer over the display."));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Writes the geometry of the render as JSON."),
                                  QStringLiteral("FILE.json"));
    const QCommandLineOption output(QStringLiteral("o"), QStringLiteral("The PNG file to write."),
                                    QStringLiteral("OUT.png"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Draws the picture for a screen of this scale (device pixels to a "
                       "pixel, default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    parser.addOptions({set, hover, dump, scale, output});
    if (!parser.parse(QApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QString help = parser.helpText();
        if (!help.endsWith(QLatin1Char('\n')))
            help += QLatin1Char('\n');
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs("horvane-render " HORVANE_VERSION "\n", stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    if (!parser.isSet(output))
        return fail(QStringLiteral("no output file given (-o OUT.png)"));
    if (parser.isSet(dump) && replaceSameFile(parser.value(dump), parser.value(output)))
        return fail(QStringLiteral("--dump \"%1\" and -o \"%2\" name the same file")
                        .arg(parser.value(dump), parser.value(output)));
    const qreal ratio = parseScale(parser.value(scale));
    if (ratio == 0)
        return fail(QStringLiteral("--scale needs a positive number up to %1, not \"%2\"")
                        .arg(kMaxScale)
                        .arg(parser.value(scale)));

    // A parent gives the control its window outline, as in an application.
    QWidget host;
    auto *indicator = new ScaledIndicator(ratio, &host);
    indicator->Loaded();
    // Materials come last, in their order, read for the picture the other
    // properties make.
    QStringList materials;
    for (const QString &assignment : parser.values(set)) {
        if (assignsMaterial(assignment)) {
            materials << assignment;
            continue;
        }
        const QString error = assignProperty(*indicator, assignment, QSize());
        if (!error.isEmpty())
            return fail(error);
        QCoreApplication::sendPostedEvents();
    }
    // A display too large to draw is refused below; its materials are still
    // read, for their errors, as for a picture of one pixel.
    const QSize pictureSize =
        indicator->buffer().isNull() ? QSize(1, 1) : indicator->buffer().size();
    for (const QString &assignment : materials) {
        limitMaterialReading(*indicator);
        const QString error = assignProperty(*indicator, assignment, pictureSize);
        if (!error.isEmpty())
            return fail(error);
        QCoreApplication::sendPostedEvents();
    }
    if (parser.isSet(hover)) {
        QEnterEvent enter(QPointF(0, 0), QPointF(0, 0), QPointF(0, 0));
        QCoreApplication::sendEvent(indicator, &enter);
    }
    QCoreApplication::sendPostedEvents();

    const QImage picture = visiblePicture(*indicator);
    if (picture.isNull())
        return fail(QStringLiteral("the display is too large to draw (%1 x %2)")
                        .arg(indicator->width())
                        .arg(indicator->height()));
    // A picture that cannot be drawn at the scale is drawn at 1 instead.
    // It fits at 1, so a smaller scale left a side no pixel and a larger
    // one made it too large.
    if (picture.devicePixelRatio() != ratio && ratio < 1)
        return fail(QStringLiteral("the display (%1 x %2) is less than a pixel wide or high at "
                                   "--scale %3")
                        .arg(indicator->width())
                        .arg(indicator->height())
                        .arg(parser.value(scale)));
    if (picture.devicePixelRatio() != ratio)
        return fail(QStringLiteral("the display is too large to draw at --scale %1 (%2 x %3)")
                        .arg(parser.value(scale))
                        .arg(indicator->width())
                        .arg(indicator->height()));
    QList<OutputFile> files{{parser.value(output), pngBytes(picture)}};
    if (parser.isSet(dump))
        files.append({parser.value(dump), geometryDump(*indicator)});
    const QString error = writeOutputs(files);
    return error.isEmpty() ? 0 : fail(error);
}
