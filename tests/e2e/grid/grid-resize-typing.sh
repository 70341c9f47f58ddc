#!/usr/bin/env bash
# Nothing typed is lost while the window is resized under the editor: 400 characters typed into
# cell (1, 1) while the window keeps changing between a size that shows no cell at all and one
# that shows them all arrive in the cell, every one in its place, read back through the
# clipboard. Then, the window too small to show any cell, words typed with Enter and a move key
# between them land in the cells the keys moved to.
#   grid-resize-typing.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: grid-resize-typing.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_program "$program"
e2e_open_window GridProbe 300 150
wid=$E2E_WINDOW
painted() { [ "$(e2e_window_pixel "$wid" 30 12)" = f0f0f0 ]; }
e2e_poll 20 painted || e2e_fail "the grid was not painted: $(e2e_window_pixel "$wid" 30 12)"
e2e_geometry "$wid"

# Cell (1, 1): columns of 64 and rows of 24 pixels, each with a one-pixel line after it.
xdotool mousemove $((GEOM_X + 65 + 32)) $((GEOM_Y + 25 + 12)) click 1
sleep 0.3

# 400 characters: ten of each of forty, so a lost or a moved one shows.
text=""
for i in $(seq 0 39); do
  c=$(printf '%s' "abcdefghijklmnopqrstuvwxyz0123456789ABCD" | cut -c$((i + 1)))
  text+="$c$c$c$c$c$c$c$c$c$c"
done
[ ${#text} -eq 400 ] || e2e_fail "the text to type is ${#text} characters long"

# Between 40 x 30 (not even the fixed column fits) and 550 x 380, for as long as the typing goes.
resize_loop() {
  local small=1
  while :; do
    if [ $small -eq 1 ]; then xdotool windowsize "$wid" 40 30; else xdotool windowsize "$wid" 550 380; fi
    small=$((1 - small))
    sleep 0.04
  done
}
resize_loop >/dev/null 2>&1 &
resizer=$!
e2e_track "$resizer"
xdotool type --delay 8 "$text"
kill "$resizer" 2>/dev/null
wait "$resizer" 2>/dev/null
e2e_untrack "$resizer"
xdotool windowsize "$wid" 300 150
sleep 0.5

copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
expect_copied() {
  e2e_poll 10 copied "$1" || {
    local got
    got=$(xclip -o -selection clipboard 2>/dev/null)
    e2e_fail "$2: the clipboard holds ${#got} characters \"$got\", not the ${#1} of \"$1\""
  }
}
# The editor is still open on the cell: select all of it and copy.
xdotool key ctrl+a; sleep 0.1
xdotool key ctrl+c
expect_copied "$text" "typed while resizing"

# Too small for any cell: the words typed with Enter and a move key after each land in the cells
# the keys moved to, each move from the cell that held the editor.
xdotool key Return; sleep 0.2
xdotool windowsize "$wid" 40 30; sleep 0.3
xdotool key Down; sleep 0.1
xdotool type --delay 20 "one"; sleep 0.1
xdotool key Return Right; sleep 0.1
xdotool type --delay 20 "two"; sleep 0.1
xdotool key Return Up; sleep 0.1
xdotool type --delay 20 "three"; sleep 0.1
xdotool key Return; sleep 0.2
xdotool windowsize "$wid" 300 150; sleep 0.5
copy_cell() {
  xdotool key F2; sleep 0.3
  xdotool key ctrl+a; sleep 0.1
  xdotool key ctrl+c; sleep 0.2
  xdotool key Escape; sleep 0.2
}
# From cell (2, 1): Left, Down to (1, 2), back.
copy_cell
expect_copied "three" "cell (2, 1)"
xdotool key Left Down; sleep 0.2
copy_cell
expect_copied "one" "cell (1, 2)"
xdotool key Right; sleep 0.2
copy_cell
expect_copied "two" "cell (2, 2)"
e2e_log "400 characters typed while resizing, and three words between move keys, all in place"
