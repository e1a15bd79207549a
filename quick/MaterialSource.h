// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Materials named by URL (file: and qrc:), read off the GUI thread by the
// indicator's one material reader, for the picture they are laid over.
#pragma once

#include "IndicatorTypes.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

class MaterialSource : public QObject
{
    Q_OBJECT

public:
    struct Result {
        QImage image;
        QString why;
    };

    explicit MaterialSource(QObject *parent = nullptr);
    ~MaterialSource() override;

    // Reads url for a picture of area (device pixels) laid in mode, unless
    // that is what was asked for last; a read under way for anything else
    // is dropped. An empty url is no material: nothing is read.
    void request(const QUrl &url, const QSize &area, Orvel::TOVMaterialMode mode);
    bool isReading() const { return m_watcher != nullptr; }

signals:
    // The outcome of the last request: a picture, or a null one and why.
    void read(const QImage &image, const QString &why);

private:
    QUrl m_url;
    QSize m_area;
    Orvel::TOVMaterialMode m_mode = Orvel::mmStretch;
    std::unique_ptr<QFutureWatcher<Result>> m_watcher;
};
