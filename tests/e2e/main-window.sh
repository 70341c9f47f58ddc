#!/usr/bin/env bash
# The program as a user first meets it: a window "Form1" opens centred on the screen with a
# client area of 294 x 182, a close box and no minimise or maximise box, the strip at the top in
# the button-face colour; resizing keeps the strip; Alt+F4 and the close box end it with 0.
#   main-window.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=${1:?usage: main-window.sh PROGRAM}
btn_face=f0f0f0

e2e_start_display
unset QT_QPA_PLATFORM

# --- first run: look, size, place, resize, Alt+F4 ---
e2e_start_program "$program"
wid=$(e2e_wait_window Form1 60) || exit 1
e2e_wait_geometry "$wid" 294 182 10 || e2e_fail "client area is ${GEOM_W}x${GEOM_H}, not 294x182"
e2e_poll 10 bash -c "xprop -id $wid _NET_FRAME_EXTENTS | grep -q =" ||
  e2e_fail "the window manager put no frame around the window"
e2e_frame_extents "$wid"
e2e_geometry "$wid"
e2e_log "client ${GEOM_W}x${GEOM_H} at ${GEOM_X},${GEOM_Y}; frame $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM"

# Centred with the frame the window manager drew (not the one the program expected before it
# drew one): the outer frame's centre at the screen's, to the pixel that halving rounds off.
outer_x=$((GEOM_X - FRAME_LEFT)) outer_y=$((GEOM_Y - FRAME_TOP))
outer_w=$((GEOM_W + FRAME_LEFT + FRAME_RIGHT)) outer_h=$((GEOM_H + FRAME_TOP + FRAME_BOTTOM))
dx=$((2 * outer_x + outer_w - E2E_SCREEN_WIDTH)) dy=$((2 * outer_y + outer_h - E2E_SCREEN_HEIGHT))
[ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] ||
  e2e_fail "not centred: outer frame ${outer_w}x${outer_h} at $outer_x,$outer_y on ${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}"
[ "$outer_x" -ge 0 ] && [ "$outer_y" -ge 0 ] || e2e_fail "the frame starts off the desktop"

# A close box and no minimise or maximise box, as the window asks for them (Motif hints, which
# GNOME, KDE and Xfce follow). NOTE: openbox keeps its minimise and maximise buttons whatever a
# window asks ("don't let mwm hints kill any buttons"), so under openbox only the request and
# the actions it does honour (close, move, resize) can be checked.
read -r mwm_flags mwm_functions mwm_decorations _ < <(
  xprop -id "$wid" -notype _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
[ -n "${mwm_functions:-}" ] || e2e_fail "the window sets no _MOTIF_WM_HINTS"
(( mwm_flags & 1 )) && (( mwm_functions & 0x20 )) || e2e_fail "no close function: $mwm_functions"
(( mwm_functions & (0x1 | 0x8 | 0x10) )) && e2e_fail "minimise or maximise function asked for: $mwm_functions"
(( mwm_flags & 2 )) && (( mwm_decorations & 0x8 )) || e2e_fail "no title bar asked for: $mwm_decorations"
(( mwm_decorations & (0x1 | 0x20 | 0x40) )) && e2e_fail "minimise or maximise box asked for: $mwm_decorations"
actions=$(e2e_allowed_actions "$wid")
for wanted in _NET_WM_ACTION_CLOSE _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MOVE; do
  grep -q "$wanted" <<<"$actions" || e2e_fail "$wanted is not allowed: $actions"
done
# The main form carries the taskbar entry itself.
xprop -id "$wid" _NET_WM_STATE | grep -q SKIP_TASKBAR && e2e_fail "the main window skips the taskbar"
# The window class is the desktop entry's StartupWMClass, so a desktop groups the window with it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../app/desktop/wz-date-entry.desktop")
xprop -id "$wid" WM_CLASS | grep -qF "= \"$wm_class\", \"$wm_class\"" ||
  e2e_fail "$(xprop -id "$wid" WM_CLASS), not \"$wm_class\" as the desktop entry says"

# Painted: the strip at the top in the button-face colour; below it the form (button face) or
# the grid that fills it (its cells in the window colour, white, beyond the last column).
painted() {
  [ "$(e2e_window_pixel "$wid" "$1" "$2")" = "$btn_face" ]
}
painted_below() {
  case "$(e2e_window_pixel "$wid" "$1" "$2")" in "$btn_face" | ffffff) return 0 ;; esac
  return 1
}
e2e_poll 10 painted 3 3 || e2e_fail "the strip is $(e2e_window_pixel "$wid" 3 3), not $btn_face"
for p in "280 3" "3 24" "283 24"; do
  painted $p || e2e_fail "strip pixel ($p) is $(e2e_window_pixel "$wid" $p), not $btn_face"
done
painted_below 283 181 || e2e_fail "the client area below the strip is not painted"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/main-window.png"

# Resized by the window manager (as by the border): the new area is painted, the strip stays.
xdotool windowsize "$wid" 400 300
e2e_wait_geometry "$wid" 400 300 10 || e2e_fail "resize to 400x300 gave ${GEOM_W}x${GEOM_H}"
e2e_poll 10 painted_below 399 299 || e2e_fail "the grown area was not painted"
painted 3 24 && painted 396 3 || e2e_fail "the strip lost its colour after the resize"

e2e_activate "$wid"
e2e_close_with_alt_f4
e2e_expect_quiet_stderr

# --- second run: the size the first run ended with; the close box on the title bar ---
e2e_start_program "$program"
wid=$(e2e_wait_window Form1 60) || exit 1
e2e_wait_geometry "$wid" 400 300 10 || e2e_fail "second run: client area ${GEOM_W}x${GEOM_H}"
e2e_poll 10 bash -c "xprop -id $wid _NET_FRAME_EXTENTS | grep -q =" || e2e_fail "no frame"
e2e_frame_extents "$wid"
e2e_geometry "$wid"
# The close box is the last button of the title bar, a square as high as the bar's inside.
close_x=$((GEOM_X + GEOM_W + FRAME_RIGHT - FRAME_TOP / 2 - 1))
close_y=$((GEOM_Y - FRAME_TOP / 2 - 1))
xdotool mousemove "$close_x" "$close_y" click 1
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after the close box"
e2e_log "PASS"
