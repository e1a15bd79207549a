// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Materials named by URL: file: and qrc:.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

// The picture at url; null, with the reason in why, when there is none to
// read. An empty url is no material and no error.
QImage readMaterial(const QUrl &url, QString *why);
