#!/usr/bin/env bash
# The popup calendar under one window manager, as a user of that desktop sees it: it opens at
# the anchor's bottom-left, above it near the bottom of the screen, each time above the main
# window (which the program raised when the popup before closed); a click on the bare desktop
# and one on another program's window close it and write nothing, a click on a day picks it,
# Escape closes it; the main window's title bar keeps its active look while it is open; Alt+F4
# ends the program with 0 and nothing on its standard error.
#   desktop-popup.sh PROBE WM   (WM: see E2E_WINDOW_MANAGERS in lib.sh)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
probe=${1:?usage: desktop-popup.sh PROBE WM}

e2e_start_display "${2:-openbox}"
unset QT_QPA_PLATFORM
e2e_start_program "$probe"
e2e_open_window CalendarProbe 320 200
main=$E2E_WINDOW
e2e_geometry "$main"
main_x=$GEOM_X main_y=$GEOM_Y
log=$E2E_TMP/program.out
shot=$E2E_TMP/shot.png

# A pixel of the title bar, where the window manager draws one: the middle of its right half.
e2e_frame_extents "$main"
title_pixel() { e2e_pixel $((main_x + 240)) $((main_y - FRAME_TOP / 2)); }
active_title=""
[ "$FRAME_TOP" -gt 4 ] && active_title=$(title_pixel)

# open KEY: opens the popup; sets POP_X POP_Y (the program's) and checks the window is there.
open() {
  e2e_make_active "$main"
  sleep 0.3
  E2E_LINE=$(wc -l <"$log")
  xdotool key "$1"
  expect_line "shown .*"
  read -r _ POP_X POP_Y _ _ <<<"$LINE"
  e2e_poll 10 popup_shown || e2e_fail "the popup did not appear"
  POPUP=$(popup_window)
  e2e_geometry "$POPUP"
  (( GEOM_X - POP_X <= 1 && POP_X - GEOM_X <= 1 && GEOM_Y - POP_Y <= 1 && POP_Y - GEOM_Y <= 1 )) ||
    e2e_fail "the popup's window at $GEOM_X,$GEOM_Y, not at $POP_X,$POP_Y (±1)"
  OPENED=$((${OPENED:-0} + 1))
  e2e_stacked_above "$POPUP" "$main" ||
    e2e_fail "opening $OPENED: the popup lies under the main window: $(xwininfo -root -children | grep -E '^ +0x' | head -6 | tr -s ' ')"
  sleep 0.3
}
closed_by() { # closed_by WHAT: the popup went and nothing was picked
  expect_line "close 27 2019/01/04 2019年 1月"
  e2e_poll 10 popup_gone || e2e_fail "the popup stayed open after $1"
  expect_no_pick "$1"
}

# Below the anchor box (client 20, 20, 120 x 24): at its bottom-left.
open F5
e2e_expect_eq "$POP_X,$POP_Y" "$((main_x + 20)),$((main_y + 44))" "the popup's position"
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  cp "$shot" "$E2E_ARTIFACTS/desktop-popup-$E2E_WM.png"
if [ -n "$active_title" ]; then
  e2e_expect_eq "$(title_pixel)" "$active_title" "the title bar's colour while the popup is open"
fi
# Under a focus-follows-pointer manager (twm) the focus may pass through the root for a moment
# before the program takes it back: wait for it rather than read it once.
main_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
e2e_poll 5 main_has_focus ||
  e2e_expect_eq "$(xdotool getwindowfocus 2>/dev/null)" "$main" "the window system's focus while the popup is open"

# The bare desktop, right of the main window and clear of any panel.
xdotool mousemove $(( main_x + 320 + 60 < 1000 ? main_x + 320 + 60 : 10 )) 300 click 1
closed_by "a click on the bare desktop"

# Another program's window.
xmessage -title other-program -geometry +700+600 other >/dev/null 2>&1 &
e2e_track $!
other=""
find_other() { other=$(xdotool search --onlyvisible --name '^other-program$' 2>/dev/null | head -1); [ -n "$other" ]; }
e2e_poll 20 find_other || e2e_fail "the other program's window did not appear"
e2e_geometry "$other"
other_x=$((GEOM_X + 10)) other_y=$((GEOM_Y + 10))
open F5
xdotool mousemove "$other_x" "$other_y" click 1
closed_by "a click on another program's window"

# A day: Wednesday the 16th, where the popup overlaps the main window: the click picks the day
# the user sees there.
open F5
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && cp "$shot" "$E2E_ARTIFACTS/desktop-popup-$E2E_WM-third.png"
e2e_geometry "$main"
(( $(cell_top 3) < GEOM_Y + GEOM_H )) || e2e_fail "the 16th lies clear of the main window"
expect_colour dark 3 3 "the 16th on the screen"
read -r x y <<<"$(cell_center 3 3)"
xdotool mousemove "$x" "$y" click 1
expect_line "close 13 2019/01/16 2019年 1月"
e2e_poll 10 popup_gone || e2e_fail "the popup stayed open after a pick"

# Escape.
open F5
xdotool key Escape
closed_by "Escape"

# Near the bottom of the work area: above the 24 pixels it hangs from.
open F6
workarea_bottom=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *[0-9]*, *\([0-9]*\), *[0-9]*, *\([0-9]*\).*/\1 \2/p' |
  awk '{ print $1 + $2 }')
bottom=${workarea_bottom:-$E2E_SCREEN_HEIGHT}
e2e_expect_eq "$POP_Y" "$((bottom - 40 - 24 - 239))" "the flipped popup's top"
xdotool key Escape
expect_line "close 27 .*"

e2e_make_active "$main"
e2e_close_with_alt_f4 20 "under $E2E_WM"
e2e_expect_quiet_stderr
e2e_log "PASS under $E2E_WM"
