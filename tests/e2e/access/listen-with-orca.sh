#!/usr/bin/env bash
# What Orca says while a user types a date and picks a day from the calendar with the keyboard,
# read from Orca's debug output (its SPEECH OUTPUT lines).
# By hand, not in the tests: it needs orca, espeak-ng and speech-dispatcher-espeak-ng
# (apt-get install orca espeak-ng speech-dispatcher-espeak-ng), and times nothing.
#   tests/e2e/access/listen-with-orca.sh [BUILD_DIR]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
program=${1:-$here/../../../build}/bin/wz-date-entry
command -v orca >/dev/null || { echo "listen: orca is not installed" >&2; exit 2; }

e2e_start_display
e2e_start_accessibility_bus
unset QT_QPA_PLATFORM
# No sound card: espeak-ng speaks into libao's null driver.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
CONF
echo "default_driver=null" >"$HOME/.libao"
# Orca of its own: no --replace (which would end every Orca of the user, a developer's own
# included), its settings in a private folder.
mkdir -p "$E2E_TMP/orca-prefs"
orca --user-prefs "$E2E_TMP/orca-prefs" --disable braille --debug-file "$E2E_TMP/orca.debug" \
  >/dev/null 2>&1 &
e2e_track $!
sleep 4
e2e_start_program "$program"
e2e_open_window Form1 294 182
sleep 2
step() { xdotool key --delay 150 "$@"; sleep 2.5; }
xdotool type --delay 150 20190114
sleep 1.5
step alt+Down # the calendar, on the editor's date
step Right
step Down
step Return # the day picked, back in the editor
# The speech-dispatcher that Orca started for this session.
for pid in $(pgrep -f "$E2E_TMP/runtime/speech-dispatcher"); do e2e_track "$pid"; done
sed -n -E "s/.*SPEECH OUTPUT: (.*)/\1/p" "$E2E_TMP/orca.debug" | sed -E "s/ *\{'established': False\}//"
e2e_close_with_alt_f4
