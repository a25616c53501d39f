#!/usr/bin/env bash
# check_package.sh BUILD_DIR: builds the Debian package from the build tree
# (CPack, cmake/packaging.cmake), unpacks it into a folder of its own with
# dpkg -x, and checks what a player gets: the declared dependencies, the
# installed files, the desktop entry and the AppStream metadata (validated),
# and the game started as its desktop entry says, headless, on the installed
# data, writing its save. The unpacked tree lies in no usual prefix, so it
# also shows that an install may be moved.
set -euo pipefail
build=$1
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# CPack first builds the tree's "preinstall" target; after the build, where
# the test command runs the tests, that has nothing to do, so the programs
# the other tests run meanwhile stay as they are.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: no single package in $work/out"; ls "$work/out"; exit 1; }
deb=${debs[0]}

version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries each program links or loads and the font its texts need.
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1 libssl3 \
              libsqlite3-0 'libpqxx-[0-9.]+' 'libcpp-httplib[0-9.]+' libstdc\\+\\+6 'fonts-wqy-microhei \| fonts-noto-cjk'; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
usr="$root/usr"

# Exactly the player's programs, and every installed part in its place.
programs=$(cd "$usr/bin" && ls | sort | tr '\n' ' ')
[[ $programs == "report-server tarnvale weather-standin " ]] || fail "usr/bin holds: $programs"
for file in share/tarnvale/Layouts/demo.json share/tarnvale/Data/CityId.json share/applications/tarnvale.desktop \
            share/icons/hicolor/scalable/apps/tarnvale.svg share/metainfo/io.github.tarnvale.tarnvale.metainfo.xml \
            share/doc/tarnvale/CREDITS share/doc/tarnvale/copyright share/doc/tarnvale/chart.js-LICENSE.md; do
  [[ -s "$usr/$file" ]] || fail "missing usr/$file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/tarnvale.png"
  if [[ ! -s $icon ]]; then
    fail "missing icon of size $size"
  elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
    fail "icon of size $size is $(file -b "$icon")"
  fi
done
# The data is installed whole.
diff -rq "$(dirname "$0")/../../data" "$usr/share/tarnvale" >"$work/data.diff" ||
  fail "usr/share/tarnvale differs from data/: $(head -n 3 "$work/data.diff")"

desktop="$usr/share/applications/tarnvale.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.tarnvale.tarnvale.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli rejects the metadata"; }
grep -q "<release version=\"$version\"" "$usr/share/metainfo/io.github.tarnvale.tarnvale.metainfo.xml" ||
  fail "the metadata names another release than $version"
grep -qx 'Name=Tarnvale' "$desktop" || fail "no English name in the desktop entry"
grep -qx 'Name\[zh_CN\]=塔恩谷' "$desktop" || fail "no Chinese name in the desktop entry"
grep -qx 'Icon=tarnvale' "$desktop" || fail "the desktop entry names another icon"

# The Exec line of the [Desktop Entry] group, its field codes dropped; its
# program is looked up on a PATH that starts with the unpacked bin/.
exec_line=$(awk '/^\[/ { group = $0 } group == "[Desktop Entry]" && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$desktop")
[[ -n $exec_line ]] || { echo "FAIL: the desktop entry has no Exec line"; exit 1; }
read -ra command <<<"$(sed -E 's/(^| )%[fFuUdDnNickvm]( |$)/ /g' <<<"$exec_line")"
program=$(PATH="$usr/bin:$PATH" command -v "${command[0]}") || { echo "FAIL: ${command[0]} not on the PATH"; exit 1; }
[[ $program == "$usr/bin/"* ]] || fail "the Exec line runs $program, not the installed game"

# Each program tells the package's version.
for binary in tarnvale weather-standin report-server; do
  said=$("$usr/bin/$binary" --version 2>&1) || fail "$binary --version failed: $said"
  [[ $said == "$binary $version" ]] || fail "$binary --version says \"$said\", the package is $version"
done

# The game as the menu starts it, from a folder with no data of its own.
mkdir -p "$work/cwd"
home="$work/home"
if ! (cd "$work/cwd" && "$program" "${command[@]:1}" --headless --quit-after 2 --home "$home") >"$work/game.log" 2>&1; then
  cat "$work/game.log"
  fail "the installed game did not run"
fi
save="$home/ComData/ComSave"
if [[ ! -s $save ]]; then
  fail "the installed game wrote no save file"
else
  key=$(printf '%s' tarnvalelocalsavefilecipherkeyab | od -An -tx1 | tr -d ' \n')
  openssl enc -d -aes-256-ecb -K "$key" -base64 -A -in "$save" 2>/dev/null | grep -q '^{"PlantList":\[' ||
    fail "the save file of the installed game does not read as a save"
fi

# Without its installed data the game has none: the run above used it.
mv "$usr/share/tarnvale" "$usr/share/tarnvale.away"
if output=$(cd "$work/cwd" && "$program" --headless --quit-after 0.1 --home "$work/home2" 2>&1); then
  fail "the game ran without its installed data"
elif ! grep -q 'data folder .* not found' <<<"$output"; then
  fail "without data the game said: $output"
fi
mv "$usr/share/tarnvale.away" "$usr/share/tarnvale"

# The installed services find their files from their own folder too: the
# stand-in its city table in the installed data, the report server its
# database in the private data directory.
# start NAME LOG COMMAND...: waits for the "listening" line of a service.
start() {
  local name=$1 log=$2
  shift 2
  (cd "$work/cwd" && exec "$@") >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    grep -q 'listening' "$log" && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  fail "$name did not start: $(cat "$log")"
}
start weather-standin "$work/standin.log" "$usr/bin/weather-standin" --port 0 --quiet
start report-server "$work/report.log" "$usr/bin/report-server" --port 0
[[ -e "${XDG_DATA_HOME:?run through tests/hermetic.sh}/tarnvale/report-server.db" ]] || fail "the installed report server keeps no database in \$XDG_DATA_HOME/tarnvale"

if [[ $failures -gt 0 ]]; then
  echo "$failures failures; package $deb, contents:"
  dpkg -c "$deb" | awk '{ print $6 }'
  exit 1
fi
echo "package $deb checked"
