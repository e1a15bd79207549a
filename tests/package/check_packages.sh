#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Builds the Debian packages, installs them on this machine with apt, uses
# them as a user and a developer would, purges them and checks that nothing
# of theirs is left. The machine ends as it was: packages apt pulled in are
# purged again, and packages of ours installed before are put back.
#
# check_packages.sh SOURCE_DIR WORK_DIR INSTALLED_CLOCK_TEST CMAKE GENERATOR CXX PROJECT_VERSION
set -euo pipefail

source_dir=$1
work=$2
installed_clock_test=$3
cmake=$4
generator=$5
cxx=$6
project_version=$7

if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing packages needs root"
    exit 77
fi
if ! command -v apt-get >/dev/null; then
    echo "SKIP: no apt-get to install packages with"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
quietly() {
    local log=$work/$1.log
    shift
    "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
}

# apt waits for other users of the package database rather than failing.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
# Known to dpkg as installed, half-installed or with configuration left.
known_to_dpkg() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null) || return 1
    [[ ${status:1:1} != n ]]
}

mkdir -p "$work"
rm -rf "$work/previous" "$work/lcd-demo" "$work/consumer" "$work"/*.log "$work"/*.png

# The version, four times: the changelog's (without the Debian revision),
# project(VERSION), the metainfo's newest release, and later the programs'.
package_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
changelog_version=${package_version%-*}
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$source_dir"/resources/*.metainfo.xml | head -n 1)
[[ $changelog_version == "$project_version" ]] ||
    fail "debian/changelog says $changelog_version, project(VERSION) $project_version"
[[ $metainfo_version == "$project_version" ]] ||
    fail "the metainfo's newest release is $metainfo_version, project(VERSION) $project_version"

# Build (lintian runs there too).
debs=$("$source_dir/scripts/build-deb.sh" "$work/debs") || { echo "FAIL: build-deb.sh" >&2; exit 1; }
mapfile -t packages < <(grep -v -- '-dbgsym_' <<<"$debs")
names=()
for deb in "${packages[@]}"; do
    names+=("$(dpkg-deb -f "$deb" Package)")
done
echo "packages: ${names[*]}"

# --- What the machine holds now, to put it back at the end.
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}
installed_packages >"$work/before.list"
apt-mark showauto | sort >"$work/auto-before.list"
: >"$work/added.list"
previous=()
for name in "${names[@]}"; do
    grep -qx "$name\(:.*\)\?" "$work/before.list" && previous+=("$name")
done
if [[ ${#previous[@]} -gt 0 ]]; then
    # Our packages were installed already: keep them as .deb files to put back.
    echo "installed before, kept to put back: ${previous[*]}"
    if ! command -v dpkg-repack >/dev/null; then
        quietly apt-repack apt_get install -y --no-install-recommends dpkg-repack
        installed_packages | comm -13 "$work/before.list" - >>"$work/added.list"
    fi
    mkdir -p "$work/previous"
    (cd "$work/previous" && quietly repack dpkg-repack "${previous[@]}") ||
        { echo "FAIL: cannot keep the packages installed before" >&2; exit 1; }
fi

restore() {
    local status=$? name
    echo "putting the machine back"
    for name in "${names[@]}"; do
        if known_to_dpkg "$name"; then
            apt_get purge -y "$name" >>"$work/restore.log" 2>&1
        fi
    done
    # What apt pulled in for them (and dpkg-repack, if this script brought it);
    # only that, as other programs may install packages meanwhile.
    if [[ -s $work/added.list ]]; then
        echo "purging what the install brought: $(tr '\n' ' ' <"$work/added.list")"
        mapfile -t added <"$work/added.list"
        apt_get purge -y "${added[@]}" >>"$work/restore.log" 2>&1
    fi
    if [[ ${#previous[@]} -gt 0 ]]; then
        apt_get install -y --no-install-recommends "$work"/previous/*.deb >>"$work/restore.log" 2>&1
        local auto
        auto=$(printf '%s\n' "${previous[@]}" | sort | comm -12 "$work/auto-before.list" -)
        # shellcheck disable=SC2086
        [[ -z $auto ]] || apt-mark auto $auto >>"$work/restore.log"
    fi
    for name in "${previous[@]}"; do
        known_to_dpkg "$name" ||
            { echo "FAIL: could not put $name back; see $work/restore.log" >&2; status=1; }
    done
    exit "$status"
}
trap restore EXIT
# Off first, so that apt installs these packages even where the versions match.
if [[ ${#previous[@]} -gt 0 ]]; then
    quietly apt-purge-previous apt_get purge -y "${previous[@]}" ||
        { echo "FAIL: cannot remove the packages installed before" >&2; exit 1; }
fi

# --- Install, as a user does: apt resolves the dependencies.
installed_packages >"$work/before-install.list"
apt_installed=0
quietly apt-install apt_get install -y "${packages[@]}" || apt_installed=$?
installed_packages | comm -13 "$work/before-install.list" - | grep -v -x -F -f <(
    printf '%s\n' "${names[@]}" | sed 'p; s/$/:'"$(dpkg --print-architecture)"'/') \
    >>"$work/added.list" || true
[[ $apt_installed -eq 0 ]] || { echo "FAIL: apt-get install" >&2; exit 1; }
# What to look for after the purge.
for name in "${names[@]}"; do
    dpkg -L "$name"
done | sort -u >"$work/files.list"

# --- The programs report the version of the sources.
for program in horvane horvane-render; do
    [[ $(command -v $program) == /usr/bin/$program ]] ||
        fail "$program is not found as /usr/bin/$program on the PATH"
    printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/$program --version) ||
        fail "$program --version failed"
    [[ $printed == "$program $project_version" ]] ||
        fail "$program --version printed '$printed', not '$program $project_version'"
done
# --- The translations: each in the sources installed from the package, and
# the clock answering in that language; Qt's own come along.
english_help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en /usr/bin/horvane --help)
for ts in "$source_dir"/translations/horvane_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#horvane_}
    qm=/usr/share/horvane/translations/horvane_$language.qm
    grep -qx "$qm" "$work/files.list" || fail "$qm is not in the package"
    [[ -s $qm ]] || fail "$qm is not installed"
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=$language \
        /usr/bin/horvane --help) || fail "horvane --help failed in $language"
    [[ -n $help && $help != "$english_help" ]] || fail "horvane --help is not translated to $language"
    [[ -s /usr/share/qt6/translations/qtbase_$language.qm ]] ||
        fail "Qt's own translation to $language is not installed"
done
installed_version=$(dpkg-query -W -f='${Version}' horvane)
[[ $installed_version == "$package_version" ]] ||
    fail "the installed horvane is $installed_version, debian/changelog says $package_version"

# --- The clock on an X desktop, and a picture from the render command.
QT_QPA_PLATFORM=offscreen "$installed_clock_test" ||
    fail "the installed clock did not show its window on the desktop"
QT_QPA_PLATFORM=offscreen /usr/bin/horvane-render --set Indicatorstring=12:34 \
    -o "$work/render.png" || fail "the installed horvane-render cannot render"
[[ $(head -c 8 "$work/render.png" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "the installed horvane-render wrote no PNG"

# --- Programs built against /usr, the way the README tells developers:
# no prefix and no plugin path given.
build_against_system() {
    local source=$1 build=$2
    quietly "$(basename "$build")" env -u CMAKE_PREFIX_PATH -u QT_PLUGIN_PATH \
        sh -c '"$1" -S "$2" -B "$3" -G "$4" -DCMAKE_CXX_COMPILER="$5" \
                   -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF && "$1" --build "$3"' \
        sh "$cmake" "$source" "$build" "$generator" "$cxx"
}
arch=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
if build_against_system "$source_dir/examples/lcd-demo" "$work/lcd-demo"; then
    grep -qx "OrvelIndicator_DIR:PATH=/usr/lib/$arch/cmake/OrvelIndicator" \
        "$work/lcd-demo/CMakeCache.txt" || fail "the example found another OrvelIndicator package"
    QT_QPA_PLATFORM=offscreen timeout 60 "$work/lcd-demo/lcd-demo" --once ||
        fail "the example built against /usr did not draw its display"
else
    fail "the example does not build against /usr"
fi
# Qt's plugin loader finds the Designer plugin in Qt's own folder: a form's
# display is created by it, with no QT_PLUGIN_PATH.
if build_against_system "$source_dir/tests/install/consumer" "$work/consumer"; then
    [[ -x $work/consumer/orvel-form-consumer ]] || fail "Qt UiTools missing: no form loader built"
    env -u QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen timeout 60 \
        "$work/consumer/orvel-form-consumer" ||
        fail "Qt's plugin loader did not find the installed Designer plugin"
else
    fail "the programs using the installed headers and plugin do not build against /usr"
fi

# --- Purge: nothing of the packages stays; folders they shared stay only
# where another package owns them too.
quietly apt-purge apt_get purge -y "${names[@]}" ||
    fail "apt-get purge"
while read -r path; do
    [[ $path == /. ]] && continue
    if [[ -d $path && ! -L $path ]]; then
        dpkg-query -S "$path" >/dev/null 2>&1 || fail "left behind: the folder $path"
    elif [[ -e $path || -L $path ]]; then
        fail "left behind: $path"
    fi
done <"$work/files.list"
for name in "${names[@]}"; do
    known_to_dpkg "$name" && fail "$name is still known to dpkg after the purge"
done

if ((failures > 0)); then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
