#!/usr/bin/env bash
# hermetic.sh COMMAND...: runs one test process in a world of its own, so it
# neither reads nor changes the machine's state:
#   - HOME, the XDG data, config and cache folders and TMPDIR lie in a fresh
#     temporary directory, removed when the command ends;
#   - the game's service addresses lead nowhere (nothing listens on port 1),
#     so a test that forgets to start its own server fails instead of
#     reaching a service the developer runs;
#   - the developer's display is out of reach; with TARNVALE_TEST_DISPLAY set
#     the command gets a virtual X display of its own, and a missing Xvfb is
#     a failure.
# The command's exit status is the script's. Nothing is printed on standard
# output: test discovery reads the test list there.
set -euo pipefail

root=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-test.XXXXXX")
xvfb_pid=
finish() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap finish EXIT

mkdir -p "$root/home/.config" "$root/home/.local/share" "$root/home/.cache" "$root/tmp"
# Servers a test starts under another user (PostgreSQL refuses to run as
# root) must reach their own folders under TMPDIR: others may pass, not list.
chmod 711 "$root"
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export TMPDIR="$root/tmp"

nowhere=http://127.0.0.1:1
export TARNVALE_REPORTING_BASE_URL=$nowhere TARNVALE_WEATHER_BASE_URL=$nowhere TARNVALE_IPLOCATION_BASE_URL=$nowhere

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

# Xvfb picks a free display number itself and writes it to the given file
# descriptor once it accepts clients, so parallel tests never race for one.
start_display() {
  if ! command -v Xvfb >/dev/null; then
    echo "hermetic.sh: Xvfb is not installed (tools/install-deps.sh installs xvfb)" >&2
    exit 1
  fi
  local number_file="$root/display" log="$root/xvfb.log"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 400); do
    if [[ -s $number_file ]]; then
      export DISPLAY=":$(<"$number_file")"
      return
    fi
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo "hermetic.sh: Xvfb did not start a display; its log:" >&2
  cat "$log" >&2
  exit 1
}
if [[ -n ${TARNVALE_TEST_DISPLAY:-} ]]; then start_display; fi

status=0
"$@" || status=$?
exit "$status"
