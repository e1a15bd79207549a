// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "WindowStates.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>

#if defined(HORVANE_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Null whenever Qt runs on another platform plugin, such as Wayland; the functions below then do
// nothing or fall back to Qt's own request.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// An atom lives as long as the server, and the process has one connection
// to it: each name is asked for once, not on every state change.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Keyed by name; only answered lookups are stored, so a name whose lookup failed is asked for
    // again next time.
    static std::map<std::string, xcb_atom_t> known;
    const auto found = known.find(name);
    if (found != known.end())
        return found->second;
    // With only_if_exists 0 the server creates the atom if no client has yet; the reply call waits
    // for the round trip, and the reply is released with free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    known.emplace(name, reply->atom);
    return reply->atom;
}

bool isMapped(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    // Any state other than unmapped counts, including a window mapped under an unmapped parent; a
    // failed query counts as unmapped.
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    // The first screen's root, read from the setup data the connection got when it opened, with no
    // round trip.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Adds or removes up to two _NET_WM_STATE atoms, keeping every other state.
void changeNetWmState(QWidget *window, bool add, const char *first, const char *second)
{
    xcb_connection_t *connection = window ? x11Connection() : nullptr;
    if (!connection)
        return;
    // winId() creates the native window if it has none yet, so a widget not yet shown still gets
    // an id here.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t states[] = {atom(connection, first), atom(connection, second)};
    // The second name may fail to resolve and is then sent as 0 or skipped below; without the
    // first there is nothing to change.
    if (state == XCB_ATOM_NONE || states[0] == XCB_ATOM_NONE)
        return;

    // Under EWMH a mapped window's states are changed through the window manager, which reads the
    // property itself only when the window maps.
    if (isMapped(connection, id)) {
        // A mapped window asks the window manager.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
        message.data.data32[1] = states[0];
        message.data.data32[2] = states[1];
        message.data.data32[3] = 1; // from a normal application
        // Sent to the root with the substructure masks, which the window manager selects there;
        // propagate is 0.
        xcb_send_event(connection, 0, rootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    } else {
        // An unmapped window carries the states itself; Qt adds its own
        // states to what it finds there when it maps the window.
        std::vector<xcb_atom_t> atoms;
        // Reads up to 1024 atoms (the length counts 32-bit units) from offset 0, leaving the
        // property in place.
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024),
                nullptr),
            &std::free);
        // No property yet gives type NONE and format 0, so the list then starts empty.
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *existing =
                static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            // The value length is in bytes: 12 bytes hold 3 atoms.
            atoms.assign(existing, existing + xcb_get_property_value_length(reply.get()) / 4);
        }
        for (xcb_atom_t changed : states) {
            if (changed == XCB_ATOM_NONE)
                continue;
            // Removing first keeps one copy on add and makes removing an absent atom a no-op: {A,
            // SKIP_TASKBAR} plus SKIP_TASKBAR and SKIP_PAGER gives {A, SKIP_TASKBAR, SKIP_PAGER}.
            atoms.erase(std::remove(atoms.begin(), atoms.end(), changed), atoms.end());
            if (add)
                atoms.push_back(changed);
        }
        // REPLACE writes the whole list; removing the last state leaves an empty property rather
        // than none.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
    }
    // xcb buffers requests; the flush sends them now instead of at Qt's next flush.
    xcb_flush(connection);
}

bool supportedByWindowManager(xcb_connection_t *connection, xcb_atom_t wanted)
{
    // The window manager lists on the root each EWMH hint it handles; without such a list nothing
    // counts as supported.
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, rootOf(connection), supported, XCB_ATOM_ATOM, 0, 4096),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// The time a launcher's startup id carries ("..._TIME<number>"); 0 if none.
xcb_timestamp_t launchTime(const QByteArray &launchId)
{
    // The last "_TIME", then the digits after its five characters: "x_TIME12345" gives 12345.
    // Anything after the digits, or a number past 32 bits, gives 0, as the timestamp field holds
    // 32 bits.
    const qsizetype at = launchId.lastIndexOf("_TIME");
    if (at < 0)
        return XCB_CURRENT_TIME;
    bool ok = false;
    const qulonglong time = launchId.mid(at + 5).toULongLong(&ok);
    return ok && time <= 0xffffffffu ? xcb_timestamp_t(time) : XCB_CURRENT_TIME;
}

