# A Wayland session for the end-to-end tests: sway on its headless backend (no GPU, no input
# devices), every window floating as dialogs and popups are on a tiling desktop, input through
# the wayland-input client, pixels through grim. Source it after lib.sh.
#   e2e_start_wayland INPUT       # sway, a session bus and the input client INPUT
#   wl_send "key 63"; wl_key F5   # input; each returns once the compositor has it
#   wl_wait_window WHAT           # the program's window is there; sets WL_X WL_Y
#   wl_window_origin PID          # sets WL_X WL_Y, the window's client area on the output
#   wl_window PID 'n["focused"]'  # a value of the window in sway's tree
#   wl_type 20190104              # digits
#   wl_popup_at X Y               # the calendar's top-left is at X,Y of the output
#   wl_expect_popup WHAT          # ... at POP_X,POP_Y, or the test fails (wl_expect_no_popup)
#   wl_screenshot FILE; wl_pixel FILE X Y
# Or mutter, kwin or weston nested in an X display, input through xdotool, pixels through import:
#   e2e_start_nested_wayland COMPOSITOR  # the X display and the compositor in it
#   nested_wait_window WHAT       # the main form is on the output; sets GEOM_X GEOM_Y
#   nested_drag_window X Y DY     # the compositor's own move, DY pixels down
#   wl_calendar_edges             # the calendar's outer edge on the output
#   wl_windows                    # the program's windows, their parents and the keyboard, as
#                                 # its WAYLAND_DEBUG trace tells (wl_expect_parent, wl_wait_keyboard)

# evdev key codes of the keys the tests press.
declare -A WL_KEYS=([Escape]=1 [F5]=63 [F6]=64)

# e2e_start_wayland INPUT: sway runs as an unprivileged user when the test runs as root (it
# refuses root), in a runtime folder of its own; programs reach its socket by its full path and
# keep a runtime folder of their own, owned by them (Qt warns about any other). Unsets DISPLAY.
e2e_start_wayland() {
  local input=$1 dir=$E2E_TMP/sway run=()
  mkdir -m 700 "$dir"
  printf 'output HEADLESS-1 resolution %sx%s position 0,0\nfor_window [app_id=".*"] floating enable\n' \
    "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT" >"$dir/config"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$E2E_TMP"
    chown -R nobody "$dir"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  "${run[@]}" env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$dir/config" >"$E2E_TMP/sway.log" 2>&1 &
  e2e_track $!
  sway_up() { [ -S "$dir/wayland-1" ] && compgen -G "$dir/sway-ipc.*.sock" >/dev/null; }
  e2e_poll 20 sway_up || e2e_fail "sway did not start: $(tail -5 "$E2E_TMP/sway.log")"
  unset DISPLAY
  export WAYLAND_DISPLAY=$dir/wayland-1 SWAYSOCK
  SWAYSOCK=$(compgen -G "$dir/sway-ipc.*.sock" | head -1)
  e2e_private_home
  e2e_start_session_bus
  coproc WL_INPUT { "$input" "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT" 2>"$E2E_TMP/input.err"; }
  e2e_track "$WL_INPUT_PID"
  local ready=""
  read -r -t 10 ready <&"${WL_INPUT[0]}"
  [ "$ready" = ready ] || e2e_fail "the input client did not start: $(cat "$E2E_TMP/input.err")"
  e2e_log "sway on $WAYLAND_DISPLAY (${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT})"
}

