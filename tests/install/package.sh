#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root (dpkg -x) and
# runs wz-holidays from there; checks the package's declared dependencies and its desktop entry.
#   package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=${1:?usage: package.sh BUILD_DIR SCRATCH_DIR}
scratch=${2:?}
fail() { echo "package: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$scratch/out" -maxdepth 1 -name 'wz-date-entry_*.deb' | head -1)
[ -n "$deb" ] || fail "no wz-date-entry_*.deb in $scratch/out"
echo "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6gui6 qt6-qpa-plugins; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends does not name $lib"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "\bqt6-wayland\b" <<<"$recommends" || fail "Recommends does not name qt6-wayland: $recommends"

root=$scratch/root
dpkg -x "$deb" "$root"
for f in usr/bin/wz-date-entry usr/bin/wz-holidays usr/share/applications/wz-date-entry.desktop \
  usr/share/icons/hicolor/48x48/apps/wz-date-entry.png usr/share/man/man1/wz-holidays.1.gz usr/share/man/man1/wz-date-entry.1.gz; do
  [ -e "$root/$f" ] || fail "$f is not in the package"
done
[ ! -e "$root/usr/include" ] || fail "the package carries the development headers"
# The title bar plugin of Qt's Wayland platform, where the build made one, lies where the
# program looks for it: its plugin folder, from /usr/bin as from the build tree's bin.
built=$(cd "$build" && find lib -path '*/wayland-decoration-client/libwz-titlebar.so' 2>/dev/null | head -1)
if [ -n "$built" ]; then
  [ -e "$root/usr/$built" ] || fail "$built is not in the package under usr/"
fi

listed=$("$root/usr/bin/wz-holidays" 2021)
[ "$(head -1 <<<"$listed")" = $'2021-01-01\t元日' ] || fail "wz-holidays 2021 begins: $(head -1 <<<"$listed")"
[ "$(wc -l <<<"$listed")" -eq 17 ] || fail "wz-holidays 2021 lists $(wc -l <<<"$listed") days, not 17"
"$root/usr/bin/wz-holidays" --version | grep -qx "wz-holidays [0-9.]*" || fail "no --version"
DISPLAY= "$root/usr/bin/wz-date-entry" --version | grep -qx "wz-date-entry [0-9.]*" ||
  fail "wz-date-entry --version"

desktop-file-validate "$root/usr/share/applications/wz-date-entry.desktop" ||
  fail "the desktop entry does not validate"
rm -rf "$scratch"
