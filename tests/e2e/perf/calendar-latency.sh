#!/usr/bin/env bash
# How long the calendar keeps a user waiting, on a private Xvfb with openbox: from an X press on
# the start column's editor button to the popup's pixels on the screen (each press opens or
# closes it), and from a press on 翌月 to the next month's pixels, RUNS presses each (default
# 10), medians beside the X round trip. A measurement, not a test: it asserts nothing about the
# times.
#   tests/e2e/perf/calendar-latency.sh [BUILD_DIR] [RUNS]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
. "$here/../calendar/popup-cells.sh"
build=${1:-$here/../../../build}
runs=${2:-10}
program=$build/bin/wz-date-entry
watch=$here/xwatch.py
[ -x "$program" ] || { echo "calendar-latency: no $program (build it first)" >&2; exit 2; }

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_program "$program"
e2e_open_window Form1 284 182
main=$E2E_WINDOW

# The grid's client area starts at (2, 27) of the window's, column 1 at 13 (130 wide), row 1 at
# 52 (24 high); the editor's button is the last 18 pixels of the cell, the popup opens below it.
xdotool mousemove $((GEOM_X + 13 + 50)) $((GEOM_Y + 52 + 12)) click 1
sleep 0.3
xdotool key F2
sleep 0.3
button_x=$((GEOM_X + 13 + 130 - 9)) button_y=$((GEOM_Y + 52 + 12))
below_x=$((GEOM_X + 13)) below_y=$((GEOM_Y + 52 + 24))

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f ms (%.2f-%.2f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# Presses on the button alternate: open, close, ...
toggles=$(timeout 120 python3 "$watch" press-to-paint "$button_x" "$button_y" "$below_x" "$below_y" \
  219 150 $((2 * runs))) || e2e_fail "the button's presses did not show and hide the calendar"
opens=$(awk 'NR % 2 == 1 { print $1 }' <<<"$toggles")
closes=$(awk 'NR % 2 == 0 { print $1 }' <<<"$toggles")

# Open it once more for the month button.
xdotool mousemove "$button_x" "$button_y" click 1
e2e_poll 10 popup_shown || e2e_fail "the calendar did not open"
sleep 0.5
e2e_geometry "$(popup_window)"
POP_X=$GEOM_X POP_Y=$GEOM_Y
# 翌月 is centred at (162, 208) of the popup as it shows; the month grid at (0, 31), 219 x 160.
pages=$(timeout 120 python3 "$watch" press-to-paint $((POP_X + 162)) $((POP_Y + 208)) \
  "$POP_X" $((POP_Y + 31)) 219 160 "$runs" | awk '{ print $1 }') ||
  e2e_fail "翌月 did not change the month"

echo "X round trip: $(timeout 30 python3 "$watch" round-trip)"
echo "editor's button to the calendar on the screen, median of $runs: $(median <<<"$opens")"
echo "editor's button to the calendar gone, median of $runs: $(median <<<"$closes")"
echo "翌月 to the next month on the screen, median of $runs: $(median <<<"$pages")"
