#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Installs what building, running and testing Horvane needs on Debian 12.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    # The X11 tray host's coming and going arrive as XFixes selection events.
    libxcb-xfixes0-dev
    # The clock reads the font configuration ahead of Qt.
    libfontconfig-dev
    # The clock hears through GLib's log when GTK's display connection breaks.
    libglib2.0-dev
    # The accessibility tests stand in for a screen reader through Qt's
    # platform layer.
    qt6-base-private-dev
    libbenchmark-dev
    # The designer plugin and QUiLoader; Qt's Designer package needs the
    # OpenGL widgets' development files, which it does not pull in itself.
    qt6-tools-dev libqt6opengl6-dev
    # The translations: lupdate and lrelease build them; Qt's own, for its
    # dialogs' buttons, are tested beside the clock's.
    qt6-l10n-tools qt6-translations-l10n
    # The scalable icon read back by the tests; the launcher and metainfo validators.
    libqt6svg6 desktop-file-utils appstream
    # Every file's licence is checked with it.
    reuse
    # The Debian packages are built and checked with these (scripts/build-deb.sh).
    debhelper devscripts lintian
    # bench/bench_render_bounds.sh measures time and peak memory with it,
    # and writes CMYK JPEGs with the JPEG library.
    time libjpeg-dev
    # bench/idle_cost.sh times the X writes with strace and sets xclock beside the clock.
    strace x11-apps
    # The fuzzers (fuzz/): clang with libFuzzer and the sanitizers.
    clang-14 libclang-rt-14-dev
    # The formatting check: the C++ files as .clang-format makes them.
    clang-format-14
    # The real-window tests: a virtual X server, a window manager, a tray,
    # input and screenshots.
    xvfb xauth openbox trayer xdotool x11-utils imagemagick dbus-x11 fonts-dejavu-core
    # The QML module and its tests; qmllint checks the QML example.
    qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window qt6-declarative-dev-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    # A private message bus for the countdown notification's tests.
    dbus-daemon
    # Native Wayland: Qt's Wayland platform, and a compositor for the tests
    # (headless, or nested in Xvfb to take its input).
    qt6-wayland weston
    # Qt's GTK theme, which GNOME's desktop makes Qt load: the session-end
    # tests check that the clock still saves when GTK ends it.
    qt6-gtk-platformtheme
    # GNOME's and KDE's compositors, headless with their X servers, for the
    # tests of focus and bringing the clock forward there.
    mutter kwin-wayland xwayland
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
