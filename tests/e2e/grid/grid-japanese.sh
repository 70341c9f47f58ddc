#!/usr/bin/env bash
# Japanese typed into the grid through a real input method: ibus with its anthy engine, on a
# D-Bus session and settings of the test's own. "nihon" typed straight onto the plain cell opens
# its editor and composes にほん there, Space converts it to 日本, Enter commits it; the cell then
# holds 日本. Closed with Alt+` the input
# method gets no keys until 半角/全角 opens it again. In the date cell the input method types
# full-width digits, which the mask takes as the date's digits.
#   grid-japanese.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: grid-japanese.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_ibus anthy
e2e_map_keysym Zenkaku_Hankaku
e2e_start_program "$program"
e2e_open_window GridProbe 300 150
e2e_geometry "$E2E_WINDOW"

copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
# Reads the current cell back through its editor and the clipboard.
expect_cell() {
  xdotool key F2; e2e_pause 0.3
  xdotool key ctrl+a; e2e_pause 0.1
  xdotool key ctrl+c; e2e_pause 0.2
  xdotool key Escape; e2e_pause 0.2
  e2e_poll 10 copied "$1" ||
    e2e_fail "$2: the cell holds \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"$1\""
}
# A press on a cell that is not the current one opens no editor (one on the current cell
# would): the first key's composition opens it.
cell_y=$((GEOM_Y + 25 + 12))
xdotool mousemove $((GEOM_X + 65 + 32)) $((cell_y + 25)) click 1
e2e_pause 0.3
xdotool type --delay 120 "nihon"; e2e_pause 0.5
xdotool key space; e2e_pause 0.8
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/grid-japanese-conversion.png"
xdotool key Return; e2e_pause 0.5
xdotool key Return; e2e_pause 0.3
expect_cell "日本" "nihon, a conversion and Enter"

# Closed (Alt+`) in the open editor, the input method gets no keys; 半角/全角 opens it again.
xdotool mousemove $((GEOM_X + 65 + 32)) "$cell_y" click 1
e2e_pause 0.3
xdotool key F2; e2e_pause 0.3
xdotool key alt+grave; e2e_pause 0.6
xdotool type --delay 120 "ni"; e2e_pause 0.3
xdotool key Zenkaku_Hankaku; e2e_pause 0.6
xdotool type --delay 120 "hon"; e2e_pause 0.5
xdotool key space; e2e_pause 0.8
xdotool key Return; e2e_pause 0.5
xdotool key Return; e2e_pause 0.3
expect_cell "ni本" "typed closed, then converted open"

# Straight onto the date cell too.
xdotool mousemove $((GEOM_X + 175 + 60)) "$cell_y" click 1
e2e_pause 0.3
xdotool type --delay 120 "20190104"; e2e_pause 0.5
xdotool key Return; e2e_pause 0.5
xdotool key Return; e2e_pause 0.3
expect_cell "2019年01月04日" "the date typed with the input method on"

e2e_close_with_alt_f4
e2e_log "PASS"