wl_send() {
  local ack=""
  echo "$1" >&"${WL_INPUT[1]}"
  read -r -t 10 ack <&"${WL_INPUT[0]}"
  [ "$ack" = ok ] || e2e_fail "the input client did not take \"$1\": $(cat "$E2E_TMP/input.err")"
}
wl_key() { wl_send "key ${WL_KEYS[$1]:?unknown key $1}"; }
# wl_type DIGITS: the digits typed on the main row (evdev 2 is 1, 11 is 0).
wl_type() {
  local digits=$1 i d
  for ((i = 0; i < ${#digits}; i++)); do
    d=${digits:i:1}
    wl_send "key $((d == 0 ? 11 : d + 1))"
  done
}
wl_click_at() { wl_send "move $1 $2"; wl_send click; }

# wl_window PID EXPRESSION: the Python expression over the program's window in sway's tree
# (n, a node of swaymsg -t get_tree), its values printed on one line; fails while there is none.
wl_window() {
  swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(n):
    if n.get("pid") == int(sys.argv[1]) and n["rect"]["width"] > 0:
        value = eval(sys.argv[2])
        print(*(value if isinstance(value, tuple) else (value,)))
        sys.exit(0)
    for child in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1" "$2"
}

# wl_wait_window WHAT: waits for the program's window and lets sway settle it; sets WL_X WL_Y.
wl_wait_window() {
  e2e_poll 20 wl_window_origin "$E2E_PROGRAM_PID" ||
    e2e_fail "$1: no window of the program: $(cat "$E2E_TMP/program.err")"
  e2e_pause 0.5
  wl_window_origin "$E2E_PROGRAM_PID"
}

# wl_window_origin PID: sets WL_X WL_Y, the client area of the program's window as sway placed it.
wl_window_origin() {
  local origin
  origin=$(wl_window "$1" 'n["rect"]["x"] + n["window_rect"]["x"], n["rect"]["y"] + n["window_rect"]["y"]') ||
    return 1
  read -r WL_X WL_Y <<<"$origin"
}

# wl_popup_at X Y: the calendar's outer edge turns at X,Y (its top-left corner) in a new
# screenshot; wl_popup_gone_from X Y: no calendar there any more.
WL_POPUP_FRAME=646464
wl_popup_at() {
  local shot=$E2E_TMP/popup.png
  wl_screenshot "$shot"
  [ "$(wl_pixel "$shot" "$1" $(($2 + 100)))" = $WL_POPUP_FRAME ] &&
    [ "$(wl_pixel "$shot" $(($1 + 100)) "$2")" = $WL_POPUP_FRAME ] &&
    [ "$(wl_pixel "$shot" $(($1 - 1)) $(($2 + 100)))" != $WL_POPUP_FRAME ] &&
    [ "$(wl_pixel "$shot" $(($1 + 100)) $(($2 - 1)))" != $WL_POPUP_FRAME ]
}
wl_popup_gone_from() {
  local shot=$E2E_TMP/popup.png
  wl_screenshot "$shot"
  [ "$(wl_pixel "$shot" $(($1 + 100)) "$2")" != $WL_POPUP_FRAME ]
}
# wl_expect_popup WHAT, wl_expect_no_popup WHAT: the calendar shows at POP_X,POP_Y, or went.
wl_expect_popup() {
  e2e_poll 10 wl_popup_at "$POP_X" "$POP_Y" ||
    e2e_fail "$1: the calendar is not at $POP_X,$POP_Y of the output"
}
wl_expect_no_popup() {
  e2e_poll 10 wl_popup_gone_from "$POP_X" "$POP_Y" || e2e_fail "$1: the calendar stayed open"
}

# Under sway through grim; a nested compositor's output is the X display's screen.
wl_screenshot() {
  if [ -n "${E2E_COMPOSITOR:-}" ]; then
    e2e_screenshot "$1"
  else
    grim "$1" 2>/dev/null || e2e_fail "grim could not take a screenshot"
  fi
}
# wl_pixel FILE X Y: the colour at X,Y of a screenshot as "rrggbb".
wl_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | tr 'A-F' 'a-f'; }

# --- a compositor nested in an X display ---
# e2e_start_nested_wayland COMPOSITOR: an X display of the test's own (lib.sh, no window manager)
# and the Wayland compositor COMPOSITOR (mutter, kwin or weston) running in it as one window over
# the whole screen, E2E_SCREEN_WIDTH x E2E_SCREEN_HEIGHT: xdotool's input on the display reaches
# the compositor's clients and the root window's screenshots show them (wl_screenshot). Programs
# started afterwards open on it (WAYLAND_DISPLAY, in the test's runtime folder); DISPLAY stays,
# for xdotool. Sets E2E_COMPOSITOR.
E2E_NESTED_COMPOSITORS=(mutter kwin weston)
e2e_start_nested_wayland() {
  E2E_COMPOSITOR=$1
  e2e_start_display none
  local log=$E2E_TMP/compositor.log socket=wayland-e2e
  case "$E2E_COMPOSITOR" in
    mutter)
      MUTTER_DEBUG_DUMMY_MODE_SPECS=${E2E_SCREEN_WIDTH}x$E2E_SCREEN_HEIGHT mutter --nested --wayland \
        --no-x11 --wayland-display=$socket >"$log" 2>&1 &
      ;;
    kwin)
      # NOTE: the installed binary carries a file capability that a container's bounding set may
      # lack, and then it does not run at all: a copy carries none (kwin asks for it only to raise
      # a limit). kwin is a Qt program itself: it must not inherit a test's platform or scale.
      cp /usr/bin/kwin_wayland "$E2E_TMP/kwin_wayland"
      env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR KWIN_COMPOSE=Q "$E2E_TMP/kwin_wayland" \
        --x11-display "$DISPLAY" --socket $socket --width "$E2E_SCREEN_WIDTH" \
        --height "$E2E_SCREEN_HEIGHT" --no-lockscreen >"$log" 2>&1 &
      ;;
    weston)
      # No panel: its launcher sits where the pointer starts, and a click there opens a terminal.
      printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$E2E_TMP/weston.ini"
      weston --backend=x11-backend.so --socket=$socket --width="$E2E_SCREEN_WIDTH" \
        --height="$E2E_SCREEN_HEIGHT" --config="$E2E_TMP/weston.ini" >"$log" 2>&1 &
      ;;
    *) e2e_fail "unknown compositor \"$1\" (known: ${E2E_NESTED_COMPOSITORS[*]})" ;;
  esac
  e2e_track $!
  nested_up() {
    [ -S "$XDG_RUNTIME_DIR/$socket" ] &&
      xwininfo -root -children | grep -q " ${E2E_SCREEN_WIDTH}x$E2E_SCREEN_HEIGHT+0+0 "
  }
  e2e_poll 30 nested_up || e2e_fail "$E2E_COMPOSITOR did not start: $(tail -5 "$log")"
  export WAYLAND_DISPLAY=$socket
  e2e_pause 1
  [ "$E2E_COMPOSITOR" = weston ] && nested_sync_pointer
  e2e_log "$E2E_COMPOSITOR nested on $DISPLAY (${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT})"
}

