# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# A private X desktop for the benchmark scripts, the one the real-window
# tests start (tests/support/XSession.cpp): Xvfb on a free display, openbox,
# trayer as tray host and no session bus. Sourced, it gives:
#   require_programs SCRIPT PROGRAM...  ends the script when one is missing;
#   wait_for SECONDS COMMAND...         polls the command until it succeeds;
#   start_private_desktop WORK          starts the desktop, logs in WORK, and
#                                       exports its DISPLAY;
#   started, stop_started               what was started, and its ending in
#                                       the reverse order (for the EXIT trap).

started=()

require_programs() {
    local script=$1 program
    shift
    for program in "$@"; do
        command -v "$program" >/dev/null || { echo "$script: $program is missing" >&2; exit 1; }
    done
}

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

stop_started() {
    local i pid
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

tray_visible() { [[ -n $(xdotool search --onlyvisible --class trayer 2>/dev/null) ]]; }

start_private_desktop() {
    local work=$1
    # -displayfd: the server picks a free display and names it once it listens.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/Xvfb.log" &
    started+=("$!")
    wait_for 10 grep -q . "$work/display" \
        || { echo "Xvfb did not start" >&2; cat "$work/Xvfb.log" >&2; return 1; }
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
    # No session bus: nothing is auto-started and Qt's tray icon uses XEmbed.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER QT_XCB_NO_MITSHM

    openbox --sm-disable --startup "touch '$work/openbox-ready'" >"$work/openbox.log" 2>&1 &
    started+=("$!")
    wait_for 10 test -e "$work/openbox-ready" || { echo "openbox did not start" >&2; return 1; }
    trayer --edge bottom --align left --widthtype request --height 24 --transparent false \
        >"$work/trayer.log" 2>&1 &
    started+=("$!")
    wait_for 10 tray_visible || { echo "trayer did not start" >&2; return 1; }
}
