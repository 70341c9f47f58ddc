#!/usr/bin/env bash
# --pick on Qt's own Wayland platform under mutter, nested in an X display as its own window
# (xdotool's input reaches the program through it). The calendar opens before any input, so the
# compositor does not let it take the input and tells the program of no click beside it: the
# window says under the calendar how to close it, and Escape ends the pick with 1 and nothing
# printed.
#   mutter-pick.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
program=${1:?usage: mutter-pick.sh PROGRAM}

e2e_start_display none
run=$E2E_TMP/mutter
mkdir -m 700 "$run"
XDG_RUNTIME_DIR=$run mutter --nested --wayland --wayland-display=wayland-pick \
  >"$E2E_TMP/mutter.log" 2>&1 &
e2e_track $!
mutter_up() { [ -S "$run/wayland-pick" ]; }
e2e_poll 20 mutter_up || e2e_fail "mutter did not start: $(tail -5 "$E2E_TMP/mutter.log")"
XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=wayland-pick QT_QPA_PLATFORM=wayland \
  e2e_start_program "$program" --pick --date 2019-01-04

# calendar_edges: the calendar's outer edge on the screen, left top right bottom: the first and
# last rows, and the columns, of the long lines in its frame colour.
shot=$E2E_TMP/pick.png
calendar_edges() {
  e2e_screenshot "$shot"
  convert "$shot" -depth 8 txt:- 2>/dev/null |
    awk -v frame="#$WL_POPUP_FRAME" -F'[,: ]+' '$0 ~ frame { row[$2]++; col[$1]++ }
      END { for (y in row) if (row[y] > 150) { if (top == "" || y + 0 < top) top = y + 0
                                               if (y + 0 > bottom) bottom = y + 0 }
            for (x in col) if (col[x] > 150) { if (left == "" || x + 0 < left) left = x + 0
                                               if (x + 0 > right) right = x + 0 }
            if (bottom - top > 150 && right - left > 150) print left, top, right, bottom
            else exit 1 }'
}
read -r left top right bottom <<<"$(e2e_poll 20 calendar_edges)"
[ -n "$bottom" ] || e2e_fail "no calendar on the nested desktop"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/mutter-pick.png"
e2e_expect_eq "$((bottom - top + 1))" 239 "the height of the calendar ($left,$top to $right,$bottom)"
# The closing line: dark text in the strip under the calendar, where the desktop shows none.
text=$(convert "$shot" -crop "$((right - left))x20+$left+$((bottom + 3))" -depth 8 txt:- 2>/dev/null |
  awk -F'[()]' 'NR > 1 { split($2, c, ","); if (c[1] + c[2] + c[3] < 150) n++ } END { print n + 0 }')
[ "$text" -gt 20 ] || e2e_fail "no line under the calendar says how to close it ($text dark pixels)"

xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
sleep 0.3
xdotool key Escape
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 1 "exit code after Escape"
e2e_expect_eq "$(cat "$E2E_TMP/program.out")" "" "what Escape printed"
e2e_log "PASS under nested mutter"
