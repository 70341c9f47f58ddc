#!/usr/bin/env bash
# The whole program as a user enters dates, driven through xdotool only: a date typed into the
# start column, the calendar opened with the editor's button below the cell, a day picked with a
# click, then with Alt+Down, the arrows and Enter; Ctrl+Enter and Escape in the end column leave
# the cell as it was, and so does the button pressed twice; at the bottom of the screen the
# calendar opens above the cell; Alt+F4 ends the program cleanly. Cells are read back through the
# clipboard.
#   date-entry.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: date-entry.sh PROGRAM}

e2e_start_main_form "$program"
main=$E2E_WINDOW
shot=$E2E_TMP/shot.png

press_button() { xdotool mousemove "$(button_x "$1")" "$(cell_y "$2")" click 1; sleep 0.5; }

e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 20190104
sleep 0.3
expect_cell "2019年01月04日" "typed"

# The button: January 2019 right below the cell, its left edge on the cell's.
press_button 1 1
open_popup "the button"
e2e_expect_eq "$POP_X,$POP_Y" "$((GEOM_X + col_left[1])),$((GEOM_Y + row_top[1] + 24))" \
  "the calendar's place"
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/date-entry-open.png"
expect_colour red 2 1 "New Year's Day"
expect_no_text 0 1 "before the 1st"
expect_colour dark 4 1 "the 3rd"
read -r x y <<<"$(cell_center 0 4)"
xdotool mousemove "$x" "$y" click 1
expect_closed "a pick"
sleep 0.3
expect_cell "2019年01月20日" "the picked 20th"

# Alt+Down opens it on the cell's date; the arrows move, Enter takes the day.
xdotool key alt+Down
open_popup "Alt+Down"
xdotool key Right; sleep 0.1
xdotool key Right; sleep 0.1
xdotool key Return
expect_closed "Enter"
sleep 0.3
expect_cell "2019年01月22日" "two days on with the arrows"

# The end column: Ctrl+Enter opens it, Escape leaves the cell as it was.
click_cell 2 1
xdotool type --delay 60 20190301
sleep 0.3
xdotool key ctrl+Return
open_popup "Ctrl+Enter"
xdotool key Right; sleep 0.1
xdotool key Escape
expect_closed "Escape"
sleep 0.3
expect_cell "2019年03月01日" "after Escape"

# The button twice: open, then closed again, nothing written.
press_button 2 1
open_popup "the ellipsis button"
press_button 2 1
expect_closed "the second press"
sleep 0.3
expect_cell "2019年03月01日" "after the second press"

# At the bottom of the screen the calendar opens above the cell.
xdotool windowmove "$main" 300 560
moved() { e2e_geometry "$main"; [ $((GEOM_Y + 182)) -ge 700 ]; }
e2e_poll 10 moved || e2e_fail "the window did not move down: $GEOM_Y"
sleep 0.3
click_cell 1 2
click_cell 1 2 # the editor, on the unfilled mask
press_button 1 2
open_popup "near the bottom"
e2e_expect_eq "$POP_X,$((POP_Y + 239))" "$((GEOM_X + col_left[1])),$((GEOM_Y + row_top[2]))" \
  "the calendar above the cell"
xdotool key Escape
expect_closed "Escape near the bottom"

e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "date entry: ok"
