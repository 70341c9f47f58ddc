#!/usr/bin/env bash
# How long the calendar keeps a user waiting, on a private Xvfb with openbox, beside a Qt Widgets
# QDateEdit's calendar popup in the same run: from an X press on the editor's button to the
# popup's pixels on the screen (each press opens or closes it), and from a press on the next
# month's button (翌月) to the next month's pixels. ROUNDS rounds (default 5), each BATCH presses
# of each kind (default 4) on the program and then on the QDateEdit, so that a busy machine
# disturbs both alike; medians beside the X round trip. A measurement, not a test: it asserts
# nothing about the times.
#   tests/e2e/perf/calendar-latency.sh [BUILD_DIR] [ROUNDS] [BATCH]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
. "$here/../calendar/popup-cells.sh"
build=${1:-$here/../../../build}
rounds=${2:-5}
batch=${3:-4}
program=$build/bin/wz-date-entry
peer=$build/bin/qdateedit-window
watch=$here/xwatch.py
[ -x "$program" ] || { echo "calendar-latency: no $program (build it first)" >&2; exit 2; }
[ -x "$peer" ] || { echo "calendar-latency: no $peer (build it with Qt Widgets)" >&2; exit 2; }

e2e_start_display
unset QT_QPA_PLATFORM

# The QDateEdit first: it asks for the top left, away from the program's window in the middle of
# the screen. It reports its popup's place each time the popup shows.
e2e_start_program "$peer"
peer_pid=$E2E_PROGRAM_PID
peer_out=$E2E_TMP/program.out
peer_window=$(e2e_wait_window qdateedit-window 60) || exit 1
e2e_wait_geometry "$peer_window" 284 182 10 || e2e_fail "the QDateEdit's window did not show"
# Its edit is at (13, 52), 130 x 24; the arrow is the last pixels of it.
peer_button_x=$((GEOM_X + 13 + 130 - 8)) peer_button_y=$((GEOM_Y + 52 + 12))
e2e_make_active "$peer_window"
xdotool mousemove "$peer_button_x" "$peer_button_y" click 1
e2e_poll 10 grep -q '^popup' "$peer_out" || e2e_fail "the QDateEdit's popup did not open"
read -r _ peer_px peer_py peer_pw peer_ph _ peer_next_x peer_next_y _ peer_vx peer_vy peer_vw peer_vh \
  < <(tail -1 "$peer_out")
xdotool mousemove "$peer_button_x" "$peer_button_y" click 1
sleep 0.5

# The program beside it, with the start column's editor open. The grid's client area starts at
# (2, 27) of the window's, column 1 at 13 (130 wide), row 1 at 52 (24 high); the editor's
# button is the last 18 pixels of the cell, the popup opens below it.
mv "$E2E_TMP/program.err" "$E2E_TMP/peer.err"
e2e_start_program "$program"
e2e_open_main_form
main=$E2E_WINDOW
xdotool mousemove $((GEOM_X + 13 + 50)) $((GEOM_Y + 52 + 12)) click 1
sleep 0.3
xdotool key F2
sleep 0.3
button_x=$((GEOM_X + 13 + 130 - 9)) button_y=$((GEOM_Y + 52 + 12))
below_x=$((GEOM_X + 13)) below_y=$((GEOM_Y + 52 + 24))

# Each program's presses: BATCH opens and closes, then BATCH month pages with its popup open.
# Appends "open MS", "close MS", "page MS" lines to the file $1.
measure_program() {
  local toggles
  e2e_make_active "$main"
  sleep 0.2
  toggles=$(timeout 120 python3 "$watch" press-to-paint "$button_x" "$button_y" "$below_x" \
    "$below_y" 219 150 $((2 * batch))) || e2e_fail "the button's presses did not show and hide the calendar"
  awk '{ print (NR % 2 ? "open" : "close"), $1 }' <<<"$toggles" >>"$1"
  xdotool mousemove "$button_x" "$button_y" click 1
  e2e_poll 10 popup_shown || e2e_fail "the calendar did not open"
  sleep 0.3
  e2e_geometry "$(popup_window)"
  # 翌月 is centred at (162, 208) of the popup as it shows; the month grid at (0, 31), 219 x 160.
  timeout 120 python3 "$watch" press-to-paint $((GEOM_X + 162)) $((GEOM_Y + 208)) \
    "$GEOM_X" $((GEOM_Y + 31)) 219 160 "$batch" | awk '{ print "page", $1 }' >>"$1" ||
    e2e_fail "翌月 did not change the month"
  xdotool mousemove "$button_x" "$button_y" click 1
  e2e_poll 10 popup_gone || e2e_fail "the calendar did not close"
}

measure_peer() {
  local toggles
  e2e_make_active "$peer_window"
  sleep 0.2
  toggles=$(timeout 120 python3 "$watch" press-to-paint "$peer_button_x" "$peer_button_y" \
    "$peer_px" "$peer_py" "$peer_pw" "$peer_ph" $((2 * batch))) ||
    e2e_fail "the QDateEdit's arrow did not show and hide its popup"
  awk '{ print (NR % 2 ? "open" : "close"), $1 }' <<<"$toggles" >>"$1"
  xdotool mousemove "$peer_button_x" "$peer_button_y" click 1
  sleep 0.5
  timeout 120 python3 "$watch" press-to-paint "$peer_next_x" "$peer_next_y" \
    "$peer_vx" "$peer_vy" "$peer_vw" "$peer_vh" "$batch" | awk '{ print "page", $1 }' >>"$1" ||
    e2e_fail "the QDateEdit's next-month button did not change the month"
  xdotool mousemove "$peer_button_x" "$peer_button_y" click 1
  sleep 0.5
}

ours=$E2E_TMP/ours peers=$E2E_TMP/peers
for ((round = 1; round <= rounds; round++)); do
  measure_program "$ours"
  measure_peer "$peers"
done
kill -0 "$peer_pid" 2>/dev/null || e2e_fail "the QDateEdit ended"

median() { awk -v k="$1" '$1 == k { print $2 }' "$2" | sort -g |
  awk '{ v[NR] = $1 } END { printf "%.2f ms (%.2f-%.2f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
echo "X round trip: $(timeout 30 python3 "$watch" round-trip)"
echo "medians of $((rounds * batch)) presses each, wz-date-entry | QDateEdit:"
echo "  editor's button to the calendar on the screen: $(median open "$ours") | $(median open "$peers")"
echo "  editor's button to the calendar gone:          $(median close "$ours") | $(median close "$peers")"
echo "  next month's button to the next month shown:   $(median page "$ours") | $(median page "$peers")"
