#!/usr/bin/env bash
# A date cell holds only a date the user meant, and the keyboard reaches every date, driven
# through xdotool: a wheel notch over the open calendar turns its month and picks nothing; a date
# that does not exist keeps its editor open; digits typed on a filled cell replace its date; Tab
# then typing lands in the end-date cell; Right on the 31st crosses into the next month; a double
# click on a day picks it and nothing else. A zoomed screenshot of a selected Saturday goes to the
# artifacts. Cells are read back through the clipboard.
#   date-cells.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: date-cells.sh PROGRAM}

e2e_start_main_form "$program"
main=$E2E_WINDOW
shot=$E2E_TMP/shot.png

e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 20190313
sleep 0.3
expect_cell "2019年03月13日" "typed"

# A wheel notch down over the open calendar: still open, on April; Enter then picks 13 April.
xdotool key alt+Down
open_popup "Alt+Down"
read -r x y <<<"$(cell_center 3 3)"
xdotool mousemove "$x" "$y"; sleep 0.2
xdotool click 5; sleep 0.5
popup_shown || e2e_fail "the wheel closed the calendar"
xdotool key Return
expect_closed "Enter after the wheel"
sleep 0.3
expect_cell "2019年04月13日" "the wheel turned the month and picked nothing"
xdotool key Return; sleep 0.3 # the editor closes, the selection goes on down
xdotool key Up; sleep 0.3

# The end date: typed, then typed over with a date that does not exist. Enter leaves the editor
# open, so Escape brings the old date back into it.
xdotool key Tab; sleep 0.3
xdotool type --delay 60 20190320
xdotool key Return; sleep 0.3
xdotool key Up; sleep 0.3
xdotool type --delay 60 20191345
xdotool key Return; sleep 0.5
xdotool key Escape; sleep 0.3
expect_cell "2019年03月20日" "the impossible date was refused, Escape brought the old one back"
xdotool key Escape; sleep 0.3 # the editor closes

# Typing over the filled start date, the cell selected and not being edited.
xdotool key Shift+Tab; sleep 0.3
xdotool key Escape; sleep 0.3
xdotool type --delay 60 20200202
sleep 0.3
expect_cell "2020年02月02日" "typed over the old date"
xdotool key Return; sleep 0.3

# Tab, then typing: it lands in the end-date cell.
xdotool key Tab; sleep 0.3
xdotool type --delay 60 20200301
sleep 0.3
expect_cell "2020年03月01日" "typed after Tab"
xdotool key Return; sleep 0.3

# Right on 31 January, then Enter: 1 February.
click_cell 1 2
xdotool type --delay 60 20190131
sleep 0.3
xdotool key alt+Down
open_popup "Alt+Down on the 31st"
xdotool key Right; sleep 0.2
xdotool key Return
expect_closed "Enter after Right"
sleep 0.3
expect_cell "2019年02月01日" "Right crossed into February"

# The selected Saturday, 2 February 2019, zoomed for the artifacts.
xdotool key alt+Down
open_popup "Alt+Down on the 1st"
xdotool key Right; sleep 0.5
e2e_screenshot "$shot"
if [ -n "${E2E_ARTIFACTS:-}" ]; then
  mkdir -p "$E2E_ARTIFACTS"
  convert "$shot" -crop "221x239+$POP_X+$POP_Y" +repage -filter point -resize 400% \
    "$E2E_ARTIFACTS/selected-saturday.png"
fi
expect_colour blue 6 1 "the selected Saturday"
xdotool key Escape
expect_closed "Escape"

# A double click on a day that lies over a cell of the grid: the first click picks it and closes
# the calendar, the second goes nowhere (on the grid it would take the selection, and with it the
# editor, to that cell). Two more rows put cell (2, 4) under the calendar's Saturday 1 February
# 2020 when it hangs from cell (1, 1).
xdotool key Escape; sleep 0.3
xdotool key Down; sleep 0.3
xdotool key Down; sleep 0.3
click_cell 1 1
xdotool key F2; sleep 0.3
xdotool key alt+Down
open_popup "Alt+Down for the double click"
read -r x y <<<"$(cell_center 6 1)"
xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
expect_closed "a double click on a day"
sleep 0.3
expect_cell "2020年02月01日" "the double click picked the 1st and its second click went nowhere"

e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "date cells: ok"
