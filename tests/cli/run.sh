#!/usr/bin/env bash
# The game binary's command line: exit statuses and messages of the flags.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# expect STATUS PATTERN -- ARGS...: the run exits with STATUS and its output matches PATTERN.
expect() {
  local status=$1 pattern=$2
  shift 3
  local output actual
  output=$("$game" "$@" 2>&1)
  actual=$?
  if [[ $actual -ne $status ]] || ! grep -qE -- "$pattern" <<<"$output"; then
    echo "FAIL: tarnvale $* -> status $actual (wanted $status), output:"
    echo "$output" | head -n 5
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"

expect 0 'usage: tarnvale' -- --help
expect 0 '^tarnvale [0-9]+\.[0-9]+\.[0-9]+$' -- --version
expect 2 'takes no value' -- --version=1
expect 0 '' -- --headless --quit-after 1
expect 0 '' -- --headless --quit-after=0.5 --seed 7 --log
expect 2 'unknown option "--bogus"' -- --bogus
expect 2 'quit-after needs a number' -- --headless --quit-after soon
expect 2 'quit-after needs a number' -- --headless --quit-after -1
expect 2 'seed needs a whole number' -- --seed 4294967296
expect 2 'needs a value' -- --home
expect 2 'renderer needs auto, gpu or software, not "vulkan"' -- --renderer vulkan
expect 2 'renderer chooses how the window draws' -- --headless --renderer software
expect 0 '' -- --headless --quit-after 0.5 --renderer auto
expect 2 'takes no value' -- --headless=yes
expect 2 'data folder .* not found' -- --headless --quit-after 1 --data-dir "$work/nothing"
expect 2 'cannot read script' -- --headless --script "$work/missing.txt"

echo '{"weather": {"tokenz": {}}}' >"$work/bad-settings.json"
expect 2 'unknown setting "weather.tokenz"' -- --headless --quit-after 1 --settings "$work/bad-settings.json"
expect 2 'settings' -- --headless --quit-after 1 --settings "$work/absent.json"
TARNVALE_ADS_STANDIN_LOAD_SECONDS=fast expect 2 'TARNVALE_ADS_STANDIN_LOAD_SECONDS' -- --headless --quit-after 1

# Settings and flags that cannot work: a clear message and status 2 each.
echo '{"http": {"deadline_seconds": 1e400}}' >"$work/overflow.json"
expect 2 'settings file .*overflow.json: a number is out of range' -- --headless --quit-after 1 --settings "$work/overflow.json"
expect 2 'settings file /dev/zero is larger than 1048576 bytes' -- --headless --quit-after 1 --settings /dev/zero
echo '{"http": {"max_answer_bytes": 0.5}}' >"$work/fraction.json"
expect 2 'setting "http.max_answer_bytes" in .* must be a whole number of bytes' -- --headless --quit-after 1 --settings "$work/fraction.json"
touch "$work/a-file"
expect 2 'private data directory .*a-file is not a directory' -- --headless --quit-after 1 --home "$work/a-file"
mkdir -p "$work/a-folder"
expect 2 'cannot read script .*a-folder' -- --headless --script "$work/a-folder"

expect 2 'screenshot needs a window' -- --headless --quit-after 1 --screenshot "$work/shot.png"
expect 2 'screenshot needs a non-empty path' -- --screenshot=
printf 'screenshot %s\n' "$work/headless.png" >"$work/headless-shot.txt"
expect 1 'headless-shot.txt:1: no screenshots without a window' -- --headless --script "$work/headless-shot.txt"
# No display: a clear failure, not an invisible window.
DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11 expect 1 'cannot open a window' -- --quit-after 1

printf 'frames 2\nadvance 0.5\ndump\nquit\nbogus-command\n' >"$work/good.txt"
expect 0 '^screen LoadingScene' -- --headless --script "$work/good.txt"
# The loading figure reaches 100.00% within about two seconds; then the game screen is the only one.
printf 'advance 3\ndump\n' >"$work/to-game.txt"
expect 0 '^screen demo' -- --headless --script "$work/to-game.txt"
printf 'frames 1\n\n# comment\nclick Nowhere/Button\n' >"$work/bad.txt"
expect 1 'bad.txt:4: no node "Nowhere/Button"' -- --headless --script "$work/bad.txt"
printf 'wait-for Nowhere 0.2\n' >"$work/timeout.txt"
expect 1 'timeout.txt:1: "Nowhere" still missing after 0.2 s' -- --headless --script "$work/timeout.txt"

# A first start in an empty --home leaves the save file, readable with the
# openssl command line and the documented default key: the fresh state with
# the board's first unit (level 1) on slot 9.
check_save() {
  local home="$work/home"
  "$game" --headless --quit-after 2 --home "$home" >/dev/null 2>&1
  local key plain
  key=$(printf '%s' tarnvalelocalsavefilecipherkeyab | od -An -tx1 | tr -d ' \n')
  plain=$(openssl enc -d -aes-256-ecb -K "$key" -base64 -A -in "$home/ComData/ComSave" 2>&1)
  if grep -qE '^\{"PlantList":\[(null,){9}\{"Id":0,[^]]*\],.*"CoinsNum":20000.0,"PlayerLevel":1,' <<<"$plain"; then
    passes=$((passes + 1))
  else
    echo "FAIL: save file after a first start: $plain" | head -c 400
    failures=$((failures + 1))
  fi
}
check_save

# SIGTERM takes the normal quit path and exits 0. The first log line comes
# after the quit handlers are in place.
"$game" --headless --log >/dev/null 2>"$work/headless.log" &
pid=$!
for _ in $(seq 200); do [[ -s $work/headless.log ]] && break; sleep 0.05; done
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $status -eq 0 ]]; then passes=$((passes + 1)); else echo "FAIL: SIGTERM -> status $status"; failures=$((failures + 1)); fi

