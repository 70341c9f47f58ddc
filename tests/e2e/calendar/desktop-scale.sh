#!/usr/bin/env bash
# The program at the desktop's scale: Xft.dpi 192 (a scale of 2) or QT_SCALE_FACTOR 1.5. The
# main window's client area is its 294 x 182 times the scale; the popup calendar opens below its
# anchor, both in the screen's pixels, the anchor's place and the popup's size times the scale.
# The screenshots are kept to be looked at (crisp lines and text, not a scaled-up bitmap).
#   desktop-scale.sh PROBE PROGRAM xft192|qt1.5
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
probe=${1:?usage: desktop-scale.sh PROBE PROGRAM xft192|qt1.5}
program=${2:?usage: desktop-scale.sh PROBE PROGRAM xft192|qt1.5}
setting=${3:?usage: desktop-scale.sh PROBE PROGRAM xft192|qt1.5}
E2E_SCREEN_WIDTH=1600 E2E_SCREEN_HEIGHT=1200

e2e_start_display
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
case "$setting" in
  xft192) echo "Xft.dpi: 192" | xrdb -merge - || e2e_fail "xrdb failed"; scale=2 ;;
  qt1.5) export QT_SCALE_FACTOR=1.5; scale=1.5 ;;
  *) e2e_fail "no such setting: $setting" ;;
esac
times() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }
# near A B WHAT [BY]: A and B within BY device pixels (1) of each other: a fractional scale
# rounds.
near() {
  local by=${4:-1}
  (($1 - $2 <= by && $2 - $1 <= by)) || e2e_fail "$3: $1, not $2"
}

# The program: its client area times the scale.
e2e_start_program "$program"
main=$(e2e_wait_window Form1 60) || exit 1
sleep 1
e2e_geometry "$main"
e2e_log "$setting: the main window's client area is ${GEOM_W}x${GEOM_H}"
# NOTE: at 1.5 openbox makes the resizable main window 440x272, not 441x273: with its scaling
# on, Qt asks for a resize increment of one layer pixel in device pixels, rounded to 2, from a
# base size of -2 (without a window manager the window is 441x273).
near "$GEOM_W" "$(times 294)" "the client area's width" "$(times 1)"
near "$GEOM_H" "$(times 182)" "the client area's height" "$(times 1)"
if [ -n "${E2E_ARTIFACTS:-}" ]; then
  mkdir -p "$E2E_ARTIFACTS"
  import -window "$main" "$E2E_ARTIFACTS/desktop-scale-$setting-main.png" ||
    e2e_fail "no screenshot of the main window"
fi
e2e_make_active "$main"
e2e_close_with_alt_f4
e2e_wait_exit "$E2E_PROGRAM_PID" 10

# The probe: the calendar below its anchor box (client 20, 20, 120 x 24) in the screen's pixels.
e2e_start_program "$probe"
main=$(e2e_wait_window CalendarProbe 60) || exit 1
e2e_wait_geometry "$main" "$(times 320)" "$(times 200)" 10 ||
  e2e_fail "the probe's client area is ${GEOM_W}x${GEOM_H}"
e2e_make_active "$main"
e2e_geometry "$main"
main_x=$GEOM_X main_y=$GEOM_Y
sleep 0.3
xdotool key F5
e2e_poll 10 popup_shown || e2e_fail "the popup did not appear"
sleep 0.4
e2e_geometry "$(popup_window)"
e2e_log "$setting: main at $main_x,$main_y; popup at $GEOM_X,$GEOM_Y ${GEOM_W}x$GEOM_H"
near "$GEOM_X" $((main_x + $(times 20))) "the popup's left"
near "$GEOM_Y" $((main_y + $(times 44))) "the popup's top"
near "$GEOM_W" "$(times 221)" "the popup's width"
near "$GEOM_H" "$(times 239)" "the popup's height"
[ -n "${E2E_ARTIFACTS:-}" ] && e2e_screenshot "$E2E_ARTIFACTS/desktop-scale-$setting-calendar.png"
xdotool key Escape
e2e_poll 10 popup_gone || e2e_fail "Escape did not close the popup"
e2e_make_active "$main"
e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "PASS"
