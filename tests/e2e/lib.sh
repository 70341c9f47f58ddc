# Shared steps of the end-to-end tests: a private X server with a window manager, windows found
# by title, geometry and pixels read back, keys and clicks sent with xdotool. Source it from a
# test script; every process started here is ended by its id when the script exits.
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_start_display [WM]       # Xvfb on a free display, a window manager, a session bus
#   e2e_start_ibus anthy         # optional: an input method of its own, for Qt (QT_IM_MODULE)
#   e2e_start_accessibility_bus  # optional: the accessibility bus, switched on as a reader does
#   e2e_start_program BIN        # sets E2E_PROGRAM_PID
#   wid=$(e2e_wait_window Form1)
#   e2e_wait_exit "$E2E_PROGRAM_PID" 10; echo "exit code $E2E_EXIT_CODE"

set -uo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/wz-e2e.XXXXXX")
E2E_PIDS=()
E2E_SCREEN_WIDTH=${E2E_SCREEN_WIDTH:-1024}
E2E_SCREEN_HEIGHT=${E2E_SCREEN_HEIGHT:-768}

e2e_log() { echo "e2e: $*" >&2; }

e2e_fail() {
  echo "e2e: FAIL: $*" >&2
  if [ -n "${E2E_PROGRAM_PID:-}" ]; then
    [ -s "$E2E_TMP/program.err" ] && sed 's/^/e2e: program stderr: /' "$E2E_TMP/program.err" >&2
    if kill -0 "$E2E_PROGRAM_PID" 2>/dev/null && command -v gdb >/dev/null; then
      gdb -p "$E2E_PROGRAM_PID" -batch -ex 'thread apply all bt 12' 2>/dev/null |
        grep -E '^(#|Thread)' | sed 's/^/e2e: program stack: /' >&2
    fi
  fi
  if [ -n "${DISPLAY:-}" ] && [ -n "${E2E_ARTIFACTS:-}" ]; then
    mkdir -p "$E2E_ARTIFACTS"
    import -window root "$E2E_ARTIFACTS/failure-$(basename "$0" .sh).png" 2>/dev/null &&
      echo "e2e: screenshot in $E2E_ARTIFACTS" >&2
  fi
  exit 1
}

# Ends the processes this script started, newest first, each by its own id.
e2e_cleanup() {
  local i pid
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

e2e_track() { E2E_PIDS+=("$1"); }

e2e_untrack() {
  local kept=() p
  for p in "${E2E_PIDS[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
  E2E_PIDS=("${kept[@]}")
}

# e2e_pause SECONDS: a fixed pause for what cannot be polled (an outside program's state),
# stretched by E2E_TIME_SCALE where the program runs slower (the sanitizer build).
e2e_pause() {
  sleep "$(awk -v s="$1" -v k="${E2E_TIME_SCALE:-1}" 'BEGIN { print s * k }')"
}

# e2e_scaled SECONDS: SECONDS stretched by E2E_TIME_SCALE, rounded up to whole seconds.
e2e_scaled() {
  awk -v s="$1" -v k="${E2E_TIME_SCALE:-1}" 'BEGIN { t = s * k; n = int(t); print (n < t ? n + 1 : n) }'
}

# e2e_poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or time runs out.
e2e_poll() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

e2e_wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

e2e_ready_window_managed() {
  local w
  w=$(xdotool search --name '^e2e-wm-ready$' 2>/dev/null | head -1)
  [ -n "$w" ] && xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state'
}

# Waits until the window manager manages a window of its own: openbox sets its check property
# while it is still starting, and a window mapped in that moment now and then stayed unmapped for
# good (about one start in twenty under load), so the program's first window must come after that.
e2e_wait_wm_ready() {
  local try pid managed
  for try in 1 2 3 4 5; do
    xmessage -title e2e-wm-ready -geometry +0+0 ready >/dev/null 2>&1 &
    pid=$!
    e2e_track "$pid"
    e2e_poll "$(e2e_scaled 3)" e2e_ready_window_managed
    managed=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    e2e_untrack "$pid"
    [ "$managed" = 0 ] && return 0
    e2e_log "$E2E_WM did not take a window on try $try"
  done
  return 1
}

# The window managers a test can run under: e2e_start_display WM, or E2E_WM in the environment.
# The suite runs the first five; ./dev e2e-desktops the others as well. twm knows nothing of the
# desktop standards (no active window, no frame extents, no work area) and applies a raise
# plainly, as none does.
E2E_WINDOW_MANAGERS=(openbox xfwm4 icewm twm none)
E2E_MORE_WINDOW_MANAGERS=(i3 metacity kwin_x11)

# True for a window manager that names no active window: the input focus tells which is.
e2e_wm_without_active_window() {
  case "${E2E_WM:-openbox}" in none | twm) return 0 ;; *) return 1 ;; esac
}

