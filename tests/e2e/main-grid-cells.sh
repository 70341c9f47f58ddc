# The main form's date grid as the end-to-end tests see it: its cells and the editor's button on
# the screen, and the focused editor's text read back through the clipboard. Source it after
# lib.sh; the cell helpers read GEOM_X GEOM_Y (the main window's client area on the screen).

# The grid's client area starts at (2, 27) in the window's: the strip is 25 high, the grid's
# sunken edge 2. Column 0 is 10 wide, the date columns 130, rows 24, each with a line after.
col_left=(2 13 144) row_top=(27 52 77 102)
cell_x() { echo $((GEOM_X + col_left[$1] + 50)); }
cell_y() { echo $((GEOM_Y + row_top[$1] + 12)); }
# click_cell COL ROW: a click on a cell of the grid.
click_cell() { xdotool mousemove "$(cell_x "$1")" "$(cell_y "$2")" click 1; sleep 0.3; }
button_x() { echo $((GEOM_X + col_left[$1] + 130 - 9)); } # the editor's 18-pixel button

# expect_cell TEXT WHAT: the focused editor's text, read through the clipboard.
expect_cell() {
  echo -n "" | xclip -selection clipboard
  xdotool key ctrl+a; sleep 0.1
  xdotool key ctrl+c
  copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
  e2e_poll 10 copied "$1" ||
    e2e_fail "$2: the cell reads \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"$1\""
  xdotool key End; sleep 0.1
}
