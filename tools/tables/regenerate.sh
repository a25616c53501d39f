#!/usr/bin/env bash
# Rebuilds every authored table from generate_tables.py, imports the pool
# sheets and regenerates the balance report, the simulated players on the
# real game (docs/balance.md). Extra arguments go to tools/sim/balance_report.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tools/tables/generate_tables.py
if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build build --target import-sheets
build/import-sheets
tools/sim/balance_report.sh "$@"
