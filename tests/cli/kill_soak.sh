#!/usr/bin/env bash
# The save survives kill -9 at any moment: one private data directory, the
# game started and killed again and again after a random short while. Each
# start reads what the last killed run left; the periodic write (every 0.05 s
# of game time here) keeps replacing the file while the kills land. After every kill the file must
# decipher to the whole player state, never half a write, and no start may
# have found it corrupt.
set -u
game=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
key=$(printf '%s' tarnvalelocalsavefilecipherkeyab | od -An -tx1 | tr -d ' \n')
export TARNVALE_SAVE_PERIODIC_SECONDS=0.05 TARNVALE_SAVE_CHANGE_SECONDS=0

# The board state (20 slots, slot 9's first unit) is written only by the
# writes during play: the first start's file has no board yet, and a killed
# run never reaches the quit path.
board='^\{"PlantList":\[(null,){9}\{"Id":0,[^]]*\],.*"CoinsNum":'

run_and_kill() {
  "$game" --headless --home "$home" 2>>"$work/stderr.log" &
  local pid=$!
  sleep "$1"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
}

failures=0
midwrite=0  # kills that left a temporary file: they landed inside a write
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run_and_kill 2
for ((i = 1; i <= kills; i++)); do
  plain=$(openssl enc -d -aes-256-ecb -K "$key" -base64 -A -in "$home/ComData/ComSave" 2>&1)
  if ! grep -qE "$board" <<<"$plain"; then
    fail "after kill $i the save is not the board state: $(head -c 200 <<<"$plain")"
    break
  fi
  # Kills between 30 and 149 ms after the start: during loading, the board's
  # start and the writes (several a second, each with its flushes).
  run_and_kill "0.$(printf '%03d' $((RANDOM % 120 + 30)))"
  [[ -e $home/ComData/ComSave.tmp ]] && midwrite=$((midwrite + 1))
done

leftovers=$(ls "$home/ComData" | grep -vxE 'ComSave|ComSave\.tmp')
[[ -z $leftovers ]] || fail "files beside the save: $leftovers"
if grep -q 'cannot be read' "$work/stderr.log"; then fail "a start found the save unreadable: $(grep -m1 'cannot be read' "$work/stderr.log")"; fi
echo "$kills kills ($midwrite inside a write), $failures failures"
[[ $failures -eq 0 ]]
