#!/usr/bin/env bash
# The popup calendar on Qt's own Wayland platform, the program's own choice under sway: the
# compositor places the main window (the program cannot), and the popup still opens at the
# anchor's bottom-left, relative to it, the window keeping the focus; asked for at the bottom it
# lies on the output; Escape and a click on the bare output close it with nothing picked, a click
# on a day picks it; the program ends with 0 and nothing on its standard error.
#   wayland-popup.sh PROBE INPUT   (PROBE: calendar-probe; INPUT: wayland-input)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../calendar/popup-cells.sh"
probe=${1:?usage: wayland-popup.sh PROBE INPUT} input=${2:?usage: wayland-popup.sh PROBE INPUT}

e2e_start_wayland "$input"
unset QT_QPA_PLATFORM # sway runs no XWayland here: only Qt's Wayland platform can open
e2e_start_program "$probe"
wl_wait_window "the probe"
log=$E2E_TMP/program.out
shot=$E2E_TMP/popup.png # the last screenshot of wl_popup_at
# Below the anchor box (client 20, 20, 120 x 24): its top-left at the box's bottom-left.
open() {
  E2E_LINE=$(wc -l <"$log")
  wl_key F5
  expect_line "shown .*"
  POP_X=$((WL_X + 20)) POP_Y=$((WL_Y + 44))
  wl_expect_popup "below the anchor"
  e2e_expect_eq "$(wl_window "$E2E_PROGRAM_PID" 'n["focused"]')" True "the window's focus with the popup open"
}
# closed_by WHAT: the popup went and nothing was picked. Its OnClose runs once more as it hides
# (the deactivation of a closing popup, kind 27), as on every platform.
closed_by() {
  expect_line "close 27 2019/01/04 2019年 1月"
  wl_expect_no_popup "$1"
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
wl_expect_no_popup "a pick"

# Asked for at the bottom of what the program takes for the work area, below its 24 pixels:
# the program does not know where its window is, and the compositor brings the popup onto the
# output (Qt's one-pixel anchor gives it no cell to flip above). Its outer edge runs down the
# column 200 pixels in, top to bottom on the output.
E2E_LINE=$(wc -l <"$log")
wl_key F6
expect_line "shown .*"
popup_rows() {
  wl_screenshot "$shot"
  convert "$shot" -crop "1x$E2E_SCREEN_HEIGHT+$((WL_X + 200))+0" -depth 8 txt:- 2>/dev/null |
    awk -v frame="#$WL_POPUP_FRAME" -F'[,: ]+' '$0 ~ frame { if (top == "") top = $2; bottom = $2 }
      END { if (top != "") print top, bottom; else exit 1 }'
}
read -r top bottom <<<"$(e2e_poll 10 popup_rows)"
e2e_expect_eq "$((bottom - top + 1))" 239 "the height of the popup on the output (rows $top to $bottom)"
[ "$bottom" -lt "$E2E_SCREEN_HEIGHT" ] || e2e_fail "the popup runs off the output's bottom"
wl_key Escape
expect_line "close 27 2019/01/04 2019年 1月"

# The bare output, clear of the probe's window: the compositor closes the popup, and takes the
# focus from the window. The program does not ask for it back (sway would flag the window). A
# click on the window gives the focus back, and the next popup shows (sway draws only the focused
# window's popups).
open
wl_click_at 40 $((E2E_SCREEN_HEIGHT - 40))
closed_by "a click on the bare output"
e2e_expect_eq "$(wl_window "$E2E_PROGRAM_PID" 'n["urgent"]')" False "the window flagged urgent after the click outside"
wl_click_at $((WL_X + 200)) $((WL_Y + 150))
open
wl_key Escape
closed_by "Escape after the window was clicked again"

# The compositor closes the window as its close button would.
swaymsg "[pid=$E2E_PROGRAM_PID] kill" >/dev/null
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after the window was closed"
e2e_expect_quiet_stderr
e2e_log "PASS on Wayland"
