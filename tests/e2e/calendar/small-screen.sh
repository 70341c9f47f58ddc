#!/usr/bin/env bash
# The popup calendar where it has room neither below nor above its anchor: at a scale of 2 on a
# 1280x800 screen, and on a 320x240 screen. Opened below the anchor and at the bottom of the
# work area, it lies wholly on the screen each time, its caption and first week within reach.
#   small-screen.sh PROBE scale2|320x240
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
probe=${1:?usage: small-screen.sh PROBE scale2|320x240}
case "${2:?usage: small-screen.sh PROBE scale2|320x240}" in
  scale2) E2E_SCREEN_WIDTH=1280 E2E_SCREEN_HEIGHT=800 scale=2 ;;
  320x240) E2E_SCREEN_WIDTH=320 E2E_SCREEN_HEIGHT=240 scale=1 ;;
  *) e2e_fail "no such screen: $2" ;;
esac

e2e_start_display
unset QT_QPA_PLATFORM
export QT_SCALE_FACTOR=$scale
e2e_start_program "$probe"
main=$(e2e_wait_window CalendarProbe 60) || exit 1
e2e_make_active "$main"
log=$E2E_TMP/program.out

# open KEY: the popup's window (in the screen's own pixels) lies on the screen.
open() {
  e2e_make_active "$main"
  sleep 0.3
  local lines
  lines=$(wc -l <"$log")
  xdotool key "$1"
  shown_again() { [ "$(grep -c '^shown' "$log")" -gt "$(head -n "$lines" "$log" | grep -c '^shown')" ]; }
  e2e_poll 10 shown_again || e2e_fail "$1 did not open the popup: $(tr '\n' '|' <"$log")"
  e2e_poll 10 popup_shown || e2e_fail "the popup's window did not appear"
  sleep 0.4
  e2e_geometry "$(popup_window)"
  e2e_log "$2: popup at $GEOM_X,$GEOM_Y ${GEOM_W}x$GEOM_H on ${E2E_SCREEN_WIDTH}x$E2E_SCREEN_HEIGHT"
  [ "$GEOM_X" -ge 0 ] && [ "$GEOM_Y" -ge 0 ] &&
    [ $((GEOM_X + GEOM_W)) -le "$E2E_SCREEN_WIDTH" ] &&
    [ $((GEOM_Y + GEOM_H)) -le "$E2E_SCREEN_HEIGHT" ] ||
    e2e_fail "$2: the popup at $GEOM_X,$GEOM_Y ${GEOM_W}x$GEOM_H is not wholly on the screen"
  [ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
    e2e_screenshot "$E2E_ARTIFACTS/small-screen-$3.png"
  xdotool key Escape
  e2e_poll 10 popup_gone || e2e_fail "Escape did not close the popup"
}
open F5 "below the anchor" "$2-anchor"
open F6 "at the bottom of the work area" "$2-bottom"

e2e_make_active "$main"
e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "PASS"
