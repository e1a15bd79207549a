// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "SocketImageTransfers.h"

#include <QByteArray>

namespace horvane {

namespace {
constexpr char kSwitch[] = "QT_XCB_NO_MITSHM";
} // namespace

// m_setHere is true only when the user had not set the variable, so a value of the user's own is
// never removed.
SocketImageTransfers::SocketImageTransfers() : m_setHere(!qEnvironmentVariableIsSet(kSwitch))
{
    if (m_setHere)
        qputenv(kSwitch, QByteArrayLiteral("1"));
}

void SocketImageTransfers::displayConnected()
{
    if (m_setHere)
        qunsetenv(kSwitch);
    // Cleared, so a second call leaves the environment as it is.
    m_setHere = false;
}

} // namespace horvane
