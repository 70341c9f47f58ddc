#!/usr/bin/env bash
# The real program under random user input for a given time: clicks, double clicks and drags
# anywhere in its window, keys with modifiers, typed and pasted text, clicks and keys in the
# popup calendar, the activation going to another window and back, resizes and the wheel. Every 20 s a date typed into a known cell must
# read back through the clipboard, the process must live, and its memory must stay flat; at the
# end Alt+F4 must end it with 0 and nothing on its standard error.
#   soak.sh PROGRAM [SECONDS] [WM]   (SECONDS default: $E2E_SOAK_SECONDS, else 30; WM: see
#                                     E2E_WINDOW_MANAGERS in lib.sh, default openbox)
#   E2E_SOAK_SEED=N fixes the random sequence (default: the time); the log names the seed.
. "$(dirname "$0")/lib.sh"
program=${1:?usage: soak.sh PROGRAM [SECONDS] [WM]}
seconds=${2:-${E2E_SOAK_SECONDS:-30}}
seed=${E2E_SOAK_SEED:-$(date +%s)}
RANDOM=$seed
checkpoint_every=20

e2e_start_main_form "$program" "${3:-}"
wid=$E2E_WINDOW
e2e_log "soak for ${seconds}s, seed $seed"

# Another window to hand the activation to.
xmessage -title e2e-other -geometry +600+600 other >/dev/null 2>&1 &
e2e_track $!
other_window() { other=$(xdotool search --name '^e2e-other$' 2>/dev/null | head -1); [ -n "$other" ]; }
e2e_poll 10 other_window || e2e_fail "the other window did not appear"

alive() {
  kill -0 "$E2E_PROGRAM_PID" 2>/dev/null && [ "$(ps -o stat= -p "$E2E_PROGRAM_PID" | cut -c1)" != Z ] ||
    e2e_fail "the program ended during the soak (step $steps, seed $seed)"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_PROGRAM_PID/status"; }

# A point in the client area (now and then on its very edge).
random_point() {
  e2e_geometry "$wid"
  px=$((GEOM_X + RANDOM % GEOM_W)) py=$((GEOM_Y + RANDOM % GEOM_H))
}

# Chords that stay inside the program: no Alt+F4, Alt+Tab, Alt+Space or Ctrl+Alt, which the
# window manager or the end of the run own.
keys=(Left Right Up Down Home End Prior Next Tab shift+Tab Return Escape F2 BackSpace Delete
  Insert space shift+Left shift+Right shift+Home shift+End ctrl+Left ctrl+Right ctrl+Home ctrl+End
  ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z alt+BackSpace alt+Down alt+Up ctrl+Return shift+Insert
  ctrl+Insert shift+Delete 0 1 2 5 9 a z)
texts=(2019 0104 12 31 1999年 "20 19" abc 年月日 9 -)

# Into the popup calendar when it is open (a window of the program other than the main one),
# else the date editor's keys that open it.
popup_step() {
  local w
  w=$(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | grep -vx "$wid" | head -1)
  if [ -z "$w" ]; then
    xdotool key "$( ((RANDOM % 2)) && echo alt+Down || echo ctrl+Return)"
    return
  fi
  e2e_geometry "$w"
  case $((RANDOM % 3)) in
  0 | 1) xdotool mousemove $((GEOM_X + RANDOM % GEOM_W)) $((GEOM_Y + RANDOM % GEOM_H)) click 1 ;;
  *) xdotool key "${popup_keys[RANDOM % ${#popup_keys[@]}]}" ;;
  esac
}
popup_keys=(Left Right Up Down Prior Next Home End Return Escape)

random_step() {
  case $((RANDOM % 22)) in
  18 | 19) popup_step ;;
  0 | 1 | 2 | 3) random_point; xdotool mousemove "$px" "$py" click 1 ;;
  4) random_point; xdotool mousemove "$px" "$py" click --repeat 2 --delay 40 1 ;;
  5) random_point; xdotool mousemove "$px" "$py" mousedown 1
     random_point; xdotool mousemove "$px" "$py" sleep 0.05 mouseup 1 ;;
  6) random_point; xdotool mousemove "$px" "$py" click 3 ;;
  7 | 8 | 9 | 10 | 11) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
  12 | 13) xdotool type --delay 20 "${texts[RANDOM % ${#texts[@]}]}" ;;
  14) printf '%s' "${texts[RANDOM % ${#texts[@]}]}" | xclip -selection clipboard
      xdotool key ctrl+v ;;
  15) [ -n "$other" ] && xdotool windowactivate "$other" 2>/dev/null; sleep 0.1
      e2e_activate "$wid" ;;
  16) xdotool windowsize "$wid" $((200 + RANDOM % 400)) $((120 + RANDOM % 300)) ;;
  17) random_point; xdotool mousemove "$px" "$py" click $((4 + RANDOM % 2)) ;;
  *) sleep 0.05 ;;
  esac
}

