#!/usr/bin/env bash
# Start-up and memory, on a private Xvfb with openbox: the time from starting the program to its
# first painted main window, side by side in the same run with a bare Qt window (what Qt itself
# costs) and with `yad --calendar` (a GTK date picker a user might take instead), RUNS rounds
# (default 5), medians and ranges; then the program's resident memory with its main window, and
# with the calendar open. A measurement, not a test: it asserts nothing about the times.
#   tests/e2e/perf/startup.sh [BUILD_DIR] [RUNS]      (needs yad: apt-get install yad)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
build=${1:-$here/../../../build}
runs=${2:-5}
program=$build/bin/wz-date-entry
bare=$build/bin/bare-qt-window
watch=$here/xwatch.py
for p in "$program" "$bare"; do
  [ -x "$p" ] || { echo "startup: no $p (build it first)" >&2; exit 2; }
done
command -v yad >/dev/null || { echo "startup: yad is not installed (apt-get install yad)" >&2; exit 2; }

# With a session bus (e2e_start_display starts one), as on a desktop: without one, Qt (for
# accessibility) and GTK each block on starting a bus of their own, and the run times that.
e2e_start_display
unset QT_QPA_PLATFORM

ours=() qt=() theirs=() rss=()
for ((run = 1; run <= runs; run++)); do
  read -r o _ kb _ < <(timeout 60 python3 "$watch" first-paint Form1 3 3 f0f0f0 -- "$program") ||
    e2e_fail "run $run: the program did not paint"
  read -r b _ < <(timeout 60 python3 "$watch" first-paint bare-qt-window 3 3 f0f0f0 -- "$bare") ||
    e2e_fail "run $run: the bare window did not paint"
  read -r y _ < <(timeout 60 python3 "$watch" first-paint yad-calendar 3 3 any -- \
    yad --calendar --title=yad-calendar) || e2e_fail "run $run: yad did not paint"
  ours+=("$o") qt+=("$b") theirs+=("$y") rss+=("$kb")
  echo "run $run: wz-date-entry $o ms, bare Qt window $b ms, yad --calendar $y ms"
done

summary() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
  END { printf "%.1f ms (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "median of $runs: wz-date-entry $(summary "${ours[@]}"), bare Qt window $(summary "${qt[@]}"), yad --calendar $(summary "${theirs[@]}")"
awk -v o="$(median "${ours[@]}")" -v y="$(median "${theirs[@]}")" -v b="$(median "${qt[@]}")" \
  'BEGIN { printf "wz-date-entry / yad = %.2f; the program adds %.1f ms to a bare Qt window\n", o / y, o - b }'
echo "resident memory with the main window: $(median "${rss[@]}") kB"

# The calendar open from the start column's editor button: the grid's client area starts at
# (2, 27) of the window's, column 1 at 13 (130 wide), row 1 at 52; the button is the last 18
# pixels of the cell.
e2e_start_program "$program"
e2e_open_window Form1 284 182
xdotool mousemove $((GEOM_X + 13 + 50)) $((GEOM_Y + 52 + 12)) click 1
sleep 0.3
xdotool key F2
sleep 0.3
xdotool mousemove $((GEOM_X + 13 + 130 - 9)) $((GEOM_Y + 52 + 12)) click 1
shown() { [ -n "$(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name '^wzCalendarForm$' 2>/dev/null)" ]; }
e2e_poll 10 shown || e2e_fail "the calendar did not open"
sleep 0.5
echo "resident memory with the calendar open: $(awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_PROGRAM_PID/status") kB"
