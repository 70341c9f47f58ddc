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

wl_screenshot() { grim "$1" 2>/dev/null || e2e_fail "grim could not take a screenshot"; }
# wl_pixel FILE X Y: the colour at X,Y of a screenshot as "rrggbb".
wl_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | tr 'A-F' 'a-f'; }
