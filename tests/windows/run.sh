#!/usr/bin/env bash
# The checks of the Windows build under Wine: the unit tests (ctest, through the emulator the
# build names; the Win32 backend's on a private X display), wz-holidays.exe beside the Linux
# build's wz-holidays, then the program end to end (date-entry-wine.sh).
#   run.sh BUILD_WINDOWS LINUX_WZ_HOLIDAYS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) linux_holidays=$2

# The unit tests and the listings, in the build's Wine prefix on a display of their own.
under_wine() {
  # Wine's windows are X windows: Xvfb on the first free display from :90.
  local display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
  source "$here/wine-env.sh" "$build"
  trap 'wineserver -k >/dev/null 2>&1 || true; kill "$xvfb" 2>/dev/null || true' EXIT
  local failed=0
  (cd "$build" && ctest --output-on-failure -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}") || failed=1
  bash "$here/holidays-parity.sh" "$linux_holidays" "$build/bin/wz-holidays.exe" || failed=1
  return $failed
}

status=0
(under_wine) || status=1
E2E_ARTIFACTS=${E2E_ARTIFACTS:-$build/tests/windows/artifacts} \
  bash "$here/date-entry-wine.sh" "$build" || status=1
exit $status
