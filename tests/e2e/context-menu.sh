#!/usr/bin/env bash
# The editor's context menu under a window manager, opened with the right button as a user opens
# it, under the pointer: it stays open (a window manager whose focus follows the pointer took
# the focus away when the pointer came to lie over the menu), it takes the keys and the clicks,
# and a click on its commands acts on the cell: すべて選択 then コピー copies the cell's text.
#   context-menu.sh PROGRAM [WM]   (WM: see E2E_WINDOW_MANAGERS in lib.sh; default openbox)
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: context-menu.sh PROGRAM [WM]}

e2e_start_main_form "$program" "${2:-}"
main=$E2E_WINDOW
e2e_geometry "$main"
click_cell 1 1
xdotool type --delay 60 20190104
sleep 0.3

# The menu: the program's visible window other than the main one.
menu_window() {
  xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" 2>/dev/null | grep -vx "$main" | head -1
}
menu_shown() { [ -n "$(menu_window)" ]; }
menu_gone() { [ -z "$(menu_window)" ]; }
# open_menu: a right click in the editor; the menu opens with its top-left at the pointer.
open_menu() {
  xdotool mousemove "$(cell_x 1)" "$(cell_y 1)" click 3
  e2e_poll 5 menu_shown || e2e_fail "no context menu after a right click (or it closed at once)"
  e2e_geometry "$(menu_window)"
  MENU_X=$GEOM_X MENU_Y=$GEOM_Y
  e2e_geometry "$main"
}
# item_y INDEX: the middle of a command (rows of 19 pixels inside a one-pixel border).
item_y() { echo $((MENU_Y + 1 + 19 * $1 + 9)); }

open_menu
e2e_expect_eq "$MENU_X,$MENU_Y" "$(cell_x 1),$(cell_y 1)" "the menu's place"
# Longer than the window system takes to hand the focus on.
e2e_pause 1
menu_shown || e2e_fail "the menu closed by itself under $E2E_WM"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/context-menu-$E2E_WM.png"
xdotool key Escape
e2e_poll 5 menu_gone || e2e_fail "Escape left the menu open"

echo -n "" | xclip -selection clipboard
open_menu
xdotool mousemove "$MENU_X" "$(item_y 5)"; sleep 0.2
xdotool mousemove $((MENU_X + 20)) "$(item_y 5)" click 1 # すべて選択
e2e_poll 5 menu_gone || e2e_fail "すべて選択 left the menu open"
open_menu
xdotool mousemove $((MENU_X + 20)) "$(item_y 2)"; sleep 0.2
xdotool click 1 # コピー
e2e_poll 5 menu_gone || e2e_fail "コピー left the menu open"
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = 2019年01月04日 ]; }
e2e_poll 5 copied || e2e_fail "コピー copied \"$(xclip -o -selection clipboard 2>/dev/null)\""

e2e_make_active "$main"
e2e_close_with_alt_f4 20 "under $E2E_WM"
e2e_expect_quiet_stderr
e2e_log "PASS under $E2E_WM"
