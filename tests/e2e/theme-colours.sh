#!/usr/bin/env bash
# The program on a desktop theme, under openbox: with Qt's GTK theme on a dark GTK theme the
# windows take the theme's colours, and every text the screenshots show (a typed date on the
# start column's colour, a column title, a reversed period, the calendar's red and blue days)
# reads at 4.5 : 1 or more on the pixels behind it. Without a theme the program's own colours
# are exactly as designed (the start column's pale green, the calendar's pure red).
# kde-high-contrast takes Qt's own KDE theme with a high-contrast colour scheme (white on black,
# a yellow highlight) in kdeglobals. Screenshots go to the artifacts.
#   theme-colours.sh PROGRAM [GTK_THEME | kde-high-contrast]   (none: no platform theme at all)
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calendar/popup-cells.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: theme-colours.sh PROGRAM [GTK_THEME | kde-high-contrast]}
theme=${2:-}
contrast() { python3 "$(dirname "$0")/region_contrast.py" "$@"; }

e2e_start_display
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME GTK_THEME XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
case $theme in
  "") ;;
  kde-high-contrast)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    for group in Window View Button Tooltip; do
      printf '[Colors:%s]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,255\n' "$group"
    done >"$XDG_CONFIG_HOME/kdeglobals"
    printf '[Colors:Selection]\nBackgroundNormal=255,255,0\nForegroundNormal=0,0,0\n' \
      >>"$XDG_CONFIG_HOME/kdeglobals"
    ;;
  *) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme ;;
esac
e2e_start_program "$program"
e2e_open_main_form
main=$E2E_WINDOW
shot=$E2E_TMP/shot.png
name=${theme:-standard}
keep_shot() {
  [ -n "${E2E_ARTIFACTS:-}" ] || return 0
  mkdir -p "$E2E_ARTIFACTS"
  cp "$shot" "$E2E_ARTIFACTS/theme-$name-$1.png"
}

# luma RRGGBB: the colour's relative luminance times 1000.
luma() {
  python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); import region_contrast as r
print(int(1000 * r.luminance(bytes.fromhex('$1'))))"
}
# readable WHAT X Y W H: the text of that region of $shot reads at $least : 1 (4.5) on its
# background; sets BG and FG.
least=4.5
readable() {
  local what=$1 out ratio
  shift
  out=$(contrast "$shot" "$@") || e2e_fail "$what: no pixels"
  read -r BG FG ratio <<<"$out"
  e2e_log "$what: #$FG on #$BG, $ratio : 1"
  awk -v r="$ratio" -v least="$least" 'BEGIN { exit !(r >= least) }' ||
    e2e_fail "$what: #$FG on #$BG reads at $ratio : 1"
}

e2e_geometry "$main"
# The dates: a start date in row 1 (its editor left open), a reversed period in row 2.
click_cell 1 2
xdotool type --delay 40 20190320
xdotool key Tab; sleep 0.3
xdotool type --delay 40 20190301
xdotool key Return; sleep 0.3
click_cell 1 1
xdotool type --delay 40 20190104
sleep 0.5
e2e_screenshot "$shot"
keep_shot grid
gx=$GEOM_X gy=$GEOM_Y
# Inside each cell, clear of its lines, the focus frame and the editor's button.
readable "the typed date on the start column" $((gx + 16)) $((gy + 55)) 100 17
start_bg=$BG
readable "the start column's title" $((gx + 16)) $((gy + 30)) 124 18
title_bg=$BG
readable "the reversed period's end date" $((gx + 147)) $((gy + 80)) 124 17
cell_bg=$BG

if [ -z "$theme" ]; then
  e2e_expect_eq "$start_bg" dafdd0 "the start column's colour without a theme"
  e2e_expect_eq "$cell_bg" ffffff "the window colour without a theme"
  e2e_expect_eq "$title_bg" f0f0f0 "the button face without a theme"
else
  [ "$(luma "$cell_bg")" -lt 100 ] || e2e_fail "the cells (#$cell_bg) do not follow the theme"
  [ "$(luma "$title_bg")" -lt 100 ] || e2e_fail "the titles (#$title_bg) do not follow the theme"
  [ "$(luma "$start_bg")" -lt 200 ] || e2e_fail "the start column (#$start_bg) is not darkened"
  g=$((16#${start_bg:2:2})) r=$((16#${start_bg:0:2})) b=$((16#${start_bg:4:2}))
  [ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] || e2e_fail "the start column (#$start_bg) is no green"
fi

# The calendar on January 2019: 1 (Tuesday) and 14 (Monday) holidays, Sundays red, Saturdays
# blue; the 4th selected, framed at 3 : 1 or more.
xdotool key alt+Down
open_popup "Alt+Down"
e2e_screenshot "$shot"
keep_shot calendar
day() { # day WHAT COL ROW KIND: the day's text reads on its cell, in its kind of colour
  # NOTE: the design's pure red reads at 4.0 : 1 on white and 3.5 : 1 on the button face;
  # without a theme it stays.
  [ -z "$theme" ] && [ "$4" = red ] && least=3.4
  readable "$1" $(($(cell_left "$2") + 3)) $(($(cell_top "$3") + 3)) 24 15
  least=4.5
  local r=$((16#${FG:0:2})) g=$((16#${FG:2:2})) b=$((16#${FG:4:2}))
  case $4 in
    red) [ "$r" -gt $((g + 60)) ] && [ "$r" -gt $((b + 60)) ] || e2e_fail "$1: #$FG is no red" ;;
    blue) [ "$b" -gt $((r + 60)) ] || e2e_fail "$1: #$FG is no blue" ;;
  esac
}
day "Sunday 6" 0 2 red
day "Saturday 5" 6 1 blue
day "New Year's Day" 2 1 red
day "Coming of Age Day" 1 3 red
day "the selected Friday 4" 5 1 plain
# Its frame, the cell's top two rows, and the popup's border, its left column, each against
# what lies inside it: 3 : 1 or more.
day_bg=$BG
marked() { # marked WHAT X Y W H INSIDE
  local what=$1 inside=$6 colour ratio
  colour=$(contrast "$shot" "$2" "$3" "$4" "$5" | cut -d' ' -f1)
  ratio=$(python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); import region_contrast as r
print('%.2f' % r.ratio(bytes.fromhex('$colour'), bytes.fromhex('$inside')))")
  e2e_log "$what: #$colour around #$inside, $ratio : 1"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' ||
    e2e_fail "$what: #$colour shows at $ratio : 1 around #$inside"
}
marked "the selected day's frame" $(($(cell_left 5) + 4)) "$(cell_top 1)" 20 2 "$day_bg"
marked "the calendar's border" "$POP_X" $((POP_Y + 40)) 1 150 "$day_bg"
day "a Wednesday" 3 2 plain
day "the Sunday column's title" 0 0 red
day "the Saturday column's title" 6 0 blue
if [ -z "$theme" ]; then
  [ "$(count red 0 2)" -ge 4 ] || e2e_fail "Sunday 6 is not in the design's red without a theme"
fi
xdotool key Escape
expect_closed "Escape"
e2e_expect_quiet_stderr
