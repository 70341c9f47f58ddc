#!/usr/bin/env bash
# The program's message dialog over its main form, under a window manager (or none): reported
# while the main form is being created, it comes up with the main form, in front of it; reported
# from a key on the main form, it comes up over it. Each time the program stays alive, both
# windows lie where they belong (centred on the screen, frame included, and the dialog seen whole
# in front), the dialog's OK button and Enter close it, and Alt+F4 ends the program with 0.
#   message-dialog.sh PROBE [WM]   (WM: see E2E_WINDOW_MANAGERS in lib.sh; default openbox)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/dialog-checks.sh"
probe=${1:?usage: message-dialog.sh PROBE [WM]}
# A message longer than a line, in Japanese and ASCII: the dialog wraps it and shows it whole.
text="3 行目の「2019年13月01日」は日付ではありません。ファイル dates.txt は読み込まれず、表は元のままです (line 3: \"2019年13月01日\" is not a date; the file was not read)"

e2e_start_display "${2:-}"
unset QT_QPA_PLATFORM

# --- reported while the main form is created: the dialog comes with it, in front ---
e2e_start_program "$probe" --at-start "$text"
main=$(e2e_wait_window DialogProbe 60) || exit 1
expect_dialog_over "$main" Error
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/message-dialog-$E2E_WM-at-start.png"
# Its OK button, at the bottom of the client area in the middle, closes it.
e2e_geometry "$DIALOG"
xdotool mousemove $((GEOM_X + GEOM_W / 2)) $((GEOM_Y + GEOM_H - 24)) click 1
expect_dialog_closed Error DialogProbe "a click on OK"

# --- reported from a key on the main form: the dialog comes up over it; Enter closes it ---
e2e_make_active "$main"
xdotool key F5
expect_dialog_over "$main" Error
e2e_make_active "$DIALOG"
xdotool key Return
expect_dialog_closed Error DialogProbe "Enter"

e2e_make_active "$main"
e2e_close_with_alt_f4
# Each report is written to standard error too, and nothing else is.
expected=$(printf 'Error: %s\nError: %s' "$text" "$text")
[ "$(cat "$E2E_TMP/program.err")" = "$expected" ] ||
  e2e_fail "standard error: $(cat "$E2E_TMP/program.err")"
e2e_log "PASS ($E2E_WM)"
