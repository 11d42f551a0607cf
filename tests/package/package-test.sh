#!/usr/bin/env bash
# The Debian packages as a distribution would take them, built by scripts/package from a
# copy of the source tree (so the tree under test stays clean): both build, lintian finds no
# error and no warning, and the game unpacked from them runs headless on its installed
# content, while the program without its data package says what is missing and exits 1.
# The manual page renders.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The files git knows or would take, as a clone with the work in progress would hold them.
mkdir "$scratch/src"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf -) | tar -xf - -C "$scratch/src"

if ! "$scratch/src/scripts/package" >"$scratch/build.log" 2>&1; then
  tail -n 60 "$scratch/build.log"
  echo "FAIL: scripts/package"
  exit 1
fi
dist="$scratch/src/dist"
program_deb="$(ls "$dist"/snoutabout_*.deb)"
data_deb="$(ls "$dist"/snoutabout-data_*.deb)"
ls "$dist"/snoutabout_*.changes "$dist"/snoutabout_*.buildinfo >/dev/null
echo "Built: $(basename "$program_deb") $(basename "$data_deb")"

set +e
findings="$(lintian --fail-on error,warning --display-info "$program_deb" "$data_deb" 2>&1)"
code=$?
set -e
echo "lintian (exit $code):"
grep -v 'running with root privileges' <<<"$findings" || true
[ "$code" -eq 0 ] || { echo "FAIL: lintian reports errors or warnings"; exit 1; }

check() {  # what, then the command; its output is shown on failure
  local what="$1"
  shift
  if ! output="$("$@" 2>&1)"; then
    echo "$output" | tail -n 30
    echo "FAIL: $what"
    exit 1
  fi
}

# The program alone: no fallback to any content, a clear message and exit 1.
root="$scratch/root"
dpkg -x "$program_deb" "$root"
set +e
alone="$("$root/usr/games/snoutabout" --headless --frames 1 --data-dir "$scratch/alone" 2>&1)"
code=$?
set -e
if [ "$code" -ne 1 ] || ! grep -q 'snoutabout-data' <<<"$alone"; then
  echo "$alone"
  echo "FAIL: without snoutabout-data the game exited $code instead of 1 with a message naming it"
  exit 1
fi

# With its data: runs on the content it installed, and on nothing else.
dpkg -x "$data_deb" "$root"
check "the installed game runs headless" \
  "$root/usr/games/snoutabout" --headless --frames 30 --data-dir "$scratch/data" --screenshot "$scratch/shot.png"
log="$scratch/data/snoutabout.log"
check "the game plays its installed content" grep -qxF "Content from $root/usr/share/snoutabout/content" "$log"
if grep -E 'not found|Cannot read' "$log"; then
  echo "FAIL: the installed game misses content"
  exit 1
fi
[ -s "$scratch/shot.png" ] || { echo "FAIL: no screenshot"; exit 1; }

# The desktop finds the game under its one name and window class.
desktop="$root/usr/share/applications/com.meadowpixel.snoutabout.desktop"
check "the desktop entry names the window class" grep -qx 'StartupWMClass=com.meadowpixel.snoutabout' "$desktop"

manual="$root/usr/share/man/man6/snoutabout.6.gz"
check "the manual page renders" man -l "$manual"
check "the manual page says how a kiosk ends" bash -c "MANWIDTH=1000 man -l '$manual' | grep -q 'Quit the game'"
echo "Package test passed"
