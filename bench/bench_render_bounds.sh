#!/bin/bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# The costliest inputs known, each through horvane-render once, with its
# processor time (user + system; wall time too, which a busy machine
# stretches) and peak resident memory; then the Qt Quick item's reads of
# the costliest materials, with the longest stall of its GUI thread from the
# assignment on (the read, then drawing the display with what was read).
# Fails when one takes more than the bounds the README states (1 s, 256 MB),
# or the GUI thread stalls longer than STALL_MS (default 500: the read is
# off the GUI thread, but drawing a full-HD display with a 31 MB material
# after it takes up to 0.3 s on a busy machine).
# Usage: bench/bench_render_bounds.sh BUILD_DIR [SECONDS MEGABYTES]
set -u
build=${1:?usage: bench_render_bounds.sh BUILD_DIR [SECONDS MEGABYTES]}
limit_seconds=${2:-1}
limit_mb=${3:-256}
limit_stall_ms=${STALL_MS:-500}
render=$build/tools/horvane-render
quick=$build/bench/quick_material_read
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/worst_materials" "$work" || { echo "cannot write the materials"; exit 2; }
t=$work/tile16.png p=$work/palette4000.png n=$work/noise2048.png d=$work/deep2000.png
circles=$work/circles6000.svg rectangles=$work/rectangles.svg
progressive=$work/progressive6000.jpg cmyk=$work/cmyk6000.jpg row=$work/row40m.bmp
status=0

# measure NAME NAME=VALUE...: one render with the given properties.
measure() {
    local name=$1 args=() assignment code wall user system kilobytes seconds megabytes verdict=
    shift
    for assignment in "$@"; do args+=(--set "$assignment"); done
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" timeout 60 \
        "$render" "${args[@]}" -o "$work/out.png" >/dev/null 2>"$work/err"
    code=$?
    # time(1) puts a line about a failed command before its figures.
    read -r wall user system kilobytes < <(tail -n 1 "$work/time")
    seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    megabytes=$((kilobytes / 1024))
    # Exit 2 is a clear refusal (too large to draw, material too large).
    if [ "$code" -ne 0 ] && [ "$code" -ne 2 ]; then verdict=" CRASH"; fi
    if awk -v s="$seconds" -v l="$limit_seconds" 'BEGIN { exit !(s > l) }'; then
        verdict="$verdict SLOW"
    fi
    if [ "$megabytes" -gt "$limit_mb" ]; then verdict="$verdict LARGE"; fi
    [ -n "$verdict" ] && status=1
    printf '%-52s %6s %6s %6s %s%s\n' "$name" "$seconds" "$wall" "$megabytes" "$code" "$verdict"
}

# measure_quick NAME WIDTH HEIGHT [MATERIAL]: the item given a display size
# and a back material, until it is drawn or refused.
measure_quick() {
    local name=$1 code wall user system kilobytes seconds megabytes stall outcome verdict=
    shift
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" timeout 60 "$quick" "$@" \
        >"$work/quick" 2>"$work/err"
    code=$?
    read -r wall user system kilobytes < <(tail -n 1 "$work/time")
    read -r stall outcome <"$work/quick"
    seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    megabytes=$((kilobytes / 1024))
    if [ "$code" -ne 0 ]; then verdict=" CRASH"; fi
    if awk -v s="$seconds" -v l="$limit_seconds" 'BEGIN { exit !(s > l) }'; then
        verdict="$verdict SLOW"
    fi
    if [ "$megabytes" -gt "$limit_mb" ]; then verdict="$verdict LARGE"; fi
    if [ "${stall:-0}" -gt "$limit_stall_ms" ]; then verdict="$verdict STALL"; fi
    [ -n "$verdict" ] && status=1
    printf '%-52s %6s %6s %6s %6s %s%s\n' "$name" "$seconds" "$wall" "$megabytes" "${stall:--}" \
        "${outcome:-none}" "$verdict"
}

printf '%-52s %6s %6s %6s %s\n' case cpu-s wall-s MB exit
measure "zero-width cells" \
    SignNumber=4096 IndicatorKind=ik5x7matrix IndicatorWidth=1 IndicatorHeight=32767
measure "zero-width cells, more sets" \
    SignNumber=4096 IndicatorKind=ik5x7matrix IndicatorWidth=1 IndicatorHeight=32767 \
    Indicatorstring=88 IndicatorGap=0 IndicatorStyle=isThick TransparentMode=tmAll
measure "largest square" IndicatorWidth=8192 IndicatorHeight=8192
measure "largest square, tiled tiny materials" \
    BackMaterial="$t" ForeMaterial="$t" MaterialMode=mmTile ForeMaterialMode=mmTile \
    IndicatorWidth=8192 IndicatorHeight=8192 Indicatorstring=88:88
measure "large palette material" BackMaterial="$p"
measure "large palette material, large display" \
    BackMaterial="$p" ForeMaterial="$p" IndicatorWidth=1920 IndicatorHeight=1080 \
    Indicatorstring=8.8.8.8 TransparentMode=tmBackOnly
measure "noise material of 31 MB, large display" \
    BackMaterial="$work/noise2800.png" IndicatorWidth=1920 IndicatorHeight=1080 \
    Indicatorstring=88:88
measure "noise materials stretched, turned" \
    BackMaterial="$n" ForeMaterial="$n" IndicatorWidth=1200 IndicatorHeight=850 \
    IndicatorAngle=300 Indicatorstring=88:88
measure "thin dot cells, transparent" \
    IndicatorWidth=4096 IndicatorHeight=512 SignNumber=4096 IndicatorKind=ik5x7matrix \
    Indicatorstring=88888888 TransparentMode=tmAll
