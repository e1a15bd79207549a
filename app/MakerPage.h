// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The maker's web page, shown by the web-address labels.
#pragma once

#include <QDesktopServices>
#include <QString>
#include <QUrl>

inline QString makerHost()
{
    return QStringLiteral(HORVANE_WEB_HOST);
}

inline QUrl makerPageUrl()
{
    return QUrl(QStringLiteral("https://%1/sandrix/sandrix.asp").arg(makerHost()));
}

inline void openMakerPage()
{
    QDesktopServices::openUrl(makerPageUrl());
}
