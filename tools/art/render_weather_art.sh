#!/usr/bin/env bash
# Renders the weather screen's pictures into data/Icon/: the Meteocons icon
# of every condition id, the air-quality leaves and bars and the sky pieces.
# Installs @iconify-json/meteocons into a scratch directory (never into the
# tree) and rasterises with rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
version=1.2.4
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
npm install --prefix "$scratch" --no-save --no-audit --no-fund --loglevel=error "@iconify-json/meteocons@$version" >/dev/null
node tools/art/write_weather_svgs.js --icons "$scratch/node_modules/@iconify-json/meteocons" --out "$scratch/svg"

render() {  # svg, png, width, height
  mkdir -p "$(dirname "$2")"
  rsvg-convert --width "$3" --height "$4" --format png --output "$2" "$1"
}
for svg in "$scratch"/svg/*.svg; do
  render "$svg" "data/Icon/$(basename "$svg" .svg).png" 160 160
done
for grade in 0 1 2 3 4 5; do
  render "$scratch/svg/Air/Leaf$grade.svg" "data/Icon/Air/Leaf$grade.png" 64 64
  render "$scratch/svg/Air/Heng$grade.svg" "data/Icon/Air/Heng$grade.png" 96 24
done
render "$scratch/svg/Sky/CloudSmall.svg" data/Icon/Sky/CloudSmall.png 240 110
render "$scratch/svg/Sky/CloudMiddle.svg" data/Icon/Sky/CloudMiddle.png 320 140
render "$scratch/svg/Sky/CloudBig.svg" data/Icon/Sky/CloudBig.png 420 180
render "$scratch/svg/Sky/Rain.svg" data/Icon/Sky/Rain.png 360 640
render "$scratch/svg/Sky/Train.svg" data/Icon/Sky/Train.png 400 60
render "$scratch/svg/Sky/Dot.svg" data/Icon/Sky/Dot.png 32 32
