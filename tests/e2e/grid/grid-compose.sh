#!/usr/bin/env bash
# Composed characters typed into the grid through Qt's compose-key input context: Multi_key '
# e gives é in the plain cell, also after the input method was closed, as a compose key is part
# of typing and has no open or closed state.
#   grid-compose.sh PROGRAM
. "$(dirname "$0")/../lib.sh"
program=${1:?usage: grid-compose.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
# Right Alt is the compose key, which the compose table of a UTF-8 locale reads.
setxkbmap -option compose:ralt || e2e_fail "setxkbmap cannot set a compose key"
export QT_IM_MODULE=compose LC_ALL=C.UTF-8
e2e_start_program "$program"
e2e_open_window GridProbe 300 150
e2e_geometry "$E2E_WINDOW"

xdotool mousemove $((GEOM_X + 65 + 32)) $((GEOM_Y + 25 + 12)) click 1
sleep 0.3
xdotool key F2; sleep 0.3
xdotool type --delay 60 "caf"; sleep 0.2
xdotool key --delay 80 Multi_key apostrophe e; sleep 0.2
# Alt+` closes the input method; the compose key goes on composing.
xdotool key alt+grave; sleep 0.2
xdotool key --delay 80 space Multi_key quotedbl u; sleep 0.2
xdotool key Return; sleep 0.3
xdotool key F2; sleep 0.3
xdotool key ctrl+a; sleep 0.1
xdotool key ctrl+c; sleep 0.2
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
e2e_poll 10 copied "café ü" ||
  e2e_fail "the cell holds \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"café ü\""

xdotool key Escape; sleep 0.2
e2e_close_with_alt_f4
e2e_log "PASS"
