#!/usr/bin/env bash
# Times `wz-holidays FIRST LAST > /dev/null` against the npm package japanese-holidays listing the
# same years, whole processes, median of RUNS each, interleaved in the same run. A developer's
# measurement, not part of ./dev test: it installs the package into a cache folder outside the
# repository when it is missing (needs node and npm).
#   bench/holidays-vs-npm.sh [WZ_HOLIDAYS] [FIRST LAST]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/bin/wz-holidays}
first=${2:-1948}
last=${3:-9999}
runs=${RUNS:-7}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/wz-bench/npm
if [ ! -d "$cache/node_modules/japanese-holidays" ]; then
  mkdir -p "$cache"
  (cd "$cache" && npm install --silent --no-audit --no-fund japanese-holidays >/dev/null)
fi
lister=$cache/list.js
cat >"$lister" <<'JS'
const holidays = require('japanese-holidays');
const first = +process.argv[2], last = +process.argv[3];
const pad = (n, w) => String(n).padStart(w, '0');
const out = [];
for (let y = first; y <= last; ++y)
  for (const h of holidays.getHolidaysOf(y))
    out.push(`${pad(y, 4)}-${pad(h.month, 2)}-${pad(h.date, 2)}\t${h.name}\n`);
process.stdout.write(out.join(''));
JS

# Wall time of one run in milliseconds, read from the shell's own clock (no process of its own).
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# "median (min-max)" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%.1f ms (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

ours=() theirs=()
for _ in $(seq "$runs"); do
  ours+=("$(elapsed "$program" "$first" "$last")")
  theirs+=("$(elapsed node "$lister" "$first" "$last")")
done
o=$(printf '%s\n' "${ours[@]}" | summary)
t=$(printf '%s\n' "${theirs[@]}" | summary)
echo "wz-holidays $first $last: median $o"
echo "japanese-holidays (npm): median $t"
awk -v o="${o%% *}" -v t="${t%% *}" 'BEGIN { printf "ratio of the medians: %.0fx\n", t / o }'
