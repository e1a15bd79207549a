#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# What the clock costs while it only ticks, against a minimal Qt clock with
# one text label (reference_clock --label) and xclock -update 1.
#
# Usage: bench/idle_cost.sh BUILD_DIR [SECONDS] [DESKTOP]
#
# BUILD_DIR is a configured build tree; horvane and reference_clock are built
# in it first (-j2) when out of date. DESKTOP is where the programs run:
#   x11       Xvfb with openbox and trayer as tray host (the default);
#   xwayland  mutter headless, the programs on its XWayland;
#   mutter    mutter headless, the Qt programs native on Wayland;
#   weston    weston headless, the Qt programs native on Wayland.
# Needs xdotool and strace, and the desktop's programs; xclock (Debian
# x11-apps) joins where installed and an X server is there. Each program
# runs with its own temporary HOME and runtime folder, and no session bus.
# SECONDS (default 60, at least 60) is the length of each of the two rounds,
# after 12 s of settling:
#   round 1, as the programs run on a desktop: the clock shown, the clock
#     hidden to the tray (x11 only, where a tray host runs), the reference
#     and xclock side by side; voluntary and involuntary context switches of
#     all threads (/proc, per second) and the voluntary ones of each thread,
#     threads 12 s after the start, CPU time (schedstat) per hour;
#   round 2, the references without shared memory for pictures
#     (QT_XCB_NO_MITSHM=1, as on a remote display; the clock draws over the
#     socket by itself): the shown clock, the reference and xclock under
#     strace; bytes written to the display server per second (writev,
#     sendmsg), and where each tick lands in the wall-clock second, taken
#     from the time of the first write of each burst (writes less than
#     200 ms apart are one burst): median, worst, and the share within
#     15 ms. strace holds the program at each write until it has taken the
#     time, so on a busy machine the times include strace's own wait for a
#     processor: they are upper bounds, for all three programs alike.
# Prints a table, the breakdown by thread and the targets.
set -euo pipefail
# shellcheck source=scripts/private-desktop.sh
source "$(dirname "$0")/../scripts/private-desktop.sh"

if [[ $# -lt 1 || $# -gt 3 || ! -d $1 ]]; then
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
build=$(cd "$1" && pwd)
readonly seconds=${2:-60}
readonly desktop=${3:-x11}
((seconds >= 60)) || { echo "idle_cost.sh: at least 60 seconds" >&2; exit 2; }
case $desktop in
x11) require_programs idle_cost.sh Xvfb openbox trayer ;;
xwayland) require_programs idle_cost.sh mutter Xwayland dbus-run-session ;;
mutter) require_programs idle_cost.sh mutter dbus-run-session ;;
weston) require_programs idle_cost.sh weston ;;
*) echo "idle_cost.sh: no desktop called $desktop (x11, xwayland, mutter, weston)" >&2; exit 2 ;;
esac
cmake --build "$build" --target horvane reference_clock -j2 >/dev/null
require_programs idle_cost.sh xdotool strace
readonly settle_seconds=12

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT

case $desktop in
x11) start_private_desktop "$work" || exit 1 ;;
xwayland) start_private_compositor "$work" mutter-x11 || exit 1 ;;
*) start_private_compositor "$work" "$desktop" || exit 1 ;;
esac

# Each program in its own home: the clock runs one copy per runtime folder.
run() { # NAME PREFIX... -- PROGRAM...: starts it in the background, sets pid[NAME]
    local name=$1 home=$work/home-$1
    shift
    mkdir -p "$home/config" "$home/cache" "$home/runtime"
    chmod 700 "$home/runtime"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home/runtime "$@" >"$work/$name.log" 2>&1 &
    pid[$name]=$!
    started+=("$!")
}
# The program's own process under an strace.
traced_pid() { pgrep -P "$1" | head -n1; }

declare -A command=(
    [clock]="$build/app/horvane"
    [hidden]="$build/app/horvane"
    [labelled]="$build/bench/reference_clock --label"
)
programs=(clock labelled)
# Only a tray host takes the hidden clock's icon.
[[ $desktop == x11 ]] && programs=(clock hidden labelled)
if [[ -n ${DISPLAY:-} ]] && command -v xclock >/dev/null; then
    command[xclock]="xclock -update 1"
    programs+=(xclock)
