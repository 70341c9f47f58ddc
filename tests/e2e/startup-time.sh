#!/usr/bin/env bash
# Measures the time from starting the program to its first painted window: the window "Form1"
# is on the screen and its strip shows the button-face colour. Runs the program RUNS times
# (default 9) on a private Xvfb with openbox and prints each time and the median. With --rows N
# the program opens a kept file of N rows of dates made for the run.
#   tests/e2e/startup-time.sh [--rows N] [PROGRAM] [RUNS]
# Resolution: one poll (window search plus one pixel read) takes about 20 ms.
. "$(dirname "$0")/lib.sh"
rows=
if [ "${1:-}" = --rows ]; then
  rows=$2
  shift 2
fi
program=${1:-$(dirname "$0")/../../build/bin/wz-date-entry}
runs=${2:-9}
[ -x "$program" ] || { echo "startup-time: no program at $program (build it first)" >&2; exit 2; }

e2e_start_display
unset QT_QPA_PLATFORM
args=()
if [ -n "$rows" ]; then
  dates=$E2E_TMP/dates.tsv
  # A date of 2019 or 2020 in each cell, every row different.
  awk -v n="$rows" 'BEGIN {
    print "開始年月日\t終了年月日"
    for (i = 0; i < n; i++) {
      y = 2019 + int(i / 336) % 2; m = 1 + int(i / 28) % 12; d = 1 + i % 28
      printf "%d年%02d月%02d日\t%d年%02d月%02d日\n", y, m, d, y, m, (d % 28) + 1
    }
  }' >"$dates"
  args=("$dates")
  echo "startup-time: a kept file of $rows rows ($(wc -c <"$dates") bytes)"
fi

now_us() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }

times=()
for ((run = 1; run <= runs; run++)); do
  start=$(now_us)
  e2e_start_program "$program" "${args[@]}"
  deadline=$((SECONDS + 60))
  while :; do
    wid=$(e2e_find_window Form1)
    if [ -n "$wid" ] && [ "$(e2e_window_pixel "$wid" 3 3)" = f0f0f0 ]; then
      break
    fi
    [ $SECONDS -lt $deadline ] || e2e_fail "run $run: no painted window within 60 s"
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "run $run: the program ended early"
  done
  ms=$((($(now_us) - start) / 1000))
  times+=("$ms")
  echo "run $run: ${ms} ms"
  e2e_activate "$wid"
  xdotool key --clearmodifiers alt+F4
  e2e_wait_exit "$E2E_PROGRAM_PID" 20
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median of $runs runs: ${sorted[$((runs / 2))]} ms (min ${sorted[0]}, max ${sorted[$((runs - 1))]})"
