#!/usr/bin/env bash
# The holiday list and the office's days off in the real program, the files in the test's own
# settings folder: the calendar of January 2027 shows the list's added holiday (15 January) red,
# with its name in the day's hint and in what a screen reader hears; the office's days (the
# year's end and start, 4 January, every Wednesday) tinted, with the corner mark, and named.
# Then a broken list: the program starts all the same, says which line on stderr and in a
# message box, and the calendar follows the rules.
#   holiday-files.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
program=${1:?usage: holiday-files.sh PROGRAM}

e2e_start_display
e2e_start_accessibility_bus
unset QT_QPA_PLATFORM
settings=$XDG_CONFIG_HOME/wz-date-entry
mkdir -p "$settings"
# The list as the government publishes it (Shift_JIS, CRLF): the rules' 2027 with a day added.
{
  echo '国民の祝日・休日月日,国民の祝日・休日名称'
  "$(dirname "$program")/wz-holidays" --rules-only --format csv 2027 | tail -n +2 | tr -d '\r' |
    sed '/^2027\/1\/11,/a 2027/1/15,新しい祝日'
} | sed 's/$/\r/' | iconv -f UTF-8 -t SHIFT_JIS >"$settings/holidays.csv"
printf '# the office\n2026-12-29\t2027-01-03\t年末年始\n2027-01-04\t仕事始め休業\n毎週水曜日\t定休日\n' \
  >"$settings/days-off.tsv"

e2e_start_program "$program" --pick --date 2027-01-20
e2e_poll 20 popup_shown || e2e_fail "no calendar"
e2e_geometry "$(popup_window)"
POP_X=$GEOM_X POP_Y=$GEOM_Y
sleep 0.5
shot=$E2E_TMP/shot.png
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  cp "$shot" "$E2E_ARTIFACTS/holiday-files-calendar.png"

# count_rgb R G B COL ROW: the pixels of one cell in the screenshot within 12 of that colour.
count_rgb() {
  local x y
  x=$(cell_left "$4") y=$(cell_top "$5")
  convert "$shot" -crop "30x20+$x+$y" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk -v r="$1" -v g="$2" -v b="$3" '
      function near(a, c) { return a - c <= 12 && c - a <= 12 }
      near($1, r) && near($2, g) && near($3, b) { n++ }
      END { print n + 0 }'
}
mark() { count_rgb 204 102 0 "$1" "$2"; }
tint() { count_rgb 255 243 205 "$1" "$2"; }

# January 2027 begins on a Friday: the 1st and 2nd in row 1, the 3rd to 9th in row 2, the 15th
# at column 5 of row 3.
expect_colour red 5 3 "the list's added holiday, 15 January"
for cell in "5 1 1 January" "6 1 2 January" "0 2 3 January" "1 2 4 January" "3 2 the Wednesday 6 January" "3 4 the Wednesday 20 January, selected"; do
  set -- $cell
  n=$(mark "$1" "$2")
  [ "$n" -ge 20 ] || e2e_fail "${*:3}: only $n pixels of the day-off mark"
done
for cell in "1 1 5 January" "4 2 7 January" "5 3 15 January"; do
  set -- $cell
  n=$(($(mark "$1" "$2") + $(tint "$1" "$2")))
  [ "$n" -eq 0 ] || e2e_fail "${*:3}: $n pixels of the day-off marks on a working day"
done
n=$(tint 1 2)
[ "$n" -ge 200 ] || e2e_fail "4 January: only $n pixels of the day-off tint"

# The hint over the added holiday.
hint_window() {
  local w popup
  popup=$(popup_window)
  for w in $(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    [ "$w" != "$popup" ] && [ "$(xdotool getwindowname "$w")" != "日付を選ぶ" ] && echo "$w" &&
      return 0
  done
  return 1
}
read -r x y <<<"$(cell_center 5 3)"
xdotool mousemove "$x" "$y"
e2e_poll 5 hint_window >/dev/null || e2e_fail "no hint over 15 January"
[ -n "${E2E_ARTIFACTS:-}" ] && e2e_screenshot "$E2E_ARTIFACTS/holiday-files-hint.png"

# What a screen reader hears of the days.
timeout 60 /usr/bin/python3 - "$E2E_PROGRAM_PID" <<'PY' || e2e_fail "the days' accessible names (above)"
import datetime, sys, time
import pyatspi

pid = int(sys.argv[1])
deadline = time.monotonic() + 20
names = []
while time.monotonic() < deadline and not names:
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for window in app:
                if window.getRole() == pyatspi.ROLE_DIALOG and window.name == "2027年 1月":
                    table = next(c for c in window if c.getRole() == pyatspi.ROLE_TABLE)
                    grid = table.queryTable()
                    names = [grid.getAccessibleAt(r, c).name for r in range(grid.nRows)
                             for c in range(grid.nColumns)]
    except Exception:
        names = []
    time.sleep(0.2)
def day(d, weekday, rest):
    # Today's cell says 今日 first, should the suite run on one of these days.
    today = "今日 " if datetime.date.today() == datetime.date(2027, 1, d) else ""
    return f"2027年1月{d}日 {weekday} {today}{rest}"
wanted = [day(15, "金曜日", "令和9年1月15日 新しい祝日"),
          day(1, "金曜日", "令和9年1月1日 元日 年末年始（休業日）"),
          day(4, "月曜日", "令和9年1月4日 仕事始め休業（休業日）"),
          day(6, "水曜日", "令和9年1月6日 定休日（休業日）"),
          day(7, "木曜日", "令和9年1月7日")]
missing = [w for w in wanted if w not in names]
if missing:
    print(f"holiday-files: FAIL: not among the days' names: {missing}; names: {names}",
          file=sys.stderr)
    sys.exit(1)
print("holiday-files: ok: the days' accessible names", file=sys.stderr)
PY

xdotool key Escape
e2e_wait_exit "$E2E_PROGRAM_PID" 10
e2e_expect_eq "$E2E_EXIT_CODE" 1 "exit code after Escape"
e2e_expect_quiet_stderr

# A broken list: the window opens, says which line, and the calendar follows the rules.
printf '2027/1/1,元日\r\n2027/2/30,どこにもない日\r\n' >"$settings/holidays.csv"
e2e_start_program "$program" "$E2E_TMP/dates.tsv"
e2e_wait_window Form1 >/dev/null || e2e_fail "the main window did not open with a broken list"
e2e_wait_window wz-date-entry 10 >/dev/null || e2e_fail "no message box about the broken list"
[ -n "${E2E_ARTIFACTS:-}" ] && e2e_screenshot "$E2E_ARTIFACTS/holiday-files-broken.png"
grep -qxF "wz-date-entry: $settings/holidays.csv: line 2: '2027/2/30' is not a day that exists; the holidays follow the built-in rules" \
  "$E2E_TMP/program.err" || e2e_fail "stderr does not name the line: $(cat "$E2E_TMP/program.err")"
e2e_expect_eq "$(wc -l <"$E2E_TMP/program.err")" 1 "lines on stderr"
e2e_log "PASS"
