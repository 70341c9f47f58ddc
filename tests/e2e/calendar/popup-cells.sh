# The popup calendar as the end-to-end tests see it: its window, its month grid's cells on the
# screen and the colours of their text in a screenshot. Source it after lib.sh; the cell helpers
# read POP_X POP_Y (the popup's top-left on the screen) and count reads $shot.

popup_window() { xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name '^wzCalendarForm$' 2>/dev/null | head -1; }
popup_shown() { [ -n "$(popup_window)" ]; }
popup_gone() { [ -z "$(popup_window)" ]; }

# open_popup WHAT: waits for the calendar and sets POPUP, POP_X, POP_Y; GEOM_X GEOM_Y are the
# main window's ($main) again afterwards.
open_popup() {
  e2e_poll 10 popup_shown || e2e_fail "$1: the calendar did not open"
  POPUP=$(popup_window)
  e2e_geometry "$POPUP"
  POP_X=$GEOM_X POP_Y=$GEOM_Y
  e2e_geometry "$main"
  sleep 0.3
}
expect_closed() { e2e_poll 10 popup_gone || e2e_fail "$1: the calendar stayed open"; }

E2E_LINE=0
# expect_line PATTERN: the probe's next line of output in $log after line E2E_LINE matches
# PATTERN (grep -x); sets LINE and moves E2E_LINE on.
expect_line() {
  next_line() { [ "$(wc -l <"$log")" -gt "$E2E_LINE" ]; }
  e2e_poll 10 next_line || e2e_fail "no output after line $E2E_LINE, wanted \"$1\": $(tr '\n' '|' <"$log")"
  E2E_LINE=$((E2E_LINE + 1))
  LINE=$(sed -n "${E2E_LINE}p" "$log")
  grep -qx "$1" <<<"$LINE" || e2e_fail "line $E2E_LINE is \"$LINE\", not \"$1\""
}
# expect_no_pick WHAT: no close after line E2E_LINE picked a day (kind 13); E2E_LINE moves to
# the end, past the popup's further closes of kind 27.
expect_no_pick() {
  sleep 0.3
  if tail -n +$((E2E_LINE + 1)) "$log" | grep -q '^close 13'; then
    e2e_fail "$1 picked a day: $(tr '\n' '|' <"$log")"
  fi
  E2E_LINE=$(wc -l <"$log")
}

# The month grid's cells: the grid's client area starts 2 pixels inside the popup's left edge
# and 34 below its top; columns of 30 and rows of 22, 22, then 21 pixels, each with a line after.
cell_left() { echo $((POP_X + 2 + 31 * $1)); }
cell_top() {
  local row=$1 top=$((POP_Y + 34)) r
  for ((r = 0; r < row; r++)); do top=$((top + (r < 2 ? 23 : 22))); done
  echo "$top"
}
cell_center() { echo "$(($(cell_left "$1") + 15)) $(($(cell_top "$2") + 10))"; }

# count KIND COL ROW: the text pixels of one cell in the last screenshot that are red (255, 0, 0),
# blue (21, 102, 200) or dark (window text).
count() {
  local kind=$1 x y
  x=$(cell_left "$2") y=$(cell_top "$3")
  convert "$shot" -crop "30x20+$x+$y" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk -v kind="$kind" '
      kind == "red"  && $1 > 200 && $2 < 90 && $3 < 90 { n++ }
      kind == "blue" && $1 < 90 && $2 > 70 && $2 < 140 && $3 > 160 { n++ }
      kind == "dark" && $1 < 90 && $2 < 90 && $3 < 90 { n++ }
      END { print n + 0 }'
}
expect_colour() { # expect_colour KIND COL ROW WHAT
  local n
  n=$(count "$1" "$2" "$3")
  [ "$n" -ge 4 ] || e2e_fail "$4: only $n $1 pixels in cell ($2, $3)"
}
expect_no_text() { # expect_no_text COL ROW WHAT
  local n
  n=$(( $(count dark "$1" "$2") + $(count red "$1" "$2") + $(count blue "$1" "$2") ))
  [ "$n" -eq 0 ] || e2e_fail "$3: $n text pixels in cell ($1, $2)"
}

