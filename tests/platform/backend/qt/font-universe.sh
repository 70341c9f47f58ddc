#!/usr/bin/env bash
# The program's narrowed font list loses nothing: in each font setup below, every character of
# the program's texts is drawn by the same families, with the same pixels, as through the whole
# font list (font-universe-probe prints both).
#   tests/platform/backend/qt/font-universe.sh PROBE
set -uo pipefail
probe=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/wz-fonts.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# Nobody's own fontconfig setup or fonts, and a cache of this run's own for the fonts it adds.
# fontconfig reads the user's fonts from XDG_DATA_HOME, so it is this run's too; the data
# folders below it are the system's alone.
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/runtime \
  XDG_DATA_HOME=$tmp/data XDG_DATA_DIRS=/usr/local/share:/usr/share
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Fonts enough for a desktop, whatever is installed here: copies of DejaVu Serif in the user's
# font folder, under a name that nothing here asks for.
copies=$XDG_DATA_HOME/fonts/copies
mkdir -p "$copies"
serif=$(fc-match -f '%{file}' 'DejaVu Serif')
for i in $(seq 300); do ln -s "$serif" "$copies/serif-$i.ttf"; done
copies_rule="
  <match target=\"scan\">
    <test name=\"file\" compare=\"contains\"><string>$copies/</string></test>
    <edit name=\"family\" mode=\"assign_replace\"><string>Copy Serif</string></edit>
  </match>"
unset FONTCONFIG_FILE FONTCONFIG_PATH
system_conf=/etc/fonts/fonts.conf
[ -f "$system_conf" ] || { echo "font-universe: no $system_conf" >&2; exit 1; }
failures=0
fail() { echo "font-universe: FAIL: $*" >&2; failures=$((failures + 1)); }

conf() { # conf FILE BODY: a fontconfig file holding BODY
  mkdir -p "$(dirname "$1")"
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n%s\n</fontconfig>\n' "$2" >"$1"
}
# user_conf [BODY]: the user's fonts.conf, the copies' rule and BODY.
user_conf() { conf "$XDG_CONFIG_HOME/fontconfig/fonts.conf" "$copies_rule${1:-}"; }

families() { sed -n 's/^families //p' "$1"; }

# probe_both NAME narrower|whole: the probe's output through the whole list and through the
# narrowed one, in $tmp/NAME.whole and $tmp/NAME.narrowed; fails when they differ, or when the
# narrowed list does not have fewer families than the whole one (or, for "whole", as many).
probe_both() {
  "$probe" whole >"$tmp/$1.whole" 2>"$tmp/$1.whole.err" &
  local whole=$!
  "$probe" narrowed >"$tmp/$1.narrowed" 2>"$tmp/$1.narrowed.err"
  local narrowed=$?
  wait "$whole" || fail "$1: the probe failed on the whole list: $(cat "$tmp/$1.whole.err")"
  [ "$narrowed" = 0 ] || fail "$1: the probe failed on the narrowed list: $(cat "$tmp/$1.narrowed.err")"
  if ! cmp -s "$tmp/$1.whole" "$tmp/$1.narrowed"; then
    fail "$1: the narrowed list draws otherwise than the whole one:"
    diff "$tmp/$1.whole" "$tmp/$1.narrowed" | head -20 >&2
  fi
  local all kept
  all=$(families "$tmp/$1.whole.err") kept=$(families "$tmp/$1.narrowed.err")
  if [ "$2" = narrower ]; then
    [ "$kept" -lt "$all" ] || fail "$1: the list was not narrowed ($kept of $all families)"
  else
    [ "$kept" = "$all" ] || fail "$1: the list was narrowed ($kept of $all families)"
  fi
  echo "font-universe: $1: $(grep -c '^font' "$tmp/$1.whole") fonts alike, $kept of $all families"
}

