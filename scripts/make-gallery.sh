#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Redraws the README's pictures with the render command.
# Usage: scripts/make-gallery.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
render="${1:-build}/tools/horvane-render"
out=docs

clock=(--set SignNumber=8 --set IndicatorWidth=153 --set IndicatorHeight=29
       --set IndicatorKind=ik9segment --set InnerBevelWidth=1 --set OuterBevelWidth=1
       --set BevelColor=0x800000 --set BackColor=0x48BFFF --set NumberForeColor=0
       --set NumberForeColor1=0x2747FC --set NumberBackColor=0x57A3F7
       --set IndicatorStyle=isThin --set MaterialShadowMode=msmLight)
big=(--set SignNumber=8 --set IndicatorWidth=306 --set IndicatorHeight=58)

"$render" "${clock[@]}" --set Indicatorstring=12:34:56 -o "$out/clock.png"
"$render" "${clock[@]}" --set Indicatorstring=12:34:56 --scale 2 -o "$out/clock-2x.png"
"$render" "${big[@]}" --set IndicatorKind=ik7segment --set Indicatorstring=-1.5 -o "$out/kind-7segment.png"
"$render" "${big[@]}" --set IndicatorKind=ik9segment --set Indicatorstring=23:59:59 -o "$out/kind-9segment.png"
"$render" "${big[@]}" --set IndicatorKind=ik5x7matrix --set Indicatorstring=Horvane! -o "$out/kind-5x7matrix.png"
for scheme in csBlack csPlasma csZENTA csWhite; do
    "$render" "${big[@]}" --set ColorScheme=$scheme --set IndicatorKind=ik9segment \
        --set IndicatorStyle=isThick --set Indicatorstring=10:08:42 -o "$out/scheme-$scheme.png"
done
"$render" "${big[@]}" --set IndicatorKind=ik9segment --set IndicatorAngle=300 \
    --set Indicatorstring=12:34:56 -o "$out/angle-300.png"
"$render" "${big[@]}" --set IndicatorKind=ik9segment --set BackMaterial=docs/texture.png \
    --set MaterialMode=mmTile --set NumberForeColor=0x202020 --set Indicatorstring=20:26 \
    -o "$out/material.png"
