// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "MaterialSource.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The path QFile opens for url, or none for a scheme not read here.
QString pathOf(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + url.path();
    return {};
}

} // namespace

QImage readMaterial(const QUrl &url, QString *why)
{
    if (url.isEmpty())
        return {};
    const QString path = pathOf(url);
    if (path.isEmpty()) {
        *why = QStringLiteral("only file: and qrc: addresses are read");
        return {};
    }
    // A FIFO or a device would block or never end.
    if (!QFileInfo(path).isFile()) {
        *why = QStringLiteral("no such file");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return {};
    }
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull())
        *why = reader.errorString();
    return image;
}
