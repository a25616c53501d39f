#!/usr/bin/env bash
# Synthesises the game's sounds with SoX and writes them to
# data/ComResources/Audio/ as 22050 Hz mono 16-bit WAV: one short clip for
# every effect the game plays and GameBgm, a 40-second loop of chords, a
# harp-like arpeggio and a bell melody whose reverb tail is folded back onto
# its start, so it loops without a seam.
#
# The outputs are committed; run this again only to change a sound. SoX is a
# tool of this script alone (the game neither builds nor runs with it), so
# the script installs it when it is missing. Runs are repeatable: SoX's
# random numbers are fixed (-R).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out_dir="$here/../../data/ComResources/Audio"

if ! command -v sox >/dev/null; then
  echo "installing sox" >&2
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends sox
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out_dir"

# Work files: 44100 Hz (the pluck voice needs it), 32-bit float.
rate=44100
work_format=(-r "$rate" -e floating-point -b 32)
# A fresh work file name (unique also when called in a subshell).
tmp() { mktemp --suffix=.wav -p "$work"; }

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# Frequency of a note name: C4, F#5, Bb3 (A4 = 440 Hz).
hz() {
  awk -v n="$1" 'BEGIN {
    pc["C"] = 0; pc["D"] = 2; pc["E"] = 4; pc["F"] = 5; pc["G"] = 7; pc["A"] = 9; pc["B"] = 11
    letter = substr(n, 1, 1); rest = substr(n, 2); accidental = 0
    if (substr(rest, 1, 1) == "#") { accidental = 1; rest = substr(rest, 2) }
    else if (substr(rest, 1, 1) == "b") { accidental = -1; rest = substr(rest, 2) }
    semitones = (rest - 4) * 12 + pc[letter] + accidental - 9
    printf "%.3f", 440 * 2 ^ (semitones / 12) }'
}

# sox with a null input of `channels` channels writing the work file `out`.
synth_to() {
  local out=$1 channels=$2
  shift 2
  sox -R -V1 -r "$rate" -c "$channels" -n "${work_format[@]}" "$out" "$@"
}

# A bell: fundamental, octave and an inharmonic partial, struck and decaying.
bell() {
  local out=$1 freq=$2 dur=$3
  synth_to "$out" 3 synth "$dur" sine "$freq" sine "$(calc "$freq * 2")" sine "$(calc "$freq * 2.756")" \
    remix 1v0.7,2v0.2,3v0.08 fade l 0.004 "$dur" "$(calc "$dur - 0.004")"
}

# A plucked string of `dur` seconds.
pluck() {
  local out=$1 freq=$2 dur=$3
  synth_to "$out" 1 synth "$dur" pluck "$freq" gain -6 lowpass 3500 fade l 0.003 "$dur" "$(calc "$dur - 0.003")"
}

# A soft held chord: triangles, slow swell and release, warm low-pass.
pad_chord() {
  local out=$1 dur=$2
  shift 2
  local voices=()
  for note in "$@"; do voices+=(triangle "$(hz "$note")"); done
  synth_to "$out" "$#" synth "$dur" "${voices[@]}" remix - gain -6 lowpass 1400 fade q 0.7 "$dur" 1.3
}

# `seconds` of silence.
rest() { synth_to "$1" 1 trim 0 "$2"; }

# Joins work files end to end.
join() {
  local out=$1
  shift
  sox -V1 "$@" "${work_format[@]}" "$out"
}

