#!/usr/bin/env bash
# What Orca says while a user types a date and picks a day from the calendar with the keyboard,
# then types a date that does not exist into the end date and is refused, types a good one and
# goes on with Tab to the next row, read from the log of the speech-dispatcher Orca speaks
# through.
# By hand, not in the tests (./dev listen installs orca, espeak-ng and speech-dispatcher-espeak-ng
# and runs it), and times nothing.
#   tests/e2e/access/listen-with-orca.sh [BUILD_DIR]
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
program=${1:-$here/../../../build}/bin/wz-date-entry
command -v orca >/dev/null || { echo "listen: orca is not installed" >&2; exit 2; }

e2e_start_display
e2e_start_accessibility_bus
unset QT_QPA_PLATFORM
# No sound card: espeak-ng speaks into libao's null driver. Log level 5 logs what is spoken.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$E2E_TMP/speechd-log"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
LogLevel 5
LogDir "$E2E_TMP/speechd-log"
CONF
echo "default_driver=null" >"$HOME/.libao"
# Orca of its own: no --replace (which would end every Orca of the user, a developer's own
# included), its settings in a private folder.
mkdir -p "$E2E_TMP/orca-prefs"
orca --user-prefs "$E2E_TMP/orca-prefs" --disable braille \
  >/dev/null 2>&1 &
e2e_track $!
sleep 4
e2e_start_program "$program"
e2e_open_main_form
sleep 2
step() { xdotool key --delay 150 "$@"; sleep 2.5; }
xdotool type --delay 150 20190114
sleep 1.5
step alt+Down # the calendar, on the editor's date
step Right
step Down
step Return # the day picked, back in the editor
step Tab     # the end date
xdotool type --delay 150 20191345
sleep 1.5
step Return # refused: the month does not exist
step Escape Escape
xdotool type --delay 150 20190130 # the end date after all
sleep 1.5
step Tab # on to the next row, whose row header is heard
xdotool type --delay 150 2019
sleep 1.5
step Escape Escape
# The speech-dispatcher that Orca started for this session.
for pid in $(pgrep -f "$E2E_TMP/runtime/speech-dispatcher"); do e2e_track "$pid"; done
# Speech-dispatcher writes each message into its log as it takes it (Orca's debug file is
# buffered, so its last lines may still be unwritten here): the text, its SSML marks taken out.
sed -n -E "s/.*Queueing message \|(.*)\| with priority.*/\1/p" "$E2E_TMP/speechd-log/speech-dispatcher.log" |
  sed -E "s/<[^>]*>//g"
e2e_close_with_alt_f4
