#!/usr/bin/env bash
# What the Qt backend asks of a real window system, for the popup calendar: a popup of the
# window system (override-redirect, transient for its owner) placed exactly where asked, the
# owner keeping the window system's focus while the popup holds the activation for the layer;
# keys and presses through the popup's grab; a press on the desktop closing it; the bell; and
# native activation reported in the layer's order, the application's own included, when another
# program takes the focus and gives it back.
#   popup-window.sh PROBE
. "$(dirname "$0")/lib.sh"
probe=${1:?usage: popup-window.sh PROBE}

e2e_start_display
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
e2e_start_program "$probe"
main=$(e2e_wait_window ProbeMain 60) || exit 1
popup=$(e2e_wait_window ProbePopup 30) || exit 1
log=$E2E_TMP/program.out

expect_log() { # expect_log LINE...: these lines, in this order, come next in the log
  local want
  for want in "$@"; do
    e2e_poll 10 bash -c "tail -n +$((E2E_LOG_LINE + 1)) '$log' | grep -qx '$want'" ||
      e2e_fail "no \"$want\" after line $E2E_LOG_LINE: $(tr '\n' '|' <"$log")"
    local at
    at=$(tail -n +$((E2E_LOG_LINE + 1)) "$log" | grep -nx "$want" | head -1 | cut -d: -f1)
    E2E_LOG_LINE=$((E2E_LOG_LINE + at))
  done
}
E2E_LOG_LINE=0
expect_log "app on" "activation 1 on" "activation 1 off" "activation 2 on"

# Placed exactly, no frame of the window manager, none of its placing, transient for the main
# window, which keeps the window system's focus (its title bar stays active).
e2e_wait_geometry "$popup" 200 150 10 || e2e_fail "popup size ${GEOM_W}x${GEOM_H}"
e2e_geometry "$popup"
[ "$GEOM_X,$GEOM_Y" = "150,250" ] || e2e_fail "popup at $GEOM_X,$GEOM_Y, not 150,250"
e2e_frame_extents "$popup"
[ "$FRAME_LEFT$FRAME_RIGHT$FRAME_TOP$FRAME_BOTTOM" = 0000 ] ||
  e2e_fail "popup has a frame: $FRAME_LEFT,$FRAME_RIGHT,$FRAME_TOP,$FRAME_BOTTOM"
xwininfo -id "$popup" | grep -q 'Override Redirect State: yes' || e2e_fail "popup is not override-redirect"
transient=$(xprop -id "$popup" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ $((transient)) -eq "$main" ] || e2e_fail "popup is transient for '$transient', not $main"
e2e_poll 10 bash -c "[ \"\$(e2e_window_pixel $popup 5 5)\" = 0000ff ]" 2>/dev/null ||
  [ "$(e2e_window_pixel "$popup" 5 5)" = 0000ff ] || e2e_fail "popup not painted"
e2e_expect_eq "$(xdotool getactivewindow)" "$main" "the active window while the popup is open"

# Keys reach the layer through the popup, which holds the keyboard while it is open (the main
# window keeps the window system's focus); the layer hands them to its active window.
xdotool key --clearmodifiers Escape Return
expect_log "key 2 27" "key 2 13"

# The beep is the X server's bell, heard here by xkbevd, which the server tells of every bell.
# A named bell of xkbbell tells when it listens; xkbevd writes "bell" for that one as well.
bells=$E2E_TMP/bells
printf 'Bell(Ready) shell "echo ready >> %s"\nBell() shell "echo bell >> %s"\n' \
  "$bells" "$bells" >"$E2E_TMP/xkbevd.cf"
xkbevd -cfg "$E2E_TMP/xkbevd.cf" >"$E2E_TMP/xkbevd.log" 2>&1 &
e2e_track $!
bell_listening() { xkbbell -nobeep Ready; sleep 0.1; grep -qx ready "$bells" 2>/dev/null; }
program_rang() { [ $(($(grep -cx bell "$bells") - $(grep -cx ready "$bells"))) -ge 1 ]; }
e2e_poll 10 bell_listening || e2e_fail "xkbevd does not hear bells: $(cat "$E2E_TMP/xkbevd.log")"
program_rang && e2e_fail "a bell before the program rang one: $(cat "$bells")"
xdotool key --clearmodifiers b
expect_log "key 2 66"
e2e_poll 10 program_rang ||
  e2e_fail "the beep rang no bell: $(cat "$bells" "$E2E_TMP/xkbevd.log")"

# A press on the bare desktop: the window system closes the popup.
popup_hidden() { ! xwininfo -id "$popup" | grep -q IsViewable; }
dismiss_on_desktop() {
  xdotool mousemove 900 700 click 1
  expect_log "dismissed 2" "activation 2 off" "activation 1 on"
  e2e_poll 10 popup_hidden || e2e_fail "the popup stayed open"
}

# The popup's grab: a press on the main window is the main window's; one on the bare desktop
# closes the popup and reaches nothing.
e2e_geometry "$main"
xdotool mousemove $((GEOM_X + 20)) $((GEOM_Y + 20)) click 1
e2e_poll 10 grep -qx "press 1 20,20" "$log" || e2e_fail "the press did not reach the main window"
dismiss_on_desktop
sed -n '/^dismissed 2$/,$p' "$log" | grep -q '^press' &&
  e2e_fail "the press on the desktop reached a window: $(tr '\n' '|' <"$log")"
e2e_expect_eq "$(xdotool getactivewindow)" "$main" "the active window after the popup closed"

# Opened again by a press that the main window captures until its release, as the calendar's
# button opens it: the popup keeps the grab once the capture ends, and a press on the desktop
# closes it as before.
xdotool mousemove $((GEOM_X + 20)) $((GEOM_Y + 20)) click 1
expect_log "press 1 20,20" "activation 2 on"
dismiss_on_desktop

# Another program takes the focus: the application loses it, after its window; and back.
xmessage -title Other "another program" &
e2e_track $!
other=$(xdotool search --sync --onlyvisible --name '^Other$' | head -1)
e2e_activate "$other"
expect_log "activation 1 off" "app off"
e2e_activate "$main"
expect_log "app on" "activation 1 on"

e2e_activate "$main"
xdotool key --clearmodifiers alt+F4
expect_log "close 1"
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "probe exit code"
e2e_log "PASS"
