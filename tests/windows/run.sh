#!/usr/bin/env bash
# The checks of the Windows build under Wine: the unit tests (ctest, through the emulator the
# build names), then wz-holidays.exe beside the Linux build's wz-holidays.
#   run.sh BUILD_WINDOWS LINUX_WZ_HOLIDAYS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) linux_holidays=$2
source "$here/wine-env.sh" "$build"

status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)") || status=1
bash "$here/holidays-parity.sh" "$linux_holidays" "$build/bin/wz-holidays.exe" || status=1
exit $status
