#!/usr/bin/env bash
# The popup calendar on a real display, as a user sees it: opened below a control, exactly there
# and without a frame, January 2019 with Sundays and holidays red and Saturdays blue; "翌月"
# moves to February; a click on a day, Escape, a click elsewhere on the program's window and
# another program's window each close it with their close kind; asked for at the bottom of the
# screen it opens above, and so it does where a panel takes the bottom of the work area.
#   calendar-popup.sh PROBE
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/popup-cells.sh"
probe=${1:?usage: calendar-popup.sh PROBE}

e2e_start_display
unset QT_QPA_PLATFORM
e2e_start_program "$probe"
e2e_open_window CalendarProbe 320 200
main=$E2E_WINDOW
e2e_geometry "$main"
main_x=$GEOM_X main_y=$GEOM_Y
log=$E2E_TMP/program.out
shot=$E2E_TMP/shot.png

# open KEY: opens the popup with KEY on the anchor box; sets POP_X POP_Y from the program.
# A close leaves the hidden popup to lose the focus after it, which closes it once more with
# kind 27: what came after the last expected line is passed over.
open() {
  sleep 0.3
  E2E_LINE=$(wc -l <"$log")
  xdotool key "$1"
  expect_line "shown .*"
  read -r _ POP_X POP_Y _ _ <<<"$LINE"
  e2e_poll 10 popup_shown || e2e_fail "the popup did not appear"
  POPUP=$(popup_window)
  sleep 0.4
}

# Below the anchor box (client 20, 20, 120 x 24): exactly at its bottom-left, no frame, above.
open F5
e2e_expect_eq "$POP_X,$POP_Y" "$((main_x + 20)),$((main_y + 44))" "the popup's position"
e2e_geometry "$POPUP"
e2e_expect_eq "$GEOM_X,$GEOM_Y,$GEOM_W,$GEOM_H" "$POP_X,$POP_Y,221,239" "the popup's window"
e2e_frame_extents "$POPUP"
e2e_expect_eq "$FRAME_LEFT$FRAME_RIGHT$FRAME_TOP$FRAME_BOTTOM" 0000 "the popup's frame"
xprop -id "$POPUP" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "the popup is not above"
e2e_screenshot "$shot"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/calendar-january.png"
# January 2019 begins on a Tuesday; 1 and 14 January are holidays.
expect_colour red 0 0 "the Sunday header"
expect_colour blue 6 0 "the Saturday header"
expect_colour dark 1 0 "the Monday header"
expect_colour red 0 2 "Sunday the 6th"
expect_colour blue 6 1 "Saturday the 5th"
expect_colour red 2 1 "New Year's Day"
expect_colour red 1 3 "the 14th"
expect_colour dark 2 2 "Tuesday the 8th"
expect_no_text 0 1 "before the 1st"

# "翌月" (button at client 144, 197, 35 x 22): February 2019, which begins on a Friday.
xdotool mousemove $((POP_X + 1 + 144 + 17)) $((POP_Y + 1 + 197 + 11)) click 1
sleep 0.5
popup_shown || e2e_fail "a button closed the popup"
e2e_screenshot "$shot"
expect_no_text 2 1 "February: no day on Tuesday of the first week"
expect_colour dark 5 1 "February the 1st"
expect_colour red 1 3 "National Foundation Day"
# A click on Wednesday the 20th picks it; the hidden popup then loses the focus as well.
read -r x y <<<"$(cell_center 3 4)"
xdotool mousemove "$x" "$y" click 1
expect_line "close 13 2019/02/20 2019年 2月"
expect_line "close 27 2019/02/20 2019年 2月"
e2e_poll 10 popup_gone || e2e_fail "the popup stayed open after a pick"

# Escape.
open F5
xdotool key Escape
expect_line "close 27 2019/01/04 2019年 1月"
e2e_poll 10 popup_gone || e2e_fail "the popup stayed open after Escape"

# A click on the probe's window outside the anchor box.
open F5
xdotool mousemove $((main_x + 300)) $((main_y + 20)) click 1
expect_line "close 27 2019/01/04 2019年 1月"
e2e_poll 10 popup_gone || e2e_fail "the popup stayed open after a click elsewhere"

# Another program's window takes the activation.
xmessage -title other-program -geometry +700+600 other >/dev/null 2>&1 &
e2e_track $!
other=""
find_other() { other=$(xdotool search --onlyvisible --name '^other-program$' 2>/dev/null | head -1); [ -n "$other" ]; }
e2e_poll 20 find_other || e2e_fail "the other program's window did not appear"
e2e_activate "$main"
sleep 0.3
open F5
e2e_activate "$other"
expect_line "close 27 2019/01/04 2019年 1月"
e2e_poll 10 popup_gone || e2e_fail "the popup stayed open when another program was activated"

# Asked for at the bottom of the screen (768, no panels): above the 24 pixels it hangs from.
e2e_activate "$main"
sleep 0.3
open F6
e2e_expect_eq "$POP_X,$POP_Y" "100,$((768 - 40 - 24 - 239))" "the flipped popup's position"
e2e_geometry "$POPUP"
e2e_expect_eq "$GEOM_X,$GEOM_Y" "$POP_X,$POP_Y" "the flipped popup's window"
xdotool key Escape
expect_line "close 27 .*"

# A panel keeps the bottom 60 pixels: the work area the window system reports ends at 708, so a
# popup asked for at 500 (239 high) no longer fits below and opens above its 24 pixels.
xmessage -title panel -geometry 1024x60+0+708 panel >/dev/null 2>&1 &
e2e_track $!
panel=""
find_panel() { panel=$(xdotool search --onlyvisible --name '^panel$' 2>/dev/null | head -1); [ -n "$panel" ]; }
e2e_poll 20 find_panel || e2e_fail "the panel did not appear"
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT 0,0,0,60
workarea() { xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1024, 708'; }
e2e_poll 10 workarea || e2e_fail "the window manager kept its work area: $(xprop -root _NET_WORKAREA)"
e2e_activate "$main"
sleep 0.5
open F7
e2e_expect_eq "$POP_X,$POP_Y" "100,$((500 - 24 - 239))" "the popup above the panel's work area"
xdotool key Escape
expect_line "close 27 .*"

e2e_log "calendar popup: ok"
