#!/usr/bin/env bash
# The program on Qt's Wayland platform under sway, driven as a user would: a date typed into a
# start cell; the cell's button opens the calendar at the cell's bottom-left and on that month;
# a second press on the button closes it (the compositor's dismissal) and does not open it
# again; a click on a day writes it into the cell; closing the window keeps the dates, with
# nothing on standard error. --pick there: a click on a day prints it, Escape and a click on the
# bare output print nothing.
#   wayland-date-entry.sh PROGRAM INPUT   (PROGRAM: wz-date-entry; INPUT: wayland-input)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
. "$(dirname "$0")/../calendar/popup-cells.sh"
program=${1:?usage: wayland-date-entry.sh PROGRAM INPUT} input=${2:?usage: wayland-date-entry.sh PROGRAM INPUT}

e2e_start_wayland "$input"
unset QT_QPA_PLATFORM # sway runs no XWayland here: only Qt's Wayland platform can open
kept=$XDG_DATA_HOME/wz-date-entry/dates.tsv
e2e_start_program "$program"
wl_wait_window "the main window"
GEOM_X=$WL_X GEOM_Y=$WL_Y # the main grid's cells in its helpers

wl_click_at "$(cell_x 1)" "$(cell_y 1)"
wl_type 20190104
press_button() { wl_click_at "$(button_x 1)" "$(cell_y 1)"; }
POP_X=$((GEOM_X + col_left[1])) POP_Y=$((GEOM_Y + row_top[1] + 24)) # the cell's bottom-left

press_button
wl_expect_popup "the button"
shot=$E2E_TMP/popup.png
expect_colour red 2 1 "New Year's Day, January 2019"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/wayland-date-entry.png"
press_button
wl_expect_no_popup "the second press on the button"
e2e_pause 0.5
wl_popup_gone_from "$POP_X" "$POP_Y" || e2e_fail "the second press on the button opened the calendar again"

# A day: Wednesday the 16th.
press_button
wl_expect_popup "the button once more"
read -r x y <<<"$(cell_center 3 3)"
wl_click_at "$x" "$y"
wl_expect_no_popup "a click on a day"

swaymsg "[pid=$E2E_PROGRAM_PID] kill" >/dev/null
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after the window was closed"
e2e_expect_eq "$(cat "$kept" 2>/dev/null)" $'開始年月日\t終了年月日\n2019年01月16日\t' "the kept file"
e2e_expect_quiet_stderr

# The calendar alone. Before any input the compositor takes no popup that grabs (it needs the
# serial of an input event): the calendar is a popup without a grab, over the pick's window,
# which keeps the focus and hands the keys on.
pick() { # pick Escape|outside|day: sets E2E_EXIT_CODE, PICKED
  e2e_start_program "$program" --pick --date 2019-01-04
  wl_wait_window "--pick"
  POP_X=$WL_X POP_Y=$WL_Y
  wl_expect_popup "--pick, over its window"
  e2e_expect_eq "$(wl_window "$E2E_PROGRAM_PID" 'n["focused"]')" True "--pick: the window's focus"
  if [ "$1" = Escape ]; then
    wl_key Escape
  elif [ "$1" = outside ]; then
    wl_click_at 40 $((E2E_SCREEN_HEIGHT - 40)) # the bare output: the window loses the focus
  else
    read -r x y <<<"$(cell_center 3 3)"
    wl_click_at "$x" "$y"
  fi
  e2e_wait_exit "$E2E_PROGRAM_PID" 20
  PICKED=$(cat "$E2E_TMP/program.out")
  e2e_expect_quiet_stderr
}
pick day
e2e_expect_eq "$E2E_EXIT_CODE $PICKED" "0 2019-01-16" "--pick, a click on the 16th"
pick Escape
e2e_expect_eq "$E2E_EXIT_CODE $PICKED" "1 " "--pick, Escape"
pick outside
e2e_expect_eq "$E2E_EXIT_CODE $PICKED" "1 " "--pick, a click on the bare output"
e2e_log "PASS on Wayland"
