#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
reuse lint --quiet || { reuse lint; exit 1; }
scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHORVANE_BUILD_TESTS=ON -DHORVANE_BUILD_BENCHMARKS=ON
cmake --build build
# The compositors' XWayland makes its socket where X servers do, and checks
# that any user may: a fresh machine may not have the folder yet.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
ctest --test-dir build --output-on-failure --timeout 600

# The unit and soak suites again under AddressSanitizer and UBSan.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHORVANE_SANITIZE=ON -DHORVANE_BUILD_TESTS=ON -DHORVANE_BUILD_BENCHMARKS=OFF
cmake --build build-asan
ctest --test-dir build-asan -L 'unit|soak' --output-on-failure --timeout 600

# Each fuzzer for 15 seconds, built with clang in a folder of its own.
if command -v clang++-14 >/dev/null; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 -DHORVANE_BUILD_FUZZERS=ON \
        -DHORVANE_BUILD_TESTS=OFF -DHORVANE_BUILD_BENCHMARKS=OFF
    cmake --build build-fuzz --target fuzzers
    fuzz/run.sh build-fuzz 15
fi