# e2e_start_wm WM: starts the window manager WM (one of E2E_WINDOW_MANAGERS; none: no window
# manager at all) on $DISPLAY, with its settings from the test's own configuration.
e2e_start_wm() {
  case "$1" in
    openbox) openbox --config-file /etc/xdg/openbox/rc.xml >"$E2E_TMP/wm.log" 2>&1 & ;;
    # NOTE: xfwm4 reads its settings through xfconf on the session bus, which it needs running.
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    icewm) icewm >"$E2E_TMP/wm.log" 2>&1 & ;;
    metacity) metacity --no-composite >"$E2E_TMP/wm.log" 2>&1 & ;;
    # NOTE: kwin is a Qt program itself: it must not inherit a test's platform or scale.
    kwin_x11) env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR KWIN_COMPOSE=N kwin_x11 --replace \
      >"$E2E_TMP/wm.log" 2>&1 & ;;
    i3)
      # Every window floats, as dialogs and popups do on a tiling desktop; no bar.
      printf '# i3 config file (v4)\nfor_window [class=".*"] floating enable\nfocus_follows_mouse no\n' >"$E2E_TMP/i3.conf"
      i3 -c "$E2E_TMP/i3.conf" >"$E2E_TMP/wm.log" 2>&1 &
      ;;
    twm)
      # Windows go where they ask to (twm would have the user place each by hand), focus
      # follows the pointer as twm has it by default, its fonts the server's own "fixed" (its
      # default "variable" is no font of a bare server). It sets no check property: its start
      # shows in the window it manages.
      printf '%s\n' NoGrabServer RandomPlacement 'UsePPosition "on"' DecorateTransients \
        'TitleFont "fixed"' 'MenuFont "fixed"' 'IconFont "fixed"' 'ResizeFont "fixed"' \
        'IconManagerFont "fixed"' >"$E2E_TMP/twmrc"
      twm -f "$E2E_TMP/twmrc" >"$E2E_TMP/wm.log" 2>&1 &
      e2e_track $!
      e2e_wait_wm_ready || e2e_fail "twm on $DISPLAY does not take windows: $(cat "$E2E_TMP/wm.log")"
      return 0
      ;;
    none) return 0 ;;
    *) e2e_fail "unknown window manager \"$1\" (known: ${E2E_WINDOW_MANAGERS[*]} ${E2E_MORE_WINDOW_MANAGERS[*]})" ;;
  esac
  e2e_track $!
  e2e_poll 20 e2e_wm_running || e2e_fail "$1 did not start on $DISPLAY: $(cat "$E2E_TMP/wm.log")"
  e2e_wait_wm_ready || e2e_fail "$1 on $DISPLAY does not take windows"
}

