#!/usr/bin/env bash
# Nothing entered is lost, driven through xdotool: two dates typed, Alt+F4, and the next start
# shows them; Ctrl+A then Ctrl+C puts the grid on the clipboard as tab-separated lines with the
# header; a three-line block on the clipboard pasted with Ctrl+V fills three rows, and is kept
# too. The dates live in the test's own XDG_DATA_HOME.
#   kept-dates.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: kept-dates.sh PROGRAM}

e2e_start_display
unset QT_QPA_PLATFORM
kept=$XDG_DATA_HOME/wz-date-entry/dates.tsv
header=$'開始年月日\t終了年月日'

start() {
  e2e_start_program "$program"
  e2e_open_main_form
  e2e_geometry "$E2E_WINDOW"
}
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_has() { clipboard | grep -q "$1"; }

start
click_cell 1 1
xdotool type --delay 60 20190104
click_cell 2 1
xdotool type --delay 60 20190120
sleep 0.3
e2e_close_with_alt_f4 20 "two dates typed"
e2e_expect_quiet_stderr
e2e_expect_eq "$(cat "$kept")" "$header"$'\n2019年01月04日\t2019年01月20日' "the kept file"

start
click_cell 2 1
xdotool key Escape; sleep 0.2
xdotool key ctrl+a ctrl+c
e2e_poll 10 clipboard_has 2019 ||
  e2e_fail "nothing copied"
e2e_expect_eq "$(clipboard)" "$header"$'\n2019年01月04日\t2019年01月20日' \
  "the grid copied, after a new start"

printf '2020/1/1\t2020/1/2\n令和2年1月3日\t\n2020-01-04\t2020-01-05\n' | xclip -selection clipboard
click_cell 1 2
xdotool key Escape; sleep 0.2
xdotool key ctrl+v; sleep 0.5
xdotool key ctrl+a ctrl+c; sleep 0.3
expected="$header"$'\n2019年01月04日\t2019年01月20日\n2020年01月01日\t2020年01月02日\n2020年01月03日\t\n2020年01月04日\t2020年01月05日'
e2e_poll 10 clipboard_has 2020年01月05日 ||
  e2e_fail "the pasted block is not in the grid: $(clipboard)"
e2e_expect_eq "$(clipboard)" "$expected" "three pasted rows"
e2e_expect_eq "$(cat "$kept")" "$expected" "the pasted rows kept"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/kept-dates.png"
e2e_close_with_alt_f4 20 "after the paste"
e2e_expect_quiet_stderr
e2e_log "kept-dates: ok"
