#!/usr/bin/env bash
# tarnvale-sim's command line: a short run writes its timeline, summary and
# charts and prints only the summary when its output is not a terminal; a
# broken invariant and a bad command line give their statuses.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$sim" --strategy casual --hours 0.2 --step 0.25 --out "$work/run" >"$work/stdout" 2>"$work/stderr"
status=$?
[[ $status -eq 0 ]] || fail "a short casual run exits with $status: $(head -n 3 "$work/stderr")"
for file in timeline.csv summary.txt chart.png chart.svg; do
  [[ -s "$work/run/$file" ]] || fail "no $file"
done
cmp -s "$work/stdout" "$work/run/summary.txt" || fail "the output is not the summary alone"
grep -q "invariants: all held" "$work/run/summary.txt" || fail "the invariants did not all hold"
[[ $(head -n 1 "$work/run/timeline.csv") == virtual_seconds,coins,* ]] || fail "the timeline has no header"
[[ $(wc -l <"$work/run/timeline.csv") -ge 12 ]] || fail "the timeline has fewer than 11 minutes"
head -c 8 "$work/run/chart.png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "chart.png is not a PNG"

"$sim" --strategy casual --hours 0.1 --step 0.25 --out "$work/broken" --fault negative-coins >"$work/stdout" 2>&1
status=$?
[[ $status -eq 1 ]] || fail "a broken invariant exits with $status"
grep -q "at 0d 00:02:00: the coins balance is" "$work/stdout" || fail "the broken invariant is not reported"

"$sim" --strategy hoarder --days 1 --out "$work/x" >"$work/stdout" 2>&1
status=$?
[[ $status -eq 2 ]] || fail "an unknown strategy exits with $status"
grep -q "usage: tarnvale-sim" "$work/stdout" || fail "an unknown strategy prints no usage"

[[ $failures -eq 0 ]] || exit 1
