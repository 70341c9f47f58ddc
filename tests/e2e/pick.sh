#!/usr/bin/env bash
# The calendar alone, as a shell script asks for a date: --pick --date 2019-01-04 opens January
# 2019 in a small window centred on the screen; a click on the 20th prints 2019-01-20 and ends
# with 0; another run ended with Escape prints nothing and ends with 1; --format writes the date
# its way; a bad --date or --format ends at once with 2 and one line on stderr.
#   pick.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
program=${1:?usage: pick.sh PROGRAM}

for bad in "--date 2019-02-30" "--date tomorrow" "--format ''" "--date" "--format xyz" \
  "--format %Y-%q" "--title"; do
  eval "set -- $bad"
  "$program" --pick "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  code=$?
  e2e_expect_eq "$code" 2 "exit code of --pick $bad"
  [ -s "$E2E_TMP/out" ] && e2e_fail "--pick $bad printed: $(cat "$E2E_TMP/out")"
  e2e_expect_eq "$(wc -l <"$E2E_TMP/err")" 1 "lines on stderr for --pick $bad"
done

e2e_start_display
unset QT_QPA_PLATFORM

# pick ARGS...: starts the pick, waits for its calendar; sets POP_X POP_Y and E2E_PROGRAM_PID.
pick() {
  e2e_start_program "$program" --pick "$@"
  e2e_poll 20 popup_shown || e2e_fail "--pick $*: no calendar"
  e2e_geometry "$(popup_window)"
  POP_X=$GEOM_X POP_Y=$GEOM_Y
  sleep 0.5
}

pick --date 2019-01-04
centre_x=$((POP_X + GEOM_W / 2)) centre_y=$((POP_Y + GEOM_H / 2))
[ $((2 * centre_x - E2E_SCREEN_WIDTH)) -le 40 ] && [ $((E2E_SCREEN_WIDTH - 2 * centre_x)) -le 40 ] &&
  [ $((2 * centre_y - E2E_SCREEN_HEIGHT)) -le 80 ] && [ $((E2E_SCREEN_HEIGHT - 2 * centre_y)) -le 80 ] ||
  e2e_fail "the calendar is not centred: ${GEOM_W}x${GEOM_H} at $POP_X,$POP_Y"
shot=$E2E_TMP/shot.png
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/pick-open.png"
expect_colour red 2 1 "New Year's Day in January 2019"
read -r x y <<<"$(cell_center 0 4)"
xdotool mousemove "$x" "$y" click 1
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after a pick"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" 2019-01-20 "the date printed"
e2e_expect_quiet_stderr

pick --date 令和元年5月1日 --format 'yyyy年mm月dd日'
xdotool key Right Return
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Enter"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" 2019年05月02日 "the date in the format given"

# strftime's notation, as zenity and yad take it, with zenity's --title and --text
pick --date 2019-05-01 --format '%Y-%m-%d' --title 開始日 --text 開始日を選んでください
xdotool key Right Return
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Enter, strftime's format"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" 2019-05-02 "the date in strftime's format"

pick --date 2019-05-01 --format 'gge年m月d日'
xdotool key Return
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" 令和元年5月1日 "the date in the era's format"

pick
xdotool key Escape
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 1 "exit code after Escape"
[ -s "$E2E_TMP/program.out" ] && e2e_fail "Escape printed: $(cat "$E2E_TMP/program.out")"
e2e_log "pick: ok"
