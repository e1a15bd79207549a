#!/bin/bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Runs every fuzzer for SECONDS each, from the seeds in fuzz/corpus (copied,
# so the checked-in seeds stay as they are; pass a CORPUS_DIR to keep what a
# long run finds). Fails when one finds a crash or a broken invariant; the
# input is then left in the current folder as crash-* or leak-*.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS [CORPUS_DIR]]
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS [CORPUS_DIR]]}
seconds=${2:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/fuzz/corpus
corpus=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
status=0
# Each target with the longest input worth its time. A material is read
# within the render command's bounds (1 s of processor time) or refused:
# one that takes 3 s, sanitizers and all, is a finding.
for run in registryfile:65536 registrystore:16384 renderproperties:1024 materials:65536; do
    target=${run%:*}
    work=${corpus:+$corpus/$target}
    work=${work:-$scratch/$target}
    mkdir -p "$work"
    cp -n "$seeds/$target"/* "$work"/
    echo "fuzz_$target: ${seconds} s"
    options=(-timeout=10)
    if [ "$target" = materials ]; then
        options=(-timeout=3 -dict="$root/fuzz/materials.dict")
    fi
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="${run#*:}" "${options[@]}" \
            -rss_limit_mb=1024 -print_final_stats=1 "$work" >"$scratch/$target.log" 2>&1; then
        tail -n 40 "$scratch/$target.log"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$scratch/$target.log" || true
    fi
done
exit $status