# Mixes "file@offset" items, each shifted by its offset in seconds and
# scaled by 1/n, so the sum cannot clip; levels are set afterwards.
mix_at() {
  local out=$1
  shift
  local inputs=()
  for item in "$@"; do
    local file=${item%@*} offset=${item#*@}
    if [[ "$offset" != "0" ]]; then
      local shifted
      shifted=$(tmp)
      sox -V1 "$file" "$shifted" pad "$offset"
      file=$shifted
    fi
    inputs+=("$file")
  done
  if [[ ${#inputs[@]} -eq 1 ]]; then
    sox -V1 "${inputs[0]}" "$out"
  else
    sox -V1 -m "${inputs[@]}" "$out"
  fi
}

# Writes the packaged clip: reverb when asked, peak level in dBFS, 22050 Hz
# mono 16-bit.
finish() {
  local in=$1 name=$2 peak=$3 reverb=${4:-}
  local effects=()
  [[ -n "$reverb" ]] && effects+=(pad 0 0.4 reverb "$reverb" 50 60)
  sox -R -V1 "$in" -r 22050 -c 1 -b 16 "$out_dir/$name.wav" "${effects[@]}" gain -n "$peak" rate 22050
}

# Notes struck one after another, `step` seconds apart, each ringing `ring` seconds.
arpeggio() {
  local out=$1 voice=$2 step=$3 ring=$4
  shift 4
  local items=() at=0
  for note in "$@"; do
    local file
    file=$(tmp)
    "$voice" "$file" "$(hz "$note")" "$ring"
    items+=("$file@$at")
    at=$(calc "$at + $step")
  done
  local mixed
  mixed=$(tmp)
  mix_at "$mixed" "${items[@]}"
  sox -V1 "$mixed" "$out" gain -n -6
}

# ---- effects ----

make_click() {
  local body tick
  body=$(tmp)
  tick=$(tmp)
  synth_to "$body" 1 synth 0.07 sine 1700-900 fade l 0.002 0.07 0.066
  synth_to "$tick" 1 synth 0.02 triangle 3200 fade l 0.001 0.02 0.019 vol 0.3
  local mixed
  mixed=$(tmp)
  mix_at "$mixed" "$body@0" "$tick@0"
  finish "$mixed" Click -5
}

make_drop() {
  local out
  out=$(tmp)
  arpeggio "$out" bell 0.07 0.3 E7 C7 G6 E7
  finish "$out" Drop -6
}

make_medal() {
  local out
  out=$(tmp)
  arpeggio "$out" bell 0.08 0.7 C6 E6 G6 C7 E7
  finish "$out" Medal -4 40
}

make_store_buy() {
  local first second out
  first=$(tmp)
  second=$(tmp)
  out=$(tmp)
  synth_to "$first" 1 synth 0.08 square "$(hz B5)" gain -6 lowpass 2800 fade q 0.003 0.08 0.01
  synth_to "$second" 1 synth 0.45 square "$(hz E6)" gain -6 lowpass 2800 fade l 0.003 0.45 0.44
  join "$out" "$first" "$second"
  finish "$out" StoreBuy -6
}

make_buy_fail() {
  local first second out
  first=$(tmp)
  second=$(tmp)
  out=$(tmp)
  synth_to "$first" 1 synth 0.14 triangle "$(hz G4)" gain -6 lowpass 1500 fade q 0.005 0.14 0.03
  synth_to "$second" 1 synth 0.32 triangle "$(hz Eb4)" gain -6 lowpass 1500 fade q 0.005 0.32 0.25
  join "$out" "$first" "$second"
  finish "$out" BuyFail -6
}

make_combo_success() {
  local sweep out
  sweep=$(tmp)
  synth_to "$sweep" 1 synth 0.16 sine 400-1200 fade q 0.01 0.16 0.06 vol 0.5
  local items=("$sweep@0")
  for note in C5 E5 G5 C6; do
    local file
    file=$(tmp)
    bell "$file" "$(hz "$note")" 0.7
    items+=("$file@0.12")
  done
  out=$(tmp)
  mix_at "$out" "${items[@]}"
  finish "$out" ComboSuccess -4 35
}

make_sell() {
  local out
  out=$(tmp)
  arpeggio "$out" bell 0.05 0.35 G5 C6 E6 G6
  finish "$out" Sell -5
}

# The wheel's ratchet: ticks that slow down over the 3.3 s of a spin.
make_rotate() {
  local tick files=() out
  tick=$(tmp)
  synth_to "$tick" 1 synth 0.018 square 2400 gain -6 lowpass 3000 fade l 0.001 0.018 0.017
  local gap
  for gap in 0.04 0.04 0.045 0.045 0.05 0.05 0.055 0.06 0.06 0.065 0.07 0.075 0.08 0.085 0.09 0.1 0.11 0.12 0.13 \
    0.15 0.17 0.19 0.22 0.26 0.3; do
    local silence
    silence=$(tmp)
    rest "$silence" "$gap"
    files+=("$tick" "$silence")
  done
  out=$(tmp)
  join "$out" "${files[@]}"
  finish "$out" Rotate -8
}

make_level_up() {
  local run out
  run=$(tmp)
  arpeggio "$run" bell 0.09 0.25 C5 E5 G5
  local items=("$run@0")
  for note in C5 E5 G5 C6; do
    local file
    file=$(tmp)
    synth_to "$file" 1 synth 0.9 triangle "$(hz "$note")" gain -6 lowpass 2500 fade q 0.01 0.9 0.6 tremolo 5 20
    items+=("$file@0.27")
  done
  out=$(tmp)
  mix_at "$out" "${items[@]}"
  finish "$out" LevelUp -4 40
}

make_exp_fly() {
  local shimmer ting out
  shimmer=$(tmp)
  ting=$(tmp)
  synth_to "$shimmer" 1 synth 0.3 sine 600-1800 tremolo 30 60 fade q 0.05 0.3 0.1 vol 0.6
  bell "$ting" "$(hz A6)" 0.35
  out=$(tmp)
  mix_at "$out" "$shimmer@0" "$ting@0.24"
  finish "$out" ExpFly -6 30
}

make_error() {
  local beep gap out
  beep=$(tmp)
  gap=$(tmp)
  out=$(tmp)
  synth_to "$beep" 2 synth 0.11 triangle 220 triangle 223 remix - gain -6 lowpass 1200 fade q 0.005 0.11 0.03
  rest "$gap" 0.05
  join "$out" "$beep" "$gap" "$beep"
  finish "$out" Error -6
}

make_ending_cheer() {
  local run out
  run=$(tmp)
  arpeggio "$run" bell 0.07 0.5 C5 E5 G5 C6 E6 G6
  local items=("$run@0")
  for note in C4 G4 C5 E5 G5 C6; do
    local file
    file=$(tmp)
    synth_to "$file" 1 synth 1.5 triangle "$(hz "$note")" gain -6 lowpass 2600 fade q 0.02 1.5 1.0 tremolo 6 25
    items+=("$file@0.42")
  done
  local sparkle
  sparkle=$(tmp)
  arpeggio "$sparkle" bell 0.11 0.4 G6 E7 C7 G7 E7 C8
  items+=("$sparkle@0.5")
  out=$(tmp)
  mix_at "$out" "${items[@]}"
  finish "$out" EndingCheer -4 45
}

# ---- music ----

# 16 bars of 4 beats at 96 beats a minute: 40 s.
beat=0.625
bar=2.5
bars=16
loop_seconds=40

# Per bar: bass root; chord for the pad; four arpeggio notes; melody as
# note:beats items ("R" rests) that fill the bar's four beats.
chords=(Cmaj7 Am7 Fmaj7 G6 Cmaj7 Em7 Fmaj7 G Am7 Em7 Fmaj7 Cmaj7 Dm7 Em7 Fmaj7 G)
declare -A bass_of=([Cmaj7]=C3 [Am7]=A2 [Fmaj7]=F2 [G6]=G2 [G]=G2 [Em7]=E2 [Dm7]=D3)
declare -A pad_of=([Cmaj7]="C4 E4 G4 B4" [Am7]="C4 E4 G4 A4" [Fmaj7]="A3 C4 E4 F4" [G6]="B3 D4 E4 G4"
  [G]="B3 D4 G4" [Em7]="G3 B3 D4 E4" [Dm7]="A3 C4 D4 F4")
declare -A arp_of=([Cmaj7]="C5 E5 G5 B5" [Am7]="A4 C5 E5 G5" [Fmaj7]="F4 A4 C5 E5" [G6]="G4 B4 D5 E5"
  [G]="G4 B4 D5 G5" [Em7]="E4 G4 B4 D5" [Dm7]="D4 F4 A4 C5")
melody=(
  "G5:1.5 E5:0.5 D5:1 E5:1" "C5:3 R:1" "A5:1.5 G5:0.5 F5:1 E5:1" "D5:3 R:1"
  "G5:1.5 E5:0.5 G5:1 C6:1" "B5:2 G5:2" "A5:1 C6:1 B5:1 A5:1" "G5:3 R:1"
  "E5:1.5 C5:0.5 E5:1 A5:1" "G5:2 E5:2" "F5:1.5 A5:0.5 C6:1 A5:1" "G5:3 R:1"
  "F5:1.5 E5:0.5 D5:1 F5:1" "E5:1 G5:1 B5:2" "A5:1.5 G5:0.5 F5:1 A5:1" "D5:2 R:2"
)
# Which chord note each eighth plays: rising and turning in the first half,
# wider steps in the second, so the two halves do not repeat each other.
arp_first=(0 1 2 3 2 1 2 1)
arp_second=(0 2 1 3 2 3 1 2)

make_game_bgm() {
  local pad_items=() bass_files=() arp_even=() arp_odd=() melody_files=()
  local eighth
  eighth=$(calc "$beat / 2")
  local ring
  ring=$(calc "$eighth * 2")
  local index
  for ((index = 0; index < bars; index++)); do
    local chord=${chords[$index]} start
    start=$(calc "$index * $bar")

    local pad
    pad=$(tmp)
    # shellcheck disable=SC2086  # the chord's notes are separate words
    pad_chord "$pad" "$(calc "$bar + 1.2")" ${pad_of[$chord]}
    pad_items+=("$pad@$start")

    # Two half-bar bass notes.
    local _
    for _ in 0 1; do
      local low
      low=$(tmp)
      synth_to "$low" 1 synth "$(calc "$beat * 2")" sine "$(hz "${bass_of[$chord]}")" \
        fade q 0.02 "$(calc "$beat * 2")" "$(calc "$beat * 1.4")"
      bass_files+=("$low")
    done

    local -a notes pattern
    read -r -a notes <<<"${arp_of[$chord]}"
    if ((index < bars / 2)); then pattern=("${arp_first[@]}"); else pattern=("${arp_second[@]}"); fi
    local step
    for step in 0 1 2 3 4 5 6 7; do
      local file
      file=$(tmp)
      pluck "$file" "$(hz "${notes[${pattern[$step]}]}")" "$ring"
      if ((step % 2 == 0)); then arp_even+=("$file"); else arp_odd+=("$file"); fi
    done

    local item
    for item in ${melody[$index]}; do
      local name=${item%%:*} beats=${item#*:} file dur
      dur=$(calc "$beats * $beat")
      file=$(tmp)
      if [[ "$name" == R ]]; then rest "$file" "$dur"; else bell "$file" "$(hz "$name")" "$dur"; fi
      melody_files+=("$file")
    done
  done

  local pads bass even odd arps tune
  pads=$(tmp)
  bass=$(tmp)
  even=$(tmp)
  odd=$(tmp)
  arps=$(tmp)
  tune=$(tmp)
  mix_at "$pads" "${pad_items[@]}"
  join "$bass" "${bass_files[@]}"
  join "$even" "${arp_even[@]}"
  join "$odd" "${arp_odd[@]}"
  mix_at "$arps" "$even@0" "$odd@$eighth"

  join "$tune" "${melody_files[@]}"
  local layer
  for layer in "$pads" "$bass" "$arps" "$tune"; do
    local level
    level=$(tmp)
    sox -V1 "$layer" "$level" gain -n -6
    mv "$level" "$layer"
  done

  # The whole performance with its reverb tail, then the tail laid over the
  # start: played in a loop it sounds like one continuous performance.
  local full body tail folded
  full=$(tmp)
  body=$(tmp)
  tail=$(tmp)
  folded=$(tmp)
  sox -V1 -m -v 0.42 "$pads" -v 0.3 "$bass" -v 0.26 "$arps" -v 0.34 "$tune" "$full" pad 0 4 reverb 45 50 80
  sox -V1 "$full" "$body" trim 0 "$loop_seconds"
  sox -V1 "$full" "$tail" trim "$loop_seconds" pad 0 "$(calc "$loop_seconds - 4")"
  sox -V1 -m -v 1 "$body" -v 1 "$tail" "$folded" trim 0 "$loop_seconds"
  # Quiet enough to sit under the effects.
  sox -R -V1 "$folded" -r 22050 -c 1 -b 16 "$out_dir/GameBgm.wav" gain -n -11 rate 22050
}

make_click
make_drop
make_medal
make_store_buy
make_buy_fail
make_combo_success
make_sell
make_rotate
make_level_up
make_exp_fly
make_error
make_ending_cheer
make_game_bgm

du -ch "$out_dir"/*.wav | tail -1 >&2
