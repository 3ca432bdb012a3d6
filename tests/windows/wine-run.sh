#!/usr/bin/env bash
# Runs a program built for Windows under wine: CMAKE_CROSSCOMPILING_EMULATOR of the Windows
# build, for CTest and for the build's own runs. It runs in the wine prefix PREFIX, with the
# folders of LIBRARY_PATH (Qt's libraries and the compiler's run time, separated by colons) on
# its PATH. Wine hides the QT_ variables of the environment from Windows programs; they are
# passed on as wine's WINEQT_ ones, which it gives them as QT_.
#
# Usage: wine-run.sh PREFIX LIBRARY_PATH PROGRAM [ARGUMENT...]
#        wine-run.sh PREFIX LIBRARY_PATH --make-prefix   (makes PREFIX when it is missing)
set -euo pipefail

prefix=$1
library_path=$2
shift 2
. "$(dirname "$0")/wine-env.sh"
wine_environment "$prefix"

# The tests are given the paths of the sources and the build as the build machine's, which a
# Windows program takes on its current drive: C: stands for them too, as Z: does.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
link_on_drive_c() {
    local top=${1#/}
    top=${top%%/*}
    [ -e "$prefix/drive_c/$top" ] || ln -s "/$top" "$prefix/drive_c/$top"
}

if [ "${1:-}" = --make-prefix ]; then
    make_wine_prefix
    link_on_drive_c "$source_dir"
    link_on_drive_c "$prefix"
    exit 0
fi

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
WINEPATH=
IFS=: read -r -a library_folders <<<"$library_path"
for folder in "${library_folders[@]}"; do
    WINEPATH+=${WINEPATH:+;}$(windows_path "$folder")
done
export WINEPATH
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
