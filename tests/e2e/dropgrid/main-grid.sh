#!/usr/bin/env bash
# The main window's grid as a user first meets it: 3 x 4 cells below the strip, a 10-pixel fixed
# column and two 130-pixel columns headed "開始年月日" and "終了年月日", rows 24 pixels high; a
# click on cell (1, 1) and typing a date edit it, the date stays there while another cell is
# selected, and coming back to the cell shows it again in the editor, from where the clipboard
# copies it.
#   main-grid.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: main-grid.sh PROGRAM}

e2e_start_main_form "$program"
wid=$E2E_WINDOW

# Geometry in the window's client area: the strip is 25 high; the grid's sunken edge takes 2
# pixels; then each cell is followed by a one-pixel line.
grid_x=2 grid_y=$((25 + 2))
col_x=($grid_x $((grid_x + 11)) $((grid_x + 11 + 131)))
row_y=($grid_y $((grid_y + 25)) $((grid_y + 50)) $((grid_y + 75)))
white=ffffff

# A window cleared white is not yet a painted grid: wait for a cell and the line beside it.
painted() {
  [ "$(e2e_window_pixel "$wid" $((col_x[2] + 5)) $((row_y[3] + 5)))" = "$white" ] || return 1
  local line
  line=$(e2e_window_pixel "$wid" $((col_x[2] - 1)) $((row_y[3] + 5)))
  [ -n "$line" ] && [ "$line" != "$white" ]
}
e2e_poll 20 painted || e2e_fail "the grid's cells and lines were not painted"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/main-grid.png"
shot=$E2E_TMP/window.png
import -window "$wid" "$shot" || e2e_fail "no picture of the window"

# pixels X Y W H: "x y rrggbb" for every pixel of the rectangle.
pixels() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
    sed -n "s/^\([0-9]*\),\([0-9]*\):.*#\([0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p" |
    awk -v x0="$1" -v y0="$2" '{ print $1 + x0, $2 + y0, tolower($3) }'
}

# The lines across row 3 and down column 2, away from the current cell's focus frame: wherever
# the inside of the grid is not white, a line must be, and nowhere else.
lines_x=$(pixels 12 $((row_y[3] + 12)) 270 1 | awk -v w=$white '$3 != w { printf "%s ", $1 }')
e2e_expect_eq "$lines_x" "12 143 274 " "vertical lines (fixed column 10, columns 130 wide)"
lines_y=$(pixels $((col_x[2] + 65)) 51 1 129 | awk -v w=$white '$3 != w { printf "%s ", $2 }')
e2e_expect_eq "$lines_y" "51 76 101 126 " "horizontal lines (rows 24 high)"

# The header texts: dark pixels in the headers of columns 1 and 2, none in the corner.
dark() { # dark X Y W H: the number of dark pixels
  # Red below 0x80; two lower-case hex digits compare as strings in the same order.
  pixels "$@" | awk '{ if (substr($3, 1, 2) < "80") n++ } END { print n + 0 }'
}
corner=$(dark 3 28 8 22)
header1=$(dark $((col_x[1] + 1)) 28 128 22)
header2=$(dark $((col_x[2] + 1)) 28 128 22)
e2e_log "dark pixels: corner $corner, header 1 $header1, header 2 $header2"
[ "$corner" -eq 0 ] || e2e_fail "the fixed corner cell is not empty"
[ "$header1" -gt 40 ] || e2e_fail "no text in the header of column 1"
[ "$header2" -gt 40 ] || e2e_fail "no text in the header of column 2"
# Both headers are texts of five ideographs each: about as much ink.
[ $((header1 * 2)) -gt "$header2" ] && [ $((header2 * 2)) -gt "$header1" ] ||
  e2e_fail "the two headers differ too much: $header1 and $header2 dark pixels"

# Edit cell (1, 1), leave it, come back and copy the text through the clipboard.
e2e_geometry "$wid"
click_cell() { # click_cell COL ROW
  xdotool mousemove $((GEOM_X + col_x[$1] + 60)) $((GEOM_Y + row_y[$2] + 12)) click 1
  sleep 0.3
}
click_cell 1 1
xdotool type --delay 60 "20191231"
sleep 0.3
click_cell 2 2
click_cell 1 1
click_cell 1 1
xdotool key ctrl+a
sleep 0.1
xdotool key ctrl+c
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "2019年12月31日" ]; }
e2e_poll 10 copied ||
  e2e_fail "the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"2019年12月31日\""
[ -n "${E2E_ARTIFACTS:-}" ] && e2e_screenshot "$E2E_ARTIFACTS/main-grid-edited.png"

e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "PASS"
