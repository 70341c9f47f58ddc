#!/usr/bin/env bash
# A day's work of entering dates, driven through xdotool: dates typed one after another, each
# ended by Enter, go down the column into rows of their own and are kept; with eight rows the
# current row stays whole in view above the scroll bar, its editor uncut, at the default size
# and at 800 x 600; the window's size and place come back at the next start; a middle click
# pastes the primary selection. Screenshots of both sizes go to the artifacts.
#   day-of-entries.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: day-of-entries.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
kept=$XDG_DATA_HOME/wz-date-entry/dates.tsv
header=$'開始年月日\t終了年月日'
editor_colour=dafdd0 # the start-date editor's pale green

start() {
  e2e_start_program "$program"
  e2e_open_window Form1 "$1" "$2"
  e2e_geometry "$E2E_WINDOW"
}
# editor_at ROW_TOP: the start-date column's editor shows whole at ROW_TOP of the grid's client
# area, its top and bottom lines both in the editor's colour.
editor_at() {
  local x=$((col_left[1] + 40)) y=$((row_top[0] + $1))
  [ "$(e2e_window_pixel "$E2E_WINDOW" "$x" $((y + 1)))" = $editor_colour ] &&
    [ "$(e2e_window_pixel "$E2E_WINDOW" "$x" $((y + 22)))" = $editor_colour ]
}
shot() {
  [ -n "${E2E_ARTIFACTS:-}" ] || return 0
  mkdir -p "$E2E_ARTIFACTS"
  import -window "$E2E_WINDOW" "$E2E_ARTIFACTS/$1.png" || e2e_fail "screenshot $1"
}

start 294 182
click_cell 1 3
xdotool key Escape; sleep 0.2
for date in 20300202 20300303 20300404; do
  xdotool type --delay 60 "$date"
  xdotool key Return; sleep 0.3
done
kept_has() { grep -q "$1" "$kept" 2>/dev/null; }
e2e_poll 10 kept_has 2030年04月04日 || e2e_fail "the third date is not kept"
e2e_expect_eq "$(cat "$kept")" \
  "$header"$'\n\t\n\t\n2030年02月02日\t\n2030年03月03日\t\n2030年04月04日\t' \
  "three Enters, three dates on three rows"

# On to row 8, the new last one, and its editor open: whole at the bottom of the view.
for date in 20300505 20300606; do
  xdotool type --delay 60 "$date"
  xdotool key Return; sleep 0.3
done
xdotool type --delay 60 2030; sleep 0.5
# Rows of 24 pixels and a line: five under the header fit the 153 pixels of cells, so row 8 is
# the fifth in view, 4 x 25 below the header.
e2e_poll 10 editor_at $((25 + 4 * 25)) || e2e_fail "row 8's editor is not whole above the bar"
shot day-of-entries-default
xdotool key Escape Escape; sleep 0.3

# 800 x 600: every row shows; the current one is row 8 again, 7 rows below the first.
xdotool windowsize "$E2E_WINDOW" 800 600
e2e_wait_geometry "$E2E_WINDOW" 800 600 10 || e2e_fail "the window did not take 800 x 600"
xdotool type --delay 60 2030; sleep 0.5
e2e_poll 10 editor_at $((25 + 7 * 25)) || e2e_fail "row 8's editor is not whole at 800 x 600"
shot day-of-entries-800x600
xdotool key Escape Escape; sleep 0.3
xdotool windowsize "$E2E_WINDOW" 500 300
e2e_wait_geometry "$E2E_WINDOW" 500 300 10 || e2e_fail "the window did not take 500 x 300"
xdotool windowmove "$E2E_WINDOW" 40 60; sleep 0.5
e2e_geometry "$E2E_WINDOW"
left=$GEOM_X top=$GEOM_Y
e2e_close_with_alt_f4 20 "eight rows"
e2e_expect_quiet_stderr
e2e_expect_eq "$(sed -n 8p "$kept")" $'2030年06月06日\t' "the fifth date on row 7"

# The next start: the size and the place it had.
start 500 300
[ "$GEOM_X,$GEOM_Y" = "$left,$top" ] ||
  e2e_fail "the window came back at $GEOM_X,$GEOM_Y, not at $left,$top"

# A middle click pastes the primary selection into the editor, read as a date.
click_cell 1 1
printf '令和2年2月2日' | xclip -selection primary
xdotool mousemove "$(cell_x 1)" "$(cell_y 1)" click 2; sleep 0.5
expect_cell "2020年02月02日" "the primary selection, pasted with a middle click"
xdotool key Return; sleep 0.3
e2e_close_with_alt_f4 20 "the second start"
e2e_expect_quiet_stderr
e2e_expect_eq "$(sed -n 2p "$kept")" $'2020年02月02日\t' "the pasted date kept"
e2e_log "day-of-entries: ok"
