#!/usr/bin/env bash
# The installed window under wine on a virtual display (Xvfb), as an engineer starts it: in a
# folder with a default.txt, it opens with those values and writes them back in its own form;
# it is found by its title; F4 opens the working window; at 125 % and 150 % display scaling it
# stays inside the screen; from its shortcut (--home) it makes Documents\Tarvo with the worked
# section. Screenshots are left beside SCREENSHOT (.png, -125.png, -150.png).
#
# Usage: window_test.sh TARVO_EXE FOLDER DOCUMENTS SCREENSHOT
# Runs in the wine prefix of WINEPREFIX.
set -euo pipefail

tarvo=$1
folder=$2
documents=$3
screenshot=$4
here=$(cd "$(dirname "$0")" && pwd)
screen_width=1600
screen_height=1000

if [ -z "${TARVO_UNDER_XVFB:-}" ]; then
    exec env TARVO_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" \
        "$0" "$@"
fi

fail() {
    echo "FAIL: $*" >&2
    wineserver -k || true
    exit 1
}
main_title="Triangle beam with double rebar (numerical programming)"
working_title="Working – Triangle beam with double rebar"

# Waits up to 60 s for a window of that title and prints its id.
find_window() {
    local pattern
    pattern=$(printf '%s' "$1" | sed 's/[][().*+?^$|\\]/\\&/g')
    for _ in $(seq 120); do
        if id=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -1) \
            && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# Sets wine's display scaling, in dots per inch (96 is 100 %).
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}

# Starts the window in the folder $1 with the arguments after it, waits for it, and checks
# that it lies inside the screen; prints its id.
start_window() {
    local in=$1
    shift
    (cd "$in" && exec wine "$tarvo" "$@" >/dev/null 2>&1 </dev/null) &
    local id
    id=$(find_window "$main_title") || fail "no window \"$main_title\" appeared"
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le $screen_width ] \
        && [ $((Y + HEIGHT)) -le $screen_height ] \
        || fail "the window at ${X},${Y} ${WIDTH}x${HEIGHT} is not inside the screen"
    echo "$id"
}

# In a folder with a default.txt of another form: read, calculated and written back.
set_dpi 96
printf '400\n600\n60\n226\n520\n942\n400\n22.5\n' >"$folder/default.txt"
id=$(start_window "$folder")
[ "$(cat "$folder/default.txt")" = "$(printf '400,600,60,226,520,942\r\n400,22.5\r')" ] \
    || fail "default.txt of $folder was not read and written back: $(od -c "$folder/default.txt")"
xdotool windowfocus --sync "$id" 2>/dev/null || true
xdotool key --clearmodifiers F4
find_window "$working_title" >/dev/null || fail "F4 opened no working window"
sleep 2
import -window root "$screenshot"
wineserver -k || true

# At 125 % and 150 %: inside the screen.
for dpi in 120 144; do
    set_dpi "$dpi"
    start_window "$folder" >/dev/null
    import -window root "${screenshot%.png}-$((dpi * 100 / 96)).png"
    wineserver -k || true
done
set_dpi 96

# From the shortcut: --home, in whatever folder it starts.
rm -rf "$documents/Tarvo"
start_window "$here" --home >/dev/null
wineserver -k || true
[ "$(cat "$documents/Tarvo/default.txt")" = "$(printf '400,600,60,226,520,942\r\n400,25\r')" ] \
    || fail "--home made no Documents\\Tarvo\\default.txt with the worked section"
[ ! -e "$here/default.txt" ] || fail "--home wrote default.txt in the folder it was started in"
