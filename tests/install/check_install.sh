#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Horvane developers
# SPDX-License-Identifier: MIT
# Installs a built tree into a scratch prefix, checks what landed there, then
# builds and runs the lcd-demo and qml-clock examples against that prefix
# alone, as programs outside this project would.
#
# check_install.sh BUILD_DIR SOURCE_DIR CMAKE GENERATOR CXX_COMPILER DESKTOP_ID [DESIGNER_PLUGIN]
#                  [QML_MODULE QMLLINT]
# DESIGNER_PLUGIN: the designer plugin's path under the prefix, when it is built.
# QML_MODULE: the QML module's folder under the prefix, when it is built;
# QMLLINT: Qt's qmllint, which checks the QML example against it.
set -euo pipefail

build_dir=$1
source_dir=$2
cmake=$3
generator=$4
cxx=$5
desktop_id=$6
designer_plugin=${7:-}
qml_module=${8:-}
qmllint=${9:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/horvane-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export QT_QPA_PLATFORM=offscreen

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [[ -f $prefix/$1 ]] || fail "not installed: $1"
}

"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

# Programs: present, and they run from the prefix without the build tree.
for program in horvane horvane-render; do
    [[ -x $prefix/bin/$program ]] || fail "not installed as an executable: bin/$program"
done
"$prefix/bin/horvane-render" --set Indicatorstring=12:34 -o "$work/render.png" 2>/dev/null ||
    fail "the installed horvane-render cannot render"
[[ -s $work/render.png ]] || fail "the installed horvane-render wrote no picture"

# Headers: exactly what a user of the widget includes, nothing internal.
headers=$(cd "$prefix/include/orvelindicator" 2>/dev/null && ls | sort | tr '\n' ' ')
expected_headers="ColorConversion.h IndicatorTypes.h MaterialFile.h OrvelDesignableIndicator.h"
expected_headers+=" OrvelLiquidIndicator.h "
[[ $headers == "$expected_headers" ]] ||
    fail "include/orvelindicator holds '$headers'"

# The CMake package: present, and free of paths into the source or build tree.
config=$(find "$prefix" -name OrvelIndicatorConfig.cmake -path '*/cmake/OrvelIndicator/*')
[[ -n $config ]] || fail "OrvelIndicatorConfig.cmake not installed"
for file in OrvelIndicatorConfigVersion.cmake OrvelIndicatorTargets.cmake; do
    [[ -n $config && -f $(dirname "$config")/$file ]] || fail "$file not installed"
done
if grep -rqF -e "$source_dir" -e "$build_dir" "$prefix"/lib*/ --include='*.cmake'; then
    fail "the installed package refers to the source or build tree"
fi

# Without a display, both programs answer --help and --version and start nothing.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/horvane" --version) ||
    fail "the installed horvane --version failed"
[[ $version == "horvane "[0-9]* ]] || fail "horvane --version printed '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$prefix/bin/horvane" --help |
    grep -q '^Usage: horvane' || fail "the installed horvane --help printed no usage"

# The translations: one for each in the sources, found by the installed
# program from its own folder.
for ts in "$source_dir"/translations/horvane_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#horvane_}
    expect_file "share/horvane/translations/horvane_$language.qm"
done
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=de "$prefix/bin/horvane" --help |
    head -n 1)
[[ $usage == "Aufruf: horvane [OPTION]" ]] ||
    fail "the installed horvane --help in German printed '$usage'"
render_version=$("$prefix/bin/horvane-render" --version 2>/dev/null) || true
[[ $render_version == "horvane-render ${version#horvane }" ]] ||
    fail "horvane-render --version does not print the version of horvane"

require_tool() {
    command -v "$1" >/dev/null ||
        { fail "$1 is not installed (scripts/install-deps.sh installs it)"; return 1; }
}

# The launcher, named by the desktop id the clock gives itself, names a
# program and icons that are installed, and passes the validator.
desktop=share/applications/$desktop_id.desktop
expect_file "$desktop"
if [[ -f $prefix/$desktop ]]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
    [[ -x $prefix/bin/$exec_name ]] || fail "the launcher runs '$exec_name', which is not installed"
    [[ $icon_name == "$desktop_id" ]] || fail "the launcher's icon '$icon_name' is not $desktop_id"
    for size in 16 22 24 32 48 64 128 256; do
        icon=share/icons/hicolor/${size}x${size}/apps/$icon_name.png
        expect_file "$icon"
        if [[ -f $prefix/$icon ]] && command -v file >/dev/null; then
            file "$prefix/$icon" | grep -q "PNG image data, $size x $size" ||
                fail "$icon is not a $size x $size PNG"
        fi
    done
    svg=share/icons/hicolor/scalable/apps/$icon_name.svg
    expect_file "$svg"
    if [[ -f $prefix/$svg ]] && ! grep -q '<svg' "$prefix/$svg"; then
        fail "$svg is no SVG picture"
    fi
    if require_tool desktop-file-validate; then
        desktop-file-validate "$prefix/$desktop" || fail "$desktop does not validate"
    fi
fi

