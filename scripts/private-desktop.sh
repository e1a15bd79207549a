# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# A private X desktop for the benchmark scripts, the one the real-window
# tests start (tests/support/XSession.cpp): Xvfb on a free display, openbox,
# trayer as tray host and no session bus. Sourced, it gives:
#   require_programs SCRIPT PROGRAM...  ends the script when one is missing;
#   wait_for SECONDS COMMAND...         polls the command until it succeeds;
#   start_private_desktop WORK          starts the desktop, logs in WORK, and
#                                       exports its DISPLAY;
#   start_private_compositor WORK KIND  a headless Wayland compositor instead:
#                                       KIND weston or mutter (Qt programs
#                                       native) or mutter-x11 (Qt programs on
#                                       its XWayland); exports its displays;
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
        kill -- "$pid" 2>/dev/null || true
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

# Entries of `started` below 0 are process groups: mutter runs under a
# message bus of its own and starts XWayland.
start_private_compositor() {
    local work=$1 kind=$2 runtime=$1/compositor-runtime
    mkdir -p -m 700 "$runtime"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER QT_XCB_NO_MITSHM
    case $kind in
    weston)
        XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=bench \
            --idle-time=0 >"$work/weston.log" 2>&1 &
        started+=("$!")
        wait_for 10 test -S "$runtime/bench" || { echo "weston did not start" >&2; return 1; }
        # A path: each program has a runtime folder of its own.
        export WAYLAND_DISPLAY=$runtime/bench QT_QPA_PLATFORM=wayland
        ;;
    mutter | mutter-x11)
        local x11=--no-x11
        [[ $kind == mutter-x11 ]] && x11=
        # mutter names its displays only to the command it runs.
        # shellcheck disable=SC2016
        XDG_RUNTIME_DIR=$runtime setsid dbus-run-session -- \
            mutter --headless --wayland $x11 --virtual-monitor 800x600 -- sh -c \
            'env | grep -E "^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY)=" >"$0.part"; mv "$0.part" "$0"
             exec sleep infinity' "$work/displays" >"$work/mutter.log" 2>&1 &
        started+=("-$!")
        wait_for 20 test -s "$work/displays" || { echo "mutter did not start" >&2; return 1; }
        local name value
        while IFS='=' read -r name value; do
            [[ $name == WAYLAND_DISPLAY && $value != /* ]] && value=$runtime/$value
            export "$name=$value"
        done <"$work/displays"
        if [[ $kind == mutter ]]; then
            export QT_QPA_PLATFORM=wayland
        else
            export QT_QPA_PLATFORM=xcb
            unset WAYLAND_DISPLAY
        fi
        ;;
    *)
        echo "no compositor called $kind" >&2
        return 1
        ;;
    esac
}