# NOTE: weston's X11 backend moves its pointer by the X pointer's motion, not to its place, and
# misses the motion into its window: the two are brought together in the corners, where weston
# holds its pointer at the output's edge.
nested_sync_pointer() {
  xdotool mousemove $((E2E_SCREEN_WIDTH - 1)) $((E2E_SCREEN_HEIGHT - 1))
  sleep 0.2
  xdotool mousemove 0 0
  sleep 0.2
}

# wl_find_on_screen REQUEST...: what screen-pixels.py finds in a new screenshot (kept in
# $E2E_TMP/screen.png): the programs learn nothing of where the compositor put their windows.
wl_find_on_screen() {
  local shot=$E2E_TMP/screen.png
  wl_screenshot "$shot"
  convert "$shot" -depth 8 rgb:- 2>/dev/null |
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen-pixels.py" "$E2E_SCREEN_WIDTH" "$@"
}

# nested_window_origin: sets GEOM_X GEOM_Y, the main form's client area on the screen, found by
# its grid's corner.
nested_window_origin() {
  local origin
  origin=$(wl_find_on_screen corner) || return 1
  read -r GEOM_X GEOM_Y <<<"$origin"
}

# nested_wait_window WHAT: waits for the program's main form on the output and lets the
# compositor settle it; sets GEOM_X GEOM_Y.
nested_wait_window() {
  e2e_poll 30 nested_window_origin || e2e_fail "$1: no main form on the output: $(cat "$E2E_TMP/program.err")"
  e2e_pause 0.5
  nested_window_origin || e2e_fail "$1: the main form went from the output"
}

# nested_drag_window X Y DY: the window at X,Y dragged DY pixels down with the compositor's own
# move (the Super key held, as each of them has it); the window is found again afterwards.
nested_drag_window() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool keydown super mousedown 1
  sleep 0.2
  local step
  for ((step = 0; step < $3; step += 20)); do
    xdotool mousemove_relative 0 20
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1 keyup super
  e2e_pause 0.5
  nested_window_origin || e2e_fail "the main form went from the output in the drag"
}

# wl_calendar_edges: the calendar's outer edge in a new screenshot (kept in $E2E_TMP/screen.png),
# as "left top right bottom": the first and last rows and columns that hold a long line in its
# frame colour.
wl_calendar_edges() {
  local left top right bottom
  read -r left top right bottom <<<"$(wl_find_on_screen edges $WL_POPUP_FRAME 150)"
  [ -n "$bottom" ] && [ $((bottom - top)) -gt 150 ] && [ $((right - left)) -gt 150 ] &&
    echo "$left $top $right $bottom"
}
wl_no_calendar() { ! wl_calendar_edges >/dev/null; }

# nested_still_screenshot FILE: a screenshot once the output has stopped changing (the same in
# two shots a moment apart), the pointer in the bottom-right corner, as nested_changed_area
# takes its own.
nested_still_screenshot() {
  xdotool mousemove $((E2E_SCREEN_WIDTH - 1)) $((E2E_SCREEN_HEIGHT - 1))
  local earlier=$E2E_TMP/earlier.png
  still() {
    wl_screenshot "$earlier"
    sleep 0.3
    wl_screenshot "$1"
    [ "$(compare -metric AE -fuzz 5% "$earlier" "$1" null: 2>&1)" = 0 ]
  }
  e2e_poll 20 still "$1" || e2e_fail "the output does not stop changing"
}