# The metainfo: valid, about this launcher, and its newest release is this version.
metainfo=share/metainfo/$desktop_id.metainfo.xml
expect_file "$metainfo"
if [[ -f $prefix/$metainfo ]]; then
    if require_tool appstreamcli; then
        appstreamcli validate --no-net "$prefix/$metainfo" >"$work/appstream.log" 2>&1 ||
            { cat "$work/appstream.log" >&2; fail "$metainfo does not validate"; }
    fi
    grep -q "<id>$desktop_id</id>" "$prefix/$metainfo" ||
        fail "$metainfo has not the id $desktop_id"
    grep -q "<launchable type=\"desktop-id\">$desktop_id.desktop</launchable>" \
        "$prefix/$metainfo" || fail "$metainfo does not launch $desktop_id.desktop"
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/$metainfo" | head -n 1)
    [[ "horvane $newest" == "$version" ]] ||
        fail "the newest release in $metainfo is '$newest', the program says '$version'"
fi

# Manual pages: well-formed, and the render command's page lists every
# property and value its --help lists.
for page in horvane.1 horvane-render.1; do
    expect_file "share/man/man1/$page"
    if [[ -f $prefix/share/man/man1/$page ]] && command -v groff >/dev/null; then
        warnings=$(groff -man -ww -z "$prefix/share/man/man1/$page" 2>&1)
        [[ -z $warnings ]] || fail "$page: $warnings"
    fi
done
render_page=$prefix/share/man/man1/horvane-render.1
properties=$("$prefix/bin/horvane-render" --help 2>/dev/null |
    sed -n 's/^  \([A-Za-z0-9]*\) *= \(.*\)$/\1=\2/p')
[[ -n $properties ]] || fail "horvane-render --help lists no properties"
if [[ -f $render_page ]]; then
    while IFS='=' read -r name values; do
        grep -qx "\.B $name" "$render_page" || fail "horvane-render.1 lacks the property $name"
        if [[ $values == *" | "* ]]; then
            for value in ${values//|/ }; do
                grep -qw -- "$value" "$render_page" ||
                    fail "horvane-render.1 lacks the value $value of $name"
            done
        else
            grep -qF -- "$values" "$render_page" ||
                fail "horvane-render.1 lacks '$values' for $name"
        fi
    done <<<"$properties"
fi

# Configures and builds the project in SOURCE against the prefix only, as a
# program outside this project is built; its output goes to BUILD.log.
build_against_prefix() {
    local source=$1 build=$2
    { "$cmake" -S "$source" -B "$build" -G "$generator" \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF &&
      "$cmake" --build "$build"; } >"$build.log" 2>&1 || { cat "$build.log" >&2; return 1; }
}

# The example.
demo_build=$work/lcd-demo
if ! build_against_prefix "$source_dir/examples/lcd-demo" "$demo_build"; then
    fail "the example does not build against the installed package"
elif ! timeout 60 "$demo_build/lcd-demo" --once 2>"$work/demo-run.log"; then
    cat "$work/demo-run.log" >&2
    fail "the example did not draw its display"
fi

# A program that names the headers both ways, with and without their folder,
# and loads a form through the installed designer plugin.
consumer_build=$work/consumer
if ! build_against_prefix "$source_dir/tests/install/consumer" "$consumer_build"; then
    fail "the programs naming the headers both ways or loading a form do not build"
elif ! timeout 60 "$consumer_build/orvel-consumer"; then
    fail "the program built against the package did not draw its display"
elif [[ -n $designer_plugin ]]; then
    expect_file "$designer_plugin"
    QT_PLUGIN_PATH=$(dirname "$(dirname "$prefix/$designer_plugin")") \
        timeout 60 "$consumer_build/orvel-form-consumer" ||
        fail "a form loaded with QUiLoader does not get its display from the installed plugin"
fi

# The QML module: plugin, qmldir and type information where QML engines and
# tools look; the QML example built against the package draws its first
# frame, and qmllint finds nothing wrong in it.
if [[ -n $qml_module ]]; then
    expect_file "$qml_module/qmldir"
    expect_file "$qml_module/orvelquickindicator.qmltypes"
    expect_file "$qml_module/liborvelquickindicatorplugin.so"
    clock_build=$work/qml-clock
    if ! build_against_prefix "$source_dir/examples/qml-clock" "$clock_build"; then
        fail "the QML example does not build against the installed package"
    elif ! QT_QUICK_BACKEND=software timeout 60 "$clock_build/qml-clock" --once \
        2>"$work/clock-run.log"; then
        cat "$work/clock-run.log" >&2
        fail "the QML example did not draw its window"
    elif grep -q 'LiquidIndicator\|Orvel' "$work/clock-run.log"; then
        cat "$work/clock-run.log" >&2
        fail "the QML example warned about its display"
    fi
    if [[ -z $qmllint || ! -x $qmllint ]]; then
        fail "qmllint is not installed (scripts/install-deps.sh installs it)"
    elif ! "$qmllint" -I "$(dirname "$(dirname "$prefix/$qml_module")")" \
        "$source_dir/examples/qml-clock/Main.qml" >"$work/qmllint.log" 2>&1; then
        cat "$work/qmllint.log" >&2
        fail "qmllint finds fault with the QML example"
    fi
fi

if ((failures > 0)); then
    echo "$failures install check(s) failed" >&2
    exit 1
fi
echo "install checks passed"
