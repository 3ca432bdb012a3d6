#!/usr/bin/env bash
# The installed window under wine on a virtual display (Xvfb), as an engineer starts it, found by
# its title and driven by its keys:
# - in a folder with a default.txt, it opens with those values and writes them back in its own
#   form; F4 opens the working window;
# - the system menu (Alt+Space) holds the program's entries: About opens its box;
# - the calculation sheet saved from the window (Ctrl+S, the dialog's proposal) embeds the
#   regular and the bold face as fonts of their own, in English and in Indonesian;
# - in Indonesian its title and captions are Indonesian;
# - from its shortcut (--home) it makes Documents\Tarvo with the worked section, and started in
#   its own folder, as Explorer starts it, it works there too;
# - where Documents cannot be written, it says why in a message box, found by its title, and
#   ends with status 1;
# - on a laptop's 1366 x 768 and on 1920 x 1080, at 100 %, 125 % and 150 %, both windows lie
#   inside the screen and the working window leaves the boxes, the result and RUN in view.
# Screenshots are left beside SCREENSHOT (.png and -<case>.png).
#
# Usage: window_test.sh TARVO_EXE FOLDER DOCUMENTS SCREENSHOT
# Runs in the wine prefix of WINEPREFIX.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# Each screen is an Xvfb of its own: the script runs again on it with --on WIDTHxHEIGHT.
if [ "${1:-}" != --on ]; then
    for screen in 1600x1000 1366x768 1920x1080; do
        xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --on "$screen" "$@"
    done
    exit 0
fi
screen=$2
shift 2
tarvo=$1
folder=$2
documents=$3
screenshot=$4
program_folder=$(dirname "$tarvo")
screen_width=${screen%x*}
screen_height=${screen#*x}

fail() {
    echo "FAIL: $*" >&2
    chattr -i "$documents" 2>/dev/null || true
    wineserver -k || true
    exit 1
}
main_title="Triangle beam with double rebar (numerical programming)"
main_title_id="Balok segitiga bertulangan rangkap (pemrograman numerik)"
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

# Presses keys in the window $1.
keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
}

# Sets wine's display scaling, in dots per inch (96 is 100 %).
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver -w
}

# The geometry of the window $1 as X, Y, WIDTH and HEIGHT, checked to lie inside the screen.
inside_screen() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] \
        && [ $((Y + HEIGHT)) -le "$screen_height" ] \
        || fail "$2 at ${X},${Y} ${WIDTH}x${HEIGHT} is not inside the ${screen} screen"
}

# Starts the window in the folder $1 with the arguments after it, waits for the window of the
# title $title, and checks that it lies inside the screen; prints its id.
title=$main_title
start_window() {
    local in=$1
    shift
    (cd "$in" && exec wine "$tarvo" "$@" >/dev/null 2>&1 </dev/null) &
    local id
    id=$(find_window "$title") || fail "no window \"$title\" appeared"
    sleep 2
    inside_screen "$id" "the window"
    echo "$id"
}

