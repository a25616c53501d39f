#!/usr/bin/env bash
# Renders the packaged pictures (player avatars under data/HeadIcon/, the
# loading and game screen art under data/ComResources/UI/) and the desktop
# icon (packaging/icons/hicolor/, scalable and in the theme's sizes) from the Iconify
# icon sets on npm: @iconify-json/fluent-emoji-flat (MIT) and
# @iconify-json/game-icons (CC BY 3.0); see CREDITS. The outputs are
# committed, so the game never needs this pipeline.
#
# Needs node with npm and rsvg-convert (Debian: apt-get install librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in npm node rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "render-art: $tool not found (rsvg-convert: apt-get install librsvg2-bin)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work" --no-save --no-audit --no-fund --silent \
  @iconify-json/fluent-emoji-flat@1.2.6 @iconify-json/game-icons@1.2.4
node tools/art/compose-art.mjs "$work/node_modules" "$work/svg"

(cd "$work/svg" && find . -name '*.svg' -not -path './hicolor/*' | sort) | while read -r source; do
  target="data/${source#./}"
  target="${target%.svg}.png"
  mkdir -p "$(dirname "$target")"
  rsvg-convert --format png --output "$target" "$work/svg/$source"
  echo "$target"
done

# The desktop icon: the SVG itself for the scalable size, a PNG per fixed size.
icons=packaging/icons/hicolor
mkdir -p "$icons/scalable/apps"
cp "$work/svg/hicolor/tarnvale.svg" "$icons/scalable/apps/tarnvale.svg"
echo "$icons/scalable/apps/tarnvale.svg"
for size in 16 22 24 32 48 64 128 256 512; do
  target="$icons/${size}x${size}/apps/tarnvale.png"
  mkdir -p "$(dirname "$target")"
  rsvg-convert --format png --width "$size" --height "$size" --output "$target" "$work/svg/hicolor/tarnvale.svg"
  echo "$target"
done
