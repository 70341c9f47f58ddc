# Sourced: Wine in the Windows build's own prefix (as cmake/WzWindows.cmake sets it for ctest),
# made on first use before anything runs in parallel in it, and its server kept running while
# the caller runs, so that each program does not start one of its own. The server of this
# prefix, and only it, is ended when the caller exits.
#   source wine-env.sh BUILD_WINDOWS
export WINEPREFIX="$1/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine: making the prefix $WINEPREFIX" >&2
  wineboot -i >/dev/null 2>&1
fi
wineserver -p >/dev/null 2>&1 || true
# The prefix's services start with the first program and outlive it: started here, they hold
# /dev/null open rather than the output of a test, which its reader would wait on forever.
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