# The fonts installed here, and the user's configuration the system's includes. Words of other
# scripts, as a paste brings them, are drawn by the fonts they would be without the narrowing
# (./dev installs fonts for these).
user_conf
probe_both installed narrower
# A second start with nothing changed reads the choice of files back, and draws alike.
"$probe" narrowed >"$tmp/installed.again" 2>/dev/null
cmp -s "$tmp/installed.narrowed" "$tmp/installed.again" ||
  fail "installed: a second start draws otherwise than the first"
for word in ไทย हिन्दी العربية 한국어 😀; do
  grep -q "^  $word .. $word: [^n]" "$tmp/installed.narrowed" ||
    fail "installed: $word is not drawn: $(grep -m1 "$word" "$tmp/installed.narrowed")"
done

# A user's alias (the Windows name ＭＳ Ｐゴシック for a family the font map does not name) and a
# hinting rule, in ~/.config/fontconfig/fonts.conf: both apply, through either list.
user_conf '
  <alias binding="strong"><family>ＭＳ Ｐゴシック</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <match target="font">
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>'
probe_both user-rules narrower
grep -q '^font ＭＳ Ｐゴシック.*: .*ＭＳ Ｐゴシック' "$tmp/user-rules.narrowed" ||
  fail "user-rules: the alias did not make ＭＳ Ｐゴシック a family of its font"
[ "$(grep pixels "$tmp/user-rules.narrowed")" != "$(grep pixels "$tmp/installed.narrowed")" ] ||
  fail "user-rules: the hinting rule changed no pixel"
user_conf

# A user's rule that puts another family in place of a mapped one by name: the program's text
# is drawn by that family, through either list, and falls back as it would with that family.
user_conf '
  <match target="pattern">
    <test name="family"><string>IPAPGothic</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Serif</string></edit>
  </match>'
probe_both replaced-family narrower
grep -A1 '^font ＭＳ Ｐゴシック' "$tmp/replaced-family.narrowed" | grep -q '^    .. ~: DejaVu Serif$' ||
  fail "replaced-family: ＭＳ Ｐゴシック's ASCII is not drawn by DejaVu Serif: $(grep -m1 -A1 '^font ＭＳ Ｐゴシック' "$tmp/replaced-family.narrowed")"
user_conf

# No IPA font and no other font with Japanese that the font map knows: the only Japanese font is
# a copy of IPAGothic under a name of its own. Japanese is still drawn, and by it.
ipagothic=$(fc-match -f '%{file}' 'IPAGothic')
mkdir -p "$tmp/fonts"
ln -s "$ipagothic" "$tmp/fonts/gothic.ttf"
export FONTCONFIG_FILE=$tmp/no-ipa.conf
conf "$FONTCONFIG_FILE" "
  <include>$system_conf</include>
  <dir>$tmp/fonts</dir>
  <match target=\"scan\">
    <test name=\"file\"><string>$tmp/fonts/gothic.ttf</string></test>
    <edit name=\"family\" mode=\"assign_replace\"><string>Test Gothic</string></edit>
  </match>
  <selectfont>
    <acceptfont><pattern><patelt name=\"family\"><string>Test Gothic</string></patelt></pattern></acceptfont>
    <rejectfont><pattern><patelt name=\"lang\"><string>ja</string></patelt></pattern></rejectfont>
  </selectfont>"
probe_both no-ipa narrower
grep -q 'Test Gothic' "$tmp/no-ipa.narrowed" || fail "no-ipa: nothing was drawn by the Japanese font"
! grep -q none "$tmp/no-ipa.narrowed" || fail "no-ipa: characters without a glyph: $(grep none "$tmp/no-ipa.narrowed" | head -3)"

# None of the families the map names and no Japanese: the list stays whole.
conf "$FONTCONFIG_FILE" "
  <include>$system_conf</include>
  <selectfont>
    <acceptfont><pattern><patelt name=\"family\"><string>DejaVu Serif</string></patelt></pattern></acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>"
probe_both unknown-families whole

[ "$failures" = 0 ] || exit 1
echo "font-universe: the narrowed list draws as the whole one in every setup"
