#!/usr/bin/env bash
# The delivered Windows files, tried as a user would, under Wine on a virtual
# screen (Xvfb), in a Wine prefix of their own that is made anew each run:
#
#   bash tests/windows/end_to_end.sh ZIP SETUP WORK_FOLDER
#
# The zip's program, unpacked into a folder with spaces and umlauts in its name:
#   - its 1521 x 774 window appears;
#   - the five data files appear beside it, byte-equal to the shipped ones;
#   - reg query shows "PrgPath", "DPVer", "Company" and "TimeStamp", each
#     with the value it should have;
#   - a second start shows the "Programmstartfehler" box and, after OK, ends
#     with exit code 0 while the first keeps running.
# The installer:
#   - installs silently (/S) into Program Files, with a Start-menu entry and an
#     entry under "Apps & Features";
#   - the installed program starts and unpacks into the user's folder,
#     %LOCALAPPDATA%\Quillfern\VelmoraItemSets, not into Program Files;
#   - the silent uninstaller leaves Program Files clean and keeps the user's
#     data and the registration.
# Every wait is bounded, so a hang fails the run instead of stalling it.
set -euo pipefail

[ $# -eq 3 ] || { echo "Usage: $0 ZIP SETUP WORK_FOLDER" >&2; exit 2; }
zip=$(realpath "$1")
setup=$(realpath "$2")
work=$3
repo=$(cd "$(dirname "$0")/../.." && pwd)
shipped=$repo/assets/data/XMLS
data_files=(CultureItemSets.xml CultureItemSetsShortList.xml CultureItems.xml CultureItemsShortList.xml German.xml)
window_title="Velmora Culture Item Sets"
box_title=Programmstartfehler
registration_key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\VelmoraItemSets'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraItemSets'
# Generous bounds: a run that needs them has failed anyway.
prefix_bound=300
start_bound=120
exit_bound=60

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono and no Gecko: the program needs neither, and their install dialogs
# would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader itself: the wine wrapper asks for a 32-bit Wine first.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "No 64-bit Wine loader (Debian: wine64)." >&2; exit 1; }

step() { printf '== end-to-end: %s\n' "$*" >&2; }
fail() {
    printf 'end-to-end FAILED: %s\n' "$*" >&2
    exit 1
}

# Polls a command every half second until it succeeds or the bound is over.
wait_for() {
    local seconds=$1 deadline
    shift
    deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.5
    done
}

xvfb_pid=
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

start_screen() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for 30 test -s "$work/display" || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}

# A fresh prefix whose user writes dates as Germans do, so that "TimeStamp"
# can be checked for today's date in the form "13.12.2025".
make_prefix() {
    timeout "$prefix_bound" "$wine" wineboot -i >"$work/wineboot.log" 2>&1 ||
        fail "wineboot -i did not finish within $prefix_bound s: $(tail -n 5 "$work/wineboot.log")"
    timeout "$prefix_bound" wineserver -w || fail "the new prefix did not settle within $prefix_bound s"
    run_wine reg add 'HKCU\Control Panel\International' /v sShortDate /t REG_SZ /d dd.MM.yyyy /f >/dev/null
}

# A Windows command whose output is wanted, without Wine's carriage returns.
run_wine() {
    local output
    output=$(timeout "$exit_bound" "$wine" "$@" 2>/dev/null) || fail "wine $* failed or hung"
    printf '%s\n' "${output//$'\r'/}"
}

unix_path() { run_wine winepath -u "$1"; }

# The first visible window whose title is exactly $1, or nothing.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# Starts a Windows program in the background; its exit code lands in $2.
start_program() {
    local exe=$1 status=$2
    rm -f "$status"
    (
        code=0
        timeout 600 "$wine" "$exe" >>"$work/program.log" 2>&1 || code=$?
        echo "$code" >"$status"
    ) &
}

ended() { [ -s "$1" ]; }