# Saves the sheet from the window $1 as its dialog proposes, in its working folder $2, and checks
# that its regular and bold faces are fonts of their own; $3 names the case.
save_sheet() {
    local id=$1 in=$2 case=$3
    rm -f "$in"/*.pdf
    keys "$id" ctrl+s
    local dialog
    dialog=$(find_window "$4") || fail "Ctrl+S opened no dialog \"$4\""
    sleep 1
    keys "$dialog" Return
    local sheet=
    for _ in $(seq 60); do
        sheet=$(ls "$in"/*.pdf 2>/dev/null | head -1) && [ -n "$sheet" ] && break
        sleep 0.5
    done
    [ -n "$sheet" ] || fail "the window saved no sheet in $in ($case)"
    sleep 2
    pdffonts "$sheet" | tail -n +3 >"${screenshot%.png}-sheet-$case.fonts"
    grep -q '^LiberationSans-Bold ' "${screenshot%.png}-sheet-$case.fonts" \
        && grep -q '^LiberationSans ' "${screenshot%.png}-sheet-$case.fonts" \
        || fail "the window's sheet ($case) does not embed the regular and the bold face apart: $(cat "${screenshot%.png}-sheet-$case.fonts")"
    awk '$(NF-4) != "yes" { exit 1 }' "${screenshot%.png}-sheet-$case.fonts" \
        || fail "a font of the window's sheet ($case) is not embedded"
    pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$sheet" "${screenshot%.png}-sheet-$case"
    # The message that says where it went.
    keys "$(find_window "${5:-Calculation sheet}")" Escape
}

if [ "$screen" = 1600x1000 ]; then
    set_dpi 96

    # In a folder with a default.txt of another form: read, calculated and written back.
    printf '400\n600\n60\n226\n520\n942\n400\n22.5\n' >"$folder/default.txt"
    id=$(start_window "$folder")
    [ "$(cat "$folder/default.txt")" = "$(printf '400,600,60,226,520,942\r\n400,22.5\r')" ] \
        || fail "default.txt of $folder was not read and written back: $(od -c "$folder/default.txt")"
    # The system menu: the program's entries below the system's, About the last.
    keys "$id" alt+space
    sleep 1
    import -window root "${screenshot%.png}-system-menu.png"
    keys "$id" Up Return
    about=$(find_window "About Triangle Beam") || fail "the system menu's last entry opened no About box"
    import -window root "${screenshot%.png}-about.png"
    keys "$about" Escape
    save_sheet "$id" "$folder" en "Save calculation sheet"
    keys "$id" F4
    find_window "$working_title" >/dev/null || fail "F4 opened no working window"
    sleep 2
    import -window root "$screenshot"
    wineserver -k || true

    # In Indonesian: the title and the captions, and the sheet.
    title=$main_title_id
    id=$(start_window "$folder" --lang id)
    sleep 1
    import -window root "${screenshot%.png}-id.png"
    save_sheet "$id" "$folder" id "Simpan lembar perhitungan" "Lembar perhitungan"
    wineserver -k || true
    title=$main_title

    # From the shortcut (--home), and from its own folder, as Explorer starts it: in
    # Documents\Tarvo.
    for start in shortcut explorer; do
        rm -rf "$documents/Tarvo"
        if [ "$start" = shortcut ]; then
            start_window "$here" --home >/dev/null
        else
            start_window "$program_folder" >/dev/null
        fi
        wineserver -k || true
        [ "$(cat "$documents/Tarvo/default.txt")" = "$(printf '400,600,60,226,520,942\r\n400,25\r')" ] \
            || fail "started from the $start, the window made no Documents\\Tarvo\\default.txt with the worked section"
        [ ! -e "$here/default.txt" ] && [ ! -e "$program_folder/default.txt" ] \
            || fail "started from the $start, the window wrote default.txt outside Documents\\Tarvo"
    done

    # Documents that cannot be written (immutable, as Controlled folder access keeps it; a file
    # in the place of Documents\Tarvo where the file system has no such flag): a message box
    # says why, and the program ends with status 1.
    rm -rf "$documents/Tarvo"
    if ! chattr +i "$documents" 2>/dev/null; then
        printf 'not a folder' >"$documents/Tarvo"
    fi
    (cd "$here" && set +e && wine "$tarvo" --home >/dev/null 2>"${screenshot%.png}-refused.err" \
        </dev/null; echo $? >"${screenshot%.png}-refused.status") &
    refusing=$!
    refused=$(find_window "Triangle Beam cannot start") \
        || fail "no message box \"Triangle Beam cannot start\" where Documents cannot be written"
    sleep 1
    import -window root "${screenshot%.png}-cannot-start.png"
    keys "$refused" Return
    wait "$refusing"
    chattr -i "$documents" 2>/dev/null || true
    rm -f "$documents/Tarvo"
    [ "$(cat "${screenshot%.png}-refused.status")" = 1 ] \
        || fail "the refused start ended with status $(cat "${screenshot%.png}-refused.status"), not 1"
    grep -q '^tarvo: cannot work in the home folder ' "${screenshot%.png}-refused.err" \
        || fail "the refused start printed no reason: $(cat "${screenshot%.png}-refused.err")"
    wineserver -k || true
    exit 0
fi

# The windows' places on this screen at 100 %, 125 % and 150 %: inside the screen, the working
# window clear of the main window's column of boxes, result and RUN (348 px right of its left
# and 4 px below its top, 180 x 372 px, at 100 %).
for dpi in 96 120 144; do
    set_dpi "$dpi"
    id=$(start_window "$folder")
    keys "$id" F4
    working=$(find_window "$working_title") || fail "F4 opened no working window"
    sleep 2
    inside_screen "$working" "the working window at $((dpi * 100 / 96)) %"
    read -r wx wy ww wh <<<"$X $Y $WIDTH $HEIGHT"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    cx=$((X + 348 * dpi / 96))
    cy=$((Y + 4 * dpi / 96))
    cw=$((180 * dpi / 96))
    ch=$((372 * dpi / 96))
    if [ $((wx + ww)) -gt "$cx" ] && [ "$wx" -lt $((cx + cw)) ] && [ $((wy + wh)) -gt "$cy" ] \
        && [ "$wy" -lt $((cy + ch)) ]; then
        fail "on ${screen} at $((dpi * 100 / 96)) % the working window (${wx},${wy} ${ww}x${wh}) covers the boxes, result and RUN (${cx},${cy} ${cw}x${ch})"
    fi
    echo "    ${screen} at $((dpi * 100 / 96)) %: the main window at ${X},${Y} ${WIDTH}x${HEIGHT}, the working window at ${wx},${wy} ${ww}x${wh}"
    import -window root "${screenshot%.png}-${screen}-$((dpi * 100 / 96)).png"
    # Its Design page at that size, to look at.
    keys "$working" ctrl+Tab ctrl+Tab ctrl+Tab
    sleep 1
    import -window root "${screenshot%.png}-${screen}-$((dpi * 100 / 96))-design.png"
    wineserver -k || true
done
set_dpi 96
