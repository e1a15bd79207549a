#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Fails, naming the files, when a C++ file differs from what .clang-format
# makes of it. Debian 12's clang-format 14 is the reference: other versions
# break some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || true)
[[ -n $format ]] || { echo "check-format.sh: clang-format-14 is missing" >&2; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
"$format" --dry-run -Werror "${files[@]}"
