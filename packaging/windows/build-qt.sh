#!/usr/bin/env bash
# Builds Qt for Windows (qtbase for x86_64-w64-mingw32) from Debian's own qt6-base source
# package, the version of the Linux Qt installed here, with Debian's patches applied, and
# installs it in a cache outside the clone. The installed Qt is kept under a key made of that
# version, Debian's patches (their names and contents), the configure options below, the
# compiler and the toolchain file: a later run with the same key uses it as it is, any change
# builds it again. Prints the installed Qt's folder as its last line.
#
# Usage: build-qt.sh TOOLCHAIN_FILE
# Environment: QT_JOBS or JOBS (the build's parallel jobs), TARVO_QT_CACHE (the cache folder, by default
# ~/.cache/tarvo/qt-windows).
set -euo pipefail

toolchain=$(realpath "$1")
jobs=${QT_JOBS:-${JOBS:-$(nproc)}}
cache=${TARVO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvo/qt-windows}
log() { echo "build-qt: $*" >&2; }

# The Linux Qt whose tools (moc, rcc, uic) the cross build runs: the target must be the same
# release.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%-*}
upstream=${upstream%+*}
host_cmake_dir=$(dirname "$(dpkg-query -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo$')")

# Only the modules the programs and their tests use, shared, without examples or Qt's own
# tests. OpenGL stays on (the Windows platform plugin of this release does not build without
# it; it becomes dynamic, loaded only when asked for). Debian's tarball has no
# src/3rdparty/wintab, which tablet events need. The libraries Qt brings are its own copies,
# never a mingw-w64 library that happens to be on the machine.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Debian's source package of that version, downloaded once.
sources=$cache/source/$version
if [ ! -f "$sources/complete" ]; then
    log "downloading Debian's qt6-base $version source package"
    rm -rf "$sources"
    mkdir -p "$sources"
    (cd "$sources" && apt-get source --download-only -qq "qt6-base=$version" >&2)
    touch "$sources/complete"
fi
dsc=$(ls "$sources"/qt6-base_*.dsc)
debian_tar=$(ls "$sources"/qt6-base_*.debian.tar.*)

# The key.
patch_list=$(mktemp -d)
trap 'rm -rf "$patch_list"' EXIT
tar -xf "$debian_tar" -C "$patch_list" debian/patches
key=$(
    {
        echo "qt6-base $version"
        (cd "$patch_list/debian/patches" && grep -v '^#' series | grep . | while read -r p _; do
            sha256sum "$p"
        done)
        printf '%s\n' "${options[@]}"
        x86_64-w64-mingw32-g++-posix --version | head -1
        sha256sum <"$toolchain"
    } | sha256sum | cut -c1-16
)
prefix=$cache/qt-$upstream-$key
if [ -f "$prefix/complete" ]; then
    log "Qt $upstream for Windows is in the cache: $prefix"
    echo "$prefix"
    exit 0
fi

# Built in a folder of the cache, then installed stripped; the Qts of other keys are removed.
log "building Qt $upstream for Windows (key $key) with $jobs jobs; the first build takes long"
start=$(date +%s)
work=$cache/work
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && dpkg-source --no-check -x "$dsc" src >&2)
cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${options[@]}" >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    exit 1
}
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -B5 -A20 -m3 'error' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2
    exit 1
}
cmake --install "$work/build" --strip >"$work/install.log" 2>&1
rm -rf "$work"
for other in "$cache"/qt-*; do
    [ "$other" = "$prefix" ] || rm -rf "$other"
done
touch "$prefix/complete"
log "built Qt $upstream for Windows in $(($(date +%s) - start)) s"
echo "$prefix"
