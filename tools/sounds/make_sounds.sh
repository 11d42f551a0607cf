#!/usr/bin/env bash
# Regenerates every sound clip of the game under content/sounds/, plus its README.md and
# clips.tsv. Needs sox (with Vorbis: libsox-fmt-base), espeak-ng and python3. The output
# is deterministic: running it twice gives identical files.
#
# Usage: tools/sounds/make_sounds.sh [OUTPUT_DIR]   (default: content/sounds)
set -euo pipefail
export LC_ALL=C

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
OUT=${1:-$ROOT/content/sounds}

for tool in sox soxi espeak-ng python3; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done
sox -h | grep -q 'vorbis' || { echo "make_sounds: sox lacks Vorbis (install libsox-fmt-base)" >&2; exit 1; }

T=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    rm -rf "$T"
}
trap cleanup EXIT
: >"$T/manifest.tsv"

# shellcheck source=lib.sh
source "$HERE/lib.sh"
# shellcheck source=effects.sh
source "$HERE/effects.sh"

mkdir -p "$OUT"
find "$OUT" -type f \( -name '*.wav' -o -name '*.ogg' \) -delete

# The four note lists take the longest: render them while the effects are made.
music global/bgMusic_0.ogg 'music, theme "Classic": a cheerful green-meadow tune (flute, glockenspiel, plucked chords, shaker)' "$HERE/music/classic.txt" &
pids+=($!)
music global/bgMusic_1.ogg 'music, theme "Enemies": a playful, mysterious dusk-forest tune (clarinet, pizzicato bass, bells, wood block)' "$HERE/music/enemies.txt" &
pids+=($!)
music global/bgMusic_2.ogg 'music, theme "Traps": an adventurous volcanic-land tune (brass, driving bass, toms)' "$HERE/music/traps.txt" &
pids+=($!)
music global/bgMusic_3.ogg 'music, main menu: a friendly, bouncy tune (marimba, glockenspiel, plucked chords)' "$HERE/music/menu.txt" &
pids+=($!)

global_sounds
spoken_sounds
racing_sounds
magician_sounds
planets_sounds
jump_sounds
tictactoe_sounds
airhockey_sounds

for pid in "${pids[@]}"; do
    wait "$pid" || { echo "make_sounds: a music render failed" >&2; exit 1; }
done
pids=()

sort -o "$T/manifest.tsv" "$T/manifest.tsv"
python3 "$HERE/write_catalogue.py" "$T/manifest.tsv" "$OUT"
echo "make_sounds: $(wc -l <"$T/manifest.tsv") clips in $OUT"