# Waits for the main window of a start and checks its size.
expect_main_window() {
    local what=$1 id size
    wait_for "$start_bound" has_window "$window_title" ||
        fail "$what: no window \"$window_title\" within $start_bound s; visible windows: $(visible_windows); log: $(tail -n 20 "$work/program.log")"
    id=$(window_named "$window_title")
    size=$(xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [ "$size" = 1521x774 ] || fail "$what: the window is $size, not 1521x774"
    step "$what: window \"$window_title\", $size"
}

visible_windows() {
    local id names=()
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do names+=("\"$(xdotool getwindowname "$id")\""); done
    echo "${names[*]:-none}"
}

# The five data files in folder/XMLS, each byte-equal to the shipped one. The
# text table is asked for as "german.xml"; Windows matches names without regard
# to case, so either spelling on disk is the file.
expect_data_files() {
    local folder=$1 name found
    for name in "${data_files[@]}"; do
        found=$(find "$folder/XMLS" -maxdepth 1 -type f -iname "$name" 2>/dev/null | head -n 1)
        [ -n "$found" ] || fail "no $name in $folder/XMLS; it holds: $(ls -A "$folder/XMLS" 2>&1 | tr '\n' ' ')"
        cmp -s "$found" "$shipped/$name" || fail "$found differs from the shipped $name"
    done
    step "the five data files in $folder/XMLS are byte-equal to the shipped ones"
}

# One string value of a registry key, or nothing when the key or the value is
# missing. Read from an export, which is UTF-16 whatever the console's code
# page, so that a path with umlauts compares as it is.
registry_value() {
    local key=$1 name=$2 export=$WINEPREFIX/drive_c/registry-value.reg
    rm -f "$export"
    timeout "$exit_bound" "$wine" reg export "$key" 'C:\registry-value.reg' /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r' |
        awk -v prefix="\"$name\"=\"" 'index($0, prefix) == 1 { print substr($0, length(prefix) + 1, length($0) - length(prefix) - 1); exit }' |
        sed -e 's/\\\(.\)/\1/g'
}

expect_value() {
    local key=$1 name=$2 expected=$3 actual
    actual=$(registry_value "$key" "$name")
    [ "$actual" = "$expected" ] || fail "$key \"$name\" is \"$actual\", not \"$expected\"; the key: $(run_wine reg query "$key" 2>&1 || true)"
}

expect_registration() {
    local program_dir=$1 start_day=$2 name listed stamp
    listed=$(run_wine reg query "$registration_key")
    for name in PrgPath DPVer Company TimeStamp; do
        awk -v name="$name" '$1 == name && $2 == "REG_SZ" { found = 1 } END { exit !found }' <<<"$listed" ||
            fail "reg query shows no string value \"$name\": $listed"
    done
    expect_value "$registration_key" PrgPath "$program_dir"
    expect_value "$registration_key" DPVer 7.0.0.0
    expect_value "$registration_key" Company Quillfern
    # The date of the start: the day it began, or today when midnight came between.
    stamp=$(registry_value "$registration_key" TimeStamp)
    [ "$stamp" = "$start_day" ] || [ "$stamp" = "$(date +%d.%m.%Y)" ] ||
        fail "$registration_key \"TimeStamp\" is \"$stamp\", not the date of the start, $start_day"
    step "registration: PrgPath $program_dir, DPVer 7.0.0.0, Company Quillfern, TimeStamp $stamp"
}

# A second start while the first runs: the box, OK, exit code 0, and the first
# still there.
expect_second_start_refused() {
    local exe=$1 box
    start_program "$exe" "$work/second.status"
    wait_for "$start_bound" has_window "$box_title" ||
        fail "second start: no \"$box_title\" box within $start_bound s; visible windows: $(visible_windows)"
    [ "$(xdotool search --onlyvisible --name "^$window_title\$" | wc -l)" -eq 1 ] ||
        fail "second start: not one main window but $(xdotool search --onlyvisible --name "^$window_title\$" | wc -l)"
    box=$(window_named "$box_title")
    timeout 10 xdotool windowfocus --sync "$box" || fail "second start: the box cannot be given the focus"
    timeout 10 xdotool key --clearmodifiers Return
    wait_for "$exit_bound" ended "$work/second.status" ||
        fail "second start: still running $exit_bound s after OK on the box"
    [ "$(cat "$work/second.status")" = 0 ] || fail "second start: exit code $(cat "$work/second.status"), not 0"
    has_window "$window_title" || fail "second start: the first instance's window is gone"
    step "second start: \"$box_title\" box, exit code 0 after OK, first instance still running"
}

# Closes the running program as the window's close button does.
close_program() {
    local what=$1 status=$2
    run_wine taskkill /im VelmoraItemSets.exe >/dev/null
    wait_for "$exit_bound" ended "$status" || fail "$what: still running $exit_bound s after it was asked to close"
    [ "$(cat "$status")" = 0 ] || fail "$what: exit code $(cat "$status") on closing, not 0"
}

# What the portable folder must hold besides the DLLs, which the program's
# start proves: the plugin Qt cannot show a window without, Qt's German texts,
# and the licences of the program, the pictures, the font, Qt and the runtime.
zip_entries=(VelmoraItemSets.exe platforms/qwindows.dll translations/qtbase_de.qm licences/VelmoraItemSets-LICENSE.txt
             licences/Bilder-ATTRIBUTION.txt licences/Schrift-LICENSE-Apache-2.0.txt licences/Qt-copyright.txt
             licences/LGPL-3.txt licences/gcc-mingw-w64-x86-64-posix-runtime-copyright.txt)

# Unpacked into a folder whose name has spaces and umlauts, as a German
# user's folders have.
check_zip() {
    local folder="$WINEPREFIX/drive_c/Spiele für Jürgen" top entry exe program_dir start_day
    top=$(basename "$zip" .zip)
    for entry in "${zip_entries[@]}"; do
        unzip -Z1 "$zip" | grep -qxF "$top/$entry" || fail "the zip holds no $top/$entry"
    done
    mkdir -p "$folder"
    unzip -q "$zip" -d "$folder"
    exe=$folder/$top/VelmoraItemSets.exe
    program_dir="C:\\Spiele für Jürgen\\$top\\"

    start_day=$(date +%d.%m.%Y)
    start_program "$exe" "$work/first.status"
    expect_main_window "zip"
    wait_for "$start_bound" test -d "$folder/$top/XMLS" || fail "zip: no XMLS folder beside the program"
    expect_data_files "$folder/$top"
    expect_registration "$program_dir" "$start_day"
    expect_second_start_refused "$exe"
    close_program "zip" "$work/first.status"
}

check_installer() {
    local installed user_folder exe shortcut start_day
    timeout "$prefix_bound" "$wine" "$setup" /S >>"$work/program.log" 2>&1 ||
        fail "the silent installer failed or did not finish within $prefix_bound s"
    timeout "$exit_bound" wineserver -w || true
    installed=$(unix_path 'C:\Program Files\Quillfern\VelmoraItemSets')
    exe=$installed/VelmoraItemSets.exe
    [ -f "$exe" ] || fail "installer: no $exe; Program Files holds: $(find "$(dirname "$installed")" 2>&1 | head -n 20)"
    diff <(cd "$installed" && find . -type f ! -name Deinstallieren.exe | sort) \
        <(unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$(basename "$zip" .zip)/|./|" | sort) >"$work/payload.diff" ||
        fail "installer: the installed files are not the zip's: $(cat "$work/payload.diff")"
    [ -f "$installed/Deinstallieren.exe" ] || fail "installer: no uninstaller"
    shortcut=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Velmora Culture Item Sets.lnk')
    [ -f "$shortcut" ] || fail "installer: no Start-menu entry $shortcut"
    expect_value "$uninstall_key" DisplayName "Velmora Culture Item Sets"
    expect_value "$uninstall_key" UninstallString "\"C:\\Program Files\\Quillfern\\VelmoraItemSets\\Deinstallieren.exe\""
    step "installer: program, uninstaller, Start-menu entry and \"Apps & Features\" entry are there"

    user_folder=$(unix_path "$(run_wine cmd /c echo '%LOCALAPPDATA%')\\Quillfern\\VelmoraItemSets")
    start_day=$(date +%d.%m.%Y)
    start_program "$exe" "$work/installed.status"
    expect_main_window "installed"
    wait_for "$start_bound" test -d "$user_folder/XMLS" || fail "installed: no XMLS folder in $user_folder"
    expect_data_files "$user_folder"
    [ ! -e "$installed/XMLS" ] || fail "installed: data were unpacked into Program Files"
    expect_registration 'C:\Program Files\Quillfern\VelmoraItemSets\' "$start_day"
    close_program "installed" "$work/installed.status"

    # The uninstaller copies itself away and runs from there, so its end shows
    # in the folder, not in its exit.
    timeout "$exit_bound" "$wine" "$installed/Deinstallieren.exe" /S >>"$work/program.log" 2>&1 ||
        fail "the silent uninstaller failed or hung"
    wait_for "$exit_bound" test ! -e "$(dirname "$installed")" ||
        fail "uninstaller: Program Files still holds: $(find "$(dirname "$installed")" | head -n 20)"
    [ ! -e "$shortcut" ] || fail "uninstaller: the Start-menu entry is left"
    [ -z "$(registry_value "$uninstall_key" DisplayName)" ] || fail "uninstaller: the \"Apps & Features\" entry is left"
    expect_data_files "$user_folder"
    expect_value "$registration_key" DPVer 7.0.0.0
    step "uninstaller: Program Files clean, the user's data and the registration kept"
}

start_screen
step "making a fresh Wine prefix in $WINEPREFIX"
make_prefix
check_zip
check_installer
step "all passed"
