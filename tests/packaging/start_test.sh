#!/bin/sh
# The installed window's start, headless: from its menu entry it works in the home folder
# whatever folder it is started from; from a terminal, in that folder. Each start must leave the
# window open and default.txt written where it belongs.
#   start_test.sh PREFIX APP_ID
# PREFIX holds bin/tarvo, and the desktop entry and AppStream data named by the APP_ID.
set -u

prefix=$1
entry=$prefix/share/applications/$2.desktop
metainfo=$prefix/share/metainfo/$2.metainfo.xml
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $case: $*"
    failures=$((failures + 1))
}

# A fresh home folder and start folder for the case named $1.
fresh() {
    case=$1
    home=$work/$case/home
    here=$work/$case/here
    mkdir -p "$home" "$here"
}

# Starts the command in $here with $home as the home folder, headless, in the background.
start() {
    (cd "$here" && exec env HOME="$home" PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen \
        "$@" >"$work/$case/output" 2>&1) &
    pid=$!
}

# Waits up to 20 s for the file $1 to hold the bytes $2 writes with printf's escapes; then the
# window must still be open. Closes it.
expect_written() {
    printf '%b' "$2" >"$work/$case/expected"
    tries=0
    until cmp -s "$1" "$work/$case/expected"; do
        if [ $tries -ge 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            fail "$1 does not hold the expected values; the program printed:"
            cat "$work/$case/output"
            break
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the window closed by itself"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

example='400,600,60,226,520,942\r\n400,25\r\n'
# The menu entry's command line, tarvo found on PATH as the desktop finds it.
menu_command=$(sed -n 's/^Exec=//p' "$entry")

fresh menu-first-start
# shellcheck disable=SC2086 # the entry's command line, split into words as the desktop does
start $menu_command
expect_written "$home/default.txt" "$example"
[ -e "$here/default.txt" ] && fail "default.txt was written in the start folder"

fresh menu-hand-written-file
printf '400\n600\n60\n226\n520\n942\n400\n22.5\n' >"$home/default.txt"
# shellcheck disable=SC2086
start $menu_command
expect_written "$home/default.txt" '400,600,60,226,520,942\r\n400,22.5\r\n'

fresh terminal-start
start tarvo
expect_written "$here/default.txt" "$example"
[ -e "$home/default.txt" ] && fail "default.txt was written in the home folder"

fresh home-folder-missing
home=$work/$case/none
(cd "$here" && HOME="$home" QT_QPA_PLATFORM=offscreen timeout 20 "$prefix/bin/tarvo" --home \
    >"$work/$case/output" 2>&1)
status=$?
[ $status -eq 1 ] || fail "exit status $status, not 1"
grep -q "cannot work in the home folder $home" "$work/$case/output" \
    || fail "no word of the home folder: $(cat "$work/$case/output")"

fresh version
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
version=$(cd "$here" && HOME="$home" QT_QPA_PLATFORM=offscreen timeout 20 \
    "$prefix/bin/tarvo" --version 2>/dev/null)
[ "$version" = "tarvo $release" ] || fail "--version printed \"$version\", not \"tarvo $release\""

[ $failures -eq 0 ] && echo "The window starts where it belongs."
exit $((failures > 0))
