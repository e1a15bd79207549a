#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Horvane and starts the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target horvane horvane-render
exec build/app/horvane
