#!/usr/bin/env bash
# Regenerates docs/balance.md: the three simulated players (tarnvale-sim)
# over 30 virtual days from a new player's start, one chart comparing them
# (docs/balance-chart.png; its SVG stays in build/balance/) and their
# summaries.
#
#   tools/sim/balance_report.sh [--days N] [--seed S]
#
# The runs go to build/balance/<strategy>/ and run side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
days=30
seed=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --days) days=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: $0 [--days N] [--seed S]" >&2; exit 2 ;;
  esac
done
strategies=(casual video idler)

if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target tarnvale-sim >/dev/null

pids=()
for strategy in "${strategies[@]}"; do
  build/tarnvale-sim --strategy "$strategy" --days "$days" --seed "$seed" --out "build/balance/$strategy" \
    >"build/balance-$strategy.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "the ${strategies[$i]} run failed:" >&2
    cat "build/balance-${strategies[$i]}.log" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] || exit $status

timelines=()
for strategy in "${strategies[@]}"; do timelines+=("$strategy=build/balance/$strategy/timeline.csv"); done
/usr/bin/python3 tools/sim/plot_timeline.py --title "Tarnvale: three players over $days virtual days (seed $seed)" \
  --out build/balance/comparison "${timelines[@]}"
cp build/balance/comparison.png docs/balance-chart.png

{
  echo "# Balance report"
  echo
  echo "Three simulated players on the real game (\`build/tarnvale-sim\`, see the"
  echo "README), each from a new player's first start over $days virtual days, seed"
  echo "$seed, the default step. Regenerate with \`tools/sim/balance_report.sh\`; the"
  echo "runs' timelines and single charts are left in \`build/balance/\`."
  echo
  echo "- casual: buys when affordable, merges the best pair, collects with the"
  echo "  hand, opens boxes, never watches a video;"
  echo "- video: the same, and takes every rewarded video the game offers;"
  echo "- idler: plays like the casual player a few minutes near 08:00, 12:30,"
  echo "  19:00 and 22:30 and is away in between (offline income as the game pays it)."
  echo
  echo "Coins on a log scale above; player level (solid) and top unit level"
  echo "(dashed) below."
  echo
  echo "![coins and levels of the three players](balance-chart.png)"
  for strategy in "${strategies[@]}"; do
    echo
    echo "## $strategy"
    echo
    echo '```'
    cat "build/balance/$strategy/summary.txt"
    echo '```'
  done
} >docs/balance.md
echo "wrote docs/balance.md and docs/balance-chart.png"
