#!/usr/bin/env bash
# wz-date-entry.exe under Wine on Xvfb, driven as the Linux program's end-to-end tests drive it
# (Wine's windows are X windows): 20190104 typed into the first start cell reads 2019年01月04日;
# the button opens the calendar right below the cell, January 2019 with 1 and 14 January red
# and Saturdays blue, and the owner's title bar stays active; a click on the 20th writes
# 2019年01月20日; a click on the bare desktop closes a second calendar with nothing written;
# after Alt+F4 the kept file under Wine's %APPDATA% holds the date; a logoff keeps a partly
# typed date aside; at 144 dpi the window is scaled and a click finds its cell; --pick prints a
# picked date.
# A screen reader's view (MSAA, read by msaa-probe.exe) holds the grid, its headers and the date.
#   date-entry-wine.sh BUILD_WINDOWS
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/../e2e/main-grid-cells.sh"
. "$(dirname "$0")/../e2e/calendar/popup-cells.sh"
build=$(cd "${1:?usage: date-entry-wine.sh BUILD_WINDOWS}" && pwd)
program=$build/bin/wz-date-entry.exe

e2e_start_display
. "$(dirname "$0")/wine-env.sh" "$build"
trap 'wineserver -k >/dev/null 2>&1; e2e_cleanup' EXIT
kept="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/wz-date-entry/dates.tsv"
rm -f "$kept"
shot=$E2E_TMP/shot.png
artifacts() { [ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/$1"; }
owner_active() { [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$main")" ]; }

e2e_start_program wine "$program"
e2e_open_window Form1 294 182
main=$E2E_WINDOW
e2e_geometry "$main"
main_x=$GEOM_X main_y=$GEOM_Y

click_cell 1 1
xdotool type --delay 60 20190104
sleep 0.3
expect_cell 2019年01月04日 "the typed date"

# A screen reader's view through WM_GETOBJECT: the grid is a table (ROLE_SYSTEM_TABLE, 24) with
# the column headers (25) and the typed date in the editor's text (42).
# (The probe writes its lines as a console program does, with CR LF.)
wine "$build/bin/msaa-probe.exe" Form1 2>&1 | tr -d '\r' >"$E2E_TMP/msaa.txt" ||
  e2e_fail "the program answers no IAccessible: $(cat "$E2E_TMP/msaa.txt")"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$E2E_TMP/msaa.txt" "$E2E_ARTIFACTS/"
grep -qP '^\s*24\t' "$E2E_TMP/msaa.txt" || e2e_fail "no table in: $(cat "$E2E_TMP/msaa.txt")"
grep -qP '^\s*25\t開始年月日\t' "$E2E_TMP/msaa.txt" ||
  e2e_fail "no column header 開始年月日 in: $(cat "$E2E_TMP/msaa.txt")"
grep -qP '^\s*42\t.*\t2019年01月04日$' "$E2E_TMP/msaa.txt" ||
  e2e_fail "the editor's text is not read: $(cat "$E2E_TMP/msaa.txt")"

# The start column's button is the editor's whole right end: a press opens the calendar.
xdotool mousemove "$(button_x 1)" "$(cell_y 1)" click 1
open_popup "the start cell's button"
e2e_expect_eq "$POP_X,$POP_Y" "$((main_x + col_left[1])),$((main_y + row_top[2] - 1))" \
  "the calendar's place, right below the cell"
owner_active || e2e_fail "the calendar took the activation from its owner"
e2e_screenshot "$shot"
artifacts wine-calendar-january.png
expect_colour red 0 0 "the Sunday header"
expect_colour blue 6 0 "the Saturday header"
expect_colour red 2 1 "New Year's Day"
expect_colour red 1 3 "the 14th"
expect_colour blue 6 1 "Saturday the 5th"
expect_colour dark 2 2 "Tuesday the 8th"
read -r x y <<<"$(cell_center 0 4)"
xdotool mousemove "$x" "$y" click 1
expect_closed "a click on the 20th"
sleep 0.3
expect_cell 2019年01月20日 "the picked date"

xdotool mousemove "$(button_x 1)" "$(cell_y 1)" click 1
open_popup "the button again"
xdotool mousemove 20 $((E2E_SCREEN_HEIGHT - 20)) click 1
expect_closed "a click on the bare desktop"
e2e_activate "$main"
click_cell 1 1
expect_cell 2019年01月20日 "the cell after the calendar closed unpicked"
e2e_screenshot "$shot"
artifacts wine-main.png

e2e_close_with_alt_f4 30 "the main window"
e2e_expect_eq "$(cat "$kept")" $'開始年月日\t終了年月日\n2019年01月20日\t' "the kept file"

# A logoff (WM_QUERYENDSESSION, WM_ENDSESSION) with a date partly typed: it is kept aside, the
# whole dates stay in the file, and the program ends without asking.
e2e_start_program wine "$program"
e2e_open_window Form1 294 182
main=$E2E_WINDOW
click_cell 1 2
xdotool type --delay 60 2020
sleep 0.3
rm -f "$kept".partial-*
wine "$build/bin/end-session.exe" Form1 || e2e_fail "the logoff was not told"
e2e_wait_exit "$E2E_PROGRAM_PID" 30
e2e_expect_eq "$(cat "$kept")" $'開始年月日\t終了年月日\n2019年01月20日\t' "the kept file after a logoff"
partial=$(ls "$kept".partial-* 2>/dev/null) || e2e_fail "no partly typed date kept aside"
e2e_expect_eq "$(cat "$partial")" $'開始年月日\t終了年月日\n2019年01月20日\t\n2020年  月  日\t' \
  "the partly typed date kept aside"
rm -f "$partial"

# At 150 % (144 dpi) the window is half as large again, and a click lands on the cell drawn
# under it: the date typed there is the second row's.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
e2e_start_program wine "$program"
e2e_open_window Form1 441 273
e2e_geometry "$E2E_WINDOW"
xdotool mousemove $((GEOM_X + (col_left[1] + 50) * 3 / 2)) $((GEOM_Y + (row_top[2] + 12) * 3 / 2)) click 1
sleep 0.3
xdotool type --delay 60 20190104
sleep 0.3
e2e_screenshot "$shot"
artifacts wine-main-144dpi.png
e2e_close_with_alt_f4 30 "the main window at 144 dpi"
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
e2e_expect_eq "$(cat "$kept")" $'開始年月日\t終了年月日\n2019年01月20日\t\n2019年01月04日\t' \
  "the kept file after typing at 144 dpi"

# --pick: the calendar alone; a click on the 20th prints it.
e2e_start_program wine "$program" --pick --date 2019-01-04
e2e_poll 60 popup_shown || e2e_fail "--pick: no calendar"
e2e_geometry "$(popup_window)"
POP_X=$GEOM_X POP_Y=$GEOM_Y
sleep 0.5
e2e_screenshot "$shot"
artifacts wine-pick.png
read -r x y <<<"$(cell_center 0 4)"
xdotool mousemove "$x" "$y" click 1
e2e_wait_exit "$E2E_PROGRAM_PID" 30
e2e_expect_eq "$E2E_EXIT_CODE" 0 "--pick's exit code"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" 2019-01-20 "--pick's output"
e2e_log "date-entry-wine: ok"
