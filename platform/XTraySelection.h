// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Whether an XEmbed tray host owns the X11 system tray selection of the
// screen, told by the X server as owners come and go (XFixes selection
// events, read from Qt's own event stream). Off X11 there is never an owner.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

struct xcb_connection_t;

class XTraySelection : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit XTraySelection(QObject *parent = nullptr);
    ~XTraySelection() override;

    bool isOwned() const { return m_owned; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void ownerChanged(bool owned);

private:
    xcb_connection_t *m_connection = nullptr;
    uint32_t m_selection = 0;
    uint8_t m_selectionNotify = 0;
    bool m_owned = false;
};
