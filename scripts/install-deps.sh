#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Installs what building, running and testing Horvane needs on Debian 12.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    # The clock reads the font configuration ahead of Qt.
    libfontconfig-dev
    # The accessibility tests stand in for a screen reader through Qt's
    # platform layer.
    qt6-base-private-dev
    libbenchmark-dev
    # The designer plugin and QUiLoader; Qt's Designer package needs the
    # OpenGL widgets' development files, which it does not pull in itself.
    qt6-tools-dev libqt6opengl6-dev
    # The scalable icon read back by the tests; the launcher and metainfo validators.
    libqt6svg6 desktop-file-utils appstream
    # Every file's licence is checked with it.
    reuse
    # bench/bench_render_bounds.sh measures time and peak memory with it.
    time
    # The real-window tests: a virtual X server, a window manager, a tray,
    # input and screenshots.
    xvfb xauth openbox trayer xdotool x11-utils imagemagick dbus-x11 fonts-dejavu-core
    # The QML module and its tests; qmllint checks the QML example.
    qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window qt6-declarative-dev-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    # Native Wayland: Qt's Wayland platform, and a headless compositor for the tests.
    qt6-wayland weston
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
