#!/usr/bin/env bash
# The installer for Windows, tested under wine as an engineer would use it: refused on a 32-bit
# Windows and on Windows 7; installed silently into a fresh wine prefix, with its version
# information, the manual and its shortcut; the installed tarvo-cli compared byte for byte with
# the Linux build's on a table of sections in every form, on long batches and on files in a
# folder with a non-ASCII name; the calculation sheet read back from its PDF, every character in
# a face it embeds; the window under Xvfb (window_test.sh); an update and an uninstall refused
# while the program runs, changing nothing; the PATH offered and given back; and a silent
# uninstall that leaves nothing of the program but every default.txt of the user's.
#
# Usage: installed_test.sh WINDOWS_BUILD LINUX_TARVO_CLI
set -euo pipefail

windows_build=$(cd "$1" && pwd)
linux_cli=$(realpath "$2")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
installer=$(ls "$windows_build"/Tarvo-*-win64.exe)
work=$windows_build/installed-test
rm -rf "$work"
mkdir -p "$work/cases"

. "$source_dir/tests/windows/wine-env.sh"
wine_environment "$work/wine"
unset DISPLAY

# A display of the test's own, for the installer's pages and questions and for a window of the
# program's that runs meanwhile; the rest runs without one. Screenshots of it are left as
# build-windows/windows-installer-<case>.png.
Xvfb -displayfd 5 -screen 0 1024x768x24 5>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
display=:$(cat "$work/display")
# Waits up to 60 s for a window whose title holds $1 on the display.
on_display_window() {
    local id
    for _ in $(seq 120); do
        id=$(DISPLAY=$display xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.5
    done
    return 1
}
# A screenshot of the display as build-windows/windows-installer-$1.png.
shot() { DISPLAY=$display import -window root "$windows_build/windows-installer-$1.png"; }
# Presses keys on the display in the window $1.
press() {
    local id=$1
    shift
    DISPLAY=$display xdotool windowfocus --sync "$id" 2>/dev/null || true
    DISPLAY=$display xdotool key --clearmodifiers "$@"
}

checks=0
# Each check with the seconds it took since the one before, for CI's time.
passed_at=$SECONDS
pass() {
    checks=$((checks + 1))
    echo "ok ($((SECONDS - passed_at)) s): $*"
    passed_at=$SECONDS
}

# The value the installer keeps its language in for the uninstaller, which answers its question
# of the language.
language_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvo'

# --- Refused where the programs cannot run ----------------------------------------------------
# A 32-bit Windows, and Windows 7: a message (without a question under /S), status 3, nothing
# installed.
refused_on() {
    local arch=$1 version=$2
    (
        wine_environment "$work/wine-$arch-$version"
        export WINEARCH=$arch
        make_wine_prefix
        wine winecfg /v "$version" >/dev/null 2>&1
        wineserver -w
        set +e
        wine "$installer" /S
        echo $? >"$work/refused-$arch-$version.status"
        wineserver -w
        # As a user meets it: the message, then nothing.
        wine reg add "$language_key" /v "Installer Language" /d 1033 /f >/dev/null 2>&1
        (DISPLAY=$display wine "$installer"; echo $? >"$work/refused-$arch-$version.shown") &
        shown=$!
        if message=$(on_display_window "Triangle Beam Setup"); then
            sleep 2
            shot "refused-$arch-$version"
            press "$message" Return
        fi
        wait "$shown"
        [ "$(cat "$work/refused-$arch-$version.shown")" = 3 ] \
            || echo "shown $(cat "$work/refused-$arch-$version.shown")" >>"$work/refused-$arch-$version.status"
        [ ! -e "$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')" 2>/dev/null)/Programs/Tarvo" ] \
            || echo installed >>"$work/refused-$arch-$version.status"
        wineserver -k 2>/dev/null
    )
    [ "$(cat "$work/refused-$arch-$version.status")" = 3 ] \
        || fail "on a $arch Windows $version the installer did not refuse: $(cat "$work/refused-$arch-$version.status")"
}
refused_on win32 win10
refused_on win64 win7
pass "refused on a 32-bit Windows 10 and on a 64-bit Windows 7: status 3, nothing installed"

# --- Install ---------------------------------------------------------------------------------
make_wine_prefix
# The pages as a user meets them: the welcome page in Indonesian, its title on three lines, and
# the components in English, the PATH not ticked. The language asked at the start is answered by
# the value the installer keeps for the uninstaller.
for language in 1057 1033; do
    wine reg add "$language_key" /v "Installer Language" /d "$language" /f >/dev/null 2>&1
    (DISPLAY=$display wine "$installer" >/dev/null 2>&1) &
    shown=$!
    if [ "$language" = 1057 ]; then
        page=$(on_display_window "Balok Segitiga") || fail "the installer showed no Indonesian page"
        sleep 2
        shot welcome-id
    else
        page=$(on_display_window "Triangle Beam") || fail "the installer showed no English page"
        sleep 2
        press "$page" Return
        sleep 1
        press "$page" Return
        sleep 2
        shot components
    fi
    wineserver -k 2>/dev/null || true
    wait "$shown" || true
done
wine reg delete "$language_key" /f >/dev/null 2>&1
wineserver -w
pass "the installer's pages on a display: the Indonesian welcome, the components with the PATH not ticked ($windows_build/windows-installer-*.png)"
# A PATH of the user's own, which the installer keeps as it is.
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Tools;%USERPROFILE%\bin' /f \
    >/dev/null 2>&1
wine "$installer" /S /PATH
wineserver -w
windows_env() { wine cmd /c echo "%$1%" | tr -d '\r'; }
inst_windows="$(windows_env LOCALAPPDATA)\\Programs\\Tarvo"
inst=$(winepath -u "$inst_windows" 2>/dev/null)
inst=${inst%/}
documents=$(winepath -u "$(windows_env USERPROFILE)\\Documents" 2>/dev/null)
documents=${documents%/}
start_menu=$(winepath -u "$(windows_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs" \
    2>/dev/null)
desktop=$(winepath -u "$(windows_env USERPROFILE)\\Desktop" 2>/dev/null)
name=$(sed -n 's/^Name=//p' "$source_dir/packaging/tarvo.desktop.in")
version=$(sed -n 's/^project(TriangleBeam VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")

expected=(tarvo.exe tarvo-cli.exe Uninstall.exe qt.conf Qt6Core.dll Qt6Gui.dll libstdc++-6.dll
    libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qoffscreen.dll
    Qt6Widgets.dll Qt6PrintSupport.dll plugins/platforms/qwindows.dll
    plugins/styles/qwindowsvistastyle.dll
    fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf fonts/LICENSE-Liberation.txt
    fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf fonts/LICENSE-DejaVu.txt
    README.html README.id.html LICENSE)
for f in "${expected[@]}"; do
    [ -f "$inst/$f" ] || fail "the installation has no $f"
done
pass "installed silently into $inst_windows with the programs, Qt, the run time, the faces and the documents"
# The manual: each README as a page of HTML, its tables and its links to headings whole.
for page in README.html README.id.html; do
    grep -q '<table>' "$inst/$page" && grep -q 'href="#' "$inst/$page" \
        && ! grep -q '^## \|^| ---' "$inst/$page" || fail "$page is no HTML page of its README"
done
grep -q 'href="README.id.html"' "$inst/README.html" || fail "README.html does not lead to README.id.html"
# The installer's own version information, as Explorer's Details shows it.
strings -n 3 -el "$installer" >"$work/installer-strings.txt"
for value in ProductName FileVersion ProductVersion LegalCopyright; do
    grep -qx "$value" "$work/installer-strings.txt" || fail "the installer has no $value"
done
grep -qx "$version" "$work/installer-strings.txt" || fail "the installer names no version $version"
pass "the manual as HTML (README.html, README.id.html), the installer's version information"
(cd "$inst" && find . -type f | sort) >"$work/installed-files.txt"
echo "    $(wc -l <"$work/installed-files.txt") files, $(du -sk "$inst" | cut -f1) KiB installed;" \
    "the installer $(($(stat -c %s "$installer") / 1024)) KiB"

for f in "$start_menu/$name.lnk" "$desktop/$name.lnk" "$start_menu/$name manual.lnk"; do
    [ -f "$f" ] || fail "no shortcut $f"
done
pass "the shortcuts \"$name\" in the Start menu and on the desktop, and \"$name manual\""

# /PATH: the program's folder after the user's own entries, once; tarvo-cli by its name.
user_path() { wine reg query 'HKCU\Environment' /v Path | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p'; }
[ "$(user_path)" = "C:\Tools;%USERPROFILE%\bin;$inst_windows" ] \
    || fail "the PATH after /PATH is $(user_path)"
wine "$installer" /S /PATH
wineserver -w
[ "$(user_path)" = "C:\Tools;%USERPROFILE%\bin;$inst_windows" ] \
    || fail "the PATH after installing again is $(user_path)"
wineserver -k 2>/dev/null || true
[ "$(cd "$work" && wine cmd /c tarvo-cli --version | tr -d '\r')" = "tarvo-cli $version" ] \
    || fail "cmd does not find tarvo-cli on the PATH"
pass "/PATH: the PATH gains $inst_windows once, after the user's own; cmd starts tarvo-cli by its name"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvo'
wine reg query "$uninstall_key" | tr -d '\r' >"$work/uninstall-entry.txt"
for value in "DisplayName    REG_SZ    $name" "DisplayVersion    REG_SZ    $version" \
    "UninstallString    REG_SZ    \"$inst_windows\\Uninstall.exe\"" "EstimatedSize    REG_DWORD"; do
    grep -qF "$value" "$work/uninstall-entry.txt" || fail "Apps & features: no $value"
done
pass "Apps & features lists $name $version with its size and uninstaller"

# --- tarvo-cli, byte for byte ----------------------------------------------------------------
cli="$inst/tarvo-cli.exe"
# Runs both programs with the same arguments (and standard input, from the file $stdin) in the
# folder of the cases, and compares their output, their messages and their exit status.
stdin=/dev/null
compared=0
run_both() {
    local case=$1
    shift
    (cd "$work/cases" && set +e && "$linux_cli" "$@" <"$stdin" >"$case.linux.out" \
        2>"$case.linux.err"; echo $? >"$case.linux.status")
    (cd "$work/cases" && set +e && wine "$cli" "$@" <"$stdin" >"$case.windows.out" \
        2>"$case.windows.err"; echo $? >"$case.windows.status")
}
same() {
    local case=$1
    shift
    for part in out err status; do
        cmp -s "$work/cases/$case.linux.$part" "$work/cases/$case.windows.$part" \
            || fail "tarvo-cli $*: the $part differs from Linux's ($work/cases/$case.*.$part)"
    done
    compared=$((compared + 1))
}
compare() {
    run_both "$@"
    same "$@"
}

sections=(
    "400 600 60 226 520 942 400 25"       # the worked section
    "400 600 60 226 520 3000 400 25"      # over-reinforced
    "400 600 -10 226 520 3000 400 25"     # A's above the compression fibre
    "400 600 60 226 0 942 400 25"         # no result: d is 0
    "0 600 60 226 520 942 400 25"         # no result: b is 0
    "400 600 60 226 520 942 -600 25"      # no result: fy is -600
    "400 600 60 226 520 -942 400 25"      # no balance
    "400 600 60 226 5e-324 942 400 25"    # the trial depth is 0
    "400 600 60 226 1.7e308 942 400 25"   # the moment is not finite
    "412.5 640 62.5 226.2 575.5 1256.6 390 27.5"
    "300 500 50 0 450 1500 420 60"        # beta1 at its least
    "400 600 60 226 520 12,5 400 25"      # refused: a decimal comma
    "400 600 60 226 520 942 400 -inf"     # refused: not a number
)
i=0
for section in "${sections[@]}"; do
    read -ra values <<<"$section"
    for tipe in 1 2; do
        i=$((i + 1))
        compare "s$i" --tipe "$tipe" "${values[@]}"
        compare "s$i-working" --working --tipe "$tipe" "${values[@]}"
        compare "s$i-json" --json --tipe "$tipe" "${values[@]}"
        compare "s$i-code" --code sni2847-2019 --mu 100 --tipe "$tipe" "${values[@]}"
        compare "s$i-aci" --working --code aci318-19 --mu 150 --tipe "$tipe" "${values[@]}"
        compare "s$i-2002" --json --code sni2847-2002 --mu 80 --tipe "$tipe" "${values[@]}"
        compare "s$i-id" --lang id --working --code sni2847-2019 --tipe "$tipe" "${values[@]}"
    done
done
# The help's usage line names the program as it was started: a path on both systems.
compare_help() {
    run_both "$@"
    for side in linux windows; do
        sed -i -E '1s/^([[:alpha:]]+): [^ ]*tarvo-cli(\.exe)? /\1: tarvo-cli /' "$work/cases/$1.$side.out"
    done
    same "$@"
}
compare_help help --help
compare_help help-id --lang id --help
compare version --version
compare unknown-code --code eurocode 400 600 60 226 520 942 400 25
compare bad-mu --mu -1 400 600 60 226 520 942 400 25
compare too-few 400 600 60
pass "tarvo-cli: $compared runs of ${#sections[@]} sections in every form, the same bytes as on Linux"

# Batches: 10,000 rows of sections spread over the inputs' ranges (with a mark, a row that
# cannot be read now and then, and Mu for the design check), and a semicolon batch with
# decimal commas, from a file, from standard input and with CR LF line ends.
LC_ALL=C awk 'BEGIN {
    srand(20);
    print "mark,tipe,b,h,d'"'"',A'"'"'s,d,As,fy,fc,Mu";
    for (i = 1; i <= 10000; i++) {
        h = 200 + int(rand() * 1000); d = h * (0.5 + rand() * 0.5);
        row = sprintf("B%d,%d,%.1f,%d,%.2f,%d,%.3f,%d,%d,%.1f,%s", i, 1 + int(rand() * 2),
                      150 + rand() * 600, h, rand() * 100, int(rand() * 1500), d,
                      int(rand() * 5000), 240 + int(rand() * 300), 15 + rand() * 60,
                      (i % 7 == 0) ? "" : sprintf("%.2f", rand() * 400));
        if (i % 997 == 0) row = row ",extra";
        if (i % 1009 == 0) sub(/,[0-9.]*,/, ",x,", row);
        print row;
    }
}' >"$work/cases/schedule.csv"
sed 's/$/\r/' "$work/cases/schedule.csv" >"$work/cases/schedule-crlf.csv"
cut -d, -f1-10 "$work/cases/schedule.csv" | sed '1s/^mark,//; 1!s/^[^,]*,//' \
    >"$work/cases/schedule-plain.csv"
printf '%s\n' "mark;tipe;b;h;d';A's;d;As;fy;fc;Mu" "B1;1;400;600;60;226;520;942;400;25;100" \
    "B2;2;412,5;640;62,5;226,2;575,5;1256,6;390;27,5;" "B3;1;400;600;60;226;520;942.5;400;25;90" \
    "B4;1;400;600;60;226;0;942;400;25;1,5" >"$work/cases/jadwal.csv"
compare batch --batch schedule-plain.csv
compare batch-marked --batch schedule.csv --code sni2847-2019
compare batch-crlf --batch schedule-crlf.csv --code aci318-19
compare batch-semicolon --batch jadwal.csv
compare batch-semicolon-code --batch jadwal.csv --code sni2847-2002
stdin=$work/cases/schedule.csv
compare batch-stdin --batch - --code sni2847-2019
stdin=/dev/null
[ "$(wc -l <"$work/cases/batch-marked.windows.out")" = 10001 ] || fail "the batch lost rows"
pass "tarvo-cli --batch: 10,000 rows with and without --code, CR LF, semicolons, standard input"

# A folder with a non-ASCII name: a batch read from it and a sheet written into it, by its
# Windows path.
folder_windows='C:\Proyek\Balok Ø'
folder=$WINEPREFIX/drive_c/Proyek/Balok\ Ø
mkdir -p "$folder"
cp "$work/cases/jadwal.csv" "$folder/jadwal φ.csv"
wine "$cli" --batch "$folder_windows\\jadwal φ.csv" >"$work/cases/folder.windows.out" || true
cmp -s "$work/cases/folder.windows.out" "$work/cases/batch-semicolon.linux.out" \
    || fail "tarvo-cli --batch from $folder_windows differs"
sheet="$folder/Balok Ø.pdf"
wine "$cli" --sheet "$folder_windows\\Balok Ø.pdf" --project "Gedung Ø, lantai 2" --beam "B1 φ" \
    400 600 60 226 520 942 400 25 2>"$work/sheet.err" || fail "tarvo-cli --sheet failed"
[ ! -s "$work/sheet.err" ] || fail "tarvo-cli --sheet said: $(cat "$work/sheet.err")"
design_sheet="$folder/Balok Ø, desain.pdf"
wine "$cli" --sheet "$folder_windows\\Balok Ø, desain.pdf" --code sni2847-2019 --mu 100 \
    400 600 60 226 520 942 400 25 || fail "tarvo-cli --sheet --code failed"
pdftotext -layout "$sheet" "$work/sheet.txt"
for text in "152.12" "Under-reinforced Section" "Gedung Ø, lantai 2" "B1 φ"; do
    grep -qF "$text" "$work/sheet.txt" || fail "the sheet has no \"$text\" ($work/sheet.txt)"
done
[ "$(pdfinfo "$sheet" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the sheet is not one page"
pdftotext "$design_sheet" - | grep -F "SNI 2847:2019" >/dev/null || fail "the design sheet has no design check"
for pdf in "$sheet" "$design_sheet"; do
    pdffonts "$pdf" | tail -n +3 >"$work/sheet-fonts.txt"
    [ -s "$work/sheet-fonts.txt" ] || fail "$pdf has no font"
    awk '$(NF-4) != "yes" { exit 1 }' "$work/sheet-fonts.txt" || fail "a font of $pdf is not embedded"
    grep -q '^LiberationSans ' "$work/sheet-fonts.txt" && grep -q '^LiberationSans-Bold ' "$work/sheet-fonts.txt" \
        || fail "$pdf is not in Liberation Sans, regular and bold"
done
# The raised minus of a power of ten, which Liberation Sans has not, is drawn in DejaVu Sans.
pdftotext "$sheet" - | grep -q '·10⁻' || fail "the sheet has no power of ten with its raised minus"
pdffonts "$sheet" | grep -q '^DejaVuSans ' || fail "the sheet draws the raised minus in no face of its own"
pdftoppm -png -r 70 -singlefile "$sheet" "$windows_build/windows-sheet"
pdftoppm -png -r 70 "$design_sheet" "$windows_build/windows-design-sheet"
# The sheet to standard output, whose bytes a text-mode stream would spoil.
wine "$cli" --sheet - 400 600 60 226 520 942 400 25 >"$work/sheet-stdout.pdf" \
    || fail "tarvo-cli --sheet - failed"
pdftotext "$work/sheet-stdout.pdf" - | grep -F "152.12" >/dev/null || fail "the sheet on standard output is spoilt"
pass "tarvo-cli --sheet into $folder_windows and to standard output: one page, the moment and the verdict, the design check, the faces embedded, the raised minus in DejaVu Sans ($windows_build/windows-sheet.png)"

# --- The window ------------------------------------------------------------------------------
"$source_dir/tests/windows/window_test.sh" "$inst/tarvo.exe" "$folder" "$documents" \
    "$windows_build/windows-window.png"
pass "the window under Xvfb: found by its title in English and Indonesian, its system menu and About, the sheet it saves with its regular and bold faces apart, Documents\\Tarvo from the shortcut and from its own folder, the refusal of unusable Documents in a message box, both windows on 1366 x 768 and 1920 x 1080 at 100-150 % ($windows_build/windows-window*.png)"

# --- Updating and uninstalling while the program runs -----------------------------------------
# Under /S the question is answered Cancel: status 4, and not a file changed.
(cd "$documents" && DISPLAY=$display exec wine "$inst/tarvo.exe" --home >/dev/null 2>&1 </dev/null) &
on_display_window '^Triangle beam with double rebar' >/dev/null || fail "the program did not start"
(cd "$inst" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$work/before-running.md5"
set +e
wine "$installer" /S
update_status=$?
wine "$inst/Uninstall.exe" /S "_?=$inst_windows"
uninstall_status=$?
set -e
(cd "$inst" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$work/while-running.md5"
[ "$update_status" = 4 ] || fail "the update while the program runs ended with $update_status, not 4"
[ "$uninstall_status" = 4 ] || fail "the uninstall while the program runs ended with $uninstall_status, not 4"
cmp -s "$work/before-running.md5" "$work/while-running.md5" \
    || fail "a file changed while the program ran: $(diff "$work/before-running.md5" "$work/while-running.md5")"
[ -f "$start_menu/$name.lnk" ] || fail "the refused uninstall removed the shortcut"
# As a user meets it: the question, Retry or Cancel; Cancel ends it with status 4. (The language
# is answered as before.)
wine reg add "$language_key" /v "Installer Language" /d 1033 /f >/dev/null 2>&1
(set +e; DISPLAY=$display wine "$installer"; echo $? >"$work/running.shown") &
on_display_window "Triangle Beam Setup" >/dev/null || fail "the installer asked nothing while the program runs"
sleep 2
shot running
# Cancel, in the question (the installer's own window has its title too).
for question in $(DISPLAY=$display xdotool search --onlyvisible --name "Triangle Beam Setup"); do
    press "$question" Escape
done
for _ in $(seq 60); do [ -s "$work/running.shown" ] && break; sleep 0.5; done
[ "$(cat "$work/running.shown" 2>/dev/null)" = 4 ] \
    || fail "Cancel while the program runs ended the installer with $(cat "$work/running.shown" 2>/dev/null)"
wineserver -k 2>/dev/null || true
wine "$installer" /S
wineserver -w
pass "while the program runs, the update and the uninstall change nothing (status 4); once it is closed, the update installs"

# --- Uninstall -------------------------------------------------------------------------------
# In the installation's own folder, a default.txt a start there left with the worked section, and
# one of the user's (not the worked section) in a folder of its own there.
printf '400,600,60,226,520,942\r\n400,25\r\n' >"$inst/default.txt"
mkdir -p "$inst/mine"
printf '400,600,60,226,520,942\r\n400,30\r\n' >"$inst/mine/default.txt"
wine "$inst/Uninstall.exe" /S
wineserver -w
left=$(cd "$inst" 2>/dev/null && find . -type f | sort | comm -12 - "$work/installed-files.txt")
[ -z "$left" ] || fail "the uninstaller left $left"
[ "$(cd "$inst" && find . -type f)" = ./mine/default.txt ] \
    || fail "the uninstaller left more than the user's default.txt: $(cd "$inst" && find . -type f)"
for f in "$inst/mine/default.txt" "$folder/default.txt" "$documents/Tarvo/default.txt"; do
    [ -f "$f" ] || fail "the uninstaller removed $f"
done
for f in "$start_menu/$name.lnk" "$desktop/$name.lnk" "$start_menu/$name manual.lnk"; do
    [ ! -e "$f" ] || fail "the uninstaller left $f"
done
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstaller left its entry in Apps & features"
fi
[ "$(user_path)" = "C:\Tools;%USERPROFILE%\bin" ] || fail "the PATH after uninstalling is $(user_path)"
pass "uninstalled silently: no file, shortcut, entry or PATH of the program left; the worked section's default.txt in its folder gone, every other kept"

# A PATH too long for the installer to read whole is left as it is.
long_path="C:\Tools$(printf ';C:\Long\%04d' $(seq 120))"
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null 2>&1
wine "$installer" /S /PATH
wineserver -w
[ "$(user_path)" = "$long_path" ] || fail "the installer changed a PATH of ${#long_path} characters"
wine "$inst/Uninstall.exe" /S
wineserver -w
[ "$(user_path)" = "$long_path" ] || fail "the uninstaller changed a PATH of ${#long_path} characters"
pass "a PATH of ${#long_path} characters, longer than the installer reads whole, left as it is"

wineserver -k || true
echo "installed_test: $checks passed, 0 failed, in $SECONDS s"
