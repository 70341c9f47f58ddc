#!/usr/bin/env bash
# wz-holidays.exe under Wine writes what the Linux build writes, byte for byte: standard output,
# standard error and the exit status, for the listings, both encodings, the help, a usage
# error and a check of a list named in Japanese.
#   holidays-parity.sh LINUX_WZ_HOLIDAYS WINDOWS_WZ_HOLIDAYS_EXE
set -uo pipefail
linux=$1 windows=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

# A list in the government's layout, with a day the rules do not have, in Shift_JIS.
list="$work/祝日の一覧.csv"
"$linux" --format csv --encoding shift_jis 2019 >"$list"
printf '2019/12/24,クリスマス\r\n' | iconv -f UTF-8 -t CP932 >>"$list"

compare() {
  local name=$1; shift
  "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err" </dev/null
  local linux_status=$?
  wine "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err" </dev/null
  local windows_status=$?
  # The programs name themselves in their messages; the Windows one without its .exe.
  if cmp -s "$work/linux.out" "$work/windows.out" && cmp -s "$work/linux.err" "$work/windows.err" &&
    [ "$linux_status" -eq "$windows_status" ]; then
    passed=$((passed + 1))
  else
    echo "holidays-parity: $name differs (exit $linux_status on Linux, $windows_status under Wine)" >&2
    diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -10 >&2
    diff "$work/linux.err" "$work/windows.err" | head -10 >&2
    failed=$((failed + 1))
  fi
}

compare "one year" 2019
compare "a range with the era" --era 2019 2020
compare "the government's layout" --format csv --era 1955 2030
compare "Shift_JIS" --encoding shift_jis 2019
compare "Shift_JIS in that layout" --format csv --encoding shift_jis --era 2019
compare "the whole calendar" 1 9999
compare "the help" --help
compare "a year out of range" 10000
compare "an unknown option" --frobnicate 2019
compare "a check of a list named in Japanese" --check "$list"
compare "a missing list" --check "$work/ない.csv"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
