#!/usr/bin/env bash
# The grid as a user edits it: a click selects cell (1, 1), typing opens the editor there, Enter
# closes it and keeps the text; F2 opens it again, Ctrl+A and Ctrl+C copy its text, which the
# clipboard then holds. Then a pick list, which opens right below its cell, taken by a typed
# letter, and a masked date typed and undone, each read back the same way.
#   grid-edit.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: grid-edit.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_program "$program"
e2e_open_window GridProbe 300 150
wid=$E2E_WINDOW
# Painted: the fixed cells in the button-face colour.
painted() { [ "$(e2e_window_pixel "$wid" 30 12)" = f0f0f0 ]; }
e2e_poll 20 painted || e2e_fail "the grid was not painted: $(e2e_window_pixel "$wid" 30 12)"
e2e_geometry "$wid"

# Cell (1, 1): columns of 64 and rows of 24 pixels, each with a one-pixel line after it.
cell_x=$((GEOM_X + 65 + 32)) cell_y=$((GEOM_Y + 25 + 12))
xdotool mousemove "$cell_x" "$cell_y" click 1
sleep 0.3
xdotool type --delay 60 "hello grid"
sleep 0.2
xdotool key Return
sleep 0.3
xdotool key F2
sleep 0.3
xdotool key ctrl+a
sleep 0.1
xdotool key ctrl+c

copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
expect_copied() {
  e2e_poll 10 copied "$1" || e2e_fail "the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"$1\""
}
expect_copied "hello grid"
# Read the current cell's editor back through the clipboard: F2, Ctrl+A, Ctrl+C, Escape.
copy_cell() {
  xdotool key F2; sleep 0.3
  xdotool key ctrl+a; sleep 0.1
  xdotool key ctrl+c; sleep 0.2
  xdotool key Escape; sleep 0.2
}

# Cell (2, 1), 44 pixels wide: Alt+Down opens the pick list right below the cell, its left edge
# on the cell's; a typed letter selects in it, Enter takes the item.
xdotool key Escape; sleep 0.2
xdotool mousemove $((GEOM_X + 130 + 22)) "$cell_y" click 1
sleep 0.3
xdotool key F2; sleep 0.2
xdotool key alt+Down
# The list is the program's one other visible window.
pick_list() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    [ "$w" != "$wid" ] && echo "$w" && return 0
  done
  return 1
}
e2e_poll 10 pick_list >/dev/null || e2e_fail "Alt+Down opened no pick list"
list=$(pick_list)
form_x=$GEOM_X form_y=$GEOM_Y
e2e_geometry "$list"
# NOTE: the form was never moved: the program knows where it is only if it learnt the frame the
# window manager put around it after it had placed the form by a frame it guessed.
[ "$GEOM_X,$GEOM_Y" = "$((form_x + 130)),$((form_y + 49))" ] ||
  e2e_fail "pick list at $GEOM_X,$GEOM_Y, not at the cell's bottom left $((form_x + 130)),$((form_y + 49))"
GEOM_X=$form_x GEOM_Y=$form_y
sleep 0.2
xdotool type --delay 60 "c"; sleep 0.2
xdotool key Return; sleep 0.3
xdotool key Return; sleep 0.3
copy_cell
expect_copied "cherry"

# Cell (3, 1), the date mask: digits fill in turn past the literals, a letter is refused, and
# Ctrl+Z takes the last run of typing back.
xdotool mousemove $((GEOM_X + 175 + 60)) "$cell_y" click 1
sleep 0.3
xdotool type --delay 60 "2019x0104"; sleep 0.2
xdotool key Return; sleep 0.3
copy_cell
expect_copied "2019年01月04日"
xdotool key F2; sleep 0.2
xdotool key Home; sleep 0.1
xdotool type --delay 60 "1999"; sleep 0.2
xdotool key ctrl+z; sleep 0.2
xdotool key Return; sleep 0.3
copy_cell
expect_copied "2019年01月04日"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/grid-edit.png"

e2e_close_with_alt_f4
e2e_log "PASS"
