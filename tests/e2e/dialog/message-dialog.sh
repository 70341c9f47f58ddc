#!/usr/bin/env bash
# The program's message dialog over its main form, under a window manager (or none): reported
# while the main form is being created, it comes up with the main form, in front of it; reported
# from a key on the main form, it comes up over it. Each time the program stays alive, both
# windows lie where they belong (centred on the screen, frame included, and the dialog seen whole
# in front), the dialog's OK button and Enter close it, and Alt+F4 ends the program with 0.
#   message-dialog.sh PROBE [WM]   (WM: see E2E_WINDOW_MANAGERS in lib.sh; default openbox)
. "$(dirname "$0")/../lib.sh"
probe=${1:?usage: message-dialog.sh PROBE [WM]}
# A message longer than a line, in Japanese and ASCII: the dialog wraps it and shows it whole.
text="3 行目の「2019年13月01日」は日付ではありません。ファイル dates.txt は読み込まれず、表は元のままです (line 3: \"2019年13月01日\" is not a date; the file was not read)"

e2e_start_display "${2:-}"
unset QT_QPA_PLATFORM

# outer WID: sets OUTER_X OUTER_Y OUTER_W OUTER_H, the window with the window manager's frame.
outer() {
  e2e_frame_extents "$1"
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
  [ "$E2E_WM" = none ] || xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =
}

# seen_whole WID: what the screen shows where the window lies is the window's own picture:
# nothing covers it.
seen_whole() {
  e2e_geometry "$1"
  import -window root -crop "${GEOM_W}x${GEOM_H}+${GEOM_X}+${GEOM_Y}" +repage "$E2E_TMP/screen.png" 2>/dev/null &&
    import -window "$1" "$E2E_TMP/window.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$E2E_TMP/screen.png" "$E2E_TMP/window.png" null: 2>&1)" = 0 ]
}

# expect_dialog_over MAIN: the message dialog is up, framed, centred and seen whole, the main form
# centred with its client area; the program alive. Sets DIALOG.
expect_dialog_over() {
  DIALOG=$(e2e_wait_window Error 30) || exit 1
  e2e_poll 10 framed "$DIALOG" || e2e_fail "$E2E_WM put no frame around the dialog"
  e2e_poll 10 centred "$DIALOG" ||
    e2e_fail "the dialog is not centred: ${OUTER_W}x${OUTER_H} at $OUTER_X,$OUTER_Y"
  e2e_poll 10 seen_whole "$DIALOG" || e2e_fail "the dialog is not seen whole in front"
  e2e_wait_geometry "$1" 284 182 10 || e2e_fail "the main form's client area is ${GEOM_W}x${GEOM_H}"
  centred "$1" || e2e_fail "the main form is not centred: ${OUTER_W}x${OUTER_H} at $OUTER_X,$OUTER_Y"
  e2e_pause 1 # time for a fault to show: a frame report that never ends, a window that moves on
  kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_wait_exit "$E2E_PROGRAM_PID" 1
  [ -z "${E2E_EXIT_CODE:-}" ] || e2e_fail "the program ended with $E2E_EXIT_CODE with the dialog up"
  centred "$DIALOG" && seen_whole "$DIALOG" || e2e_fail "the dialog did not stay where it was"
  centred "$1" || e2e_fail "the main form did not stay where it was"
}

# expect_closed: the dialog went, the main form stays.
expect_closed() {
  dialog_gone() { [ -z "$(e2e_find_window Error)" ]; }
  e2e_poll 10 dialog_gone || e2e_fail "the dialog stays open after $1"
  [ -n "$(e2e_find_window DialogProbe)" ] || e2e_fail "the main form went with the dialog"
}

# --- reported while the main form is created: the dialog comes with it, in front ---
e2e_start_program "$probe" --at-start "$text"
main=$(e2e_wait_window DialogProbe 60) || exit 1
expect_dialog_over "$main"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/message-dialog-$E2E_WM-at-start.png"
# Its OK button, at the bottom of the client area in the middle, closes it.
e2e_geometry "$DIALOG"
xdotool mousemove $((GEOM_X + GEOM_W / 2)) $((GEOM_Y + GEOM_H - 24)) click 1
expect_closed "a click on OK"

# --- reported from a key on the main form: the dialog comes up over it; Enter closes it ---
e2e_make_active "$main"
xdotool key F5
expect_dialog_over "$main"
e2e_make_active "$DIALOG"
xdotool key Return
expect_closed "Enter"

e2e_make_active "$main"
e2e_close_with_alt_f4
# Each report is written to standard error too, and nothing else is.
expected=$(printf 'Error: %s\nError: %s' "$text" "$text")
[ "$(cat "$E2E_TMP/program.err")" = "$expected" ] ||
  e2e_fail "standard error: $(cat "$E2E_TMP/program.err")"
e2e_log "PASS ($E2E_WM)"