# e2e_private_home: a home, configuration, cache, data and runtime folder of the test's own.
e2e_private_home() {
  export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache HOME=$E2E_TMP
  export XDG_DATA_HOME=$E2E_TMP/data XDG_STATE_HOME=$E2E_TMP/state
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# e2e_start_display [WM]: starts Xvfb on a display it picks itself (-displayfd), a session bus and
# the window manager WM (default $E2E_WM, else openbox; see e2e_start_wm) on it, each with a
# configuration of its own, so that neither the caller's DISPLAY nor the user's settings matter.
# Sets E2E_WM.
e2e_start_display() {
  E2E_WM=${1:-${E2E_WM:-openbox}}
  local fifo=$E2E_TMP/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -nolisten tcp \
    -noreset 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  e2e_track $!
  local display=""
  read -r -t 20 display <"$fifo" || e2e_fail "Xvfb did not report a display (see $E2E_TMP/xvfb.log)"
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY
  e2e_private_home
  e2e_start_session_bus
  e2e_start_wm "$E2E_WM"
  e2e_log "display $DISPLAY (${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}) with window manager $E2E_WM"
}

# e2e_map_keysym KEYSYM: gives KEYSYM a keycode of its own (120, free in the server's default
# keymap). xdotool types a keysym the keymap lacks by remapping a spare keycode for the moment of
# the press, and a client that looks the keycode up after xdotool put the map back reads another
# key: a 半角/全角 sent that way now and then never reached the input method.
e2e_map_keysym() {
  local keymap=$E2E_TMP/keymap.xkb
  xkbcomp -xkb "$DISPLAY" "$keymap" 2>/dev/null || e2e_fail "the keymap of $DISPLAY cannot be read"
  ! grep -q 'key <I120>' "$keymap" || e2e_fail "keycode 120 is taken on $DISPLAY"
  sed -i "/^xkb_symbols/a\\    key <I120> { [ $1 ] };" "$keymap"
  xkbcomp "$keymap" "$DISPLAY" 2>/dev/null || e2e_fail "$1 cannot be given a keycode on $DISPLAY"
}

# e2e_start_program BIN [ARGS...]: starts the program on the private display; its standard error
# goes to $E2E_TMP/program.err.
e2e_start_program() {
  "$@" >"$E2E_TMP/program.out" 2>"$E2E_TMP/program.err" &
  E2E_PROGRAM_PID=$!
  e2e_track "$E2E_PROGRAM_PID"
}

e2e_find_window() {
  xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name "^$1\$" 2>/dev/null | head -1
}

# e2e_wait_window TITLE [SECONDS]: prints the id of the program's visible window with this title.
e2e_wait_window() {
  local title=$1 seconds=${2:-30} wid="" deadline=$((SECONDS + ${2:-30}))
  while [ -z "$wid" ]; do
    wid=$(e2e_find_window "$title")
    [ -n "$wid" ] && break
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null ||
      e2e_fail "the program ended before a window \"$title\" appeared: $(cat "$E2E_TMP/program.err")"
    [ $SECONDS -lt $deadline ] ||
      e2e_fail "no window \"$title\" within ${seconds}s; the program's windows:$(e2e_program_windows)"
    sleep 0.05
  done
  echo "$wid"
}

# e2e_program_windows: the program's windows as the X server has them (id, title, map state,
# geometry), for a failure's message.
e2e_program_windows() {
  local w
  for w in $(xdotool search --pid "$E2E_PROGRAM_PID" 2>/dev/null); do
    echo -n " $w \"$(xdotool getwindowname "$w" 2>/dev/null)\" $(xwininfo -id "$w" 2>/dev/null |
      sed -n 's/.*Map State: *//p; s/.*-geometry *//p' | tr '\n' ' ')"
  done
  echo -n "; active: $(xdotool getactivewindow 2>/dev/null || echo none)"
}

# e2e_geometry WID: sets GEOM_X GEOM_Y (client area's top-left on the screen), GEOM_W GEOM_H.
e2e_geometry() {
  local info
  info=$(xwininfo -id "$1") || e2e_fail "xwininfo failed for window $1"
  GEOM_X=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  GEOM_Y=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  GEOM_W=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  GEOM_H=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
}

# e2e_frame_extents WID: sets FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM from the window
# manager's _NET_FRAME_EXTENTS (all 0 when it set none).
e2e_frame_extents() {
  local v
  v=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"${v:-0,0,0,0}"
}

