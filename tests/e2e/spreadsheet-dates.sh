#!/usr/bin/env bash
# Spreadsheets get dates from the program, in an English locale (the C locale here), where
# neither reads 2019年01月04日 as a date:
# - the grid copied with Ctrl+A Ctrl+C offers text/html beside the text; gnumeric (ssconvert)
#   and LibreOffice (headless) read that table's date cells as dates, and the difference of two
#   of them is the days between;
# - a real paste through the X clipboard into gnumeric gives date cells whose difference is 16;
# - --export writes ISO dates, which ssconvert reads as dates, while the kept file stays as the
#   cells show it.
#   spreadsheet-dates.sh PROGRAM
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/main-grid-cells.sh"
program=${1:?usage: spreadsheet-dates.sh PROGRAM}
for tool in ssconvert gnumeric soffice; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (./dev installs gnumeric and libreoffice-calc-nogui)"
done

e2e_start_display
unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
folder=$XDG_DATA_HOME/wz-date-entry
kept=$folder/dates.tsv
header=$'開始年月日\t終了年月日'
mkdir -p "$folder"
dates="$header"$'\n2019年01月04日\t2019年01月20日\n2019年02月01日\t2019年03月01日\n'
printf '%s' "$dates" >"$kept"

# gnumeric_cells FILE: "row,col,type,value" for each cell ssconvert reads from FILE (type 40 a
# number, which a date is, 60 a string).
gnumeric_cells() {
  ssconvert -T Gnumeric_XmlIO:sax:0 "$1" "$E2E_TMP/cells.gnumeric" >/dev/null 2>&1 ||
    e2e_fail "ssconvert cannot read $1"
  sed -n 's/.*<gnm:Cell Row="\([0-9]*\)" Col="\([0-9]*\)" ValueType="\([0-9]*\)"[^>]*>\([^<]*\).*/\1,\2,\3,\4/p' \
    "$E2E_TMP/cells.gnumeric"
}
expect_gnumeric_dates() {
  e2e_expect_eq "$(gnumeric_cells "$1" | tr '\n' ' ')" \
    "0,0,60,開始年月日 0,1,60,終了年月日 1,0,40,43469 1,1,40,43485 2,0,40,43497 2,1,40,43525 " \
    "gnumeric's cells of $2"
}

# --- the clipboard's flavours ----------------------------------------------------------------
e2e_start_program "$program"
e2e_open_main_form
e2e_geometry "$E2E_WINDOW"
click_cell 2 1
xdotool key Escape; sleep 0.2
echo -n "" | xclip -selection clipboard
xdotool key ctrl+a ctrl+c
html_offered() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx text/html; }
e2e_poll 10 html_offered || e2e_fail "no text/html on the clipboard: $(xclip -selection clipboard -t TARGETS -o 2>&1)"
xclip -selection clipboard -o >"$E2E_TMP/grid.tsv"
xclip -selection clipboard -t text/html -o >"$E2E_TMP/grid.html"
e2e_expect_eq "$(cat "$E2E_TMP/grid.tsv")" "${dates%$'\n'}" "the text flavour, as the cells show it"
expect_gnumeric_dates "$E2E_TMP/grid.html" "the HTML flavour"

# LibreOffice reads the HTML flavour as dates; a formula in the sheet subtracts two of them.
profile=file://$E2E_TMP/libreoffice
lo() { timeout 120 soffice --headless "-env:UserInstallation=$profile" "$@" >>"$E2E_TMP/soffice.log" 2>&1; }
lo --infilter="HTML (StarCalc)" --convert-to fods --outdir "$E2E_TMP/lo" "$E2E_TMP/grid.html" ||
  e2e_fail "LibreOffice cannot read the HTML flavour: $(cat "$E2E_TMP/soffice.log")"
e2e_expect_eq "$(grep -o 'office:value-type="date" office:date-value="[0-9-]*"' "$E2E_TMP/lo/grid.fods" |
  sed 's/.*date-value="//; s/"//' | tr '\n' ' ')" "2019-01-04 2019-01-20 2019-02-01 2019-03-01 " \
  "LibreOffice's date cells of the HTML flavour"
