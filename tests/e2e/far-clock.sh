#!/usr/bin/env bash
# The program at the far end of its clock, the system's clock set by libfaketime: at 2262-04-12
# (past the end of a clock counted in 64-bit nanoseconds) and at 9999-12-31 23:59:50 local time
# (ten seconds before the last day its dates express ends) it starts without an error, the
# calendar opens and 今日 picks that day. Past the midnight after 9999-12-31 its clock holds at
# the last moment of that day: 今日 still picks 9999年12月31日, and the program runs on.
#   far-clock.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: far-clock.sh PROGRAM}
libfaketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -r "$libfaketime" ] || e2e_fail "no $libfaketime (Debian package faketime)"

e2e_start_display
unset QT_QPA_PLATFORM

# pick_today ROW WHAT: opens the calendar on the start column's cell of ROW (its unfilled mask:
# on today), moves to the day before, presses 今日 and takes the day with Enter.
pick_today() {
  e2e_geometry "$main"
  click_cell 1 "$1"
  click_cell 1 "$1"
  xdotool mousemove "$(button_x 1)" "$(cell_y "$1")" click 1
  e2e_poll 10 popup_shown || e2e_fail "$2: the calendar did not open"
  e2e_geometry "$(popup_window)"
  sleep 0.3
  xdotool key Left; sleep 0.3
  # 今日: 45 x 22 at the middle of the client area, 197 from its top.
  xdotool mousemove $((GEOM_X + GEOM_W / 2)) $((GEOM_Y + 1 + 197 + 11)) click 1
  sleep 0.3
  popup_shown || e2e_fail "$2: 今日 closed the calendar"
  xdotool key Return
  e2e_poll 10 popup_gone || e2e_fail "$2: Enter left the calendar open"
  sleep 0.3
}

# start_at TIME ZONE: starts the program with its clock at TIME, local time in ZONE.
start_at() {
  # NOTE: only the wall clock moves; the monotonic clock, a count since boot, stays the real one.
  # A sanitizer build accepts a library loaded ahead of its runtime.
  e2e_start_program env TZ="$2" LD_PRELOAD="$libfaketime" FAKETIME="@$1" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$program"
  E2E_CLOCK_START=$SECONDS
  e2e_open_main_form
  main=$E2E_WINDOW
  e2e_expect_quiet_stderr
}

start_at "2262-04-12 10:00:00" UTC
pick_today 1 "2262-04-12"
expect_cell "2262年04月12日" "今日 on 2262-04-12"
e2e_close_with_alt_f4 20 "2262-04-12"
e2e_expect_quiet_stderr

start_at "9999-12-31 23:59:50" Asia/Tokyo
pick_today 1 "9999-12-31"
expect_cell "9999年12月31日" "今日 on 9999-12-31"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/far-clock-9999.png"
# Past midnight on the program's clock, which started at 23:59:50.
past_midnight() { [ $((SECONDS - E2E_CLOCK_START)) -ge 12 ]; }
e2e_poll 30 past_midnight
pick_today 2 "after midnight"
expect_cell "9999年12月31日" "今日 after the midnight after 9999-12-31"
e2e_close_with_alt_f4 20 "after midnight"
e2e_expect_quiet_stderr
e2e_log "PASS"