# e2e_wait_geometry WID W H [SECONDS]: waits until the window's client area has this size.
e2e_wait_geometry() {
  local deadline=$((SECONDS + ${4:-10}))
  while :; do
    e2e_geometry "$1"
    [ "$GEOM_W" = "$2" ] && [ "$GEOM_H" = "$3" ] && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# e2e_toplevel WID: the child of the root window that holds WID (WID itself, or the frame its
# window manager put around it), as a number.
e2e_toplevel() {
  local w=$(($1)) parent root
  root=$(($(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')))
  while :; do
    parent=$(xwininfo -children -id "$w" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] || return 1
    [ $((parent)) = "$root" ] && break
    w=$((parent))
  done
  echo "$w"
}

# e2e_stacked_above UPPER LOWER: true when UPPER lies above LOWER in the X server's stacking
# order (xwininfo lists the root's children topmost first).
e2e_stacked_above() {
  local upper lower order
  upper=$(e2e_toplevel "$1") && lower=$(e2e_toplevel "$2") || return 1
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
    while read -r w; do echo $((w)); done | grep -xn -e "$upper" -e "$lower" | cut -d: -f2 | head -1)
  [ "$order" = "$upper" ]
}

e2e_allowed_actions() {
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= *//p'
}

# e2e_pixel X Y: prints the colour at screen position X,Y as "rrggbb".
e2e_pixel() {
  import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -1 | tr 'A-F' 'a-f'
}

# e2e_window_pixel WID X Y: prints the colour at X,Y inside the window as "rrggbb".
e2e_window_pixel() {
  import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -1 | tr 'A-F' 'a-f'
}

e2e_screenshot() {
  import -window root "$1" || e2e_fail "screenshot to $1 failed"
}

# e2e_activate WID: gives the window the input focus through the window manager.
e2e_activate() {
  timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
    timeout 10 xdotool windowfocus --sync "$1"
}

# NOTE: without a window manager (or with twm) nobody names an active window: the input focus
# tells.
e2e_window_is_active() {
  if e2e_wm_without_active_window; then
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
  else
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
  fi
}

# e2e_make_active WID: activates the window and waits until the window manager names it the
# active one, asking again when it does not: now and then, right after a popup of the program
# closed, the window manager left no window active. Each retry is logged.
e2e_make_active() {
  local try
  for try in 1 2 3; do
    e2e_activate "$1"
    e2e_poll 5 e2e_window_is_active "$1" && return 0
    e2e_log "window $1 not active after try $try (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
  done
  e2e_fail "window $1 does not become active"
}

# e2e_open_window TITLE W H: waits for the program's window with this title and a W x H client
# area and makes it the active window; sets E2E_WINDOW and GEOM_*.
e2e_open_window() {
  E2E_WINDOW=$(e2e_wait_window "$1" 60) || exit 1
  e2e_wait_geometry "$E2E_WINDOW" "$2" "$3" 10 ||
    e2e_fail "client area is ${GEOM_W}x${GEOM_H}, not $2x$3"
  e2e_make_active "$E2E_WINDOW"
}

# e2e_open_main_form: waits for the main window at the size it opens with (the one place that
# size is written); sets E2E_WINDOW and GEOM_* as e2e_open_window does.
e2e_open_main_form() {
  e2e_open_window Form1 294 182
}

# e2e_start_main_form PROGRAM [WM]: a display (under WM, see e2e_start_display), the program on
# Qt's X11 platform, and its main window open and active.
e2e_start_main_form() {
  e2e_start_display "${2:-}"
  unset QT_QPA_PLATFORM
  e2e_start_program "$1"
  e2e_open_main_form
}

# e2e_wait_exit PID SECONDS: waits for the process to end; sets E2E_EXIT_CODE. Fails when it
# is still running after SECONDS.
e2e_wait_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    # A zombie is ended already: wait collects it below.
    [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ] && break
    [ $SECONDS -lt $deadline ] || e2e_fail "process $pid still running after $2s"
    sleep 0.05
  done
  wait "$pid"
  E2E_EXIT_CODE=$?
  e2e_untrack "$pid"
}

# e2e_close_with_alt_f4 [SECONDS] [WHAT]: Alt+F4 to the active window; the program must end
# within SECONDS (default 20) with exit code 0. WHAT, when given, goes into the failure.
e2e_close_with_alt_f4() {
  xdotool key --clearmodifiers alt+F4
  e2e_wait_exit "$E2E_PROGRAM_PID" "${1:-20}"
  e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after Alt+F4${2:+ ($2)}"
}

# e2e_expect_quiet_stderr: fails when the program wrote anything to its standard error.
e2e_expect_quiet_stderr() {
  if [ -s "$E2E_TMP/program.err" ]; then
    e2e_fail "the program wrote to stderr: $(cat "$E2E_TMP/program.err")"
  fi
}

e2e_expect_eq() {
  [ "$1" = "$2" ] || e2e_fail "$3: expected $2, got $1"
}

# e2e_start_session_bus: a D-Bus session bus of the test's own, as a desktop session has one.
# Without it, the first program that asks for the session bus (Qt does, for accessibility, on
# its first window activation) blocks until libdbus has started a bus of its own.
e2e_start_session_bus() {
  local out=$E2E_TMP/dbus.out
  [ -e "$E2E_TMP/session-bus" ] && return 0
  dbus-daemon --session --fork --print-address=1 --print-pid=1 \
    --address="unix:path=$E2E_TMP/session-bus" >"$out" || e2e_fail "no D-Bus session"
  e2e_track "$(sed -n 2p "$out")"
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$out")
}

# e2e_start_accessibility_bus: the accessibility bus of the test's own session (at-spi's bus
# launcher, which starts the bus and its registry), switched on as a screen reader switches it
# on: org.a11y.Status IsEnabled and ScreenReaderEnabled set to true. Programs started afterwards
# put their accessibility tree on it.
e2e_start_accessibility_bus() {
  e2e_start_session_bus
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi.log" 2>&1 &
  local launcher=$!
  e2e_track "$launcher"
  e2e_a11y_bus_up() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress >/dev/null 2>&1
  }
  e2e_poll 20 e2e_a11y_bus_up || e2e_fail "no accessibility bus (see $E2E_TMP/at-spi.log)"
  # The bus and the registry the launcher started, ended by their ids before it.
  local child
  for child in $(pgrep -P "$launcher"); do e2e_track "$child"; done
  local property
  for property in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
      >/dev/null || e2e_fail "the accessibility bus does not take $property"
  done
}

# e2e_start_ibus ENGINE: a D-Bus session and an ibus daemon of the test's own, with ENGINE the
# input method, its settings in the test's own configuration (anthy starts in hiragana); the
# program started afterwards uses it through Qt's ibus input context.
e2e_start_ibus() {
  local engine=$1
  export GSETTINGS_BACKEND=keyfile
  if [ "$engine" = anthy ]; then
    gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 ||
      e2e_fail "anthy's settings cannot be written"
  fi
  e2e_start_session_bus
  # NOTE: the engines are Python programs for the system's Python, whatever python3 PATH finds.
  PATH=/usr/bin:/bin:$PATH ibus-daemon --panel=disable --xim=false --config=default \
    >"$E2E_TMP/ibus.log" 2>&1 &
  e2e_track $!
  e2e_ibus_has() { ibus list-engine 2>/dev/null | grep -q "^ *$1 "; }
  e2e_poll 20 e2e_ibus_has "$engine" || e2e_fail "ibus has no engine $engine: $(cat "$E2E_TMP/ibus.log")"
  ibus engine "$engine" >/dev/null 2>&1
  e2e_ibus_engine_is() { [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
  e2e_poll 10 e2e_ibus_engine_is "$engine" || e2e_fail "ibus did not take the engine $engine"
  export QT_IM_MODULE=ibus IBUS_ADDRESS=$(ibus address)
  e2e_log "ibus with $engine on $IBUS_ADDRESS"
}
