#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Builds the Debian packages out of the source tree, checks them with
# lintian and prints the paths of the .deb files, one a line.
#
# build-deb.sh [OUT_DIR]   (default: build-deb/ in the source tree)
# OUT_DIR gets a copy of the tree to build in and, beside it, the packages:
# dpkg-buildpackage writes into the parent of the folder it builds.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(mkdir -p "${1:-$source_dir/build-deb}" && cd "${1:-$source_dir/build-deb}" && pwd)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_install() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$@"
}

# The packaging tools, then what debian/control says the build needs.
tools=(dpkg-dev debhelper devscripts lintian fakeroot reuse)
missing=()
for package in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update
    apt_install "${missing[@]}"
fi
if ! (cd "$source_dir" && dpkg-checkbuilddeps) 2>/dev/null; then
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" \
        apt-get build-dep -y --no-install-recommends "$source_dir"
fi

# A package is made of licensed files only.
(cd "$source_dir" && reuse lint --quiet) || { (cd "$source_dir" && reuse lint); exit 1; }

name=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
upstream_version=${version%-*}

# A fresh copy of the tree, without build folders or version control; the
# same path on every run, so that a compiler cache finds its earlier work.
tree=$out_dir/$name-$upstream_version
rm -rf "$tree"
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude='./.git' --exclude='./debian/.debhelper' \
    -cf - . | tar -C "$tree" -xf -
rm -f "$out_dir/${name}_${version}_$architecture".* "$out_dir"/*_"${version}"_*.deb

# Two jobs at most unless asked otherwise; the compiler cache when there is one.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=2}
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
(cd "$tree" && dpkg-buildpackage -b -us -uc) >"$out_dir/build.log" 2>&1 ||
    { tail -n 60 "$out_dir/build.log" >&2; echo "dpkg-buildpackage failed; see $out_dir/build.log" >&2; exit 1; }

changes=$out_dir/${name}_${version}_$architecture.changes
lintian --fail-on error,warning --info "$changes" >&2 ||
    { echo "lintian found errors or warnings in $changes" >&2; exit 1; }

for deb in $(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(.*\.deb\)$/\1/p' "$changes" | sort -u); do
    echo "$out_dir/$deb"
done
