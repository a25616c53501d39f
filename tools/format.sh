#!/usr/bin/env bash
# Formats the C++ sources of the repository with clang-format and the rules in
# .clang-format (Debian: apt-get install clang-format).
#   tools/format.sh           formats every tracked .cpp and .h file in place
#   tools/format.sh --check   changes nothing; lists the files that differ from
#                             the rules, counts the lines that would change, and
#                             exits 1 when there are any
# Further arguments limit it to those files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format not found (apt-get install clang-format)" >&2; exit 2; }

check=false
if [[ ${1:-} == --check ]]; then
  check=true
  shift
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi

# One line per file that would change: the number of lines removed or added.
counts=$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" sh -c '
  changed=$(clang-format --style=file "$1" | diff -U0 "$1" - | tail -n +3 | grep -c "^[-+]" || true)
  [ "$changed" -gt 0 ] && printf "%s %s\n" "$changed" "$1" || true' format)
if [[ -z $counts ]]; then
  echo "format: ${#files[@]} files follow .clang-format"
  exit 0
fi
sort -k2 <<<"$counts"
awk -v total="${#files[@]}" '{ files++; lines += $1 } END { printf "format: %d of %d files, %d changed lines\n", files, total, lines }' <<<"$counts"
exit 1
