#!/usr/bin/env bash
# The title bar the program draws where the compositor draws none (mutter, weston), nested in an
# X display: only the close button (the main form has no minimize or maximize box), no
# maximizing from where Qt's maximize button would be, the title in the active look while the
# calendar is open, by the cell's button and by Alt+Down, also on the second opening; the close
# button closes the window. Without its plugin folder the program falls back to Qt's title bar,
# with its three buttons.
#   title-bar.sh PROGRAM COMPOSITOR
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/wayland.sh"
. "$(dirname "$0")/../main-grid-cells.sh"
usage="usage: title-bar.sh PROGRAM COMPOSITOR"
program=${1:?$usage} compositor=${2:?$usage}

e2e_start_nested_wayland "$compositor"
export QT_QPA_PLATFORM=wayland
unset QT_WAYLAND_DECORATION

# read_title_bar: the title bar over the main form (GEOM_X GEOM_Y) in a new screenshot: sets
# BAR_RIGHT (its last column), INK0 INK1 INK2 (the pixels off its background in the places of the
# buttons from the right: Qt's close, maximize and minimize) and DARKEST (the darkest pixel of the
# title, the sum of its channels: black text while active, grey while not).
read_title_bar() {
  local shot=$E2E_TMP/title.png
  wl_screenshot "$shot"
  read -r BAR_RIGHT INK0 INK1 INK2 DARKEST < <(convert "$shot" -depth 8 rgb:- | python3 -c '
import sys
width, gx, gy = (int(a) for a in sys.argv[1:4])
data = sys.stdin.buffer.read()
px = lambda x, y: data[3 * (y * width + x):3 * (y * width + x) + 3]
top = gy - 30  # the title bar is 30 high, its border 3 wide
bg = px(gx + 5, top + 15)
x = gx
while px(x + 1, top + 2) == bg:
    x += 1
right = x + 1
def slot(i):  # 18 wide, 5 apart, 8 from the right, centred in the bar
    left = right + 1 - 8 - i * 23 - 18
    return left, top + 6, left + 18, top + 24
def ink(r):
    return sum(sum(abs(a - b) for a, b in zip(px(x, y), bg)) > 60
               for y in range(r[1], r[3]) for x in range(r[0], r[2]))
darkest = min(sum(px(x, y)) for y in range(top + 5, top + 26)
              for x in range(gx + 5, slot(2)[0] - 5))
print(right, ink(slot(0)), ink(slot(1)), ink(slot(2)), darkest)' \
    "$E2E_SCREEN_WIDTH" "$GEOM_X" "$GEOM_Y")
  [ -n "$DARKEST" ] || e2e_fail "no title bar over the main form at $GEOM_X,$GEOM_Y"
}
title_active() { read_title_bar && [ "$DARKEST" -lt 150 ]; }
# expect_active WHAT [ARTIFACT]: the title bar shows the window active.
expect_active() {
  e2e_pause 0.5
  e2e_poll 3 title_active ||
    e2e_fail "$1: the title bar shows the window inactive (darkest pixel of the title $DARKEST)"
  [ -n "${2:-}" ] && [ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
    cp "$E2E_TMP/title.png" "$E2E_ARTIFACTS/title-bar-$compositor-$2.png"
  return 0
}
expect_close_only() {
  read_title_bar
  [ "$INK0" -gt 10 ] || e2e_fail "$1: no close button ($INK0 pixels of ink in its place)"
  [ "$INK1" -eq 0 ] && [ "$INK2" -eq 0 ] ||
    e2e_fail "$1: buttons the form lacks ($INK1 and $INK2 pixels where maximize and minimize are)"
}

e2e_start_program "$program"
nested_wait_window "the main window"
expect_active "at the start" start
expect_close_only "at the start"
width_right=$BAR_RIGHT

click_cell 1 1
POP_X=$((GEOM_X + col_left[1])) POP_Y=$((GEOM_Y + row_top[1] + 24)) # the cell's bottom-left
open_by() { # open_by button|alt+Down
  if [ "$1" = button ]; then
    xdotool mousemove "$(button_x 1)" "$(cell_y 1)" click 1
  else
    xdotool key --clearmodifiers alt+Down
  fi
  wl_expect_popup "$1"
}
for way in button alt+Down; do
  for opening in first second; do
    open_by "$way"
    expect_active "the calendar open by $way, the $opening time" "$way-$opening"
    expect_close_only "the calendar open by $way, the $opening time"
    xdotool key Escape
    wl_expect_no_popup "Escape"
  done
done

# A click where Qt's maximize button would be: the caption's, which maximizes nothing.
read_title_bar
xdotool mousemove $((BAR_RIGHT + 1 - 8 - 23 - 9)) $((GEOM_Y - 15)) click 1
xdotool mousemove $((E2E_SCREEN_WIDTH - 100)) $((E2E_SCREEN_HEIGHT - 100)) # the pointer off the bar
e2e_pause 1
nested_window_origin || e2e_fail "the main form went from the output"
read_title_bar
e2e_expect_eq "$((BAR_RIGHT - GEOM_X))" "$((width_right - GEOM_X))" \
  "the title bar's width after a click where a maximize button would be"
expect_close_only "after a click where a maximize button would be"

# The close button closes the window as the compositor's close does: the program ends.
xdotool mousemove $((BAR_RIGHT + 1 - 8 - 9)) $((GEOM_Y - 15)) click 1
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code after the close button"
e2e_expect_quiet_stderr

# The program away from its plugin folder: Qt's own title bar, with the three buttons.
mkdir "$E2E_TMP/alone"
cp "$program" "$E2E_TMP/alone/"
e2e_start_program "$E2E_TMP/alone/$(basename "$program")"
nested_wait_window "the program without its plugin folder"
e2e_pause 0.5
read_title_bar
[ -n "${E2E_ARTIFACTS:-}" ] && cp "$E2E_TMP/title.png" "$E2E_ARTIFACTS/title-bar-$compositor-qt.png"
[ "$INK1" -gt 10 ] && [ "$INK2" -gt 10 ] ||
  e2e_fail "without the plugin: not Qt's title bar ($INK1 and $INK2 pixels of ink in its buttons' places)"
xdotool key --clearmodifiers alt+F4
e2e_wait_exit "$E2E_PROGRAM_PID" 20
e2e_expect_eq "$E2E_EXIT_CODE" 0 "exit code of the program without its plugin folder"
e2e_log "PASS under nested $compositor"
