#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcpp-httplib-dev libsqlite3-dev
  libboost-dev libpqxx-dev postgresql-15
  libssl-dev openssl
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-wqy-microhei
  xvfb xauth
  chromium libpng-dev
  # The package test: CPack's dependency lookup (dpkg-shlibdeps) and the
  # validators of the desktop entry and the AppStream metadata.
  dpkg-dev file desktop-file-utils appstream
  # The art scripts' SVG renderer (the contact sheet of the window tests).
  librsvg2-bin
  # The simulator's charts.
  python3-matplotlib
  # The format check of the sources.
  clang-format
)
# The dashboard's chart library comes from npm at build time. Any Node.js
# with npm will do (one from elsewhere may already provide both).
if ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# The tests start PostgreSQL servers of their own; the package need not
# set up and start one of its own on a machine that had none.
if [[ " ${missing[*]} " == *" postgresql-15 "* && ! -e /etc/postgresql-common/createcluster.conf ]]; then
  "${sudo_cmd[@]}" mkdir -p /etc/postgresql-common
  echo "create_main_cluster = false" | "${sudo_cmd[@]}" tee /etc/postgresql-common/createcluster.conf >/dev/null
fi
"${sudo_cmd[@]}" apt-get update -qq
# Keeps a configuration file written above when its package arrives.
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
