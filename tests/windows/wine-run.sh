#!/usr/bin/env bash
# Runs a program built for Windows under wine: CMAKE_CROSSCOMPILING_EMULATOR of the Windows
# build, for CTest and for the build's own runs. It runs in the wine prefix PREFIX, with Qt's
# libraries (QT_BIN) and the compiler's run time on its PATH. Wine hides the QT_ variables of
# the environment from Windows programs; they are passed on as wine's WINEQT_ ones, which it
# gives them as QT_.
#
# Usage: wine-run.sh PREFIX QT_BIN PROGRAM [ARGUMENT...]
#        wine-run.sh PREFIX QT_BIN --make-prefix   (makes PREFIX when it is missing)
set -euo pipefail

prefix=$1
qt_bin=$2
shift 2
export WINEPREFIX=$prefix
# A home folder of its own, which the prefix's Documents, Desktop and so on stand for.
export HOME=$prefix.home
mkdir -p "$HOME"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono, no Gecko, and no menu entries on the Linux desktop for what a test installs.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

# The tests are given the paths of the sources and the build as the build machine's, which a
# Windows program takes on its current drive: C: stands for them too, as Z: does.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
link_on_drive_c() {
    local top=${1#/}
    top=${top%%/*}
    [ -e "$prefix/drive_c/$top" ] || ln -s "/$top" "$prefix/drive_c/$top"
}

if [ "${1:-}" = --make-prefix ]; then
    if [ ! -f "$prefix/system.reg" ]; then
        echo "Making the wine prefix $prefix"
        rm -rf "$prefix"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
    link_on_drive_c "$source_dir"
    link_on_drive_c "$prefix"
    exit 0
fi

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# The settings of the build machine's user stay out: the tests name a folder of their own.
unset XDG_CONFIG_HOME
export WINEPATH="$(windows_path "$qt_bin");$(windows_path "$gcc_dir");$(windows_path "$pthread_dir")"
# Qt's messages and Qt Test's results go to the standard streams, not to the debugger's output,
# where Windows sends them unless a console is attached.
export QT_FORCE_STDERR_LOGGING=1
# The Liberation faces for Qt's offscreen platform, which on Windows reads only the faces of
# that folder.
liberation=/usr/share/fonts/truetype/liberation2
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(windows_path "$liberation")}
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_[A-Za-z0-9_]*=' || true)
exec wine "$@"
