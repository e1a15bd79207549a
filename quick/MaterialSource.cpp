// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "MaterialSource.h"

#include "MaterialFile.h"

#include <QtConcurrent/QtConcurrentRun>

using namespace Orvel;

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

MaterialSource::Result readUrl(const QUrl &url, const QSize &area, TOVMaterialMode mode)
{
    MaterialSource::Result result;
    const QString path = pathOf(url);
    if (path.isEmpty())
        result.why = QStringLiteral("only file: and qrc: addresses are read");
    else
        result.image = readMaterial(path, area, mode, &result.why);
    return result;
}

} // namespace

MaterialSource::MaterialSource(QObject *parent) : QObject(parent) { }

MaterialSource::~MaterialSource() = default;

void MaterialSource::request(const QUrl &url, const QSize &area, TOVMaterialMode mode)
{
    if (url == m_url && area == m_area && mode == m_mode)
        return;
    m_url = url;
    m_area = area;
    m_mode = mode;
    // A read already under way finishes on its own; its outcome is not
    // wanted any more.
    m_watcher.reset();
    if (url.isEmpty())
        return;
    m_watcher = std::make_unique<QFutureWatcher<Result>>();
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this] {
        // Not deleted while it emits.
        QFutureWatcher<Result> *done = m_watcher.release();
        done->deleteLater();
        const Result result = done->result();
        emit read(result.image, result.why);
    });
    m_watcher->setFuture(QtConcurrent::run(readUrl, url, area, mode));
}
