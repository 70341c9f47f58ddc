#!/usr/bin/env bash
# The program's question over its main form, under a window manager (or none): closed while a
# partly typed date is in the editor, it asks 入力中の日付は不完全です。破棄して閉じますか？ in a
# dialog that lies where it belongs (centred on the screen, frame included, seen whole in front,
# the main form staying where it was). While it is up the main form takes no input: a click on a
# cell of its grid and typed digits change nothing, and the dialog stays in front. Escape answers
# いいえ: the dialog goes, the program stays, the editor holds what was typed before;
# so does a click on いいえ. Asked again, the keyboard answers はい: Tab from いいえ (the default)
# and Enter end the program with 0 and nothing on its standard error, and so, in a second run,
# does Alt+Y.
#   close-prompt.sh PROGRAM [WM]   (WM: see E2E_WINDOW_MANAGERS in lib.sh; default openbox)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/dialog-checks.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
program=${1:?usage: close-prompt.sh PROGRAM [WM]}
title=wz-date-entry # the application's title, which the question carries

e2e_start_main_form "$program" "${2:-}"
main=$E2E_WINDOW

# A date partly typed into the start column, then the program asked to close.
e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 2019
sleep 0.3
xdotool key --clearmodifiers alt+F4
expect_dialog_over "$main" "$title" 294 182
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/close-prompt-$E2E_WM.png"

# The dialog moved off the main form (it covers the grid's cells), then a cell of the grid
# clicked and digits typed at the start of the editor.
xdotool windowmove "$DIALOG" 0 $((E2E_SCREEN_HEIGHT - 200))
e2e_geometry "$main"
x=$(cell_x 1) y=$(cell_y 2)
uncovered() {
  outer "$DIALOG"
  [ "$x" -lt "$OUTER_X" ] || [ "$x" -ge $((OUTER_X + OUTER_W)) ] ||
    [ "$y" -lt "$OUTER_Y" ] || [ "$y" -ge $((OUTER_Y + OUTER_H)) ]
}
e2e_poll 10 uncovered ||
  e2e_fail "the dialog did not move off the cell: ${OUTER_W}x${OUTER_H} at $OUTER_X,$OUTER_Y"
e2e_geometry "$main"
click_cell 1 2
xdotool key Home
xdotool type --delay 60 345
sleep 0.3
e2e_expect_eq "$(e2e_find_window "$title")" $(($DIALOG)) "the dialog after a click on the main form"
e2e_make_active "$DIALOG"
xdotool key Escape
expect_dialog_closed "$title" Form1 "Escape (いいえ)"
e2e_make_active "$main"
expect_cell "2019年  月  日" "the editor after the click and digits while the dialog was up"

# Asked again; いいえ, the second of the two buttons at the bottom, clicked.
e2e_make_active "$main"
xdotool key --clearmodifiers alt+F4
expect_dialog_over "$main" "$title" 294 182
e2e_geometry "$DIALOG"
xdotool mousemove $((GEOM_X + GEOM_W / 2 + 4 + 75 / 2)) $((GEOM_Y + GEOM_H - 24)) click 1
expect_dialog_closed "$title" Form1 "a click on いいえ"

# Asked once more; Tab goes from いいえ to はい, Enter answers with it and the program ends.
e2e_make_active "$main"
xdotool key --clearmodifiers alt+F4
expect_dialog_over "$main" "$title" 294 182
e2e_make_active "$DIALOG"
xdotool key Tab Return
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Tab and Enter (はい)"
e2e_expect_quiet_stderr

# A second run: Alt+Y answers はい.
unset E2E_EXIT_CODE
e2e_start_program "$program"
e2e_open_main_form
main=$E2E_WINDOW
e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 2019
sleep 0.3
xdotool key --clearmodifiers alt+F4
expect_dialog_over "$main" "$title" 294 182
e2e_make_active "$DIALOG"
xdotool key alt+y
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Alt+Y (はい)"
e2e_expect_quiet_stderr
e2e_log "PASS ($E2E_WM)"
