#!/usr/bin/env bash
# The program's dialogs on Qt's Wayland platform under a compositor nested in an X display
# (mutter, kwin or weston): the question on closing with a partly typed date, and the message
# dialog of a fault, raised from a key and while the main form is created. Each dialog is the
# child of its main window for the compositor (xdg_toplevel.set_parent, read from WAYLAND_DEBUG),
# shows where the compositor places it (kwin centres it over its window; mutter and weston place
# it as any window, which the run logs) and answers its keys; the programs end with 0.
#   nested-dialogs.sh PROGRAM PROBE COMPOSITOR
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
usage="usage: nested-dialogs.sh PROGRAM PROBE COMPOSITOR"
program=${1:?$usage} probe=${2:?$usage} compositor=${3:?$usage}

e2e_start_nested_wayland "$compositor"
export QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1
bare=$E2E_TMP/bare.png
nested_still_screenshot "$bare"

# dialog_up WHAT: waits for the dialog's default button (BUTTON: left top right bottom) and keeps
# the screenshot.
dialog_up() {
  BUTTON=$(e2e_poll 10 nested_default_button) || e2e_fail "$1: no dialog on the output"
  [ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
    cp "$E2E_TMP/screen.png" "$E2E_ARTIFACTS/nested-dialog-$compositor-${1// /-}.png"
}
# main_window WHAT: sets MAIN (left top right bottom), the main window with its frame and shadow:
# what the output shows otherwise than the bare desktop while it alone is open.
main_window() {
  MAIN=$(e2e_poll 30 nested_changed_area "$bare") || e2e_fail "$1: no main window on the output"
}
# dialog_placed WHAT: logs where the dialog's default button came against the main window;
# under kwin, which centres a dialog over its window, it must lie over it.
dialog_placed() {
  local l t r b ml mt mr mb over=beside
  read -r l t r b <<<"$BUTTON"
  read -r ml mt mr mb <<<"$MAIN"
  [ "$l" -ge "$ml" ] && [ "$r" -le "$mr" ] && [ "$t" -ge "$mt" ] && [ "$b" -le "$mb" ] && over=over
  e2e_log "$1: its default button at $l,$t to $r,$b, $over the main window ($ml,$mt to $mr,$mb)"
  [ "$compositor" != kwin ] || [ "$over" = over ] || e2e_fail "$1: the dialog is not over its window"
}

# --- the question on closing with a partly typed date ---
e2e_start_program "$program"
nested_wait_window "the main window"
main_window "the main window"
click_cell 1 1
xdotool type --delay 60 2019
sleep 0.3
xdotool key --clearmodifiers alt+F4
dialog_up "close prompt"
dialog_placed "close prompt"
wl_expect_parent wz-date-entry Form1
wl_wait_keyboard wz-date-entry "the close prompt"
xdotool key Escape
e2e_poll 10 nested_no_default_button || e2e_fail "Escape (いいえ): the question stayed"
sleep 0.5
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "Escape (いいえ) ended the program"
# Asked again: Tab from いいえ (the default) to はい, and Enter.
wl_wait_keyboard Form1 "after いいえ"
xdotool key --clearmodifiers alt+F4
dialog_up "close prompt again"
dialog_placed "close prompt again"
wl_wait_keyboard wz-date-entry "the close prompt again"
xdotool key Tab Return
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after はい"
wl_expect_quiet_stderr

# --- the message dialog of a fault, from a key ---
text="3 行目の「2019年13月01日」は日付ではありません (line 3 is not a date)"
e2e_start_program "$probe" "$text"
main_window "the probe"
e2e_pause 1
main_window "the probe"
wl_wait_keyboard DialogProbe "the probe"
xdotool key F5
dialog_up "message dialog"
dialog_placed "message dialog"
wl_expect_parent Error DialogProbe
wl_wait_keyboard Error "the message dialog"
xdotool key Return
e2e_poll 10 nested_no_default_button || e2e_fail "Enter: the message dialog stayed"
wl_wait_keyboard DialogProbe "after the message dialog"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "the probe's exit code after Alt+F4"
e2e_expect_eq "$(wl_program_stderr)" "Error: $text" "the probe's standard error"

# --- raised while the main form is created: it comes with the main form ---
e2e_start_program "$probe" --at-start "$text"
dialog_up "message dialog at start"
wl_expect_parent Error DialogProbe
# NOTE: mutter gives the keyboard to the dialog and then to the main window, mapped after it: a
# click on the dialog's text gives it the keyboard, as a user would.
if ! e2e_poll 3 wl_has_keyboard Error; then
  e2e_log "the message dialog at start has no keyboard; its text clicked"
  read -r left top right bottom <<<"$BUTTON"
  xdotool mousemove $(((left + right) / 2)) $((top - 30)) click 1
fi
wl_wait_keyboard Error "the message dialog at start"
xdotool key Return
e2e_poll 10 nested_no_default_button || e2e_fail "Enter at start: the message dialog stayed"
main_window "the probe after the dialog at start"
dialog_placed "message dialog at start"
wl_wait_keyboard DialogProbe "after the message dialog at start"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "the probe's exit code after Alt+F4"
e2e_expect_eq "$(wl_program_stderr)" "Error: $text" "the probe's standard error"
e2e_log "PASS under nested $compositor"
