// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Watching for the countdown's end box while the real timer runs.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

inline QMessageBox *openBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Runs Check from inside the box's own loop once a message box is open,
// and closes the box afterwards, whatever Check found.
inline void whenBoxOpens(QObject *context, std::function<void(QMessageBox *)> check)
{
    auto *poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, context, [poll, check] {
        QMessageBox *box = openBox();
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        const auto closeBox = qScopeGuard([box] { box->accept(); });
        check(box);
    });
    poll->start();
}

// A tick interval short enough to watch several ticks, long enough for the
// 5 ms box poll to look before the next tick.
constexpr int kFastTickMs = 100;
