# The checks of the end-to-end dialog tests: a message dialog over the main form lies where it
# belongs under any window manager (see E2E_WINDOW_MANAGERS in lib.sh) or none. Source it after
# lib.sh, once the display is up.

# outer WID: sets OUTER_X OUTER_Y OUTER_W OUTER_H, the window with the window manager's frame:
# as its _NET_FRAME_EXTENTS tell, else (a manager of no desktop standard, twm) the frame window
# it put the window into.
outer() {
  e2e_frame_extents "$1"
  local frame
  if [ "$FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM" = 0,0,0,0 ] &&
    frame=$(e2e_toplevel "$1") && [ "$frame" != $(($1)) ]; then
    # xwininfo gives the frame's outer corner, and its size within its X border.
    local border
    border=$(xwininfo -id "$frame" | sed -n 's/.*Border width: *\([0-9]*\).*/\1/p')
    e2e_geometry "$frame"
    OUTER_X=$GEOM_X OUTER_Y=$GEOM_Y
    OUTER_W=$((GEOM_W + 2 * border)) OUTER_H=$((GEOM_H + 2 * border))
    return
  fi
  e2e_geometry "$1"
  OUTER_X=$((GEOM_X - FRAME_LEFT)) OUTER_Y=$((GEOM_Y - FRAME_TOP))
  OUTER_W=$((GEOM_W + FRAME_LEFT + FRAME_RIGHT)) OUTER_H=$((GEOM_H + FRAME_TOP + FRAME_BOTTOM))
}

# centred WID: the window, frame included, has its centre at the screen's (to the pixel that
# halving rounds off).
centred() {
  outer "$1"
  local dx=$((2 * OUTER_X + OUTER_W - E2E_SCREEN_WIDTH)) dy=$((2 * OUTER_Y + OUTER_H - E2E_SCREEN_HEIGHT))
  [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ]
}

# framed WID: the window manager has framed the window (always true without one).
framed() {
  case "$E2E_WM" in
    none) return 0 ;;
    twm) [ "$(e2e_toplevel "$1")" != $(($1)) ] ;;
    *) xprop -id "$1" _NET_FRAME_EXTENTS | grep -q = ;;
  esac
}

# seen_whole WID: what the screen shows where the window lies is the window's own picture:
# nothing covers it.
seen_whole() {
  e2e_geometry "$1"
  import -window root -crop "${GEOM_W}x${GEOM_H}+${GEOM_X}+${GEOM_Y}" +repage "$E2E_TMP/screen.png" 2>/dev/null &&
    import -window "$1" "$E2E_TMP/window.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$E2E_TMP/screen.png" "$E2E_TMP/window.png" null: 2>&1)" = 0 ]
}

# transient_for WID: the window WID's WM_TRANSIENT_FOR, as a number; empty for none.
transient_for() {
  local id
  id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$id" ] && echo $((id))
}

# expect_dialog_over MAIN TITLE [W H]: the message dialog TITLE is up, transient for MAIN,
# framed, centred and seen whole, the main form MAIN centred with its client area of W x H
# (284 x 182); the program alive. Sets DIALOG.
expect_dialog_over() {
  DIALOG=$(e2e_wait_window "$2" 30) || exit 1
  e2e_expect_eq "$(transient_for "$DIALOG")" $(($1)) "the dialog's WM_TRANSIENT_FOR"
  xprop -id "$DIALOG" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
    e2e_fail "the dialog is no dialog to the window manager: $(xprop -id "$DIALOG" _NET_WM_WINDOW_TYPE)"
  e2e_poll 10 framed "$DIALOG" || e2e_fail "$E2E_WM put no frame around the dialog"
  e2e_poll 10 centred "$DIALOG" ||
    e2e_fail "the dialog is not centred: ${OUTER_W}x${OUTER_H} at $OUTER_X,$OUTER_Y"
  e2e_poll 10 seen_whole "$DIALOG" || e2e_fail "the dialog is not seen whole in front"
  e2e_wait_geometry "$1" "${3:-284}" "${4:-182}" 10 ||
    e2e_fail "the main form's client area is ${GEOM_W}x${GEOM_H}"
  centred "$1" || e2e_fail "the main form is not centred: ${OUTER_W}x${OUTER_H} at $OUTER_X,$OUTER_Y"
  e2e_pause 1 # time for a fault to show: a frame report that never ends, a window that moves on
  kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_wait_exit "$E2E_PROGRAM_PID" 1
  [ -z "${E2E_EXIT_CODE:-}" ] || e2e_fail "the program ended with $E2E_EXIT_CODE with the dialog up"
  centred "$DIALOG" && seen_whole "$DIALOG" || e2e_fail "the dialog did not stay where it was"
  centred "$1" || e2e_fail "the main form did not stay where it was"
}

# expect_dialog_closed TITLE MAIN_TITLE WHAT: the dialog TITLE went after WHAT, the main form stays.
expect_dialog_closed() {
  dialog_gone() { [ -z "$(e2e_find_window "$1")" ]; }
  e2e_poll 10 dialog_gone "$1" || e2e_fail "the dialog stays open after $3"
  [ -n "$(e2e_find_window "$2")" ] || e2e_fail "the main form went with the dialog after $3"
}
