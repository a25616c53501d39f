#!/usr/bin/env bash
# The layout files under data/ that tools/layouts/write_*.py generate are
# committed: every generator, run into an empty folder, must write exactly the
# committed files, and no two generators the same file. Fails when generated
# JSON was edited by hand or a generator was changed without running it.
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

: >"$work/all-written"
for generator in "$source_dir"/tools/layouts/write_*.py; do
  name=$(basename "$generator")
  out="$work/${name%.py}"
  # No bytecode caches in the source tree.
  if ! PYTHONDONTWRITEBYTECODE=1 python3 "$generator" --data "$out"; then
    fail "$name stopped with an error"
    continue
  fi
  written=$(cd "$out" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
  [[ -n $written ]] || fail "$name wrote no file"
  while IFS= read -r file; do
    [[ -n $file ]] || continue
    echo "$file" >>"$work/all-written"
    if [[ ! -f $source_dir/data/$file ]]; then
      fail "$name writes data/$file, which is not committed"
    elif ! diff -u "$source_dir/data/$file" "$out/$file" >"$work/diff"; then
      fail "data/$file differs from what $name writes (edit the script, run it, commit both):"
      head -n 20 "$work/diff"
    fi
  done <<<"$written"
done

while IFS= read -r file; do
  fail "data/$file is written by more than one generator"
done < <(sort "$work/all-written" | uniq -d)

echo "$failures failed"
[[ $failures -eq 0 ]]
