// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DisplayReader.h"

#include "ChildProcess.h"

#include <QProcess>

DisplayReader::DisplayReader(QString renderProgram, QStringList settings, int scale)
    : FRenderProgram(std::move(renderProgram)), FSettings(std::move(settings)), FScale(scale)
{ }

// Renders are cached per text, so each candidate text runs the render command at most once per
// reader, however many windows are checked.
QImage DisplayReader::render(const QString &text)
{
    const auto cached = FRenders.constFind(text);
    if (cached != FRenders.constEnd())
        return *cached;
    if (!FFolder.isValid()) {
        FLastError = QStringLiteral("no temporary folder");
        return {};
    }
    // The file name counts the cached renders, so each new text gets a fresh file; a failed render
    // adds nothing to the cache, and the next attempt reuses its name.
    const QString file = FFolder.filePath(QStringLiteral("render-%1.png").arg(FRenders.size()));
    QStringList arguments;
    for (const QString &setting : FSettings)
        arguments << QStringLiteral("--set") << setting;
    // The text setting comes after every configured one, so it wins over any earlier value of that
    // name; with settings {"A=1"}, text "9:05:00" and scale 2, the command gets --set A=1 --set
    // Indicatorstring=9:05:00 --scale 2 -o <folder>/render-0.png.
    arguments << QStringLiteral("--set") << QStringLiteral("Indicatorstring=") + text
              << QStringLiteral("--scale") << QString::number(FScale) << QStringLiteral("-o")
              << file;

    QProcess renderer;
    bindToParentLife(renderer);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the renderer draw without any X display, and its runtime folder
    // is this reader's temporary folder.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FFolder.path());
    renderer.setProcessEnvironment(environment);
    renderer.start(FRenderProgram, arguments);
    // A run longer than 10 seconds, a crash or a nonzero exit code all count as failure; the child
    // is then stopped and its error output goes into lastError().
    if (!renderer.waitForFinished(10000) || renderer.exitStatus() != QProcess::NormalExit
        || renderer.exitCode() != 0) {
        stopChild(renderer);
        FLastError =
            QStringLiteral("%1 failed for \"%2\": %3")
                .arg(FRenderProgram, text, QString::fromLocal8Bit(renderer.readAllStandardError()));
        return {};
    }
    // ARGB32 keeps the alpha channel that matchingText uses to tell the display's own pixels from
    // transparent ones.
    const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        FLastError = QStringLiteral("cannot read %1").arg(file);
        return {};
    }
    FRenders.insert(text, picture);
    return picture;
}

std::optional<QString> DisplayReader::matchingText(const QImage &window, const QStringList &texts)
{
    // Corner and size both grow with the scale, so at scale 2 the area starts at 10,78 and is 306
    // x 58.
    const QRect area(kDisplayArea.topLeft() * FScale, kDisplayArea.size() * FScale);
    // A window too small to hold the whole area matches no text.
    if (!window.rect().contains(area))
        return std::nullopt;
    const QImage shown = window.copy(area).convertToFormat(QImage::Format_RGB32);
    for (const QString &text : texts) {
        const QImage expected = render(text);
        // A failed render is a null image, whose size never equals the area's, so that text is
        // skipped.
        if (expected.size() != shown.size())
            continue;
        bool same = true;
        int compared = 0;
        // Pixels the render leaves transparent are not the display's.
        for (int y = kCoveredRows * FScale; same && y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                if (qAlpha(want) != 255)
                    continue;
                ++compared;
                // Only red, green and blue are compared, masking off the top byte of both pixels.
                if ((want & 0xFFFFFF) != (shown.pixel(x, y) & 0xFFFFFF)) {
                    same = false;
                    break;
                }
            }
        }
        // Requiring at least one compared pixel keeps a wholly transparent render from matching
        // every window; texts are tried in order and the first match wins.
        if (same && compared > 0)
            return text;
    }
    return std::nullopt;
}

QStringList DisplayReader::clockTextsAround(const QTime &moment)
{
    QStringList texts;
    // The moment comes first, then its nearest neighbours: 9:05:00 gives 9:05:00, 9:04:59,
    // 9:05:01, 9:04:58, and addSecs wraps at midnight, so 0:00:00 gives 23:59:59 second.
    for (int offset : {0, -1, 1, -2})
        texts << moment.addSecs(offset).toString(QStringLiteral("h:mm:ss"));
    return texts;
}
