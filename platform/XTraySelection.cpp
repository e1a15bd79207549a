// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "XTraySelection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// xcb allocates each reply with malloc and leaves freeing it to the caller, so a Reply<T> frees it
// when it goes out of scope, including on the constructor's early returns.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The screen Qt's connection uses: the one named in DISPLAY.
int screenNumber()
{
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    // A null name makes xcb parse DISPLAY; if parsing fails, screen 0 is used. Only the screen
    // number is kept, so the host string xcb allocates is freed.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return 0;
    std::free(host);
    return screen;
}

xcb_window_t rootOf(xcb_connection_t *connection, int screen)
{
    // Walks the setup's screens while counting screen down. For screen 1, the first pass skips the
    // first root and the second pass returns the second root. A number past the last screen yields
    // XCB_WINDOW_NONE.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; it.rem > 0; --screen, xcb_screen_next(&it)) {
        if (screen == 0)
            return it.data->root;
    }
    return XCB_WINDOW_NONE;
}

} // namespace

XTraySelection::XTraySelection(QObject *parent) : QObject(parent)
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection or XFixes, m_connection stays null: no filter is installed, the
    // destructor removes none, and isOwned stays false.
    if (!connection)
        return;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // Each client states the version it speaks before using the extension.
    Reply<xcb_xfixes_query_version_reply_t>(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));

    const int screen = screenNumber();
    const xcb_window_t root = rootOf(connection, screen);
    // For screen 0 this is _NET_SYSTEM_TRAY_S0. Passing only_if_exists as 0 creates the atom if no
    // client has made it yet.
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str()), nullptr));
    if (root == XCB_WINDOW_NONE || !atom)
        return;

    m_connection = connection;
    m_selection = atom->atom;
    // XFixes event codes are offset by the extension's first event number, and nativeEventFilter
    // compares against this sum.
    m_selectionNotify = uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Watched before the owner is asked for: no change can fall in between.
    xcb_xfixes_select_selection_input(connection, root, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_selection), nullptr));
    // A failed query counts as no owner.
    m_owned = owner && owner->owner != XCB_WINDOW_NONE;
}

XTraySelection::~XTraySelection()
{
    if (m_connection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XTraySelection::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks events another client sent, so it is cleared before the code is compared.
    if ((event->response_type & 0x7f) != m_selectionNotify)
        return false;
    const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
    if (notify->selection != m_selection)
        return false;
    // Only a set-owner event naming a real window means owned; window-destroy and client-close
    // events clear ownership.
    const bool owned = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER
                       && notify->owner != XCB_WINDOW_NONE;
    if (owned != m_owned) {
        m_owned = owned;
        emit ownerChanged(owned);
    }
    // Qt sees it too: its own tray icon re-embeds itself from the same news.
    return false;
}