# SIGHUP (the terminal closed) takes the quit path too: status 0 and the save
# written at quit (its quit time is set only there).
"$game" --headless --log --home "$work/hup" >/dev/null 2>"$work/hup.log" &
pid=$!
for _ in $(seq 200); do [[ -s $work/hup.log ]] && break; sleep 0.05; done
kill -HUP "$pid"
wait "$pid"
status=$?
key=$(printf '%s' tarnvalelocalsavefilecipherkeyab | od -An -tx1 | tr -d ' \n')
plain=$(openssl enc -d -aes-256-ecb -K "$key" -base64 -A -in "$work/hup/ComData/ComSave" 2>&1)
if [[ $status -eq 0 ]] && ! grep -q '"LastQuitGameTime":"2019-01-01T00:00:00"' <<<"$plain"; then
  passes=$((passes + 1))
else
  echo "FAIL: SIGHUP -> status $status, save: $(head -c 200 <<<"$plain")"
  failures=$((failures + 1))
fi

# A weather service that answers one byte every two seconds holds up
# neither the quit nor the exit: SIGTERM ends the game within a second.
python3 -u - >"$work/trickle.port" <<'PY' &
import socket, threading, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(16)
print(listener.getsockname()[1], flush=True)
def trickle(connection):
    try:
        for byte in b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}":
            connection.send(bytes([byte]))
            time.sleep(2)
    except OSError:
        pass
while True:
    connection, _ = listener.accept()
    print("accepted", flush=True)
    threading.Thread(target=trickle, args=(connection,), daemon=True).start()
PY
trickler=$!
for _ in $(seq 100); do [[ -s $work/trickle.port ]] && break; sleep 0.05; done
slow=http://127.0.0.1:$(head -n 1 "$work/trickle.port")
TARNVALE_WEATHER_BASE_URL=$slow TARNVALE_IPLOCATION_BASE_URL=$slow TARNVALE_REPORTING_BASE_URL=$slow \
  "$game" --headless --home "$work/trickled" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do [[ $(grep -c accepted "$work/trickle.port") -ge 2 ]] && break; sleep 0.05; done
sleep 0.5
start=$(date +%s%N)
kill -TERM "$pid"
wait "$pid"
status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
kill "$trickler"
wait "$trickler" 2>/dev/null
echo "quit with a trickling service: ${elapsed_ms} ms"
if [[ $status -eq 0 && $elapsed_ms -lt 1000 ]]; then
  passes=$((passes + 1))
else
  echo "FAIL: quit with a trickling service -> status $status after ${elapsed_ms} ms"
  failures=$((failures + 1))
fi

# A real window on a virtual display: the one the test command started for
# this run (tests/hermetic.sh with TARNVALE_TEST_DISPLAY), or by hand one from
# xvfb-run when it is there. Window system libraries keep memory to the end,
# so leak checks are off for these.
is_png() { [[ -s $1 ]] && [[ $(head -c 8 "$1" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; }
check() {
  if "$@"; then passes=$((passes + 1)); else echo "FAIL: $*"; failures=$((failures + 1)); fi
}
windowed=()
if [[ -n ${TARNVALE_TEST_DISPLAY:-} ]]; then
  if [[ -n ${DISPLAY:-} ]]; then
    windowed=(env ASAN_OPTIONS=detect_leaks=0)
  else
    echo "FAIL: the test command promised a display and there is none"
    failures=$((failures + 1))
  fi
elif command -v xvfb-run >/dev/null; then
  windowed=(env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24")
fi
if [[ ${#windowed[@]} -gt 0 ]]; then
  check "${windowed[@]}" "$game" --quit-after 0.5 --screenshot "$work/window.png"
  check is_png "$work/window.png"
  printf 'frames 2\nscreenshot %s\nquit\n' "$work/scripted.png" >"$work/window-shot.txt"
  check "${windowed[@]}" "$game" --script "$work/window-shot.txt"
  check is_png "$work/scripted.png"
  # SIGTERM to a windowed game: the normal quit path, and the screenshot at quit.
  "${windowed[@]}" sh -c 'exec "$0" --log --screenshot "$1" 2>"$2" & echo $! >"$3"; wait $!' \
    "$game" "$work/terminated.png" "$work/terminated.log" "$work/terminated.pid" &
  runner=$!
  for _ in $(seq 100); do grep -q 'window:' "$work/terminated.log" 2>/dev/null && break; sleep 0.1; done
  kill -TERM "$(cat "$work/terminated.pid")"
  wait "$runner"
  check test $? -eq 0
  check is_png "$work/terminated.png"
fi

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
