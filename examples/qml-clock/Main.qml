// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window
import Orvel.Indicator

Window {
    id: window
    width: display.width + 24
    height: display.height + 24
    visible: true
    title: "qml-clock"
    color: "#202020"

    LiquidIndicator {
        id: display
        anchors.centerIn: parent
        colorScheme: LiquidIndicator.CsPlasma
        indicatorKind: LiquidIndicator.Ik9segment
        signNumber: 8
        indicatorWidth: 240
        indicatorHeight: 48
        indicatorstring: Qt.formatTime(new Date(), "hh:mm:ss")
        mouseAction: LiquidIndicator.MaColor
    }

    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: display.indicatorstring = Qt.formatTime(new Date(), "hh:mm:ss")
    }
}
