#!/usr/bin/env bash
# A date pasted into a date cell's editor, as a user pastes one from a letter or a spreadsheet:
# "令和元年5月1日" into the empty start cell reads back 2019年05月01日, "hello" leaves it as it
# was, and so it does an empty cell; a Western date with the line break a spreadsheet's copy
# ends in goes into the end cell. The clipboard is set with xclip, the paste is Ctrl+V, the
# cells are read back through the clipboard.
#   date-paste.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: date-paste.sh PROGRAM}

e2e_start_main_form "$program"
main=$E2E_WINDOW
e2e_geometry "$main"

# The second click on the selected cell opens its editor.
edit_cell() {
  click_cell "$1" "$2"
  xdotool click 1; sleep 0.3
}
# paste TEXT: puts TEXT on the clipboard, waits until it is there, and pastes it with Ctrl+V.
paste() {
  printf '%s' "$1" | xclip -selection clipboard
  # (The dot keeps a final line break from the command substitution.)
  offered() { [ "$(xclip -o -selection clipboard 2>/dev/null; echo .)" = "$1." ]; }
  e2e_poll 10 offered "$1" || e2e_fail "the clipboard does not hold \"$1\""
  xdotool key ctrl+v; sleep 0.3
}
blank="    年  月  日"

edit_cell 1 1
expect_cell "$blank" "the empty start cell"
paste "令和元年5月1日"
expect_cell "2019年05月01日" "令和元年5月1日 pasted into the empty start cell"
paste "hello"
expect_cell "2019年05月01日" "hello pasted over the date"

edit_cell 2 1
paste "hello"
expect_cell "$blank" "hello pasted into the empty end cell"
paste $'2019/1/4\n'
expect_cell "2019年01月04日" "a spreadsheet's 2019/1/4 pasted into the end cell"

e2e_close_with_alt_f4
e2e_expect_quiet_stderr
e2e_log "date paste: ok"
