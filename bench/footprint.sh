#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# The clock's footprint against a minimal Qt clock (reference_clock), and
# against the same clock with one text label (reference_clock --label),
# since the clock needs its web-address label and with it Qt's fonts.
#
# Usage: bench/footprint.sh BUILD_DIR
#
# BUILD_DIR is a configured build tree; the targets horvane, reference_clock
# and first_frame are built in it first (-j2) when out of date. Needs Xvfb,
# openbox, trayer and xdotool. Runs on a private X server (a free display,
# openbox as window manager, trayer as tray host, no session bus) with a
# temporary HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, so that no user
# settings, lock or desktop service take part. Measures, for each program
# (the clock, the reference, the labelled reference):
#   start-up  time from process start to the first frame that shows the
#             display (the clock: its display background RGB(255,191,72)
#             over 30% of the display area; the reference: its segment
#             colour RGB(0,0,128) over 1% of the LCD: its thin segments
#             cover only 2 to 4% of it); the median of 31 runs, after one
#             unmeasured run each to warm the caches (single start-ups on
#             a shared machine vary by a factor of two: the median of 7
#             moved the ratios by 0.2 from one run of the script to the
#             next);
#   memory    VmRSS (and its anonymous / file parts) 10 s after the start;
#   CPU       utime+stime from /proc/PID/stat over the 60 s that follow
#             (10 ms ticks), and the same from the threads' schedstat (ns).
# The three run their 70 s side by side. Takes about 3 minutes.
# Prints a table and the ratios clock / reference against the targets
# start-up <= 1.1 x reference, CPU <= reference, RSS <= labelled reference
# (its ratios to both references are printed for every row).
set -euo pipefail
# shellcheck source=scripts/private-desktop.sh
source "$(dirname "$0")/../scripts/private-desktop.sh"

if [[ $# -ne 1 || ! -d $1 ]]; then
    sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
build=$(cd "$1" && pwd)
cmake --build "$build" --target horvane reference_clock first_frame -j2 >/dev/null

clock_program=$build/app/horvane
reference_program=$build/bench/reference_clock
probe=$build/bench/first_frame
require_programs footprint.sh Xvfb openbox trayer xdotool

readonly runs=31
readonly settle_seconds=10
readonly cpu_seconds=60
readonly window_size=171x73
# The display's place in both windows.
readonly display_area=5,39,153,29

work=$(mktemp -d)
cleanup() {
    stop_started
    rm -rf "$work"
}
trap cleanup EXIT

# --- The private desktop ---
home=$work/home
mkdir -p "$home/config" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
export XDG_RUNTIME_DIR=$home/runtime
start_private_desktop "$work" || exit 1

# --- Start-up ---
readonly programs=(clock reference labelled)
declare -A command=(
    [clock]=$clock_program
    [reference]=$reference_program
    [labelled]="$reference_program --label"
)
first_frame() { # clock|reference|labelled: milliseconds to the first frame
    if [[ $1 == clock ]]; then
        "$probe" --size $window_size --area $display_area --colour ffbf48 --share 30 \
            --timeout 15000 -- ${command[$1]}
    else
        "$probe" --size $window_size --area $display_area --colour 000080 --share 1 \
            --timeout 15000 -- ${command[$1]}
    fi
}
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A starts start
for who in "${programs[@]}"; do
    first_frame "$who" >/dev/null
done
for ((run = 0; run < runs; run++)); do
    # Interleaved, so that a burst of load elsewhere hits all alike.
    for who in "${programs[@]}"; do
        starts[$who]+="$(first_frame "$who") "
    done
done
for who in "${programs[@]}"; do
    start[$who]=$(printf '%s\n' ${starts[$who]} | median)
done

# --- Memory and CPU, side by side ---
ticks_per_second=$(getconf CLK_TCK)
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
cpu_ticks() { # utime + stime; the fields after the command name, which may hold blanks
    sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }

declare -A pid rss anon file ticks0 ns0 cpu_ms sched_ms threads
for who in "${programs[@]}"; do
    ${command[$who]} >"$work/$who.log" 2>&1 &
    pid[$who]=$!
    started+=("${pid[$who]}")
done
sleep "$settle_seconds"
for who in "${programs[@]}"; do
    p=${pid[$who]}
    [[ -d /proc/$p ]] || { echo "$who ended early: $(cat "$work/$who.log")" >&2; exit 1; }
    rss[$who]=$(status_kb "$p" VmRSS)
    anon[$who]=$(status_kb "$p" RssAnon)
    file[$who]=$(status_kb "$p" RssFile)
    ticks0[$who]=$(cpu_ticks "$p")
    ns0[$who]=$(cpu_ns "$p")
done
sleep "$cpu_seconds"
for who in "${programs[@]}"; do
    p=${pid[$who]}
    cpu_ms[$who]=$((($(cpu_ticks "$p") - ticks0[$who]) * 1000 / ticks_per_second))
    sched_ms[$who]=$(awk -v a="${ns0[$who]}" -v b="$(cpu_ns "$p")" \
        'BEGIN { printf "%.1f", (b - a) / 1e6 }')
    threads[$who]=$(find "/proc/$p/task" -mindepth 1 -maxdepth 1 | wc -l)
done
echo "Load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# --- Report ---
echo
for who in "${programs[@]}"; do
    echo "Start-up runs, $who (ms): ${starts[$who]}"
done
echo
printf '%-30s %9s %9s %9s %7s %7s  %s\n' "" horvane reference labelled "/ ref" "/ lab" target
row() { # LABEL CLOCK REFERENCE LABELLED BASE LIMIT: the target is clock <= LIMIT x BASE
    awk -v label="$1" -v c="$2" -v r="$3" -v l="$4" -v base="$5" -v limit="$6" 'BEGIN {
        by_ref = r > 0 ? c / r : 0
        by_lab = l > 0 ? c / l : 0
        ratio = base == "reference" ? by_ref : by_lab
        verdict = ratio > 0 ? (ratio <= limit ? "met" : "MISSED") : "n/a"
        printf "%-30s %9s %9s %9s %7.2f %7.2f  <= %.1f x %s: %s\n",
            label, c, r, l, by_ref, by_lab, limit, base, verdict
    }'
}
row "start-up, median of $runs (ms)" "${start[clock]}" "${start[reference]}" \
    "${start[labelled]}" reference 1.1
row "VmRSS after ${settle_seconds} s (kB)" "${rss[clock]}" "${rss[reference]}" \
    "${rss[labelled]}" labelled 1.0
row "CPU over ${cpu_seconds} s, stat (ms)" "${cpu_ms[clock]}" "${cpu_ms[reference]}" \
    "${cpu_ms[labelled]}" reference 1.0
detail() { printf '%-30s %9s %9s %9s\n' "$@"; }
detail "  RssAnon (kB)" "${anon[clock]}" "${anon[reference]}" "${anon[labelled]}"
detail "  RssFile (kB)" "${file[clock]}" "${file[reference]}" "${file[labelled]}"
detail "  CPU, schedstat (ms)" "${sched_ms[clock]}" "${sched_ms[reference]}" \
    "${sched_ms[labelled]}"
detail "  threads" "${threads[clock]}" "${threads[reference]}" "${threads[labelled]}"
