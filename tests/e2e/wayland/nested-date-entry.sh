#!/usr/bin/env bash
# The program on Qt's Wayland platform under a compositor nested in an X display (mutter, kwin or
# weston), driven through the display as a user would: a date that does not exist is refused
# with its reason right below the editor; a date typed into a start cell; the cell's button
# opens the calendar at the cell's bottom-left, Escape closes it, a click on a day writes the day
# into the cell. Dragged to the bottom of the output, the window's calendar stays on the output.
# Closed, the program keeps the date and writes nothing on standard error. Then --pick, closed
# from the bare desktop or with Escape.
#   nested-date-entry.sh PROGRAM COMPOSITOR
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
. "$(dirname "$0")/../calendar/popup-cells.sh"
usage="usage: nested-date-entry.sh PROGRAM COMPOSITOR"
program=${1:?$usage} compositor=${2:?$usage}

e2e_start_nested_wayland "$compositor"
export QT_QPA_PLATFORM=wayland # DISPLAY is the nested compositor's, for xdotool alone
kept=$XDG_DATA_HOME/wz-date-entry/dates.tsv
shot=$E2E_TMP/popup.png # the last screenshot of wl_popup_at
e2e_start_program "$program"
nested_wait_window "the main window"

click_cell 1 1
# A month that does not exist: Enter keeps it, and the reason shows right below the editor, a
# popup of the window; Escape brings back the empty cell and takes the reason away.
xdotool type --delay 60 20191345
xdotool key Return
reason() { wl_find_on_screen box ffffe1 500; } # the hint's background
no_reason() { ! reason >/dev/null; }
read -r left top right bottom <<<"$(e2e_poll 10 reason)"
[ -n "$bottom" ] || e2e_fail "no reason below the editor for 2019年13月45日"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  cp "$E2E_TMP/screen.png" "$E2E_ARTIFACTS/nested-refusal-$compositor.png"
e2e_expect_eq "$left,$top" "$((GEOM_X + col_left[1] + 1)),$((GEOM_Y + row_top[1] + 24 + 3))" \
  "the top-left of the reason's background (the window at $GEOM_X,$GEOM_Y)"
xdotool key Escape
e2e_poll 10 no_reason || e2e_fail "Escape: the reason stayed"
xdotool type --delay 60 20190104
press_button() {
  xdotool mousemove "$(button_x 1)" "$(cell_y 1)" click 1
  POP_X=$((GEOM_X + col_left[1])) POP_Y=$((GEOM_Y + row_top[1] + 24)) # the cell's bottom-left
}

press_button
wl_expect_popup "the button"
expect_colour red 2 1 "New Year's Day, January 2019"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  cp "$shot" "$E2E_ARTIFACTS/nested-date-entry-$compositor.png"
xdotool key Escape
wl_expect_no_popup "Escape"

# A day: Wednesday the 16th.
press_button
wl_expect_popup "the button once more"
read -r x y <<<"$(cell_center 3 3)"
xdotool mousemove "$x" "$y" click 1
wl_expect_no_popup "a click on a day"

# The window dragged down until the calendar has no room below the cell: it opens whole on the
# output, where the compositor moves it (mutter and kwin flip it up from Qt's one-pixel anchor at
# the cell's bottom-left, so that it covers the cell).
# (A compositor busy with other work takes some of the motion late: the rest is dragged again.)
fits_below() { [ $((GEOM_Y + row_top[1] + 24 + 239)) -le "$E2E_SCREEN_HEIGHT" ]; }
for _ in 1 2 3; do
  fits_below || break
  nested_drag_window $((GEOM_X + 200)) $((GEOM_Y + 150)) $((E2E_SCREEN_HEIGHT - GEOM_Y - 182 - 20))
done
! fits_below || e2e_fail "the window came to $GEOM_X,$GEOM_Y: the calendar would fit below the cell"
press_button
if [ "$compositor" = weston ]; then
  # NOTE: weston 10 places a popup as asked, with no regard to the output (it applies no
  # constraint adjustment), and a Wayland client learns nothing of where its window lies: the
  # calendar opens below the cell and runs off the output, which the program cannot help.
  wl_expect_popup "the button at the bottom of the output"
  cp "$shot" "$E2E_TMP/screen.png"
  e2e_log "at the bottom: the window at $GEOM_X,$GEOM_Y, the calendar runs off the output at $POP_Y + 239"
else
  read -r left top right bottom <<<"$(e2e_poll 10 wl_calendar_edges)"
  [ -n "$bottom" ] || e2e_fail "no calendar at the bottom of the output"
  e2e_log "at the bottom: the window at $GEOM_X,$GEOM_Y, the calendar $left,$top to $right,$bottom"
  e2e_expect_eq "$((bottom - top + 1))" 239 "the height of the calendar on the output ($left,$top to $right,$bottom)"
fi
[ -n "${E2E_ARTIFACTS:-}" ] && cp "$E2E_TMP/screen.png" "$E2E_ARTIFACTS/nested-date-entry-$compositor-bottom.png"
xdotool key Escape
e2e_poll 10 wl_no_calendar || e2e_fail "Escape at the bottom: the calendar stayed open"

xdotool key --clearmodifiers alt+F4
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Alt+F4"
e2e_expect_eq "$(cat "$kept" 2>/dev/null)" $'開始年月日\t終了年月日\n2019年01月16日\t' "the kept file"
e2e_expect_quiet_stderr

# --pick: the calendar opens before any input, so the compositor lets it take none (a popup that
# grabs needs the serial of an input event) and tells the program of no click beside it: the
# window says under the calendar how to close it. A click on the bare desktop ends the pick with
# 1 and nothing printed, or, where the compositor does not take the focus from the window for it,
# leaves it open, and Escape does so.
e2e_start_program "$program" --pick --date 2019-01-04
read -r left top right bottom <<<"$(e2e_poll 20 wl_calendar_edges)"
[ -n "$bottom" ] || e2e_fail "--pick: no calendar on the output"
shot=$E2E_TMP/screen.png # the screenshot of wl_calendar_edges
[ -n "${E2E_ARTIFACTS:-}" ] && cp "$shot" "$E2E_ARTIFACTS/nested-pick-$compositor.png"
e2e_expect_eq "$((bottom - top + 1))" 239 "--pick: the height of the calendar ($left,$top to $right,$bottom)"
# The closing line: dark text in the strip under the calendar, where the desktop shows none.
text=$(convert "$shot" -crop "$((right - left))x20+$left+$((bottom + 3))" -depth 8 txt:- 2>/dev/null |
  awk -F'[()]' 'NR > 1 { split($2, c, ","); if (c[1] + c[2] + c[3] < 150) n++ } END { print n + 0 }')
[ "$text" -gt 20 ] || e2e_fail "--pick: no line under the calendar says how to close it ($text dark pixels)"
xdotool mousemove 40 $((E2E_SCREEN_HEIGHT - 40)) click 1
e2e_pause 1
if kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; then
  e2e_log "--pick: open after a click on the bare desktop; Escape"
  xdotool key Escape
fi
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 1 "--pick: the exit code"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" "" "--pick: what it printed"
e2e_expect_quiet_stderr
e2e_log "PASS under nested $compositor"