// The server's time now. Only an event carries it, and Qt's connection
// reads its events on a thread of its own: a short connection of our own
// changes a property on a window of its own and reads the notification.
xcb_timestamp_t serverTimeNow()
{
    int screenNumber = 0;
    // nullptr opens the display the environment names; xcb_connect returns a connection object
    // even on failure, hence the error check and the disconnect on every path.
    xcb_connection_t *own = xcb_connect(nullptr, &screenNumber);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(own)) {
        const xcb_window_t window = xcb_generate_id(own);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // An input-only 1x1 window, never mapped, that selects property changes on itself.
        xcb_create_window(own, 0, window, rootOf(own), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        // Appending zero bytes leaves the property as it was, but the server still sends
        // PropertyNotify with its current time.
        xcb_change_property(own, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(own);
        // Blocks until the notification comes; a null event means the connection broke, and the
        // time stays 0.
        while (xcb_generic_event_t *event = xcb_wait_for_event(own)) {
            // The top bit of response_type marks an event sent by a client; masking it off matches
            // both kinds.
            const bool stamped = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (stamped)
                time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
            std::free(event);
            if (stamped)
                break;
        }
    }
    // Closing the connection also destroys the window it created.
    xcb_disconnect(own);
    return time;
}

xcb_window_t activeWindow(xcb_connection_t *connection)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, rootOf(connection),
                                                atom(connection, "_NET_ACTIVE_WINDOW"),
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // Fewer than 4 bytes means no active window is set, and NONE is sent.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace

void bringForward(QWidget *window, const QByteArray &launchId)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        // Qt's Wayland shell hands the token to the compositor with the
        // activation request.
        if (!launchId.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", launchId);
        handle->requestActivate();
        return;
    }
    const xcb_atom_t activate = atom(connection, "_NET_ACTIVE_WINDOW");
    // A window manager that does not list _NET_ACTIVE_WINDOW would ignore the message, so Qt's own
    // request is used instead.
    if (activate == XCB_ATOM_NONE || !supportedByWindowManager(connection, activate)) {
        handle->requestActivate();
        return;
    }
    // The launcher's time is when the user asked; without one the server's current time is used,
    // so the request carries a nonzero time unless that lookup fails too.
    xcb_timestamp_t time = launchTime(launchId);
    if (time == XCB_CURRENT_TIME)
        time = serverTimeNow();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = activate;
    message.data.data32[0] = 2; // from a pager or task switcher, on the user's behalf
    message.data.data32[1] = time;
    // The requester's currently active window, or NONE when none is set.
    message.data.data32[2] = activeWindow(connection);
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

bool startSystemMove(QWidget *window)
{
    if (!window || !window->windowHandle())
        return false;
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return window->windowHandle()->startSystemMove();

    // Qt's own request on X11 sometimes gives the pointer in the window's
    // coordinates, and the window then jumps by its own position on the
    // first move: ask the server where the pointer is on the screen.
    const xcb_atom_t moveResize = atom(connection, "_NET_WM_MOVERESIZE");
    // Without _NET_WM_MOVERESIZE support the message would be ignored; false lets the caller move
    // the window itself.
    if (moveResize == XCB_ATOM_NONE || !supportedByWindowManager(connection, moveResize))
        return false;
    // Queried against the root, so root_x and root_y are screen coordinates in device pixels.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootOf(connection)),
                                nullptr),
        &std::free);
    if (!pointer)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = moveResize;
    message.data.data32[0] = uint32_t(pointer->root_x);
    message.data.data32[1] = uint32_t(pointer->root_y);
    message.data.data32[2] = 8; // _NET_WM_MOVERESIZE_MOVE
    // The left button, matching the press that began the drag.
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // from a normal application
    // The window manager takes the pointer for the move: give up ours.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // True once the request is sent; whether the window manager takes it is not awaited.
    return true;
}

