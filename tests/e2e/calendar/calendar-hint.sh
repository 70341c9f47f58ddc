#!/usr/bin/env bash
# The hints of the popup calendar on a real display: the pointer resting on 14 January 2019
# brings a small window below it after the hint delay (its era date and 成人の日), which takes
# neither the focus nor the activation, so the popup stays open; it goes when the pointer moves
# to another day, whose own hint (its era date) follows; the month caption brings the month's
# era year; a button's names its key, below the button; the hint goes with the popup.
#   calendar-hint.sh PROBE
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
probe=${1:?usage: calendar-hint.sh PROBE}

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_program "$probe"
e2e_open_window CalendarProbe 320 200
main=$E2E_WINDOW
sleep 0.3
xdotool key F5
e2e_poll 10 popup_shown || e2e_fail "the popup did not appear"
popup=$(popup_window)
e2e_geometry "$popup"
POP_X=$GEOM_X POP_Y=$GEOM_Y
sleep 0.4

# The program's one visible window that is neither the main window nor the popup.
hint_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    [ "$w" != "$main" ] && [ "$w" != "$popup" ] && echo "$w" && return 0
  done
  return 1
}
hint_gone() { ! hint_window >/dev/null; }

# January 2019 begins on a Tuesday: the 14th is in column 1 of row 3, the 15th beside it.
read -r x y <<<"$(cell_center 1 3)"
xdotool mousemove "$x" "$y"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint over 成人の日"
hint=$(hint_window)
e2e_geometry "$hint"
[ "$GEOM_Y" -gt "$y" ] && [ "$GEOM_X" -ge $((x - 2)) ] ||
  e2e_fail "the hint at $GEOM_X,$GEOM_Y is not below the pointer at $x,$y"
e2e_expect_eq "$(xdotool getactivewindow)" "$main" "the active window (the owner's) while the hint shows"
popup_shown || e2e_fail "the hint closed the popup"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/calendar-holiday-hint.png"

read -r x y <<<"$(cell_center 2 3)"
xdotool mousemove "$x" "$y"
e2e_poll 5 hint_gone || e2e_fail "the holiday's hint stayed over another day"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint (its era date) over an ordinary day"

# The month caption, above the weekdays.
xdotool mousemove $((POP_X + 110)) $((POP_Y + 12))
e2e_poll 5 hint_gone || e2e_fail "the day's hint stayed over the caption"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint (the era year) over the month caption"
popup_shown || e2e_fail "the caption's hint closed the popup"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/calendar-caption-hint.png"

# The 翌月 button (client 144..179 x 197..219, inside the popup's one-pixel border): its hint
# names its key, below the button and on the screen.
bx=$((POP_X + 1 + 150)) by=$((POP_Y + 1 + 200))
xdotool mousemove "$bx" "$by"
e2e_poll 5 hint_gone || e2e_fail "the caption's hint stayed over a button"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint over the 翌月 button"
e2e_geometry "$(hint_window)"
[ "$GEOM_Y" -gt $((POP_Y + 1 + 219)) ] ||
  e2e_fail "the button's hint at $GEOM_X,$GEOM_Y is not below the button"
[ "$((GEOM_X + GEOM_W))" -le "$E2E_SCREEN_WIDTH" ] &&
  [ "$((GEOM_Y + GEOM_H))" -le "$E2E_SCREEN_HEIGHT" ] ||
  e2e_fail "the button's hint ${GEOM_W}x$GEOM_H at $GEOM_X,$GEOM_Y leaves the screen"
popup_shown || e2e_fail "the button's hint closed the popup"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/calendar-button-hint.png"
xdotool click 1
e2e_poll 5 hint_gone || e2e_fail "the button's hint stayed after a click on it"
xdotool key minus # back to January with 前月's key

read -r x y <<<"$(cell_center 1 3)"
xdotool mousemove "$x" "$y"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint over 成人の日 the second time"
xdotool key Escape
e2e_poll 5 popup_gone || e2e_fail "Escape did not close the popup"
e2e_poll 5 hint_gone || e2e_fail "the hint stayed after the popup closed"

e2e_close_with_alt_f4
e2e_log "PASS"