# Types a date into cell (2, 3), leaves the cell, comes back and copies the editor's text: the
# digits must be the ones typed (the date mask, when it is in, adds its literals).
# A message the random steps brought up (a refused block paste says why in one) is modal and
# lies over the grid, transient for it: the soak answers it before it checks the known cell.
open_message() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    [ "$w" != "$wid" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = wz-date-entry ] &&
      echo "$w" && return
  done
}
close_messages() {
  local w tries=0
  while w=$(open_message) && [ -n "$w" ]; do
    [ $((tries += 1)) -le 10 ] || e2e_fail "a message stays open (step $steps, seed $seed)"
    e2e_make_active "$w"
    xdotool key Escape
    e2e_pause 0.3
  done
}

# A popup the random steps left open (the context menu, the calendar) holds the pointer and the
# keyboard, so the window manager activates nothing until it closes: a click on the bare desktop
# dismisses it, as a user's would.
dismiss_popups() {
  xdotool mousemove 2 2 click 1
  e2e_pause 0.2
}

check_known_cell() {
  local date=$1 copied
  dismiss_popups
  close_messages
  e2e_make_active "$wid"
  xdotool key Escape Escape
  xdotool windowsize "$wid" 294 182
  e2e_wait_geometry "$wid" 294 182 10 || e2e_fail "the window did not take its size again"
  e2e_geometry "$wid"
  cell() { xdotool mousemove $((GEOM_X + $1)) $((GEOM_Y + $2)) click 1; e2e_pause 0.3; }
  cell 203 102 # cell (2, 3): the first click selects it, the second opens its editor
  cell 203 102
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$date"
  e2e_pause 0.2
  cell 72 52   # cell (1, 1)
  cell 203 102
  cell 203 102
  # Two clicks taken slowly enough for one may not have opened the editor; F2 opens it on the
  # grid and, in the editor, only drops the selection, so the copy below is the editor's.
  xdotool key F2
  e2e_pause 0.2
  # A marker in the clipboard tells a copy that has not come (yet) from a wrong text.
  printf 'e2e-no-copy' | xclip -selection clipboard
  xdotool key ctrl+a ctrl+c
  clipboard() { xclip -o -selection clipboard 2>/dev/null; }
  copy_came() { [ "$(clipboard)" != e2e-no-copy ]; }
  e2e_poll 10 copy_came ||
    e2e_fail "Ctrl+C in cell (2, 3) copied nothing within 10 s (step $steps, seed $seed; the program's windows:$(
      e2e_program_windows))"
  copied=$(clipboard | tr -cd 0-9)
  [ "$copied" = "$date" ] ||
    e2e_fail "cell (2, 3) reads back \"$(clipboard)\", not $date (step $steps, seed $seed)"
}

steps=0 checkpoints=0 rss_first="" under_asan=""
ldd "$program" 2>/dev/null | grep -q libasan && under_asan=1
start=$SECONDS next_check=$((SECONDS + checkpoint_every))
while [ $((SECONDS - start)) -lt "$seconds" ]; do
  random_step
  steps=$((steps + 1))
  [ $((steps % 10)) -eq 0 ] && alive
  if [ $SECONDS -ge $next_check ]; then
    alive
    checkpoints=$((checkpoints + 1))
    check_known_cell "$(printf '2019%02d%02d' $((1 + checkpoints % 12)) $((1 + checkpoints % 28)))"
    rss=$(rss_kb)
    [ -n "$rss_first" ] || rss_first=$rss
    e2e_log "checkpoint $checkpoints after $steps steps: memory ${rss} kB"
    next_check=$((SECONDS + checkpoint_every))
  fi
done
alive
check_known_cell 20241231
rss=$(rss_kb)
e2e_log "$steps steps, $((checkpoints + 1)) checkpoints; memory from ${rss_first:-$rss} to $rss kB"
# Flat: at most 16 MB more than at the first checkpoint (caches warm up before it). The
# sanitizers keep freed memory in quarantine, so their build is not held to that.
if [ -z "$under_asan" ] && [ -n "$rss_first" ] && [ $((rss - rss_first)) -gt 16384 ]; then
  e2e_fail "memory grew from $rss_first kB to $rss kB (seed $seed)"
fi

e2e_make_active "$wid"
xdotool key Escape
e2e_make_active "$wid"
e2e_close_with_alt_f4 30 "seed $seed"
e2e_expect_quiet_stderr
e2e_log "PASS"