python3 - "$E2E_TMP/lo/grid.fods" "$E2E_TMP/lo/sum.fods" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
rows = re.findall(r"<table:table-row[^>]*>.*?</table:table-row>", text, re.S)
formula = '<table:table-cell table:formula="of:=[.B2]-[.A2]"/></table:table-row>'
text = text.replace(rows[1], rows[1].replace("</table:table-row>", formula), 1)
open(sys.argv[2], "w", encoding="utf-8").write(text)
EOF
lo --convert-to csv --outdir "$E2E_TMP/lo" "$E2E_TMP/lo/sum.fods" ||
  e2e_fail "LibreOffice cannot compute the sheet: $(cat "$E2E_TMP/soffice.log")"
e2e_expect_eq "$(sed -n 2p "$E2E_TMP/lo/sum.csv" | awk -F, '{print $NF}')" 16 \
  "B2-A2 in LibreOffice"

# --- a real paste into gnumeric through the X clipboard ------------------------------------
printf '\n' >"$E2E_TMP/empty.csv"
ssconvert -T Gnumeric_XmlIO:sax:0 "$E2E_TMP/empty.csv" "$E2E_TMP/book.gnumeric" >/dev/null 2>&1 ||
  e2e_fail "ssconvert cannot make an empty workbook"
main_pid=$E2E_PROGRAM_PID
gnumeric --no-splash "$E2E_TMP/book.gnumeric" >"$E2E_TMP/gnumeric.log" 2>&1 &
gnumeric_pid=$!
e2e_track "$gnumeric_pid"
E2E_PROGRAM_PID=$gnumeric_pid
sheet=$(e2e_wait_window "book.gnumeric - Gnumeric" 60) || exit 1
e2e_make_active "$sheet"
sleep 1
xdotool key ctrl+Home ctrl+v
sleep 1
xdotool key ctrl+Home Right Right Down
xdotool type --delay 50 '=B2-A2'
xdotool key Return ctrl+s
saved() { gunzip -c "$E2E_TMP/book.gnumeric" 2>/dev/null | grep -q 'Col="2"'; }
e2e_poll 20 saved || e2e_fail "gnumeric did not save the pasted sheet"
ssconvert "$E2E_TMP/book.gnumeric" "$E2E_TMP/pasted.csv" >/dev/null 2>&1
e2e_expect_eq "$(sed -n 2p "$E2E_TMP/pasted.csv")" "2019/01/04,2019/01/20,16" \
  "the grid pasted into gnumeric, and B2-A2"
[ -n "${E2E_ARTIFACTS:-}" ] && mkdir -p "$E2E_ARTIFACTS" &&
  e2e_screenshot "$E2E_ARTIFACTS/spreadsheet-gnumeric-paste.png"
kill "$gnumeric_pid"
e2e_wait_exit "$gnumeric_pid" 20
E2E_PROGRAM_PID=$main_pid
e2e_make_active "$E2E_WINDOW"
e2e_close_with_alt_f4 20 "after the copy"
e2e_expect_eq "$(cat "$kept")" "${dates%$'\n'}" "the kept file after the copy"

# --- --export -----------------------------------------------------------------------------
"$program" --export "$E2E_TMP/export.tsv" 2>"$E2E_TMP/export.err" ||
  e2e_fail "--export failed: $(cat "$E2E_TMP/export.err")"
e2e_expect_eq "$(cat "$E2E_TMP/export.tsv")" \
  "$header"$'\n2019-01-04\t2019-01-20\n2019-02-01\t2019-03-01' "the exported file"
expect_gnumeric_dates "$E2E_TMP/export.tsv" "the exported file"
e2e_expect_eq "$(cat "$kept")" "${dates%$'\n'}" "the kept file, as the cells show it"
e2e_log "spreadsheet-dates: ok"