fi

switches() { # PID: voluntary and involuntary context switches of all its threads
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '
        $1 == "voluntary_ctxt_switches:" { v += $2 }
        $1 == "nonvoluntary_ctxt_switches:" { n += $2 }
        END { print v + 0, n + 0 }'
}
# "TID NAME VOLUNTARY" for each thread of PID.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s %s %s\n' "${task##*/}" "$(tr ' ' '_' <"$task/comm")" \
            "$(awk '$1 == "voluntary_ctxt_switches:" { print $2 }' "$task/status")"
    done 2>/dev/null
}
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }

# --- Round 1: as on a desktop ---
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A pid
for who in "${programs[@]}"; do
    run "$who" ${command[$who]}
done
# The hide button, once the tray icon is in the tray (the button is greyed before).
clock_windows() { xdotool search --onlyvisible --pid "${pid[hidden]}" 2>/dev/null; }
main_window() { # the clock's 171 x 73 window among its windows (the tray icon is one)
    local w
    for w in $(clock_windows); do
        xdotool getwindowgeometry "$w" | grep -q 'Geometry: 171x73' && { echo "$w"; return 0; }
    done
    return 1
}
if [[ -n ${pid[hidden]:-} ]]; then
    wait_for 10 main_window >/dev/null || { echo "the clock did not show" >&2; exit 1; }
    hidden_window=$(main_window)
    # The window's hide button is at (137, 4) to (153, 20) in its own coordinates.
    press_hide() {
        xdotool mousemove --window "$hidden_window" 145 12 click 1
        sleep 0.5
        ! clock_windows | grep -qx "$hidden_window"
    }
    wait_for 20 press_hide || { echo "the clock did not hide to the tray" >&2; exit 1; }
    xdotool mousemove 400 300 # away from every window
fi

sleep $((settle_seconds - 2))
declare -A threads switches0 ns0 voluntary involuntary cpu_hour by_thread
for who in "${programs[@]}"; do
    p=${pid[$who]}
    [[ -d /proc/$p ]] || { echo "$who ended early: $(cat "$work/$who.log")" >&2; exit 1; }
    threads[$who]=$(find "/proc/$p/task" -mindepth 1 -maxdepth 1 | wc -l)
    switches0[$who]=$(switches "$p")
    thread_switches "$p" >"$work/$who.threads0"
    ns0[$who]=$(cpu_ns "$p")
done
sleep "$seconds"
# Every figure is read before any program ends: the shown clock's icon
# leaving the tray moves the hidden clock's icon, which then wakes to
# repaint it (6 wake-ups, 0.1 a second over 60 s).
for who in "${programs[@]}"; do
    p=${pid[$who]}
    read -r v1 n1 <<<"$(switches "$p")"
    thread_switches "$p" >"$work/$who.threads1"
    by_thread[$who]=$(awk -v s="$seconds" '
        NR == FNR { before[$1] = $3; next }
        { printf "%s%s %.2f", sep, $2, ($3 - before[$1]) / s; sep = ", " }' \
        "$work/$who.threads0" "$work/$who.threads1")
    read -r v0 n0 <<<"${switches0[$who]}"
    voluntary[$who]=$(awk -v a="$v0" -v b="$v1" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) / s }')
    involuntary[$who]=$(awk -v a="$n0" -v b="$n1" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) / s }')
    cpu_hour[$who]=$(awk -v a="${ns0[$who]}" -v b="$(cpu_ns "$p")" -v s="$seconds" \
        'BEGIN { printf "%.2f", (b - a) / 1e9 * 3600 / s }')
done
for who in "${programs[@]}"; do
    kill "${pid[$who]}"
    wait "${pid[$who]}" 2>/dev/null || true
done

# --- Round 2: the writes to the display server traced ---
traced=(clock labelled)
[[ -n ${command[xclock]:-} ]] && traced+=(xclock)
for who in "${traced[@]}"; do
    # The reference would send its pictures through shared memory, unseen.
    switch=QT_XCB_NO_MITSHM=1
    [[ $who == clock ]] && switch=
    run "$who" env $switch strace -f -qq -ttt -e trace=writev,sendmsg -e signal=none \
        -o "$work/$who.strace" ${command[$who]}
