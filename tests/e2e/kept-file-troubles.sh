#!/usr/bin/env bash
# The kept file in trouble, and nothing entered lost on any path:
# - a damaged dates.tsv (line 3 is 2019/02/30): the window shows line 2 and line 4, one message
#   names line 3, the file as it was is kept as dates.tsv.damaged-*, a date typed goes into
#   dates.tsv; the next start shows the same dates, says nothing and makes no second copy;
# - two windows on one file: the second is read-only (its title says so), opens offset from
#   the first, and a key that would change a cell changes nothing in the file;
# - a read-only home (the program run as nobody): the window opens, its title says the dates
#   are not saved, and Alt+F4 asks before the dates typed are dropped.
#   kept-file-troubles.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: kept-file-troubles.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
folder=$XDG_DATA_HOME/wz-date-entry
kept=$folder/dates.tsv
header=$'開始年月日\t終了年月日'
mkdir -p "$folder"

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_has() { clipboard | grep -q "$1"; }
# window_named TITLE: the id of the program's visible window of that title, or nothing.
window_named() { xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name "^$1\$" 2>/dev/null | head -1; }
message_gone() { [ -z "$(window_named wz-date-entry)" ]; }
# dismiss_message: waits for the program's message box and closes it with Enter.
dismiss_message() {
  local box
  e2e_poll 20 window_named wz-date-entry || e2e_fail "no message came: $(cat "$E2E_TMP/program.err")"
  box=$(window_named wz-date-entry)
  e2e_make_active "$box"
  xdotool key Return
  e2e_poll 10 message_gone || e2e_fail "the message does not close on Enter"
}
grid_text() {
  echo -n "" | xclip -selection clipboard
  xdotool key ctrl+a ctrl+c
  e2e_poll 10 clipboard_has "$header" || e2e_fail "nothing copied"
  clipboard
}

# --- a damaged file, then a restart -------------------------------------------------------
damaged="$header"$'\n2019年02月28日\t\n2019/02/30\t\n2019年03月01日\t2019年03月02日\n'
printf '%s' "$damaged" >"$kept"
e2e_start_program "$program"
e2e_open_main_form
e2e_geometry "$E2E_WINDOW"
dismiss_message
grep -q "line 3 is no row of dates" "$E2E_TMP/program.err" ||
  e2e_fail "stderr does not name line 3: $(cat "$E2E_TMP/program.err")"
copies=("$folder"/dates.tsv.damaged-*)
[ ${#copies[@]} -eq 1 ] && [ -f "${copies[0]}" ] || e2e_fail "no one damaged copy: ${copies[*]}"
e2e_expect_eq "$(cat "${copies[0]}")" "${damaged%$'\n'}" "the damaged copy, the file as it was"
e2e_make_active "$E2E_WINDOW"
click_cell 1 2
xdotool type --delay 60 20190301
click_cell 2 1
xdotool key Escape; sleep 0.2
expected="$header"$'\n2019年02月28日\t\n2019年03月01日\t\n2019年03月01日\t2019年03月02日'
e2e_expect_eq "$(grid_text)" "$expected" "the grid: the good lines and the date typed"
e2e_expect_eq "$(cat "$kept")" "$expected" "the kept file after the date typed"
e2e_close_with_alt_f4 20 "the damaged file"
e2e_expect_eq "$(cat "$kept")" "$expected" "the kept file after the close"

e2e_start_program "$program"
e2e_open_main_form
e2e_geometry "$E2E_WINDOW"
sleep 0.5
[ -z "$(window_named wz-date-entry)" ] || e2e_fail "the next start has something to say"
click_cell 2 1
xdotool key Escape; sleep 0.2
e2e_expect_eq "$(grid_text)" "$expected" "the grid at the next start"
e2e_close_with_alt_f4 20 "the start after the damaged one"
e2e_expect_quiet_stderr
copies=("$folder"/dates.tsv.damaged-*)
e2e_expect_eq "${#copies[@]}" 1 "damaged copies after the next start"

# --- two windows on one file -----------------------------------------------------------------
e2e_start_program "$program"
first_pid=$E2E_PROGRAM_PID
e2e_open_main_form
e2e_geometry "$E2E_WINDOW"
first_x=$GEOM_X first_y=$GEOM_Y first=$E2E_WINDOW
e2e_start_program "$program"
second_pid=$E2E_PROGRAM_PID
e2e_open_window "Form1（読み取り専用）" 294 182
e2e_geometry "$E2E_WINDOW"
second=$E2E_WINDOW
[ "$GEOM_X" -ne "$first_x" ] && [ "$GEOM_Y" -ne "$first_y" ] ||
  e2e_fail "the second window lies on the first, at $GEOM_X,$GEOM_Y"
dismiss_message
e2e_make_active "$second"
click_cell 1 1
xdotool type --delay 60 2020
sleep 0.5
[ -n "$(window_named wz-date-entry)" ] || e2e_fail "a key on the read-only window says nothing"
e2e_expect_eq "$(cat "$kept")" "$expected" "the kept file after keys in the read-only window"
kill "$second_pid"
e2e_wait_exit "$second_pid" 10
E2E_PROGRAM_PID=$first_pid
e2e_make_active "$first"
e2e_close_with_alt_f4 20 "the first of two windows"
e2e_expect_eq "$(cat "$kept")" "$expected" "the kept file after two windows"

# --- a read-only home -------------------------------------------------------------------------
rohome=$E2E_TMP/rohome runtime=$E2E_TMP/nobody-runtime
mkdir -p "$rohome" "$runtime"
chmod 755 "$E2E_TMP" "$rohome"
chown nobody "$runtime"
chmod 700 "$runtime"
e2e_start_program setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -u XDG_DATA_HOME -u DBUS_SESSION_BUS_ADDRESS HOME="$rohome" XDG_RUNTIME_DIR="$runtime" \
  XDG_CONFIG_HOME="$rohome/.config" "$program"
e2e_open_window "Form1（保存されません）" 294 182
e2e_geometry "$E2E_WINDOW"
dismiss_message
grep -q "cannot make the folder $rohome/.local" "$E2E_TMP/program.err" ||
  e2e_fail "stderr does not say why: $(cat "$E2E_TMP/program.err")"
e2e_make_active "$E2E_WINDOW"
click_cell 1 1
xdotool type --delay 60 20190104
click_cell 2 1
xdotool key Escape; sleep 0.2
xdotool key --clearmodifiers alt+F4
e2e_poll 20 window_named wz-date-entry || e2e_fail "Alt+F4 does not ask before dropping the dates"
sleep 0.5
kill -0 "$E2E_PROGRAM_PID" || e2e_fail "the program ended without asking"
[ -z "$(ls -A "$rohome")" ] || e2e_fail "something was written in the read-only home: $(ls -A "$rohome")"
# はい, the first of the two buttons at the bottom of the question.
e2e_geometry "$(window_named wz-date-entry)"
xdotool mousemove $((GEOM_X + GEOM_W / 2 - 4 - 75 / 2)) $((GEOM_Y + GEOM_H - 24)) click 1
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after dropping the unsaved dates"
e2e_log "kept-file-troubles: ok"
