#!/usr/bin/env bash
# The program as a screen reader sees and drives it, through the accessibility bus (AT-SPI)
# switched on the way a reader switches it on: the main form, the grid as a table with its
# headers, a typed date heard as it is typed and read back from its cell, the editor's text and
# caret, the editor's button pressed through its action, the open calendar's table with the
# selected day and the holidays, its five buttons, 翌月 pressed through its action, the focus
# back in the editor after Escape, the editor's text inserted, deleted and set through its
# editable text as typing would. No hook in the program: what it reads comes from the bus.
#   screen-reader.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: screen-reader.sh PROGRAM}

e2e_start_display
e2e_start_accessibility_bus
unset QT_QPA_PLATFORM
e2e_start_program "$program"
e2e_open_main_form

timeout 90 /usr/bin/python3 "$(dirname "$0")/screen-reader.py" "$E2E_PROGRAM_PID" ||
  e2e_fail "the screen reader's checks (above)"

e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "screen reader: ok"