done
sleep "$settle_seconds"
from=$(date +%s.%N)
sleep "$seconds"
to=$(date +%s.%N)
for who in "${traced[@]}"; do
    kill "$(traced_pid "${pid[$who]}")" 2>/dev/null || true
    wait "${pid[$who]}" 2>/dev/null || true
done
echo "Load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A bytes tick_median tick_worst tick_share
for who in "${traced[@]}"; do
    # "PID SECONDS.MICRO call(...) = RESULT", or split in "<unfinished ...>"
    # and "<... call resumed> ...) = RESULT" where threads interleave.
    read -r bytes[$who] tick_median[$who] tick_worst[$who] tick_share[$who] < <(
        awk -v from="$from" -v to="$to" -v s="$seconds" '
            $2 < from || $2 > to { next }
            !/resumed>/ { if (last == "" || $2 - last > 0.2) starts[n++] = $2; last = $2 }
            / = [0-9]+$/ { total += $NF }
            END {
                for (i = 0; i < n; i++) {
                    ms = (starts[i] - int(starts[i])) * 1000
                    phase[i] = ms
                    if (ms <= 15) within++
                }
                # median and worst by sorting the phases
                for (i = 0; i < n; i++) for (j = i + 1; j < n; j++)
                    if (phase[j] < phase[i]) { t = phase[i]; phase[i] = phase[j]; phase[j] = t }
                printf "%.0f %.1f %.1f %.0f\n", total / s, n ? phase[int(n / 2)] : -1,
                    n ? phase[n - 1] : -1, n ? 100 * within / n : 0
            }' "$work/$who.strace")
done

# --- Report ---
echo
columns=("${programs[@]}")
value() { [[ -n ${2:-} ]] && echo "$2" || echo "-"; }
printf '%-34s' ""
for who in "${columns[@]}"; do printf '%11s' "$who"; done
printf '\n'
line() { # LABEL ARRAY
    local label=$1
    local -n values=$2
    printf '%-34s' "$label"
    for who in "${columns[@]}"; do printf '%11s' "$(value "$who" "${values[$who]:-}")"; done
    printf '\n'
}
line "voluntary switches / s" voluntary
line "involuntary switches / s" involuntary
line "tick after the second, median (ms)" tick_median
line "tick after the second, worst (ms)" tick_worst
line "ticks within 15 ms (%)" tick_share
line "bytes to the server / s" bytes
line "threads after ${settle_seconds} s" threads
line "CPU (s / hour)" cpu_hour
echo
echo "voluntary switches / s by thread ($desktop):"
for who in "${columns[@]}"; do printf '  %-10s %s\n' "$who" "${by_thread[$who]}"; done

echo
verdict() { awk -v ok="$1" 'BEGIN { print ok ? "met" : "MISSED" }'; }
check() { # LABEL NUMBER UNIT TARGET CONDITION_ON_X
    printf '%-28s %s%s (target %s): %s\n' "$1" "$2" "$3" "$4" \
        "$(verdict "$(awk -v x="$2" "BEGIN { print ($5) }")")"
}
check "shown, voluntary switches" "${voluntary[clock]}" " / s" "<= 1.1" "x <= 1.1"
if [[ -n ${voluntary[hidden]:-} ]]; then
    check "hidden, voluntary switches" "${voluntary[hidden]}" " / s" "<= 1.02" "x <= 1.02"
fi
check "tick within 15 ms" "${tick_share[clock]}" " %" "100 %" "x >= 100"
check "bytes to the server" "${bytes[clock]}" " / s" "<= 2048" "x <= 2048"
check "CPU per hour, shown" "${cpu_hour[clock]}" " s" "<= 2.8 s" "x <= 2.8"
echo "threads after ${settle_seconds} s:        ${threads[clock]} against ${threads[labelled]} (target <= the reference): $(verdict "$((threads[clock] <= threads[labelled]))")"
