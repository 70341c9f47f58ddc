#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, checks the files a user and a developer get,
# then configures, builds and runs two small outside programs against the installed CMake
# package, which link every installed target between them (the Qt backend included).
#   install-tree.sh BUILD_DIR SCRATCH_DIR CXX_COMPILER
set -euo pipefail
build=${1:?usage: install-tree.sh BUILD_DIR SCRATCH_DIR CXX_COMPILER}
scratch=${2:?}
cxx=${3:?}
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$scratch"
mkdir -p "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

missing=0
for f in bin/wz-date-entry bin/wz-holidays share/applications/wz-date-entry.desktop \
  share/icons/hicolor/scalable/apps/wz-date-entry.svg share/icons/hicolor/48x48/apps/wz-date-entry.png \
  share/man/man1/wz-holidays.1.gz share/man/man1/wz-date-entry.1.gz include/wzDateEntry/components/wzDateEditIsHoliday.h \
  include/wzDateEntry/platform/ui/forms/TForm.h lib/cmake/wzDateEntry/wzDateEntryConfig.cmake; do
  [ -e "$prefix/$f" ] || { echo "install-tree: $f is not installed" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1
[ "$(od -An -tx1 -N8 "$prefix/share/icons/hicolor/48x48/apps/wz-date-entry.png" | tr -d ' ')" = 89504e470d0a1a0a ] ||
  { echo "install-tree: the 48 px icon is no PNG" >&2; exit 1; }
gzip -t "$prefix/share/man/man1/wz-holidays.1.gz" "$prefix/share/man/man1/wz-date-entry.1.gz"

cmake -S "$here/consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log"
cmake --build "$scratch/consumer" -j 2 >"$scratch/build.log" ||
  { cat "$scratch/build.log" >&2; exit 1; }
out=$("$scratch/consumer/consumer")
echo "$out"
[ "$out" = "2021-01-01 元日; calendar shown at 200,300 on 2021-01-01" ] ||
  { echo "install-tree: the outside program said: $out" >&2; exit 1; }
out=$(QT_QPA_PLATFORM=offscreen "$scratch/consumer/qt-consumer")
echo "$out"
[ "$out" = "grid 2021年01月01日; changed Panel1" ] ||
  { echo "install-tree: the outside Qt program said: $out" >&2; exit 1; }
rm -rf "$scratch"