void adoptServerPlace(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    xcb_connection_t *connection = handle ? x11Connection() : nullptr;
    if (!connection)
        return;
    // The window's origin translated to root coordinates: its place on the screen in device
    // pixels, whatever frame holds it.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection,
                                        xcb_translate_coordinates(connection,
                                                                  xcb_window_t(window->winId()),
                                                                  rootOf(connection), 0, 0),
                                        nullptr),
        &std::free);
    if (!reply)
        return;
    const qreal scale = handle->devicePixelRatio();
    // Device pixels to Qt's logical ones: at a ratio of 2, (400, 300) on the server becomes (200,
    // 150).
    const QPoint place = QPointF(reply->dst_x / scale, reply->dst_y / scale).toPoint();
    // Asking for the place the window already has moves nothing, and the
    // window manager answers with the event that settles Qt's record.
    if (handle->position() != place)
        handle->setPosition(place);
    // The widget keeps its own record of its place, set apart from the QWindow's.
    if (window->pos() != place)
        window->move(place);
}

void restatePlace(QWidget *window, const QPoint &place)
{
    // Qt's record first; without a native window only that record changes.
    window->move(place);
    QWindow *handle = window->windowHandle();
    xcb_connection_t *connection = handle ? x11Connection() : nullptr;
    if (!connection)
        return;
    const qreal scale = handle->devicePixelRatio();
    // The server takes device pixels: (200, 150) at a ratio of 1.5 becomes (300, 225).
    const uint32_t values[] = {uint32_t(qRound(place.x() * scale)),
                               uint32_t(qRound(place.y() * scale))};
    xcb_configure_window(connection, xcb_window_t(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

void hideFromTaskbar(QWidget *window)
{
    // Both states go in one message or one property write.
    changeNetWmState(window, true, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER");
}

void markAsToolWindow(QWidget *window)
{
    xcb_connection_t *connection = window ? x11Connection() : nullptr;
    if (!connection)
        return;
    // What Qt gives a frameless tool window, the utility type first.
    const xcb_atom_t types[] = {atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                atom(connection, "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"),
                                atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    const xcb_atom_t property = atom(connection, "_NET_WM_WINDOW_TYPE");
    // If any of the four names fails to resolve, nothing is written, so the list never holds NONE.
    if (property == XCB_ATOM_NONE
        || std::find(std::begin(types), std::end(types), XCB_ATOM_NONE) != std::end(types))
        return;
    // REPLACE drops any type list the window had and writes these in this order.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property,
                        XCB_ATOM_ATOM, 32, uint32_t(std::size(types)), types);
    xcb_flush(connection);
}

// With onTop false both names are removed, so neither keeps the window above.
void setStaysOnTop(QWidget *window, bool onTop)
{
    // The second atom is the older name some window managers still read.
    changeNetWmState(window, onTop, "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP");
}

#else

// Builds without xcb support take the Wayland path: the token first, then Qt's activation request.
void bringForward(QWidget *window, const QByteArray &launchId)
{
    if (!window || !window->windowHandle())
        return;
    if (!launchId.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", launchId);
    window->windowHandle()->requestActivate();
}
bool startSystemMove(QWidget *window)
{
    // Qt's answer: false where the platform cannot start a system move.
    return window && window->windowHandle() && window->windowHandle()->startSystemMove();
}
void adoptServerPlace(QWidget *) { }
void restatePlace(QWidget *window, const QPoint &place)
{
    window->move(place);
}
void hideFromTaskbar(QWidget *) { }
void markAsToolWindow(QWidget *) { }
void setStaysOnTop(QWidget *, bool) { }
#endif
