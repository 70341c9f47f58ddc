#!/usr/bin/env bash
# The popup calendar on Qt's own Wayland platform, under sway: the compositor places the main
# window (the program cannot), and the popup still opens at the anchor's bottom-left, relative to
# it; Escape and a click on the bare output close it with nothing picked, a click on a day picks
# it; the program ends with 0 and nothing on its standard error.
#   wayland-popup.sh PROBE INPUT   (PROBE: calendar-probe; INPUT: wayland-input)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../calendar/popup-cells.sh"
probe=${1:?usage: wayland-popup.sh PROBE INPUT} input=${2:?usage: wayland-popup.sh PROBE INPUT}

e2e_start_wayland "$input"
export QT_QPA_PLATFORM=wayland
e2e_start_program "$probe"
placed() { wl_window_origin "$E2E_PROGRAM_PID"; }
e2e_poll 20 placed || e2e_fail "the probe's window did not appear: $(cat "$E2E_TMP/program.err")"
e2e_pause 0.5
wl_window_origin "$E2E_PROGRAM_PID"
log=$E2E_TMP/program.out
shot=$E2E_TMP/shot.png
frame=646464 # the popup's outer edge

# popup_at X Y: the popup's outer edge turns at X,Y (its top-left corner) in a new screenshot.
popup_at() {
  wl_screenshot "$shot"
  [ "$(wl_pixel "$shot" "$1" $(($2 + 100)))" = $frame ] &&
    [ "$(wl_pixel "$shot" $(($1 + 100)) "$2")" = $frame ] &&
    [ "$(wl_pixel "$shot" $(($1 - 1)) $(($2 + 100)))" != $frame ] &&
    [ "$(wl_pixel "$shot" $(($1 + 100)) $(($2 - 1)))" != $frame ]
}
popup_gone_from() { wl_screenshot "$shot"; [ "$(wl_pixel "$shot" $(($1 + 100)) "$2")" != $frame ]; }

# Below the anchor box (client 20, 20, 120 x 24): its top-left at the box's bottom-left.
open() {
  E2E_LINE=$(wc -l <"$log")
  wl_key F5
  expect_line "shown .*"
  POP_X=$((WL_X + 20)) POP_Y=$((WL_Y + 44))
  e2e_poll 10 popup_at "$POP_X" "$POP_Y" ||
    e2e_fail "the popup is not at the anchor's bottom-left ($POP_X,$POP_Y on the output)"
}
# closed_by WHAT: the popup went and nothing was picked. Its OnClose runs once more as it hides
# (the deactivation of a closing popup, kind 27), as on every platform.
closed_by() {
  expect_line "close 27 2019/01/04 2019年 1月"
  e2e_poll 10 popup_gone_from "$POP_X" "$POP_Y" || e2e_fail "the popup stayed open after $1"
  expect_no_pick "$1"
}

open
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/wayland-popup.png"
wl_key Escape
closed_by "Escape"

# A day: Wednesday the 16th.
open
read -r x y <<<"$(cell_center 3 3)"
wl_click_at "$x" "$y"
expect_line "close 13 2019/01/16 2019年 1月"
e2e_poll 10 popup_gone_from "$POP_X" "$POP_Y" || e2e_fail "the popup stayed open after a pick"

# The bare output, clear of the probe's window: the compositor closes the popup. FIXME: last,
# as after it sway takes the keyboard from the window (its title turns urgent) and the next
# popup, though committed, shows only once the window is clicked again.
open
wl_click_at 40 $((E2E_SCREEN_HEIGHT - 40))
closed_by "a click on the bare output"

# The compositor closes the window as its close button would.
swaymsg "[pid=$E2E_PROGRAM_PID] kill" >/dev/null
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after the window was closed"
e2e_expect_quiet_stderr
e2e_log "PASS on Wayland"
