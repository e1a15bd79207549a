#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# What the clock costs while it only ticks, against a minimal Qt clock with
# one text label (reference_clock --label) and xclock -update 1.
#
# Usage: bench/idle_cost.sh BUILD_DIR [SECONDS]
#
# BUILD_DIR is a configured build tree; horvane and reference_clock are built
# in it first (-j2) when out of date. Needs Xvfb, openbox, trayer, xdotool
# and strace; xclock (Debian x11-apps) joins where installed. Everything runs
# on a private X server (a free display, openbox, trayer as tray host, no
# session bus), each program with its own temporary HOME and runtime
# folder. SECONDS (default 60, at least 60) is the length of each of the two
# rounds, after 12 s of settling:
#   round 1, as the programs run on a desktop: the clock shown, the clock
#     hidden to the tray, the reference and xclock side by side; voluntary
#     and involuntary context switches of all threads (/proc, per second),
#     threads 12 s after the start, CPU time (schedstat) per hour;
#   round 2, without shared memory for pictures (QT_XCB_NO_MITSHM=1, as on a
#     remote display): the shown clock, the reference and xclock under
#     strace; bytes written to the X server per second (writev, sendmsg),
#     and where each tick lands in the wall-clock second, taken from the
#     time of the first X write of each burst (writes less than 200 ms apart
#     are one burst): median, worst, and the share within 15 ms. strace
#     holds the program at each write until it has taken the time, so on a
#     busy machine the times include strace's own wait for a processor:
#     they are upper bounds, for all three programs alike.
# Prints a table, the ratios to the reference and the targets.
set -euo pipefail
# shellcheck source=scripts/private-desktop.sh
source "$(dirname "$0")/../scripts/private-desktop.sh"

if [[ $# -lt 1 || $# -gt 2 || ! -d $1 ]]; then
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
build=$(cd "$1" && pwd)
readonly seconds=${2:-60}
((seconds >= 60)) || { echo "idle_cost.sh: at least 60 seconds" >&2; exit 2; }
cmake --build "$build" --target horvane reference_clock -j2 >/dev/null
require_programs idle_cost.sh Xvfb openbox trayer xdotool strace
readonly settle_seconds=12

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT

start_private_desktop "$work" || exit 1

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
programs=(clock hidden labelled)
if command -v xclock >/dev/null; then
    command[xclock]="xclock -update 1"
    programs+=(xclock)
fi

switches() { # PID: voluntary and involuntary context switches of all its threads
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '
        $1 == "voluntary_ctxt_switches:" { v += $2 }
        $1 == "nonvoluntary_ctxt_switches:" { n += $2 }
        END { print v + 0, n + 0 }'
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

sleep $((settle_seconds - 2))
declare -A threads switches0 ns0 voluntary involuntary cpu_hour
for who in "${programs[@]}"; do
    p=${pid[$who]}
    [[ -d /proc/$p ]] || { echo "$who ended early: $(cat "$work/$who.log")" >&2; exit 1; }
    threads[$who]=$(find "/proc/$p/task" -mindepth 1 -maxdepth 1 | wc -l)
    switches0[$who]=$(switches "$p")
    ns0[$who]=$(cpu_ns "$p")
done
sleep "$seconds"
# Every figure is read before any program ends: the shown clock's icon
# leaving the tray moves the hidden clock's icon, which then wakes to
# repaint it (6 wake-ups, 0.1 a second over 60 s).
for who in "${programs[@]}"; do
    p=${pid[$who]}
    read -r v1 n1 <<<"$(switches "$p")"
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

# --- Round 2: without shared memory, the X writes traced ---
traced=(clock labelled)
[[ -n ${command[xclock]:-} ]] && traced+=(xclock)
for who in "${traced[@]}"; do
    run "$who" env QT_XCB_NO_MITSHM=1 strace -f -qq -ttt -e trace=writev,sendmsg -e signal=none \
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
columns=(clock hidden labelled)
[[ -n ${command[xclock]:-} ]] && columns+=(xclock)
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
line "bytes to X / s, no MIT-SHM" bytes
line "threads after ${settle_seconds} s" threads
line "CPU (s / hour)" cpu_hour

echo
verdict() { awk -v ok="$1" 'BEGIN { print ok ? "met" : "MISSED" }'; }
ratio=$(awk -v c="${voluntary[clock]}" -v r="${voluntary[labelled]}" 'BEGIN { printf "%.2f", (r > 0 ? c / r : 0) }')
echo "shown, voluntary switches:  ${ratio} x the reference (target <= 1.0): $(verdict "$(awk -v x="$ratio" 'BEGIN { print (x <= 1.0) }')")"
echo "hidden, voluntary switches: ${voluntary[hidden]} / s (target <= 1.05): $(verdict "$(awk -v x="${voluntary[hidden]}" 'BEGIN { print (x <= 1.05) }')")"
echo "tick within 15 ms:          ${tick_share[clock]} % (target >= 90): $(verdict "$(awk -v x="${tick_share[clock]}" 'BEGIN { print (x >= 90) }')")"
echo "bytes to X, no MIT-SHM:     ${bytes[clock]} / s (target <= 4096): $(verdict "$(awk -v x="${bytes[clock]}" 'BEGIN { print (x <= 4096) }')")"
echo "threads after ${settle_seconds} s:        ${threads[clock]} against ${threads[labelled]} (target <= the reference): $(verdict "$((threads[clock] <= threads[labelled]))")"
