#!/usr/bin/env bash
# Alt+F4 while the calendar is open closes the calendar alone, under a window manager that binds
# the key (or none): the popup holds the keyboard, so the key reaches the program, which takes it
# as a dismissal. Nothing is written, the editor keeps what was typed, no question comes up and
# the program runs on; the next Alt+F4 then asks about the partly typed date as usual.
#   alt-f4-in-calendar.sh PROGRAM [WM]   (WM: see E2E_WINDOW_MANAGERS in lib.sh; default openbox)
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
program=${1:?usage: alt-f4-in-calendar.sh PROGRAM [WM]}
title=wz-date-entry

e2e_start_main_form "$program" "${2:-}"
main=$E2E_WINDOW

e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 2019
sleep 0.3
xdotool key alt+Down
open_popup "Alt+Down"
xdotool key --clearmodifiers alt+F4
expect_closed "Alt+F4 with the calendar open"
e2e_pause 1
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "Alt+F4 in the calendar ended the program"
[ -z "$(e2e_find_window "$title")" ] || e2e_fail "Alt+F4 in the calendar asked to close the program"
expect_cell "2019年  月  日" "the editor after Alt+F4 in the calendar"

# The main window itself still closes on Alt+F4, with its question about the partly typed date.
xdotool key --clearmodifiers alt+F4
e2e_wait_window "$title" 20 >/dev/null || e2e_fail "Alt+F4 on the main window asked nothing"
xdotool key Escape
e2e_pause 1
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "いいえ ended the program"
# Escape then brings back the empty cell, as it does without the question, and the window
# closes without asking.
e2e_make_active "$main"
xdotool key Escape
sleep 0.3
e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "PASS ($E2E_WM)"
