#!/usr/bin/env bash
# Builds the Debian package of a release build (the preset "release": no
# tests, warnings stay warnings) into build/release/ and prints its path.
# Extra arguments go to the configure step (-DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release "$@" >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB >/dev/null)
ls build/release/tarnvale_*.deb
