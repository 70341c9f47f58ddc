#!/usr/bin/env bash
# Start-up and memory, on a private Xvfb with openbox and a session bus: the wall and CPU time
# from starting a program to its first painted main window, and its private memory once that
# window is up, for the program and its peers side by side, interleaved in each of RUNS rounds
# (default 11), medians and ranges:
#   wz-date-entry     the program
#   bare-qt-window    a QtGui window with one line of text: what Qt itself costs
#   qdateedit-window  a Qt Widgets QDateEdit with its calendar popup
#   yad, zenity       the GTK calendars a user might take instead
#   bare-xft-window   Xlib and Xft only: the floor
# then the program's memory with the calendar open. A measurement, not a test: it asserts nothing
# about the times. CPU time is the steadier figure on a busy machine.
#   tests/e2e/perf/startup.sh [--few-fonts] [BUILD_DIR] [RUNS]
# --few-fonts hides every font but IPAGothic, IPAPGothic and DejaVu from fontconfig, for every
# program alike. Needs yad (and, for their rows, zenity and the probes built with Qt Widgets and
# Xft); ./dev bench installs them with the fonts of a desktop.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
few_fonts=0
if [ "${1:-}" = --few-fonts ]; then
  few_fonts=1
  shift
fi
build=${1:-$here/../../../build}
runs=${2:-11}
program=$build/bin/wz-date-entry
watch=$here/xwatch.py
for p in "$program" "$build/bin/bare-qt-window"; do
  [ -x "$p" ] || { echo "startup: no $p (build it first)" >&2; exit 2; }
done
command -v yad >/dev/null || { echo "startup: yad is not installed (apt-get install yad)" >&2; exit 2; }

# Each peer: its name, the title of its window, the colour its (3, 3) shows once painted ("any":
# the first that is not black), its command.
names=() titles=() colours=() commands=()
peer() { names+=("$1") titles+=("$2") colours+=("$3") commands+=("${*:4}"); }
peer wz-date-entry Form1 f0f0f0 "$program"
peer bare-qt-window bare-qt-window f0f0f0 "$build/bin/bare-qt-window"
[ -x "$build/bin/qdateedit-window" ] &&
  peer qdateedit-window qdateedit-window any "$build/bin/qdateedit-window"
peer yad yad-calendar any yad --calendar --title=yad-calendar
command -v zenity >/dev/null && peer zenity zenity-calendar any zenity --calendar --title=zenity-calendar
[ -x "$build/bin/bare-xft-window" ] &&
  peer bare-xft-window bare-xft-window f0f0f0 "$build/bin/bare-xft-window"

e2e_start_display
unset QT_QPA_PLATFORM
if [ "$few_fonts" = 1 ]; then
  export FONTCONFIG_FILE=$E2E_TMP/few-fonts.conf
  cat >"$FONTCONFIG_FILE" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>IPAGothic</string></patelt></pattern>
      <pattern><patelt name="family"><string>IPAPGothic</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans Mono</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Serif</string></patelt></pattern>
    </acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
</fontconfig>
CONF
fi
echo "fontconfig lists $(fc-list | wc -l) fonts in $(fc-list : family | sort -u | wc -l) families"

declare -A wall cpu rss private
for ((run = 1; run <= runs; run++)); do
  line="run $run:"
  for i in "${!names[@]}"; do
    read -r w c r p < <(timeout 60 python3 "$watch" first-paint "${titles[i]}" 3 3 "${colours[i]}" \
      -- ${commands[i]}) || e2e_fail "run $run: ${names[i]} did not paint"
    wall[${names[i]}]+="$w " cpu[${names[i]}]+="$c " rss[${names[i]}]+="$r " private[${names[i]}]+="$p "
    line+=" ${names[i]} $w ms ($c cpu)"
  done
  echo "$line"
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
range() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { printf "%s-%s", v[1], v[NR] }'; }
echo "medians of $runs (ranges):"
printf '  %-17s %18s %18s %9s %9s\n' "" "CPU to first paint" "wall to first paint" "private" "resident"
for name in "${names[@]}"; do
  printf '  %-17s %8s ms %-9s %8s ms %-9s %6.1f MB %6.1f MB\n' "$name" \
    "$(median <<<"${cpu[$name]}")" "($(range <<<"${cpu[$name]}"))" \
    "$(median <<<"${wall[$name]}")" "($(range <<<"${wall[$name]}"))" \
    "$(awk -v k="$(median <<<"${private[$name]}")" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$(median <<<"${rss[$name]}")" 'BEGIN { print k / 1024 }')"
done
awk -v c="$(median <<<"${cpu[wz-date-entry]}")" -v yc="$(median <<<"${cpu[yad]}")" \
  -v w="$(median <<<"${wall[wz-date-entry]}")" -v yw="$(median <<<"${wall[yad]}")" \
  -v p="$(median <<<"${private[wz-date-entry]}")" -v yp="$(median <<<"${private[yad]}")" \
  'BEGIN { printf "wz-date-entry / yad: CPU %.2f x, wall %.2f x, private memory %.2f x\n", c / yc, w / yw, p / yp }'

# The calendar open from the start column's editor button: the grid's client area starts at
# (2, 27) of the window's, column 1 at 13 (130 wide), row 1 at 52; the button is the last 18
# pixels of the cell.
e2e_start_program "$program"
e2e_open_main_form
xdotool mousemove $((GEOM_X + 13 + 50)) $((GEOM_Y + 52 + 12)) click 1
sleep 0.3
xdotool key F2
sleep 0.3
xdotool mousemove $((GEOM_X + 13 + 130 - 9)) $((GEOM_Y + 52 + 12)) click 1
shown() { [ -n "$(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name '^wzCalendarForm$' 2>/dev/null)" ]; }
e2e_poll 10 shown || e2e_fail "the calendar did not open"
sleep 0.5
awk '/^(Rss|Private_Dirty):/ { kb[$1] = $2 }
  END { printf "wz-date-entry with the calendar open: private %.1f MB, resident %.1f MB\n", kb["Private_Dirty:"] / 1024, kb["Rss:"] / 1024 }' \
  "/proc/$E2E_PROGRAM_PID/smaps_rollup"