measure "thin segment cells, turned" \
    IndicatorWidth=2800 IndicatorHeight=280 SignNumber=1400 IndicatorKind=ik9segment \
    IndicatorAngle=450 TransparentMode=tmBackOnly Indicatorstring=88:88:88
measure "largest picture, tiled tiny materials, hover widths" \
    BackMaterial="$t" ForeMaterial="$t" MaterialMode=mmTile ForeMaterialMode=mmTile \
    IndicatorWidth=1920 IndicatorHeight=1080 SignNumber=64 MouseAction=maWidth \
    Indicatorstring="$(printf '8%.0s' {1..64})" TransparentMode=tmAll
measure "pixel-wide overlapping cells" \
    IndicatorWidth=4096 IndicatorHeight=512 SignNumber=4096 IndicatorKind=ik9segment \
    IndicatorStyle=isThick Indicatorstring=88:88:88:88:88:88:88:88:88:88:88:88 \
    TransparentMode=tmAll
measure "deep material, read whole before use" BackMaterial="$d"
measure "deep material over the reading limit" BackMaterial="$work/deep4096.png"
measure "deep and palette materials" \
    BackMaterial="$d" ForeMaterial="$p" IndicatorWidth=1920 IndicatorHeight=1080
measure "deep material, large display" \
    ForeMaterial="$d" IndicatorWidth=1920 IndicatorHeight=1080 Indicatorstring=8.8.8.8 \
    TransparentMode=tmBackOnly
measure "drawing 6000 x 6000, 1000 translucent circles" BackMaterial="$circles"
measure "drawing of 1000 circles, as large as allowed" \
    BackMaterial="$circles" IndicatorWidth=630 IndicatorHeight=630
measure "drawing of 1000 circles, large display" \
    BackMaterial="$circles" IndicatorWidth=1920 IndicatorHeight=1080
measure "drawing of 1000 circles, tiled, large display" \
    ForeMaterial="$circles" ForeMaterialMode=mmTile IndicatorWidth=1920 IndicatorHeight=1080
measure "drawing 10 x 10, a million rectangles" BackMaterial="$rectangles"
measure "progressive CMYK JPEG 6000 x 6000" BackMaterial="$cmyk"
measure "progressive JPEG 6000 x 6000" BackMaterial="$progressive"
measure "progressive JPEG 6000 x 6000, large display, tiled" \
    BackMaterial="$progressive" ForeMaterial="$progressive" MaterialMode=mmTile \
    IndicatorWidth=1920 IndicatorHeight=1080
measure "progressive JPEGs at the decoder's limit, tiled, large display" \
    BackMaterial="$work/progressive3300.jpg" ForeMaterial="$work/progressive3300.jpg" \
    MaterialMode=mmTile ForeMaterialMode=mmTile IndicatorWidth=1920 IndicatorHeight=1080
measure "1-bit BMP 40,000,000 x 1, large display" \
    BackMaterial="$row" ForeMaterial="$row" IndicatorWidth=1920 IndicatorHeight=1080
measure "1-bit BMP 40,000,000 x 1, tiled, large display" \
    BackMaterial="$row" MaterialMode=mmTile IndicatorWidth=1920 IndicatorHeight=1080
measure "huge counts and sizes" \
    SignNumber=2147483647 IndicatorWidth=2147483647 IndicatorHeight=2147483647 \
    IndicatorAngle=300
measure "huge cell count, tall" \
    SignNumber=2147483647 IndicatorWidth=3 IndicatorHeight=32767 IndicatorKind=ik5x7matrix \
    Indicatorstring=8
measure "the clock's display" \
    ColorScheme=csInvPlasma SignNumber=8 IndicatorWidth=153 IndicatorHeight=29 \
    IndicatorKind=ik9segment Indicatorstring=12:34:56
for segments in 100 1000 5000 90000; do
    size=$(stat -c %s "$work/dashed$segments.svg")
    measure "dashed drawing of $segments segments ($size bytes)" \
        BackMaterial="$work/dashed$segments.svg"
    measure "dashed drawing of $segments segments, large display" \
        BackMaterial="$work/dashed$segments.svg" IndicatorWidth=1920 IndicatorHeight=1080
done
measure "progressive CMYK JPEG 5600 x 5600" BackMaterial="$work/cmyk5600.jpg"

if [ -x "$quick" ]; then
    echo
    printf '%-52s %6s %6s %6s %6s %s\n' "Qt Quick item" cpu-s wall-s MB gui-ms outcome
    measure_quick "no material" 172 36
    measure_quick "no material, large display" 1920 1080
    measure_quick "display of 20000 x 20000" 20000 20000
    measure_quick "dashed drawing of 100 segments" 172 36 "$work/dashed100.svg"
    measure_quick "dashed drawing of 1000 segments" 172 36 "$work/dashed1000.svg"
    measure_quick "dashed drawing of 90000 segments, large display" 1920 1080 \
        "$work/dashed90000.svg"
    measure_quick "progressive CMYK JPEG 5600 x 5600" 172 36 "$work/cmyk5600.jpg"
    measure_quick "progressive JPEG 6000 x 6000" 172 36 "$progressive"
    measure_quick "noise material of 31 MB, large display" 1920 1080 "$work/noise2800.png"
    measure_quick "drawing of 1000 circles, as large as allowed" 630 630 "$circles"
    measure_quick "1-bit BMP 40,000,000 x 1, large display" 1920 1080 "$row"
fi
exit $status
