// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// The clock's pictures go to the X server over its socket, not through
// shared memory. Each shared-memory transfer ends with a completion event
// that wakes Qt's event reader and then the GUI thread: about two wake-ups
// a tick, for a window whose tick changes about a kilobyte. Qt reads its
// switch for this once, when it connects to the display; the switch is set
// only for that moment, so programs the clock starts see the user's
// environment as it was.
#pragma once

namespace horvane {

class SocketImageTransfers
{
public:
    // Before the application object: sets the switch, unless the user has.
    SocketImageTransfers();
    SocketImageTransfers(const SocketImageTransfers &) = delete;
    SocketImageTransfers &operator=(const SocketImageTransfers &) = delete;

    // The application object is connected to its display: removes the
    // switch again if it was set here.
    void displayConnected();

private:
    bool m_setHere = false;
};

} // namespace horvane