# nested_changed_area BEFORE: the bounding box of what a new screenshot shows otherwise than the
# screenshot BEFORE, as "left top right bottom"; fails where nothing changed. Differences of a
# few levels do not count: mutter dithers its background anew as it redraws it.
nested_changed_area() {
  local now=$E2E_TMP/changed.png box
  xdotool mousemove $((E2E_SCREEN_WIDTH - 1)) $((E2E_SCREEN_HEIGHT - 1))
  wl_screenshot "$now"
  box=$(convert "$1" "$now" -compose difference -composite -threshold 5% -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  [ "${BASH_REMATCH[1]}" -gt 1 ] || return 1
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} $((BASH_REMATCH[3] + BASH_REMATCH[1] - 1))" \
    "$((BASH_REMATCH[4] + BASH_REMATCH[2] - 1))"
}

# nested_default_button: the bounding box of the highlight-coloured frame of a dialog's default
# button in a new screenshot (kept in $E2E_TMP/screen.png), as "left top right bottom"; fails
# where none shows (the only such frame on the screen while the main form's grid has no focused
# cell).
nested_default_button() { wl_find_on_screen box 0078d7 100; }
nested_no_default_button() { ! nested_default_button >/dev/null; }

# wl_windows: the program's windows as its WAYLAND_DEBUG=1 trace (its standard error) tells, the
# last one of each title: "TITLE<tab>PARENT<tab>KEYBOARD", PARENT the title of the window it is
# the child of for the compositor (xdg_toplevel.set_parent; "-" for none), KEYBOARD 1 while it
# has the keyboard focus, as the program last heard.
wl_windows() {
  grep -E 'new id xdg_|xdg_toplevel@[0-9]+\.set_(parent|title)\(|wl_keyboard@[0-9]+\.(enter|leave)\(' \
    "$E2E_TMP/program.err" | awk '
    function id(text, kind) {
      if (!match(text, kind "@[0-9]+")) return ""
      return substr(text, RSTART + length(kind) + 1, RLENGTH - length(kind) - 1)
    }
    /get_xdg_surface\(/ { split($0, half, "new id"); surface[id(half[2], "xdg_surface")] = id(half[2], "wl_surface") }
    /get_toplevel\(/ {
      split($0, half, "new id"); t = id(half[2], "xdg_toplevel")
      top[t] = surface[id(half[1], "xdg_surface")]; delete parent[t]
    }
    /\.set_parent\(/ { split($0, half, "set_parent"); parent[id(half[1], "xdg_toplevel")] = id(half[2], "xdg_toplevel") }
    /\.set_title\(/ {
      t = id($0, "xdg_toplevel"); s = $0; sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s)
      name[t] = s; last[s] = t
    }
    /wl_keyboard@[0-9]+\.enter\(/ { focus = id($0, "wl_surface") }
    /wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
    END {
      for (s in last) {
        t = last[s]; p = (t in parent && parent[t] in name) ? name[parent[t]] : "-"
        print s "\t" p "\t" (top[t] != "" && top[t] == focus)
      }
    }'
}
# wl_window_field TITLE FIELD: one field (2 the parent, 3 the keyboard) of the window TITLE.
wl_window_field() { wl_windows | awk -F'\t' -v title="$1" -v f="$2" '$1 == title { print $f }'; }

# wl_expect_parent TITLE PARENT: the program's window TITLE is the child of its window PARENT for
# the compositor, as a dialog of its owner.
wl_expect_parent() {
  e2e_expect_eq "$(wl_window_field "$1" 2)" "$2" "the parent window of \"$1\""
}

# wl_has_keyboard TITLE: the program's window TITLE has the keyboard focus: keys sent before it
# has would go elsewhere, or nowhere (weston hands the keyboard back to a dialog's owner only
# a while after the dialog went).
wl_has_keyboard() { [ "$(wl_window_field "$1" 3)" = 1 ]; }
wl_wait_keyboard() {
  e2e_poll 10 wl_has_keyboard "$1" || e2e_fail "$2: the window \"$1\" does not get the keyboard"
}

# wl_program_stderr: what the program wrote to its standard error, past the lines of
# WAYLAND_DEBUG; wl_expect_quiet_stderr: nothing.
wl_program_stderr() { grep -v '^\[ *[0-9.]*\] ' "$E2E_TMP/program.err"; }
wl_expect_quiet_stderr() {
  local own
  own=$(wl_program_stderr)
  [ -z "$own" ] || e2e_fail "the program wrote to stderr: $own"
}
