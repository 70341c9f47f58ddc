#!/usr/bin/env bash
# Without a display the program says so in one line on stderr and ends with a non-zero code,
# whatever way the display is missing.
#   no-display.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=${1:?usage: no-display.sh PROGRAM}

check() { # check WHAT ENV...
  local what=$1; shift
  local code=0
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" timeout 30 "$program" \
    >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || code=$?
  [ "$code" -ne 0 ] || e2e_fail "$what: exit code 0"
  [ "$code" -lt 124 ] || e2e_fail "$what: ended by a signal or the time limit (code $code)"
  local lines
  lines=$(wc -l <"$E2E_TMP/err")
  [ "$lines" -eq 1 ] || e2e_fail "$what: $lines lines on stderr: $(cat "$E2E_TMP/err")"
  [ ! -s "$E2E_TMP/out" ] || e2e_fail "$what: wrote to stdout"
  e2e_log "$what: code $code: $(cat "$E2E_TMP/err")"
}
check "DISPLAY not set" -u DISPLAY
# A display that nobody serves: a free number well above the ones Xvfb picks.
check "DISPLAY :999 with no server" DISPLAY=:999
# A Wayland session's display that nobody serves: Qt's Wayland platform is tried first.
check "WAYLAND_DISPLAY with no compositor" -u DISPLAY WAYLAND_DISPLAY=wz-no-such-compositor
e2e_log "PASS"
